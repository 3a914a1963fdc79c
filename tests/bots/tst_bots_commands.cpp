/*
 * Runs the built program as a separate process with -check or -export and compares its exit code,
 * its output and the files it leaves. Each test fills an Installation with profiles, and runNbl()
 * copies the binary into it, starts it and returns a Run. In the rows here the exit code is 0 for
 * success, even with warnings, 1 for a conflict or a refused export, and 2 for arguments the
 * program can't use.
 */
#include "../common/Installation.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using nbl::test::Installation;

namespace {

// The program runs from the installation's root, as a user has it there.
struct Run {
    // Stays -1 when the program doesn't start or finish, which no row expects, so such a run fails
    // on the exit code.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runNbl(const Installation& inst, const QStringList& arguments) {
#ifdef Q_OS_WIN
    const QString program = inst.path(QStringLiteral("NBL.exe"));
    // The result of the copy is not checked here; if no program lands there, the start fails and
    // the Run keeps its -1.
    QFile::copy(QStringLiteral(NBL_BINARY_DIR "/NBL.exe"), program);
#else
    const QString program = inst.path(QStringLiteral("nbl"));
    QFile::copy(QStringLiteral(NBL_BINARY_DIR "/nbl"), program);
#endif
    QProcess nbl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The commands must work on a machine without a display, so a display or platform plugin set
    // for the tests themselves is not passed on.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    nbl.setProcessEnvironment(env);
    nbl.start(program, arguments);
    Run run;
    // On a timeout the output is dropped, and the QProcess destructor kills the program if it is
    // still running.
    if (!nbl.waitForFinished(60000)) return run;
    run.exitCode = nbl.exitCode();
    // Line ends are brought to LF so that the rows can hold one expected text for all platforms.
    run.out =
        QString::fromUtf8(nbl.readAllStandardOutput()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    run.err =
        QString::fromUtf8(nbl.readAllStandardError()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return run;
}

} // namespace

class TstBotsCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void exportCommand_data();
    void exportCommand();
};

void TstBotsCommands::check_data() {
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errPart");
    // A and B share master and username, differing only in letter case and line ends, which is a
    // conflict and gives exit code 1. A and C share only bindIp, which is a warning.
    QTest::newRow("all profiles") << QStringList{} << 1
                                  << QStringLiteral("Конфликт: A и B — один аккаунт «hero» на «S»\n"
                                                    "Предупреждение: A и C — один bindIp 10.0.0.9\n")
                                  << QString();
    // The profile is asked for as "a" but found and printed as A. Without B only the warning is
    // left, and that keeps the exit code at 0.
    QTest::newRow("named, only warnings")
        << QStringList{u"a"_qs, u"C"_qs} << 0
        << QStringLiteral("Предупреждение: A и C — один bindIp 10.0.0.9\n") << QString();
    // B and C have nothing in common, and A, which clashes with both, was not named, so it must
    // not be brought in.
    QTest::newRow("none") << QStringList{u"B"_qs, u"C"_qs} << 0 << QString() << QString();
    // One unknown name stops the whole check: nothing is printed about A, and stderr names Z.
    QTest::newRow("unknown profile") << QStringList{u"A"_qs, u"Z"_qs} << 2 << QString()
                                     << QStringLiteral("«Z»");
}

void TstBotsCommands::check() {
    QFETCH(QStringList, profiles);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errPart);
    Installation inst;
    inst.write(QStringLiteral("accounts/A/control/config.txt"), "master S\nusername hero\nbindIp 10.0.0.9\n");
    inst.write(QStringLiteral("accounts/B/control/config.txt"), "master S\r\nusername Hero\r\n");
    inst.write(QStringLiteral("accounts/C/control/config.txt"),
               "master S\nusername other\nbindIp 10.0.0.9\n");
    const Run run = runNbl(inst, QStringList{u"-check"_qs} + profiles);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // Stderr is compared only in rows that name a part of it.
    if (!errPart.isEmpty()) QVERIFY2(run.err.contains(errPart), qPrintable(run.err));
}

// OUT and ROOT are placeholders, because the rows are built before any Installation exists;
// exportCommand() turns them into real paths.
void TstBotsCommands::exportCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outPart");
    QTest::addColumn<QString>("written"); // the exported config.txt, under OUT/<profile>/control
    QTest::newRow("to a folder") << QStringList{u"бот"_qs, u"OUT"_qs} << 0
                                 << u"config.txt:2: password без значения\nЗаписано: "_qs << u"OUT"_qs;
#ifndef Q_OS_WIN
    QTest::newRow("to a zip") << QStringList{u"Бот"_qs, u"OUT.zip"_qs} << 0 << u"Записано: "_qs << QString();
#endif
    // The target folder already exists, so the export is refused with 1, unlike the wrong
    // arguments below, which give 2.
    QTest::newRow("existing OUT") << QStringList{u"Бот"_qs, u"ROOT/accounts"_qs} << 1 << QString()
                                  << QString();
    QTest::newRow("no such profile") << QStringList{u"Z"_qs, u"OUT"_qs} << 2 << QString() << QString();
    QTest::newRow("no OUT") << QStringList{u"Бот"_qs} << 2 << QString() << QString();
}

void TstBotsCommands::exportCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outPart);
    QFETCH(QString, written);
    Installation inst;
    inst.write(u"accounts/Бот/control/config.txt"_qs, "master S\npassword secret1\n");
    // The arguments are changed in place, so the checks below can use the last one as the real
    // path of the zip.
    for (QString& a : arguments)
        if (a.startsWith(u"OUT"))
            a = inst.path(a);
        else
            a.replace(u"ROOT"_qs, inst.root());
    const Run run = runNbl(inst, QStringList{u"-export"_qs} + arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(outPart), qPrintable(run.out));
    // Holds for every row, failed exports included: the password must not reach the output.
    QVERIFY(!run.out.contains(u"secret1"));
    if (exitCode == 0 && arguments.last().endsWith(u".zip")) QVERIFY(QFileInfo(arguments.last()).size() > 0);
    // The key stays on its line and only the value is gone. The path is relative because
    // inst.read() resolves it against the installation.
    if (!written.isEmpty())
        QCOMPARE(inst.read(written + u"/Бот/control/config.txt"_qs), QByteArray("master S\npassword\n"));
}

QTEST_GUILESS_MAIN(TstBotsCommands)
#include "tst_bots_commands.moc"
