/*
 * Shows messages and questions to the user, or hands them to a handler if one is set in the shared
 * context. With a handler no box opens, so the caller is not held up by a dialog. Both functions
 * otherwise block until the box is closed.
 */
#include "gui/common/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace nbl {

namespace {
MessageHandler& handler() {
    return context().messages;
}
QuestionHandler& questionHandler() {
    return context().questions;
}
} // namespace

// An empty handler brings the message boxes back.
void setMessageHandler(MessageHandler h) {
    handler() = std::move(h);
}
void setQuestionHandler(QuestionHandler h) {
    questionHandler() = std::move(h);
}

int askQuestion(QWidget* parent, const QString& text, const QStringList& choices, int escapeChoice,
                int defaultChoice) {
    // The handler's answer is returned as it is, and it is not told the escape choice.
    if (questionHandler()) return questionHandler()(text, choices, defaultChoice);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton,
                    parent);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // The escape choice is tested first and wins if both indexes are equal. With three
        // choices, escape 2 and default 0, the roles are accept, destructive, reject.
        const auto role = i == escapeChoice    ? QMessageBox::RejectRole
                          : i == defaultChoice ? QMessageBox::AcceptRole
                                               : QMessageBox::DestructiveRole;
        buttons.append(box.addButton(choices.at(i), role));
    }
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultChoice)));
    if (escapeChoice >= 0 && escapeChoice < buttons.size()) box.setEscapeButton(buttons.at(escapeChoice));
    box.exec();
    // Roles may change the order on screen, but the list keeps the order of `choices`, so the
    // index is the caller's. With no button clicked the answer is the escape choice.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? escapeChoice : int(chosen);
}

void showMessage(QWidget* parent, MessageKind kind, const QString& text) {
    // The handler gets the text unchanged, CR LF included, and nothing is logged here.
    if (handler()) {
        handler()(kind, text);
        return;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MessageKind::Plain:
        icon = QMessageBox::NoIcon;
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        break;
    }
    // Texts written for Windows carry CR LF breaks; a lone CR would show as a box here.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A configurator the bot started logs to logs/nbl.log: what the user was told stays there.
    qInfo("message: %s", qUtf8Printable(QString(shown).replace(u'\n', u' ')));
    QMessageBox box(icon, QApplication::applicationName(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace nbl
