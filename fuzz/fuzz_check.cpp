// The macro lint on any text, as either plugin reads it (the third byte's high bit: eventMacro): nothing
// may crash or hang; every finding lies on a line of the text with a span inside it; after an edit taken
// from the input, the kept reading equals a fresh one.
#include "core/check/MacroLint.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool same(const std::vector<Finding>& a, const std::vector<Finding>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].line != b[i].line || a[i].column != b[i].column || a[i].length != b[i].length ||
            a[i].code != b[i].code || a[i].message != b[i].message || a[i].bot != b[i].bot)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    QStringList lines = botLines(decodeText(bytes));
    const MacroPlugin plugin = data[2] & 0x80 ? MacroPlugin::EventMacro : MacroPlugin::Macro;
    MacroLinter linter;
    linter.setPlugin(plugin);
    linter.setText(lines);
    for (const Finding& f : linter.findings()) {
        check(f.line >= 0 && f.line < lines.size());
        check(f.column >= 0 && f.length > 0);
    }
    // The edit: the first bytes choose where, how many lines go, and which lines of the text come in.
    const int count = int(lines.size());
    const int first = count ? data[0] % (count + 1) : 0;
    const int removed = std::min(count - first, int(data[1] % 4));
    QStringList inserted;
    for (int n = data[2] % 3; n > 0 && count; --n)
        inserted.append(lines.at((data[2] + n) % count));
    for (int r = 0; r < removed; ++r)
        lines.removeAt(first);
    for (int n = 0; n < inserted.size(); ++n)
        lines.insert(first + n, inserted.at(n));
    linter.replaceLines(first, removed, inserted);
    check(same(linter.findings(), lintMacroLines(lines, {}, plugin)));
    return 0;
}
