// The bot stand-in's "conf KEY VALUE" writes config.txt with exactly the bytes of the real bot's own
// writer, which okparse.pl runs.
#include "../common/Shared.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array, not a failure. writesAsTheBot() therefore
// refuses an empty config first, so that a row whose template was not found cannot pass by
// comparing nothing with nothing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    // QFile::open() does not create missing folders, and both control folders are new in each run.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lays out config.txt (and any included files) in `folder`.
void layOut(const QString& folder, const QByteArray& config, const QByteArray& included) {
    putFile(folder + QStringLiteral("/config.txt"), config);
    // Null means no extra.txt at all; an empty array that is not null would still create an empty
    // file.
    if (!included.isNull()) putFile(folder + QStringLiteral("/extra.txt"), included);
}

QByteArray classicConfig() {
    return fileBytes(nbl::test::sharedPath(QStringLiteral("openkore/classic-2.0/control/config.txt")));
}

} // namespace

class TstStandInConf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void writesAsTheBot_data();
    void writesAsTheBot();
};

void TstStandInConf::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty()) QSKIP("perl is not installed");
    NBL_REQUIRE_SHARED();
}

void TstStandInConf::writesAsTheBot_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("included"); // extra.txt beside it; null: none
    QTest::addColumn<QString>("command");
    // What the bot's writer is given; null: the bot refuses and writes nothing.
    QTest::addColumn<QStringList>("written");

    const QByteArray current =
        fileBytes(nbl::test::sharedPath(QStringLiteral("openkore/current/control/config.txt")));
    const QByteArray demo = fileBytes(QStringLiteral(NBL_SOURCE_DIR "/demo/control/config.txt"));
    const QByteArray none;
    QTest::newRow("today's, lockMap")
        << current << none << u"conf lockMap prt_fild08"_qs << QStringList{u"lockMap"_qs, u"prt_fild08"_qs};
    QTest::newRow("today's, adminPassword") << current << none << u"conf adminPassword s3cr3t"_qs
                                            << QStringList{u"adminPassword"_qs, u"s3cr3t"_qs};
    // The two blanks after the key only separate, the two inside the value belong to it:
    // "lockMap_x  12  34" must become the key lockMap_x with the value "12  34".
    QTest::newRow("today's, value with blanks")
        << current << none << u"conf lockMap_x  12  34"_qs << QStringList{u"lockMap_x"_qs, u"12  34"_qs};
    QTest::newRow("classic, CRLF") << classicConfig() << none << u"conf attackAuto 1"_qs
                                   << QStringList{u"attackAuto"_qs, u"1"_qs};
    QTest::newRow("demo, Cyrillic comments")
        << demo << none << u"conf attackAuto 1"_qs << QStringList{u"attackAuto"_qs, u"1"_qs};
    // The word none becomes an empty value. The list still has two elements, so this is a write
    // and not a refusal.
    QTest::newRow("demo, none empties")
        << demo << none << u"conf lockMap none"_qs << QStringList{u"lockMap"_qs, QString()};
    // The command changes b, while a is the key that stands twice, with 1 and 3: the row covers
    // what a save does to lines the command did not name.
    QTest::newRow("duplicates: every line takes the last value")
        << QByteArray("a 1\nb 2\na 3\n") << none << u"conf b 5"_qs << QStringList{u"b"_qs, u"5"_qs};
    QTest::newRow("blanks around, tabs, NBSP")
        << QByteArray("  \tkey1 value  \t\nkey2\tx y\n \xC2\xA0key3 z\xC2\xA0\n   \n\t# note \n") << none
        << u"conf key1 v"_qs << QStringList{u"key1"_qs, u"v"_qs};
    // Blocks of one name count from 0, so attackSkillSlot_1_lvl is the lvl of the second block,
    // Magnum Break, and goes from 5 to 3.
    QTest::newRow("blocks, teleportAuto, label")
        << QByteArray("attackSkillSlot Bash {\n\tlvl 10\n\tsp > 10\n}\nattackSkillSlot Magnum Break {\n"
                      "  lvl 5\n  label mb\n}\nteleportAuto {\nhp 10\n}\nteleportAuto {\nsp 5\n}\n")
        << none << u"conf attackSkillSlot_1_lvl 3"_qs << QStringList{u"attackSkillSlot_1_lvl"_qs, u"3"_qs};
    QTest::newRow("header with a tab, odd braces")
        << QByteArray("useSelf_item\tRed Potion {\n\thp < 50\n}\n}\nx {\ny {\n}\n") << none
        << u"conf useSelf_item_0_hp 40"_qs << QStringList{u"useSelf_item_0_hp"_qs, u"40"_qs};
    QTest::newRow("comment blocks")
        << QByteArray("/* off\n  k1 1 \n*/\nk1 2\nk2 x */\nk3 3\nk2 y\n   /* one line */  \nk4 4\n*/\n")
        << none << u"conf k1 9"_qs << QStringList{u"k1"_qs, u"9"_qs};
    // With -f an unknown key is written too, so this row does not hang on whether the BOM is read
    // as part of the first key.
    QTest::newRow("BOM, CR only, no final line break")
        << QByteArray("\xEF\xBB\xBFk1 1\rk2 2\rk3 3") << none << u"conf -f k1 2"_qs
        << QStringList{u"k1"_qs, u"2"_qs};
    QTest::newRow("CRLF and a key without value") << QByteArray("k1 1\r\nk2\r\nk3 3 \r\n") << none
                                                  << u"conf k2 on"_qs << QStringList{u"k2"_qs, u"on"_qs};
    // k4 stands only in extra.txt. The save may change config.txt alone; the last check of
    // writesAsTheBot() holds extra.txt to its old bytes.
    QTest::newRow("!include: own lines only, changed included keys appended")
        << QByteArray("k1 1\n!include extra.txt\nk2 2\nk3 5\n") << QByteArray("k3 3\nk4 4\n# c\nk1 7\n")
        << u"conf k4 40"_qs << QStringList{u"k4"_qs, u"40"_qs};
    QTest::newRow("!include: a key of both files")
        << QByteArray("k1 1\n!include extra.txt\nk3 5\n") << QByteArray("k3 3\n") << u"conf k3 30"_qs
        << QStringList{u"k3"_qs, u"30"_qs};
    QTest::newRow("unknown key refused")
        << QByteArray("k1 1  \n") << none << u"conf nokey 1"_qs << QStringList();
    QTest::newRow("unknown key forced: not in any line")
        << QByteArray("k1 1  \n") << none << u"conf -f nokey 1"_qs << QStringList{u"nokey"_qs, u"1"_qs};
    // The value's bytes are not valid UTF-8. The empty list expects a refusal that leaves them as
    // they are.
    QTest::newRow("Windows-1251 refused")
        << QByteArray("k1 \xCF\xF0\xE8\xE2\xE5\xF2\n") << none << u"conf k1 2"_qs << QStringList();
}

