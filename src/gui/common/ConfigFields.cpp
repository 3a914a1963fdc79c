/*
 * Reads and writes the window's text controls, found afresh by object name at each call, so
 * callers need only name an area or a place. Both writers refuse a control that is disabled or
 * read-only, show the user its tooltip, and return false; a missing control gives false or an
 * empty text without a message.
 */
#include "gui/common/ConfigFields.h"

#include "gui/common/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace nbl {

namespace {

// These must equal the object names in the window; a name that matches no memo makes appendBlock
// return false with no message.
const char* memoName(BlockArea area) {
    switch (area) {
    case BlockArea::Skills:
        return "MSkills";
    case BlockArea::Purchase:
        return "MBUY";
    case BlockArea::Withdrawal:
        return "MSTORE";
    }
    return "";
}

const char* placeName(PlaceField field) {
    switch (field) {
    case PlaceField::LockMap:
        return "EMap";
    case PlaceField::KafraPlace:
        return "EStoreCapra";
    case PlaceField::NoTeleportMaps:
        return "ETPnotp";
    case PlaceField::SellPoint:
        return "ESellNPC";
    }
    return "";
}

} // namespace

bool WidgetConfigFields::appendBlock(BlockArea area, const QStringList& lines) {
    auto* memo = m_window->findChild<QPlainTextEdit*>(QString::fromLatin1(memoName(area)));
    if (!memo || lines.isEmpty()) return false;
    // A QTextCursor edits the document even when the memo is read-only, so the state is checked
    // here.
    if (memo->isReadOnly() || !memo->isEnabled()) {
        showMessage(
            QApplication::activeWindow() ? QApplication::activeWindow() : m_window, MessageKind::Warning,
            QCoreApplication::translate(
                "ConfigFields", "Блок не добавлен: в config.txt нет места для таких блоков, и сохранение "
                                "не записало бы его.\n%1")
                .arg(memo->toolTip()));
        return false;
    }
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = lines.join(u'\n');
    // After the memo's last line; undoable as one step, like typing the block.
    cursor.insertText(memo->document()->isEmpty() ? text : u'\n' + text);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    return true;
}

QString WidgetConfigFields::place(PlaceField field) const {
    const auto* edit = m_window->findChild<QLineEdit*>(QString::fromLatin1(placeName(field)));
    return edit ? edit->text() : QString();
}

bool WidgetConfigFields::setPlace(PlaceField field, const QString& text) {
    auto* edit = m_window->findChild<QLineEdit*>(QString::fromLatin1(placeName(field)));
    if (!edit) return false;
    if (!edit->isEnabled() || edit->isReadOnly()) {
        showMessage(QApplication::activeWindow() ? QApplication::activeWindow() : m_window,
                    MessageKind::Warning,
                    QCoreApplication::translate("ConfigFields",
                                                "Место не записано: сохранение не записало бы это поле.\n%1")
                        .arg(edit->toolTip()));
        return false;
    }
    // setText emits textChanged but not textEdited, and it clears the field's undo history.
    edit->setText(text);
    return true;
}

} // namespace nbl
