/*
 * Looks for a text in two passes over lines fetched on demand, first below the caret and then from
 * the top.
 */
#include "core/macros/MacroJump.h"

namespace nbl {

std::optional<TextPosition> findJumpTarget(int lineCount, const std::function<QString(int)>& lineAt,
                                           int caretLine, const QString& text) {
    // An empty text would be found at column 0 of the first line searched.
    if (text.isEmpty()) return std::nullopt;
    auto search = [&](int from, int to) -> std::optional<TextPosition> {
        for (int l = from; l < to; ++l) {
            const qsizetype at = lineAt(l).indexOf(text);
            if (at >= 0) return TextPosition{l, int(at)};
        }
        return std::nullopt;
    };
    if (auto below = search(std::max(caretLine + 1, 0), lineCount)) return below;
    // Covers the caret's own line too.
    return search(0, lineCount);
}

} // namespace nbl
