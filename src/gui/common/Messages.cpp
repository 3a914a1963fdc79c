#include "gui/common/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace nbl {

namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}
} // namespace

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }

void showMessage(QWidget* parent, MessageKind kind, const QString& text) {
    if (handler()) {
        handler()(kind, text);
        return;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MessageKind::Plain: icon = QMessageBox::NoIcon; break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    }
    // Texts written for Windows carry CR LF breaks; a lone CR would show as a box here.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, QApplication::applicationName(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace nbl
