/*
 * Checks which pairs of bots may not, or should better not, run side by side. readBotKeys() reads
 * from a profile's config.txt, with its !include files, the keys that matter and notes what it
 * couldn't read; findConflicts() compares those keys pair by pair and returns texts that are
 * either conflicts or warnings. The rule rows add a few lines to the shared config.txt, so values
 * they don't set come from there or from defaults. The last test covers the choice of a logs
 * folder for a profile name.
 */
#include "core/bots/BotRecord.h"
#include "core/bots/Conflicts.h"

#include "../common/Installation.h"

#include <QFile>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;

namespace {

// Today's config.txt with lines appended: the last line of a key wins, as in the bot.
QByteArray todays(const QByteArray& appended) {
    // Gives nothing at all when the shared file is missing, even if lines were to be appended, so
    // that rules() can skip on an empty result.
    QFile f(QStringLiteral(NBL_SHARED_DIR "/openkore/current/control/config.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll() + appended;
}

QStringList texts(const QList<BotConflict>& conflicts) {
    QStringList out;
    for (const BotConflict& c : conflicts)
        out.append(c.text);
    return out;
}

} // namespace

class TstConflicts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data();
    void rules();
    void runningBotsCountOnlyAgainstTicked();
    void problemsAreTold();
    void logsFolders_data();
    void logsFolders();
};

// Rows named "decoy" look like a clash but must give no finding. A's logs folder is logs/A in
// every row; only B's varies.
void TstConflicts::rules_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("included"); // B's extra.txt, pulled in by "!include extra.txt"
    QTest::addColumn<QString>("logsB");
    QTest::addColumn<QStringList>("expected");

    const QByteArray acc = "master Server X\nusername Hero\nchar 1\n";
    const QString own = QStringLiteral("logs/B");
    // Usernames are compared without regard to case, and the text shows A's spelling. The equal
    // char adds the note about the same character.
    QTest::newRow("one account, one character")
        << acc << QByteArray("master Server X\nusername hero\nchar 1\n") << QByteArray() << own
        << QStringList{u"Конфликт: A и B — один аккаунт «Hero» на «Server X», тот же персонаж"_qs};
    // Another character on the same account is still a conflict; only the note about the character
    // goes away.
    QTest::newRow("one account, other character")
        << acc << QByteArray("master Server X\nusername Hero\nchar 2\n") << QByteArray() << own
        << QStringList{u"Конфликт: A и B — один аккаунт «Hero» на «Server X»"_qs};
    QTest::newRow("decoy: other master") << acc << QByteArray("master Server Y\nusername Hero\nchar 1\n")
                                         << QByteArray() << own << QStringList{};
    // Two bots without a username have no account in common, so equal empty values must not count
    // as a match.
    QTest::newRow("decoy: empty usernames")
        << QByteArray("username\n") << QByteArray("username\n") << QByteArray() << own << QStringList{};
    // B's first username equals A's, but the bot uses the last one, Other.
    QTest::newRow("decoy: a differing duplicate, the last line wins")
        << acc << QByteArray("master Server X\nusername Hero\nusername Other\n") << QByteArray() << own
        << QStringList{};
    QTest::newRow("decoy: a commented or block line is not read")
        << acc
        << QByteArray("master Server X\nusername Other\n# username Hero\nattackSkillSlot Bash {\n"
                      "\tusername Hero\n}\n")
        << QByteArray() << own << QStringList{};
    // Master and username come from extra.txt, so B's own file alone would show no clash with A.
    QTest::newRow("the account from an !include")
        << acc << QByteArray("!include extra.txt\n") << QByteArray("master Server X\nusername HERO\n") << own
        << QStringList{u"Конфликт: A и B — один аккаунт «Hero» на «Server X»"_qs};

