// Option access, the binding and the three block areas on an arbitrary config.txt: nothing may
// crash, a load and a save must not lose a non-empty line, and a second save must change nothing.
#include "core/config/BlockAreas.h"
#include "core/config/MemoryOptionControls.h"
#include "core/config/OptionAccess.h"
#include "core/config/OptionBinding.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {
QStringList saveOnce(const QStringList& input) {
    QStringList lines = input;
    MemoryOptionControls controls;
    const LoadReport report = LoadOptions(lines, controls);
    QStringList memos[3];
    bool writable[3];
    for (int a = 0; a < 3; ++a) {
        const AreaContent c = loadArea(lines, BlockArea(a));
        memos[a] = c.memo;
        writable[a] = c.saved;
    }
    QStringList out = lines;
    for (int a = 0; a < 3; ++a)
        if (writable[a] && !storeArea(out, BlockArea(a), memos[a], nullptr)) return lines;
    SaveOptions(out, controls, report);
    return out;
}

QStringList nonEmptySorted(QStringList l) {
    l.removeAll(QString());
    std::sort(l.begin(), l.end());
    return l;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitLines(decodeText(bytes));
    {
        QStringList probe = lines;
        const QString name = lines.isEmpty() ? QStringLiteral("a") : lines.first().left(4);
        if (!name.isEmpty()) {
            (void)ReadOption(probe, name);
            WriteOption(probe, name, QStringLiteral("1"));
            if (probe.size() != lines.size()) std::abort();
        }
    }
    const QStringList once = saveOnce(lines);
    const QStringList twice = saveOnce(once);
    if (twice != once) std::abort();
    // Lines are only ever rewritten in place (option values), never dropped.
    if (nonEmptySorted(once).size() < nonEmptySorted(lines).size()) std::abort();
    return 0;
}
