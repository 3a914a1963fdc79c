/*
 * Writes what the item windows produce into the main window's memos and fields. Both functions
 * return false without a message for a null target, and false with a warning for a target that is
 * disabled or read-only; true means the text was written.
 */
#include "gui/items/MemoAppend.h"

#include "gui/common/Messages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace nbl {

bool appendBlock(QPlainTextEdit* memo, const QStringList& lines, QWidget* messageParent) {
    if (!memo) return false;
    if (memo->isReadOnly() || !memo->isEnabled()) {
        showMessage(messageParent, MessageKind::Warning,
                    QStringLiteral("Блок не добавлен: в config.txt нет места для таких блоков, и сохранение "
                                   "не записало бы его.\n%1")
                        .arg(memo->toolTip()));
        return false;
    }
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = lines.join(u'\n');
    // Undoable as one step, like typing the block.
    cursor.insertText(memo->document()->isEmpty() ? text : u'\n' + text);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    return true;
}

bool setPlaceField(QLineEdit* field, const QString& text, QWidget* messageParent) {
    if (!field) return false;
    if (!field->isEnabled() || field->isReadOnly()) {
        showMessage(messageParent, MessageKind::Warning,
                    QStringLiteral("Место не записано: в config.txt нет строки sellAuto_npc, и сохранение "
                                   "не записало бы его."));
        return false;
    }
    field->setText(text);
    return true;
}

} // namespace nbl