    QTest::newRow("XKore 1: one port")
        << QByteArray("XKore 1\n") << QByteArray("XKore 1\nXKore_listenIp localhost\n") << QByteArray() << own
        << QStringList{u"Конфликт: A и B — один порт 127.0.0.1:2350"_qs};
    // A port in the file means nothing while XKore is 0, even when it equals the one A listens on.
    QTest::newRow("decoy: XKore 0 listens on nothing")
        << QByteArray("XKore 1\n") << QByteArray("XKore 0\nXKore_port 2350\n") << QByteArray() << own
        << QStringList{};
    QTest::newRow("decoy: XKore 1 on other ports")
        << QByteArray("XKore 1\n") << QByteArray("XKore 1\nXKore_port 2351\n") << QByteArray() << own
        << QStringList{};
    QTest::newRow("XKore 2: the char port meets 0.0.0.0")
        << QByteArray("XKore 2\nXKore_listenPort 7000\nXKore_listenPort_char 6121\n")
        << QByteArray("XKore 3\nXKore_listenIp 0.0.0.0\nXKore_listenPort 6121\n") << QByteArray() << own
        << QStringList{u"Конфликт: A и B — один порт 127.0.0.1:6121"_qs};
    // The ports are equal, but two different exact addresses can each be listened on.
    QTest::newRow("decoy: other addresses")
        << QByteArray("XKore 3\nXKore_listenIp 10.0.0.1\n")
        << QByteArray("XKore 3\nXKore_listenIp 10.0.0.2\n") << QByteArray() << own << QStringList{};
    // A names no port, so the match shows that it listens on 6901 unless told otherwise. Again the
    // text gives B's exact address and not 0.0.0.0.
    QTest::newRow("proxy's port from an !include")
        << QByteArray("XKore 3\nXKore_listenIp 0.0.0.0\n") << QByteArray("!include extra.txt\n")
        << QByteArray("XKore 3\nXKore_listenIp 192.168.1.5\nXKore_listenPort 6901\n") << own
        << QStringList{u"Конфликт: A и B — один порт 192.168.1.5:6901"_qs};

    QTest::newRow("one bindIp") << QByteArray("bindIp 10.1.1.1\n") << QByteArray("bindIp 10.1.1.1\n")
                                << QByteArray() << own
                                << QStringList{u"Предупреждение: A и B — один bindIp 10.1.1.1"_qs};
    // A key with no value on a later line clears the earlier one, so B ends up without a bindIp.
    QTest::newRow("decoy: bindIp emptied by a later line")
        << QByteArray("bindIp 10.1.1.1\n") << QByteArray("bindIp 10.1.1.1\nbindIp\n") << QByteArray() << own
        << QStringList{};

    QTest::newRow("one logs folder") << QByteArray() << QByteArray() << QByteArray()
                                     << QStringLiteral("logs/A")
                                     << QStringList{u"Предупреждение: A и B — одни файлы логов в logs/A"_qs};
    // With logAppendUsername 1 the username becomes part of the file names, so a1 and b1 write
    // different files in the same folder.
    QTest::newRow("decoy: one logs folder, names by username")
        << QByteArray("username a1\nlogAppendUsername 1\n")
        << QByteArray("username b1\nlogAppendUsername 1\n") << QByteArray() << QStringLiteral("logs/A")
        << QStringList{};
    // The usernames differ but stay out of the file names, so the files are the same. "logs/./A"
    // must be tidied to logs/A before the folders are compared.
    QTest::newRow("one logs folder, a username that the names leave out")
        << QByteArray("username a1\nlogAppendUsername 0\n")
        << QByteArray("username b1\nlogAppendUsername 0\n") << QByteArray() << QStringLiteral("logs/./A")
        << QStringList{u"Предупреждение: A и B — одни файлы логов в logs/A"_qs};
}

void TstConflicts::rules() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, included);
    QFETCH(QString, logsB);
    QFETCH(QStringList, expected);
    // The added line end keeps the row's first line from joining the shared file's last one,
    // should that lack its own.
    const QByteArray base = todays("\n");
    if (base.isEmpty()) QSKIP("../shared/openkore is absent");
    Installation inst;
    inst.write(QStringLiteral("accounts/A/control/config.txt"), base + a);
    inst.write(QStringLiteral("accounts/B/control/config.txt"), base + b);
    if (!included.isEmpty()) inst.write(QStringLiteral("accounts/B/control/extra.txt"), included);
    const QList<BotKeys> keys = {
        readBotKeys(QStringLiteral("A"), inst.path(QStringLiteral("accounts/A/control/config.txt")),
                    QStringLiteral("logs/A")),
        readBotKeys(QStringLiteral("B"), inst.path(QStringLiteral("accounts/B/control/config.txt")), logsB)};
    // A file read only in part could hide a clash or make one up, so the findings are judged only
    // after both readings are clear of problems.
    QVERIFY(keys[0].problems.isEmpty());
    QVERIFY2(keys[1].problems.isEmpty(), qPrintable(keys[1].problems.join(u'\n')));
    const QList<BotConflict> found = findConflicts(keys);
    // The whole list is compared, so a finding too many, such as one caused by the shared file's
    // own values, fails the row as well.
    QCOMPARE(texts(found), expected);
    // Ties the flag to the wording: a text that starts otherwise is a warning, and isConflict()
    // must be false for it.
    for (const BotConflict& c : found)
        QCOMPARE(c.isConflict(), c.text.startsWith(u"Конфликт"));
}

