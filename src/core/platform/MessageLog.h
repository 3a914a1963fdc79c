#pragma once

#include <QString>

namespace nbl {

// From here on, the program's messages (Qt's included) and anything written to standard output or
// error go to the end of `path`, each message line starting with the process id; standard input reads
// nothing. Through the context's layer; false when the file cannot be opened (then nothing changes).
bool sendMessagesTo(const QString& path);

} // namespace nbl
