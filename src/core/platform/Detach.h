#pragma once

#include <QString>

namespace nbl {

// Leaves the caller's session and process group, so that the program outlives the terminal of the
// bot that started it (the bot's `system('./nbl -nbc &')` puts it in the bot's group). Call before
// any thread exists: it may fork. False when the system refused.
bool detachFromCaller();

// From here on, the program's messages (Qt's included) and anything written to standard output or
// error go to the end of `path`, each message line starting with the process id; standard input reads
// nothing. False when the file cannot be opened (then nothing changes).
bool sendMessagesTo(const QString& path);

} // namespace nbl
