#pragma once

#include "core/platform/Context.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace nbl {

// Every message box of the program goes through here, so tests can take the messages instead of
// blocking on a modal box.
void showMessage(QWidget* parent, MessageKind kind, const QString& text);

// The message with a button per offer beside "OK", which Enter and Esc choose. Returns the index of the
// offer chosen, -1 for "OK".
int showMessageOffering(QWidget* parent, MessageKind kind, const QString& text, const QStringList& offers);

// A question with a button per choice; Enter chooses `defaultChoice`, Esc `escapeChoice`. Returns the
// index of the chosen button.
int askQuestion(QWidget* parent, const QString& text, const QStringList& choices, int escapeChoice,
                int defaultChoice = 0);

using MessageHandler = std::function<void(MessageKind, const QString&)>;
using QuestionHandler =
    std::function<int(const QString& text, const QStringList& choices, int defaultChoice)>;
// The context's handlers: they replace the boxes (tests); an empty handler restores them.
void setMessageHandler(MessageHandler handler);
void setQuestionHandler(QuestionHandler handler);
using OfferHandler = std::function<int(MessageKind, const QString& text, const QStringList& offers)>;
void setOfferHandler(OfferHandler handler);

} // namespace nbl
