/*
 * Checks that a bot's control folder can be exported without its logins, passwords, PINs and
 * addresses. Two tests feed single texts to redactConfig and scrubValues, where the first collects
 * the values it removes and the second hunts for such values in other files. The largest test
 * fills a stock folder with planted secrets, runs planExport and then writeExport, and reads the
 * result back with folderFiles or zipFiles. Both readers give the same map of relative path to
 * bytes, so one set of checks serves the folder and the archive. The last test tries targets that
 * already exist.
 */
#include "core/bots/Redaction.h"

#include "../common/Installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#ifdef NBL_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace nbl;
using nbl::test::Installation;

namespace {

const QString kToday = QStringLiteral(NBL_SHARED_DIR "/openkore/current/control");

// Keys are paths relative to the folder with forward slashes, the form zip entry names take too.
// Hidden files are listed so that a leaked dot file would be seen; a file that cannot be opened is
// absent from the map.
QHash<QString, QByteArray> folderFiles(const QString& folder) {
    QHash<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return out;
}

#ifdef NBL_HAVE_LIBZIP
// An archive that cannot be opened gives an empty map, which the caller takes as a sign to read
// the target as a folder.
QHash<QString, QByteArray> zipFiles(const QString& path) {
    QHash<QString, QByteArray> out;
    int code = 0;
#ifdef Q_OS_WIN
    // libzip takes a UTF-8 path on Windows and the file system's own bytes elsewhere; the row with
    // a Cyrillic archive name depends on this difference.
    zip_t* zip = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &code);
#else
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
#endif
    if (!zip) return out;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        // The size is the uncompressed one, so a single read can fill the buffer with the whole
        // entry.
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        out.insert(QString::fromUtf8(st.name), bytes);
    }
    zip_close(zip);
    return out;
}
#endif

} // namespace

class TstExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redactedLines_data();
    void redactedLines();
    void valuesScrubbedElsewhere();
    void todaysControlWithPlantedSecrets_data();
    void todaysControlWithPlantedSecrets();
    void existingOutRefused();
};

// The exported form loses the value and the blanks around it but keeps the indent, the comment
// sign and the line ending: "  username Hero  \n" becomes "  username\n".
void TstExport::redactedLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("exported");
    QTest::addColumn<QString>("key"); // empty: kept as it is
    QTest::newRow("password") << QByteArray("password s3cr3t\r\n") << QByteArray("password\r\n")
                              << "password";
    QTest::newRow("username, indented, blanks after")
        << QByteArray("  username Hero  \n") << QByteArray("  username\n") << "username";
    QTest::newRow("stock empty form") << QByteArray("password\n") << QByteArray("password\n") << QString();
    QTest::newRow("a comment") << QByteArray("#password old1\n") << QByteArray("#password\n") << "password";
    QTest::newRow("a comment with a blank")
        << QByteArray("# loginPinCode 1234\n") << QByteArray("# loginPinCode\n") << "loginPinCode";
    QTest::newRow("a block member") << QByteArray("\tstorageAuto_password 9999\n")
                                    << QByteArray("\tstorageAuto_password\n") << "storageAuto_password";
    // The ending is matched in any case, yet the key is reported as the file spells it.
    QTest::newRow("ending in pass, any case")
        << QByteArray("myGuildPASS abc\n") << QByteArray("myGuildPASS\n") << "myGuildPASS";
    QTest::newRow("ending in token") << QByteArray("discord_token xyz\n") << QByteArray("discord_token\n")
                                     << "discord_token";
    // The key ends in Password, but its value is a switch and tells nothing, so it stays.
    QTest::newRow("the switch secureAdminPassword")
        << QByteArray("secureAdminPassword 1\n") << QByteArray("secureAdminPassword 1\n") << QString();
    // The brace opens a block; taking it for a value would leave the block's closing brace without
    // a partner.
    QTest::newRow("a block's header")
        << QByteArray("password {\n") << QByteArray("password {\n") << QString();
    QTest::newRow("bindIp") << QByteArray("bindIp 10.2.3.4\n") << QByteArray("bindIp\n") << "bindIp";
    // A loopback address is the same on every machine, so unlike the bindIp row it stays.
    QTest::newRow("loopback poseidonServer")
        << QByteArray("poseidonServer 127.0.0.1\n") << QByteArray("poseidonServer 127.0.0.1\n") << QString();
    QTest::newRow("localhost XKore_listenIp")
        << QByteArray("XKore_listenIp localhost\n") << QByteArray("XKore_listenIp localhost\n") << QString();
    QTest::newRow("macAddress") << QByteArray("macAddress 00:11:22:33:44:55\n") << QByteArray("macAddress\n")
                                << "macAddress";
    // These bytes are not valid UTF-8; the value must still go and the CRLF must survive.
    QTest::newRow("a Windows-1251 value")
        << QByteArray("password \xcf\xe0\xf0\xee\xeb\xfc\r\n") << QByteArray("password\r\n") << "password";
    // The Cyrillic letter is the first word after the comment sign, so password is not the key of
    // this line.
    QTest::newRow("UTF-8 before the key")
        << QByteArray("#\xd0\x9f password x\n") << QByteArray("#\xd0\x9f password x\n") << QString();
    QTest::newRow("other keys") << QByteArray("passwordless 1x\n") << QByteArray("passwordless 1x\n")
                                << QString();
}

