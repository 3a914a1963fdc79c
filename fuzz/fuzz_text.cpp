// The line reader, the decoders and the settings file's position rules on arbitrary bytes.
#include "core/install/Settings.h"
#include "core/text/Numbers.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = nbl::decodeText(bytes);
    const QStringList lines = nbl::splitLines(text);
    for (const QString& line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0))) std::abort();
        if (const auto value = nbl::SettingsFile::readPosition(line)) {
            const QString written = nbl::SettingsFile::writePosition(line, *value);
            if (nbl::SettingsFile::readPosition(written) != value && line.indexOf(u' ') >= 0 &&
                line.indexOf(u' ') + 1 + 5 >= line.size())
                std::abort();
        }
        (void)nbl::strictInt(line);
    }
    // Written and read back, the lines come back unchanged when nothing in them was a NUL.
    const QStringList back = nbl::splitLines(QString::fromUtf8(nbl::encodeLines(lines)));
    if (back != lines) std::abort();
    return 0;
}
