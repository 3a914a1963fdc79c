/*
 * Runs the built nbl program as a child process on a fresh fixture installation and checks what a
 * user would see: the exit status, the two output streams and the file left behind. Each row of
 * commandLine_data drives one run of commandLine, which writes the tables, spoils them as the row
 * asks, puts the real path in place of ROOT and starts the process. The tables must be in their
 * final state before the start, since the child reads them from disk.
 */
#include "RefdbFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using nbl::test::Installation;

// "nbl -import" as a user runs it: no display, exit status and messages on the right streams.
class TstImportCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandLine_data();
    void commandLine();
};

// stdoutPart and stderrPart are fragments to look for, and an empty one skips its check. An empty
// written means that data/rodb.db must not exist afterwards. An import that cannot be done exits
// with 1, an option that is not known with 2.
void TstImportCommand::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("breakTables");
    QTest::addColumn<bool>("noMaster"); // stock OpenKore: no master, no items in tables/ itself
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutPart");
    QTest::addColumn<QString>("stderrPart");
    QTest::addColumn<QString>("written");
    QTest::newRow("root as argument") << QStringList{u"ROOT"_qs} << false << false << 0 << u"Вещей: 4"_qs
                                      << QString() << u"data/rodb.db"_qs;
    QTest::newRow("server and out") << QStringList{u"ROOT"_qs, u"--server"_qs, u"Other"_qs, u"--out"_qs,
                                                   u"ROOT/x.db"_qs}
                                    << false << false << 0 << u"сервер «Other»"_qs << QString() << u"x.db"_qs;
    QTest::newRow("missing item table")
        << QStringList{u"ROOT"_qs} << true << false << 1 << QString() << u"items.txt"_qs << QString();
    QTest::newRow("unknown option") << QStringList{u"ROOT"_qs, u"--nope"_qs} << false << false << 2
                                    << QString() << u"--nope"_qs << QString();
    // The expected text spans several lines, so it matches only after commandLine has turned CR LF
    // into LF.
    QTest::newRow("no master: the fix and the servers")
        << QStringList{u"ROOT"_qs} << false << true << 1 << QString()
        << u"укажите master в config.txt или выберите сервер в менеджере."_qs
           u"\nСерверы tables/servers.txt (nbl -import --server ИМЯ):\n  Other\n  Test\n"_qs
        << QString();
    QTest::newRow("no master, a server chosen: remembered")
        << QStringList{u"ROOT"_qs, u"--server"_qs, u"Test"_qs} << false << true << 0 << u"сервер «Test»"_qs
        << QString() << u"data/nbl.ini"_qs;
}

void TstImportCommand::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, breakTables);
    QFETCH(bool, noMaster);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutPart);
    QFETCH(QString, stderrPart);
    QFETCH(QString, written);
    Installation inst;
    nbl::test::writeFixtureTables(inst);
    if (breakTables) {
        // Both copies have to go: the one in tables/ or the one in the added folder would be
        // enough for the import to succeed.
        inst.remove(u"tables/items.txt"_qs);
        inst.remove(u"tables/extra/items.txt"_qs);
    }
    if (noMaster) {
        inst.write(u"control/config.txt"_qs, "master \n");
        inst.remove(u"tables/items.txt"_qs);
    }
    // Replaces inside longer arguments as well, so ROOT/x.db becomes a path in this installation.
    for (QString& a : arguments)
        a.replace(u"ROOT"_qs, inst.root());
    QProcess nbl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the child from using the X display or the platform plugin set in the shell that runs
    // the tests.
    env.remove(u"DISPLAY"_qs);
    env.remove(u"QT_QPA_PLATFORM"_qs);
    nbl.setProcessEnvironment(env);
    nbl.start(QStringLiteral(NBL_BINARY_DIR "/nbl"), QStringList{u"-import"_qs} + arguments);
    // False after one minute, and also when the program could not be started.
    QVERIFY(nbl.waitForFinished(60000));
    const QString out = QString::fromUtf8(nbl.readAllStandardOutput());
    // Windows' C runtime writes the standard streams in text mode: CR LF.
    const QString err = QString::fromUtf8(nbl.readAllStandardError()).replace(u"\r\n"_qs, u"\n"_qs);
    QCOMPARE(nbl.exitCode(), exitCode);
    if (!stdoutPart.isEmpty()) QVERIFY2(out.contains(stdoutPart), qPrintable(out));
    if (!stderrPart.isEmpty()) QVERIFY2(err.contains(stderrPart), qPrintable(err));
    // A failed run must keep its messages off standard output.
    if (exitCode != 0) QVERIFY(out.isEmpty());
    if (!written.isEmpty()) {
        QVERIFY(QFileInfo(inst.path(written)).isFile());
        if (written.endsWith(u".db")) {
            // Built in a temporary file, private to its owner; the database is an ordinary file.
            QFile ordinary(inst.path(u"ordinary"_qs));
            QVERIFY(ordinary.open(QIODevice::WriteOnly));
            ordinary.close();
            // Compared with a file created here instead of a fixed mode, because the result
            // depends on the umask: 022 gives 0644, while a private temporary file has 0600.
            QCOMPARE(QFileInfo(inst.path(written)).permissions(), QFileInfo(ordinary).permissions());
        }
    } else
        QVERIFY(!QFileInfo::exists(inst.path(u"data/rodb.db"_qs)));
}

QTEST_GUILESS_MAIN(TstImportCommand)
#include "tst_import_command.moc"
