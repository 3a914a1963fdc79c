#pragma once

#include <QString>

#include <optional>

namespace nbl {

// The strict decimal conversion the bot's files are read with: leading blanks, an optional sign, at
// least one digit, nothing after. Out of the int range is not a number either.
std::optional<int> strictInt(const QString& text);

} // namespace nbl