// The tested line stands between two harmless ones, which shows that its neighbours stay untouched
// and that redactions count lines from 1: the expected line is 2.
void TstExport::redactedLines() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, exported);
    QFETCH(QString, key);
    const QByteArray before = "master X\r\n";
    const QByteArray after = "lockMap prontera\n";
    QStringList values;
    const RedactedFile r = redactConfig(QStringLiteral("config.txt"), before + line + after, &values);
    QCOMPARE(r.bytes, before + exported + after);
    QCOMPARE(r.redactions.size(), key.isEmpty() ? 0 : 1);
    if (!key.isEmpty()) {
        QCOMPARE(r.redactions[0].key, key);
        QCOMPARE(r.redactions[0].line, 2);
        QCOMPARE(values.size(), 1);
    }
}

void TstExport::valuesScrubbedElsewhere() {
    QStringList values{QStringLiteral("hunter22"), QStringLiteral("abc"), QStringLiteral("Пароль")};
    const QByteArray macro =
        "macro x {\n  do c hunter22\n  do c abc \xd0\x9f\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\n}\n";
    const RedactedFile r = scrubValues(QStringLiteral("macros.txt"), macro, values);
    // Three-character values are too common to hunt for.
    QCOMPARE(r.bytes, QByteArray("macro x {\n  do c ***\n  do c abc ***\n}\n"));
    QCOMPARE(r.redactions.size(), 2);
    QCOMPARE(r.redactions[0].line, 2);
    QCOMPARE(r.redactions[1].line, 3);
    // The same value in Windows-1251 bytes: it must be found in a file that is not UTF-8 as well.
    const RedactedFile ansi =
        scrubValues(QStringLiteral("x.txt"), "say \xcf\xe0\xf0\xee\xeb\xfc\r\n", values);
    QCOMPARE(ansi.bytes, QByteArray("say ***\r\n"));
}

void TstExport::todaysControlWithPlantedSecrets_data() {
    QTest::addColumn<QString>("out");
    QTest::newRow("folder") << "export";
#ifdef NBL_HAVE_LIBZIP
    QTest::newRow("zip with a Cyrillic name") << "экспорт.zip";
#endif
}

