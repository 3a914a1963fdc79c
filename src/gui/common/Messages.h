#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nbl {

enum class MessageKind { Plain, Information, Warning, Error };

// Every message box of the program goes through here, so tests can take the messages instead of
// blocking on a modal box.
void showMessage(QWidget* parent, MessageKind kind, const QString& text);

using MessageHandler = std::function<void(MessageKind, const QString&)>;
// Replaces the boxes (tests); an empty handler restores them.
void setMessageHandler(MessageHandler handler);

} // namespace nbl
