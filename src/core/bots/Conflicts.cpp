/*
 * Compares bots two at a time and words each thing a pair would share as a conflict or a warning.
 * findConflicts walks the pairs and comparePair applies its rules independently, so one pair can
 * yield several entries. The comparison rests entirely on the BotKeys passed in: no file is read,
 * no port is tried and nothing is kept between calls.
 */
#include "core/bots/Conflicts.h"

#include <QCoreApplication>
#include <QDir>

namespace nbl {

namespace {

// Addresses as the system binds them: "localhost" is the loopback address.
QString bound(const QString& address) {
    const QString a = address.trimmed().toLower();
    return a == u"localhost" ? QStringLiteral("127.0.0.1") : a;
}

bool isAny(const QString& address) {
    return bound(address) == u"0.0.0.0";
}

// The names the bot gives its log files: the folder and what logAppendUsername/logAppendServer add.
QString logFiles(const BotKeys& k) {
    // Cleaning makes "logs/a/" and "logs/./a" the same folder.
    QString folder = QDir::cleanPath(k.logsFolder);
#ifdef Q_OS_WIN
    folder = folder.toLower();
#endif
    // The line breaks keep the parts apart. With the same folder, a username "x" alone ends in a
    // break and a server "x" alone does not, so the two never look equal.
    QString names = folder + u'\n';
    if (k.logAppendUsername) names += k.username + u'\n';
    if (k.logAppendServer) names += k.server;
    return names;
}

void comparePair(const BotKeys& a, const BotKeys& b, QList<BotConflict>& out) {
    const auto add = [&](BotConflict::Kind kind, const QString& text) {
        out.append({kind, a.profile, b.profile, text});
    };
    // An empty username is left out, or two profiles not yet filled in would count as one account.
    // Usernames match without regard to case, masters only exactly.
    if (!a.username.isEmpty() && a.master == b.master &&
        a.username.compare(b.username, Qt::CaseInsensitive) == 0) {
        // A shared character changes just the wording; the kind stays Account.
        const bool sameChar = !a.character.isEmpty() && a.character == b.character;
        add(BotConflict::Kind::Account,
            (sameChar ? QCoreApplication::translate(
                            "BotConflicts", "Конфликт: %1 и %2 — один аккаунт «%3» на «%4», тот же персонаж")
                      : QCoreApplication::translate("BotConflicts",
                                                    "Конфликт: %1 и %2 — один аккаунт «%3» на «%4»"))
                .arg(a.profile, b.profile, a.username, a.master));
    }
    // Two options of one bot may give the same port, for instance XKore_listenPort and
    // XKore_listenPort_map both at 6900. The set keeps such a clash from being reported twice for
    // the pair.
    QSet<QString> told;
    for (const ListenPort& p : a.ports) {
        for (const ListenPort& q : b.ports) {
            if (p.port != q.port) continue;
            if (bound(p.address) != bound(q.address) && !isAny(p.address) && !isAny(q.address)) continue;
            // Named by the more specific address of the two.
            const QString address = isAny(p.address) ? q.address : p.address;
            const QString where = QStringLiteral("%1:%2").arg(address).arg(p.port);
            if (told.contains(where)) continue;
            told.insert(where);
            add(BotConflict::Kind::Port,
                QCoreApplication::translate("BotConflicts", "Конфликт: %1 и %2 — один порт %3")
                    .arg(a.profile, b.profile, where));
        }
    }
    if (!a.bindIp.isEmpty() && a.bindIp == b.bindIp)
        add(BotConflict::Kind::BindIp,
            QCoreApplication::translate("BotConflicts", "Предупреждение: %1 и %2 — один bindIp %3")
                .arg(a.profile, b.profile, a.bindIp));
    // Testing one folder is enough, because equal names imply that the other is set as well.
    if (!a.logsFolder.isEmpty() && logFiles(a) == logFiles(b))
        add(BotConflict::Kind::Logs,
            QCoreApplication::translate("BotConflicts", "Предупреждение: %1 и %2 — одни файлы логов в %3")
                .arg(a.profile, b.profile, a.logsFolder));
}

} // namespace

QList<BotConflict> findConflicts(const QList<BotEntry>& bots) {
    QList<BotConflict> out;
    // Starting past `i` gives each pair once and no bot against itself: three bots make 0-1, 0-2
    // and 1-2. A pair of two unticked bots is skipped.
    for (qsizetype i = 0; i < bots.size(); ++i)
        for (qsizetype j = i + 1; j < bots.size(); ++j)
            if (bots[i].ticked || bots[j].ticked) comparePair(bots[i].keys, bots[j].keys, out);
    return out;
}

QList<BotConflict> findConflicts(const QList<BotKeys>& bots) {
    QList<BotEntry> entries;
    // With every entry ticked, no pair is skipped.
    for (const BotKeys& k : bots)
        entries.append({k, true});
    return findConflicts(entries);
}

} // namespace nbl