void TstStandInConf::writesAsTheBot() {
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, included);
    QFETCH(QString, command);
    QFETCH(QStringList, written);
    QVERIFY(!config.isEmpty());
    QTemporaryDir dir;
    // Two equal copies, one for each writer, so that neither sees what the other wrote.
    const QString bot = dir.filePath(u"bot/control"_qs);
    const QString standIn = dir.filePath(u"standin/control"_qs);
    layOut(bot, config, included);
    layOut(standIn, config, included);

    if (!written.isEmpty()) {
        QProcess judge;
        judge.start(u"perl"_qs, QStringList{QStringLiteral(NBL_SHARED_DIR "/openkore/parser/okparse.pl"),
                                            u"write-config"_qs, bot + u"/config.txt"_qs}
                                    << written);
        QVERIFY(judge.waitForFinished(30000));
        QCOMPARE(judge.exitCode(), 0);
    }

    // As the stand-ins run it: the console one from its loop, the windowed one through perl.
    QProcess perl;
    // `use lib 'src'` is relative, so perl finds Commands.pm only from the demo folder.
    perl.setWorkingDirectory(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    // The first shift takes the control folder, the second the whole command as one argument; no
    // shell comes between, so its blanks arrive unchanged.
    perl.start(u"perl"_qs, {u"-e"_qs,
                            u"use lib 'src'; require Commands; $Commands::controlFolder = shift; "
                            "Commands::run(shift);"_qs,
                            standIn, command});
    QVERIFY(perl.waitForFinished(30000));
    QCOMPARE(perl.exitCode(), 0);
    const QByteArray answer = perl.readAllStandardOutput();
    // A Perl warning fails the row even when the exit code is 0.
    QVERIFY2(perl.readAllStandardError().isEmpty(), answer.constData());

    QCOMPARE(fileBytes(standIn + u"/config.txt"_qs), fileBytes(bot + u"/config.txt"_qs));
    if (written.isEmpty()) QCOMPARE(fileBytes(standIn + u"/config.txt"_qs), config);
    if (!included.isNull()) QCOMPARE(fileBytes(standIn + u"/extra.txt"_qs), included);
}

QTEST_APPLESS_MAIN(TstStandInConf)
#include "tst_standinconf.moc"
