#pragma once

#include "core/check/Finding.h"

#include <QString>

#include <algorithm>

namespace nbl {

// Perl's \s on a character string, as both macro plugins match their lines.
inline bool isPerlSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 9 && u <= 13) || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
           u == 0x3000;
}

inline bool containsPerlSpace(const QString& s) {
    return std::any_of(s.begin(), s.end(), isPerlSpace);
}

// A finding on the whole line: its text without the blanks around it, at least one character.
inline void spanOfLine(const QString& raw, Finding* f) {
    int b = 0;
    while (b < raw.size() && raw.at(b).isSpace())
        ++b;
    int e = int(raw.size());
    while (e > b && raw.at(e - 1).isSpace())
        --e;
    f->column = b;
    f->length = std::max(1, e - b);
}

} // namespace nbl
