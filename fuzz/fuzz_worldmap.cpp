// The version label, the no-teleport list and the layout of a map's name in its tile, on arbitrary
// text and boxes: a label is built only from four numbers 0-65535, a pick only appends, and a name
// never leaves its box.
#include "core/about/VersionLabel.h"
#include "core/worldmap/MapPick.h"
#include "core/worldmap/WorldMapPictures.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

// Fontconfig keeps its caches to the end of the process; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // the name layout measures with real fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2);

    const QString label = nbl::versionLabel(text);
    static const QRegularExpression shape(QStringLiteral("^NBL v(\\d+)\\.(\\d+)\\.(\\d+) \\(build (\\d+)\\)$"));
    if (!label.isEmpty()) {
        const auto m = shape.match(label);
        if (!m.hasMatch()) std::abort();
        for (int i = 1; i <= 4; ++i)
            if (m.captured(i).toUInt() > 65535) std::abort();
    }

    const QString list = text.left(text.size() / 2);
    const QString map = text.mid(text.size() / 2);
    const QString picked = nbl::appendToMapList(list, map);
    if (!picked.startsWith(list) || !picked.endsWith(map)) std::abort();

    // Boxes as small and as large as tiles come.
    const QRect box(0, 0, 10 + data[0] % 60, 10 + data[1] % 60);
    const QRect name = nbl::worldmap::nameRect(text.left(40), box);
    if (!name.isEmpty() && !box.contains(name) && box.width() >= 20 && box.height() >= 12) std::abort();
    return 0;
}
