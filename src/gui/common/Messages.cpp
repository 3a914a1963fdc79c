/*
 * Puts messages and questions before the user in modal boxes, unless a handler kept in the context
 * takes them first. The handler is looked up before a box is built, so it gets the caller's text
 * with its line breaks as they came, and nothing is logged for it. A message with offers tries the
 * offer handler, then the plain message handler, then a real box. Buttons are collected in the
 * order of the caller's strings, so a button's place in that list is the answer.
 */
#include "gui/common/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace nbl {

namespace {
MessageHandler& handler() {
    // A reference into the context: the setter assigns through it, and a later call sees the new
    // handler.
    return context().messages;
}
QuestionHandler& questionHandler() {
    return context().questions;
}
} // namespace

void setMessageHandler(MessageHandler h) {
    handler() = std::move(h);
}
void setQuestionHandler(QuestionHandler h) {
    questionHandler() = std::move(h);
}

int askQuestion(QWidget* parent, const QString& text, const QStringList& choices, int escapeChoice,
                int defaultChoice) {
    if (questionHandler()) return questionHandler()(text, choices, defaultChoice);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton,
                    parent);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // The escape test comes first, so a choice that is both escape and default gets
        // RejectRole. With three choices, escape 2 and default 0, the roles are Accept,
        // Destructive, Reject.
        const auto role = i == escapeChoice    ? QMessageBox::RejectRole
                          : i == defaultChoice ? QMessageBox::AcceptRole
                                               : QMessageBox::DestructiveRole;
        buttons.append(box.addButton(choices.at(i), role));
    }
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultChoice)));
    if (escapeChoice >= 0 && escapeChoice < buttons.size()) box.setEscapeButton(buttons.at(escapeChoice));
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // A box closed without one of these buttons counts as the escape choice.
    return chosen < 0 ? escapeChoice : int(chosen);
}

void setOfferHandler(OfferHandler h) {
    context().offers = std::move(h);
}

namespace {
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Texts written for Windows carry CR LF breaks; a lone CR would show as a box here.
QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A configurator the bot started logs to logs/nbl.log: what the user was told stays there.
    qInfo("message: %s", qUtf8Printable(QString(shown).replace(u'\n', u' ')));
    // The line breaks were flattened on a copy, for the log alone; the box still shows them.
    return shown;
}
} // namespace

void showMessage(QWidget* parent, MessageKind kind, const QString& text) {
    if (handler()) {
        handler()(kind, text);
        return;
    }
    QMessageBox box(iconOf(kind), QApplication::applicationName(), shownText(text), QMessageBox::Ok, parent);
    box.exec();
}

int showMessageOffering(QWidget* parent, MessageKind kind, const QString& text, const QStringList& offers) {
    if (context().offers) return context().offers(kind, text, offers);
    // A plain message handler has no way to pick an offer, so the answer is the one for "OK".
    if (handler()) {
        handler()(kind, text);
        return -1;
    }
    QMessageBox box(iconOf(kind), QApplication::applicationName(), shownText(text), QMessageBox::Ok, parent);
    QList<QAbstractButton*> buttons;
    for (const QString& offer : offers)
        buttons.append(box.addButton(offer, QMessageBox::ActionRole));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // "OK" was never added to the list, so indexOf() gives -1 for it; the second of two offers
    // gives 1.
    return int(buttons.indexOf(box.clickedButton()));
}

} // namespace nbl
