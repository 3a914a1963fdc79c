/*
 * Picks out of a profile's config.txt the options that show whether two bots would get in each
 * other's way, and works out the ports the bot would listen on. The overload taking a path loads
 * the bytes and passes them to the other one, which reads them as the bot would and then looks up
 * each option by name. Faults are collected in `problems` beside whatever could be read, so a
 * caller always gets a usable BotKeys.
 */
#include "core/bots/BotKeys.h"

#include "core/config/BotReading.h"
#include "core/text/Blanks.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>

namespace nbl {

namespace {

// This list is the filter given to the reader, so an option looked up in readBotKeys has to be
// named here as well.
const QStringList kKeys = {
    QStringLiteral("master"),
    QStringLiteral("username"),
    QStringLiteral("char"),
    QStringLiteral("bindIp"),
    QStringLiteral("server"),
    QStringLiteral("logAppendUsername"),
    QStringLiteral("logAppendServer"),
    QStringLiteral("XKore"),
    QStringLiteral("XKore_port"),
    QStringLiteral("XKore_listenIp"),
    QStringLiteral("XKore_listenPort"),
    QStringLiteral("XKore_listenPort_char"),
    QStringLiteral("XKore_listenPort_map"),
    QStringLiteral("XKore_publicIp"),
};

// The value the bot holds: trailing blanks dropped, as the window shows it; empty when absent.
QString valueOf(const BotReading& r, const QString& key) {
    // A key that is missing and a key that stands without a value both come out as empty.
    const auto it = r.options.constFind(key);
    if (it == r.options.constEnd() || !it->value) return {};
    return withoutTrailingSpace(*it->value);
}

// Perl's truth of a switch value: empty and "0" are false.
bool isOn(const QString& v) {
    // Any other text switches the option on, even "00" or "no".
    return !v.isEmpty() && v != u"0";
}

// Empty text takes the fallback; text that is no number, or a number below 1, adds no port. With a
// fallback of 6900, "" gives 6900, while "abc" and "0" give nothing.
void addPort(BotKeys& keys, const QString& address, const QString& portText, int fallback,
             const QString& key) {
    bool ok = true;
    const int port = portText.isEmpty() ? fallback : portText.toInt(&ok);
    if (!ok || port <= 0) return;
    keys.ports.append({address, port, key});
}

} // namespace

BotKeys readBotKeys(const QString& profile, const QByteArray& bytes, const QString& configPath,
                    const QString& logsFolder) {
    // The set holds views into the strings of kKeys, which live as long as the program, so nothing
    // here dangles.
    QSet<QStringView> only;
    for (const QString& k : kKeys)
        only.insert(k);
    const BotReading r = readAsBot(LineText::fromBytes(bytes), configPath, &only);
    BotKeys keys;
    keys.profile = profile;
    keys.logsFolder = logsFolder;
    keys.problems = r.problems;
    keys.master = valueOf(r, QStringLiteral("master"));
    keys.username = valueOf(r, QStringLiteral("username"));
    keys.character = valueOf(r, QStringLiteral("char"));
    keys.bindIp = valueOf(r, QStringLiteral("bindIp"));
    keys.server = valueOf(r, QStringLiteral("server"));
    keys.logAppendUsername = isOn(valueOf(r, QStringLiteral("logAppendUsername")));
    keys.logAppendServer = isOn(valueOf(r, QStringLiteral("logAppendServer")));

    // The underscore is there because `or` is an operator word in C++. An option present but empty
    // gets the default too.
    const auto or_ = [&](const char* key, const char* fallback) {
        const QString v = valueOf(r, QLatin1String(key));
        return v.isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    // Lower-cased so that "Proxy" matches as well. A value outside the branches below, such as "0"
    // or empty, lists no port.
    const QString xkore = valueOf(r, QStringLiteral("XKore")).toLower();
    if (xkore == u"1") {
        addPort(keys, or_("XKore_listenIp", "localhost"), valueOf(r, QStringLiteral("XKore_port")), 2350,
                QStringLiteral("XKore_port"));
    } else if (xkore == u"2") {
        const QString address = or_("XKore_publicIp", "127.0.0.1");
        addPort(keys, address, valueOf(r, QStringLiteral("XKore_listenPort")), 6900,
                QStringLiteral("XKore_listenPort"));
        // These two have no default port and count only when set. With XKore 2, an empty
        // XKore_listenPort and XKore_listenPort_map at 7000, the list holds 6900 and 7000, both on
        // the public address.
        for (const char* key : {"XKore_listenPort_char", "XKore_listenPort_map"}) {
            const QString v = valueOf(r, QLatin1String(key));
            if (!v.isEmpty()) addPort(keys, address, v, 0, QLatin1String(key));
        }
    } else if (xkore == u"3" || xkore == u"proxy") {
        addPort(keys, or_("XKore_listenIp", "0.0.0.0"), valueOf(r, QStringLiteral("XKore_listenPort")), 6901,
                QStringLiteral("XKore_listenPort"));
    }
    return keys;
}

BotKeys readBotKeys(const QString& profile, const QString& configPath, const QString& logsFolder) {
    QByteArray bytes;
    QString error;
    if (!readFileBytes(configPath, &bytes, &error)) {
        // Profile and logs folder are filled in even here, so a bot with an unreadable config can
        // still be compared by its logs.
        BotKeys keys;
        keys.profile = profile;
        keys.logsFolder = logsFolder;
        keys.problems.append(QCoreApplication::translate("BotKeys", "config.txt не прочитан: %1").arg(error));
        return keys;
    }
    return readBotKeys(profile, bytes, configPath, logsFolder);
}

// The order matters beyond display: the check command takes a profile's position in this list as
// the number in logs/bot<n>.
QStringList profileNames(const QString& root) {
    return QDir(resolvePath(root, QStringLiteral("accounts")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace nbl
