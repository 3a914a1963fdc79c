#pragma once

#include "core/check/Finding.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace nbl {

// Unknown game names shown where the window shows them: a red frame and the message as tooltip on a
// field, a wavy underline in a memo, and in both a context menu "Заменить на «…»" for each suggestion,
// each replacement one undo step.
class NameMarks : public QObject {
    Q_OBJECT
public:
    explicit NameMarks(QObject* parent = nullptr);

    struct Mark {
        int line = -1; // the memo's line; -1 on a field
        int column = 0;
        int length = 0;
        Finding finding;
    };
    // Replaces the widget's marks (none: the widget looks as before).
    void setField(QLineEdit* field, const std::vector<Finding>& findings);
    // Marks the memo's lines that hold `lineText` of each finding (the memo shows config.txt's lines).
    void setMemo(QPlainTextEdit* memo, const std::vector<std::pair<Finding, QString>>& findings);
    QList<Mark> marks(QWidget* widget) const { return m_marks.value(widget); }
    // The replacement the context menu's entry makes.
    static void replace(QWidget* widget, const Mark& mark, const QString& with);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintMemo(QPlainTextEdit* memo);
    QHash<QWidget*, QList<Mark>> m_marks;
    QHash<QWidget*, QString> m_fieldStyle;
    QHash<QWidget*, QString> m_fieldTip;
};

} // namespace nbl
