#pragma once

#include <QString>

namespace nbl {

// A value as the bot's windows show it: blanks at its end dropped, those at its start kept.
inline QString withoutTrailingSpace(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace nbl