// Fills BotKeys by hand, since only the pairing matters here and no file is needed.
void TstConflicts::runningBotsCountOnlyAgainstTicked() {
    BotKeys one;
    one.profile = QStringLiteral("R1");
    one.master = QStringLiteral("m");
    one.username = QStringLiteral("u");
    BotKeys two = one;
    two.profile = QStringLiteral("R2");
    BotKeys ticked = one;
    ticked.profile = QStringLiteral("T");
    // Two running bots are not checked against each other; each is against the ticked one.
    const QList<BotConflict> found =
        findConflicts(QList<BotEntry>{{one, false}, {two, false}, {ticked, true}});
    // All three share one account, which makes three pairs. R1 with R2 is left out because neither
    // is ticked, so R1 with T and R2 with T remain.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].first, QStringLiteral("R1"));
    QCOMPARE(found[0].second, QStringLiteral("T"));
    QCOMPARE(found[1].first, QStringLiteral("R2"));
}

// A file that includes itself, a missing included file and a missing config.txt each give one
// problem in the result. The loop must end and not be followed forever.
void TstConflicts::problemsAreTold() {
    Installation inst;
    inst.write(QStringLiteral("accounts/L/control/config.txt"), "!include config.txt\nusername x\n");
    inst.write(QStringLiteral("accounts/M/control/config.txt"), "!include missing.txt\n");
    const BotKeys loop =
        readBotKeys(QStringLiteral("L"), inst.path(QStringLiteral("accounts/L/control/config.txt")), {});
    const BotKeys missing =
        readBotKeys(QStringLiteral("M"), inst.path(QStringLiteral("accounts/M/control/config.txt")), {});
    const BotKeys none =
        readBotKeys(QStringLiteral("N"), inst.path(QStringLiteral("accounts/N/control/config.txt")), {});
    QCOMPARE(loop.problems.size(), 1);
    QCOMPARE(missing.problems.size(), 1);
    QVERIFY(missing.problems[0].contains(u"missing.txt"));
    QCOMPARE(none.problems.size(), 1);
    QVERIFY(none.problems[0].startsWith(u"config.txt не прочитан"));
}

void TstConflicts::logsFolders_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("ascii") << u"Bot 1"_qs << u"logs/Bot 1"_qs << true;
    // The name isn't ASCII, so the folder is made from "bot" and the number passed in, 3. Running
    // side by side is still allowed, as the name itself does no harm there.
    QTest::newRow("cyrillic") << u"Бот"_qs << u"logs/bot3"_qs << true;
#ifndef Q_OS_WIN
    // A colon splits the list of folders given to --control, so such a profile can't run beside
    // others, and its name isn't used for the folder either.
    QTest::newRow("the separator of --control") << u"a:b"_qs << u"logs/bot3"_qs << false;
#endif
}

void TstConflicts::logsFolders() {
    QFETCH(QString, profile);
    QFETCH(QString, folder);
    QFETCH(bool, sideBySide);
    QCOMPARE(defaultLogsFolder(profile, 3), folder);
    QCOMPARE(sideBySideNameProblem(profile).isEmpty(), sideBySide);
    // A suggested folder must pass the program's own check. That check turns down Cyrillic, which
    // is why the name can't simply be kept for such a profile.
    QVERIFY(logsFolderProblem(folder).isEmpty());
    QVERIFY(!logsFolderProblem(QStringLiteral("logs/Бот")).isEmpty());
}

QTEST_GUILESS_MAIN(TstConflicts)
#include "tst_conflicts.moc"
