// The macro editor's logic on any text: the outline's rebuild, the colouring and the completion rules
// at carets taken from the input. Nothing may crash or hang; the spans cover every line; the outline
// settles by its third rebuild of the same text; a jump lands on its text; the text stays as it was.
#include "core/macros/Completion.h"
#include "core/macros/HighlightEngine.h"
#include "core/macros/MacroJump.h"
#include "core/macros/OutlineModel.h"
#include "core/macros/References.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitLines(decodeText(bytes));
    const QStringList original = lines;
    const int lineCount = int(lines.size());
    auto lineAt = [&](int l) { return l >= 0 && l < lineCount ? lines.at(l) : QString(); };

    const HighlightEngine& engine = HighlightEngine::builtin();
    int state = HighlightEngine::kRootState;
    for (const QString& line : lines) {
        const HighlightEngine::LineResult r = engine.highlightLine(line, state);
        int covered = 0;
        for (const HighlightEngine::Span& s : r.spans) {
            check(s.start == covered && s.length > 0 && s.style >= 0 &&
                  s.style < int(engine.styles().size()));
            covered += s.length;
        }
        check(covered == line.size());
        check(r.endState >= 0 && r.endState <= int(engine.rules().ranges.size()));
        state = r.endState;
    }

    OutlineModel outline;
    outline.rebuild(lines);
    outline.rebuild(lines);
    check(!outline.rebuild(lines));
    for (int g = 0; g < OutlineModel::kGroupCount; ++g) {
        for (const OutlineModel::Item& item : outline.items(g)) {
            check(!item.text.isEmpty() && !item.stale);
            if (const auto target = findJumpTarget(lineCount, lineAt, 0, item.text))
                check(QStringView(lines.at(target->line)).mid(target->column).startsWith(item.text));
        }
    }

    for (const TextRange& r : danglingReferences(lines, outline))
        check(r.line >= 0 && r.line < lineCount && r.column >= 0 && r.length > 0 &&
              r.column + r.length <= lines.at(r.line).size());

    // Carets spread over the text by the input's own bytes.
    for (size_t i = 0; i < std::min<size_t>(size, 16) && lineCount > 0; ++i) {
        const int line = int((data[i] * 131u + i * 17u) % unsigned(lineCount));
        const int column = int((data[size - 1 - i] * 7u) % unsigned(lines.at(line).size() + 2));
        const CompletionContext context = completionContext(lineAt, line, column);
        if (const auto items = completionItems(context, outline))
            check(items->shown.size() == items->inserted.size());
        (void)completionWord(QStringView(lines.at(line)).left(column));
    }
    check(lines == original);
    return 0;
}
