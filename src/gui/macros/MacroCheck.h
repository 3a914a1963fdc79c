#pragma once

#include "core/check/MacroLint.h"

#include <QList>
#include <QObject>
#include <QTextEdit>

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTimer;
class QTreeWidget;

namespace nbl {

// The macro editor's check: the lint kept up to date on every change of `SynEdit1`, wavy underlines on
// the visible lines with the message as tooltip, and below the editor, in `SplitterCheck`, the summary
// `LMacroCheck` and the list `LVMacroCheck`, whose double click selects the finding's span.
class MacroCheck : public QObject {
    Q_OBJECT
public:
    // The text format property that tells the check's underlines from the editor's other marks.
    static constexpr int kCheckMark = QTextFormat::UserProperty + 19;

    // Puts `SplitterCheck` in the editor's place in `outer`, the editor above the pane.
    MacroCheck(QSplitter* outer, QPlainTextEdit* editor);

    QSplitter* SplitterCheck = nullptr;
    QLabel* LMacroCheck = nullptr;
    QTreeWidget* LVMacroCheck = nullptr;

    // The file the text is (its includes are looked up beside it) and the plugin that reads it.
    void setFile(const QString& path, MacroPlugin plugin);
    // Other marks of the editor, shown with the check's own.
    void setOtherMarks(const QList<QTextEdit::ExtraSelection>& marks);
    // The findings of the text as it stands now.
    const std::vector<Finding>& findings();
    int errorCount();
    // Selects the finding's span in the editor.
    void select(const Finding& finding);
    const MacroLinter& linter() const { return m_linter; }
    // Off: edits are not checked (the benchmarks' baseline); on again reads the whole text.
    void setActive(bool active);
    // The summary, the list and the marks of the text now, also while the editor is hidden (it is
    // otherwise checked when shown).
    void lintShown() { lintNow(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lintNow();
    void textChanged(int position, int removed, int added);
    void relint();
    void refresh();
    void markVisibleLines();
    QString tooltipAt(const QPoint& point);

    QPlainTextEdit* m_editor;
    QWidget* m_viewport = nullptr;
    MacroLinter m_linter;
    std::vector<Finding> m_findings;
    bool m_stale = true;
    bool m_active = true;
    bool m_relintPending = false;
    QList<QTextEdit::ExtraSelection> m_otherMarks;
    QTimer* m_refresh = nullptr;
};

} // namespace nbl
