#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace nbl {

struct TextPosition {
    int line = 0;
    int column = 0;
};

// Where a jump from the outline to `text` lands: its first occurrence (plain, case-sensitive) in the
// first line after the caret's line that holds it, else in the first line from the top that does.
std::optional<TextPosition> findJumpTarget(int lineCount, const std::function<QString(int)>& lineAt,
                                           int caretLine, const QString& text);

} // namespace nbl
