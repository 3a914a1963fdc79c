// A profile's config.txt of any text: the keys that tell bots apart are read without a fault, and the
// export's redaction leaves no removed value behind and every other line as it was.
#include "core/bots/BotKeys.h"
#include "core/bots/Conflicts.h"
#include "core/bots/Redaction.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {

// A line ends at CR LF, LF or a lone CR, as the bot's files are read.
QList<QByteArray> linesWithEndings(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' ||
            (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n'))) {
            lines.append(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QStringLiteral("/nonexistent/control/config.txt");
    const BotKeys a = readBotKeys(QStringLiteral("A"), bytes, path, QStringLiteral("logs/A"));
    BotKeys b = a;
    b.profile = QStringLiteral("B");
    for (const BotConflict& c : findConflicts(QList<BotKeys>{a, b}))
        if (c.first != u"A" || c.second != u"B") std::abort();

    if (bytes.contains('\0')) return 0; // such files are left out of an export
    QStringList values;
    const RedactedFile redacted = redactConfig(QStringLiteral("config.txt"), bytes, &values);
    // Once is enough: what is left holds no secret line with a value.
    QStringList again;
    if (!redactConfig(QStringLiteral("config.txt"), redacted.bytes, &again).redactions.isEmpty())
        std::abort();
    // Lines as bytes with their endings: one invalid byte redacted away changes how the whole file
    // decodes, so decoded texts would differ where no byte did.
    const QList<QByteArray> before = linesWithEndings(bytes);
    const QList<QByteArray> after = linesWithEndings(redacted.bytes);
    if (before.size() != after.size()) std::abort();
    QSet<qsizetype> changed;
    for (const Redaction& r : redacted.redactions)
        changed.insert(r.line - 1);
    for (qsizetype i = 0; i < before.size(); ++i)
        if (!changed.contains(i) && before.at(i) != after.at(i)) std::abort();

    const RedactedFile scrubbed = scrubValues(QStringLiteral("config.txt"), redacted.bytes, values);
    for (const QString& v : values)
        if (v.size() >= 4 && !v.contains(u'*') && scrubbed.bytes.contains(v.toUtf8())) std::abort();
    return 0;
}