// Runs the whole path from a filled control folder to the files a recipient would open.
void TstExport::todaysControlWithPlantedSecrets() {
    QFETCH(QString, out);
    if (!QFileInfo(kToday).isDir()) QSKIP("../shared/openkore is absent");
    Installation inst;
    inst.copyFrom(kToday, QStringLiteral("accounts/Бот/control"));
    const QString control = inst.path(QStringLiteral("accounts/Бот/control"));
    const QHash<QString, QByteArray> original = folderFiles(control);
    // The count of files in the shared stock folder; it has to follow when that folder gains or
    // loses a file.
    QCOMPARE(original.size(), 17);

    // Secrets where users put them: the stock lines filled, a later duplicate, an include, a macro.
    QByteArray config = original.value(QStringLiteral("config.txt"));
    // Each stock line is a key without a value, so removing the planted value gives back the
    // shipped line. The comparison of config.txt below rests on that.
    const QList<std::pair<QByteArray, QByteArray>> planted = {
        {"username\n", "username HeroLogin\n"},
        {"password\n", "password Pa55word!\n"},
        {"loginPinCode\n", "loginPinCode 4711\n"},
        {"otpSeed\n", "otpSeed JBSWY3DPEHPK3PXP\n"},
        {"adminPassword\n", "adminPassword admin-pw-9\n"},
        {"bindIp\n", "bindIp 192.168.7.7\n"},
        {"macAddress\n", "macAddress 0A:1B:2C:3D:4E:5F\n"},
    };
    for (const auto& [stock, secret] : planted) {
        // The leading line break ties the match to the start of a line, so a longer key with the
        // same ending is not filled. The check comes first because a missing stock line would
        // leave its secret unplanted and the search for it would prove nothing.
        QVERIFY2(config.contains("\n" + stock), stock.constData());
        config.replace("\n" + stock, "\n" + secret);
    }
    // A commented-out old password, the current one inside a command where no key marks it, and an
    // include line that must come through unchanged.
    config += "#password OldPa55\nalias_login do c Pa55word!\n!include secret.txt\n";
    inst.write(QStringLiteral("accounts/Бот/control/config.txt"), config);
    inst.write(QStringLiteral("accounts/Бот/control/secret.txt"), "storageAuto_password 90210\r\n");
    inst.write(QStringLiteral("accounts/Бот/control/macros.txt"), "macro m {\n\tdo c HeroLogin 4711\n}\n");
    // The colon belongs to the word, so this is not the key adminPassword; the value can be found
    // only because config.txt holds it too.
    inst.write(QStringLiteral("accounts/Бот/control/sub/Заметки.txt"), "adminPassword: admin-pw-9\n");
    // Nine characters, a NUL and an x make 11; without the explicit length the array would end at
    // the NUL.
    inst.write(QStringLiteral("accounts/Бот/control/binary.dat"), QByteArray("Pa55word!\0x", 11));
#ifndef Q_OS_WIN
    // Following the link would put a file from outside the control folder into the export.
    QFile::link(QStringLiteral("/etc/passwd"), control + QStringLiteral("/link.txt"));
#endif

    const ExportPlan plan = planExport(control);
    QVERIFY(plan.problems.isEmpty());
    const QString target = inst.path(out);
    QString error;
    // The bot's name passed here becomes the top folder of the export, as the check for the
    // "Бот/control/" prefix shows.
    QVERIFY2(writeExport(plan, QStringLiteral("Бот"), target, &error), qPrintable(error));
    QHash<QString, QByteArray> exported;
#ifdef NBL_HAVE_LIBZIP
    if (out.endsWith(u".zip")) exported = zipFiles(target);
#endif
    if (exported.isEmpty()) exported = folderFiles(target);

    const QByteArrayList secrets = {"HeroLogin",         "Pa55word!",  "4711",
                                    "JBSWY3DPEHPK3PXP",  "admin-pw-9", "192.168.7.7",
                                    "0A:1B:2C:3D:4E:5F", "OldPa55",    "90210"};
    // The secrets are searched for as raw bytes in whatever was exported, which covers macros.txt,
    // whose exact text is not compared.
    for (auto it = exported.cbegin(); it != exported.cend(); ++it) {
        QVERIFY2(it.key().startsWith(u"Бот/control/"), qPrintable(it.key()));
        for (const QByteArray& s : secrets)
            QVERIFY2(!it.value().contains(s), qPrintable(it.key() + u": "_qs + QString::fromUtf8(s)));
    }
    // Everything else byte for byte: the stock files, and config.txt as shipped but for the planted lines.
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        if (it.key() == u"config.txt") continue;
        QCOMPARE(exported.value(u"Бот/control/"_qs + it.key()), it.value());
    }
    // The planted lines are back in their stock form. Of the added ones the comment loses its
    // value, while the alias line keeps its command and gets *** for the password.
    QCOMPARE(exported.value(QStringLiteral("Бот/control/config.txt")),
             original.value(QStringLiteral("config.txt")) +
                 "#password\nalias_login do c ***\n!include secret.txt\n");
    QCOMPARE(exported.value(QStringLiteral("Бот/control/secret.txt")),
             QByteArray("storageAuto_password\r\n"));
    QCOMPARE(exported.value(QStringLiteral("Бот/control/sub/Заметки.txt")),
             QByteArray("adminPassword: ***\n"));
    // A file that cannot be scrubbed as text is dropped whole, and the plan names it in leftOut so
    // that the user learns of it.
    QVERIFY(!exported.contains(QStringLiteral("Бот/control/binary.dat")));
    QVERIFY(!exported.contains(QStringLiteral("Бот/control/link.txt")));
    QVERIFY(plan.leftOut.join(u'\n').contains(u"binary.dat"));
#ifndef Q_OS_WIN
    QVERIFY(plan.leftOut.join(u'\n').contains(u"link.txt"));
#endif
    // The preview names files, lines and keys, never a value.
    for (const Redaction& r : plan.redactions)
        for (const QByteArray& s : secrets)
            QVERIFY(!r.key.contains(QString::fromUtf8(s)));
}

// An existing target is refused even when it is an empty folder, and the refusal must come before
// anything is written: the file keeps its bytes and the folder stays empty.
void TstExport::existingOutRefused() {
    Installation inst;
    inst.write(QStringLiteral("accounts/A/control/config.txt"), "password x\n");
    inst.write(QStringLiteral("out.zip"), "keep");
    QDir().mkpath(inst.path(QStringLiteral("out")));
    const ExportPlan plan = planExport(inst.path(QStringLiteral("accounts/A/control")));
    QString error;
    QVERIFY(!writeExport(plan, QStringLiteral("A"), inst.path(QStringLiteral("out.zip")), &error));
    QVERIFY(!writeExport(plan, QStringLiteral("A"), inst.path(QStringLiteral("out")), &error));
    QCOMPARE(inst.read(QStringLiteral("out.zip")), QByteArray("keep"));
    QVERIFY(QDir(inst.path(QStringLiteral("out"))).isEmpty());
}

QTEST_GUILESS_MAIN(TstExport)
#include "tst_export.moc"
