#pragma once

#include <functional>

#include "core/macros/Completion.h"
#include "core/macros/OutlineModel.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>

class QKeyEvent;
class QPlainTextEdit;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace nbl {

class CompletionPopup;
class MacroCheck;
class MacroHighlighter;

// The five 16x16 pictures of the outline: automacro, macro, label, variable, group.
QList<QIcon> macroOutlineImages();

// The macro tab of the main window: the outline `TreeView1`, `Splitter1` and the editor `SynEdit1`
// with its colouring, its outline timer `TMacro` and its completion list `SCPauto_macro`. Loading and
// saving the text stay with the main window.
class MacroTab : public QObject {
    Q_OBJECT
public:
    // Builds the controls into `page` and starts `TMacro`.
    explicit MacroTab(QWidget* page);

    QTreeWidget* TreeView1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* SynEdit1 = nullptr;
    QTimer* TMacro = nullptr;
    MacroHighlighter* SynUniSyn1 = nullptr;
    CompletionPopup* SCPauto_macro = nullptr;
    // The check of the text as the bot reads it, with its pane below the editor.
    MacroCheck* check() const { return m_check; }

    // The outline's pictures, in the order of macroOutlineImages().
    void setImages(const QList<QIcon>& images);
    // Whether the text changed since it was loaded or saved (undoing back to that text counts as no change).
    bool isModified() const;
    // The editor's text as the user typed it, lines joined by "\n".
    QString text() const;
    void setUnmodified();
    const OutlineModel& outline() const { return m_outline; }
    // Where the bot's status names come from, asked only when the caret follows "status "; they replace
    // the built-in list.
    void setStatusNames(std::function<QStringList()> source) { m_statusNames = std::move(source); }
    // Colours the text now rather than at the editor's first showing.
    void attachHighlighter();

    void SynEdit1Change();
    void TMacroTimer();
    void TreeView1DblClick();
    // Returns whether the key was taken.
    bool SynEdit1KeyDown(QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList editorLines() const;
    // Underlines a `call` of an unknown macro and a `goto` to an unknown label.
    void markDanglingReferences(const QStringList& lines);
    void syncTree();
    void prepareCompletion();
    void dotTyped();
    void retranslate();

    OutlineModel m_outline;
    std::function<QStringList()> m_statusNames;
    QTreeWidgetItem* m_groups[OutlineModel::kGroupCount] = {};
    QHash<quint64, QTreeWidgetItem*> m_treeItems;
    QList<QIcon> m_images;
    QTimer* m_dotTimer = nullptr;
    int m_dotCaret = -1;
    QWidget* m_page = nullptr;
    // Where the completion lists were last made.
    CompletionContext m_listsContext = CompletionContext::TopLevel;
    MacroCheck* m_check = nullptr;
};

} // namespace nbl
