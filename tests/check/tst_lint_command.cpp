/*
 * Runs the built nbl program with -lint on a small bot installation and compares everything it
 * prints, and its exit code, with a table of expectations. Each row supplies the text of the
 * control files; the test function writes them to disk, starts the program as a child process and
 * reads its standard output. A row that supplies item text also has the reference tables imported
 * first, because the child finds its database through the installation root. Rows share no state
 * except the defaults that the test function fills in.
 */
#include "core/refdb/Importer.h"

#include "../common/Installation.h"
#include "../common/Shared.h"

#include <QProcess>
#include <QTest>

using nbl::test::Installation;

// "nbl -lint" as a user runs it: no display, one line per finding, exit 1 on an error.
class TstLintCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with commandLine() by the _data suffix and calls it first; commandLine()
    // then runs once per row.
    void commandLine_data();
    void commandLine();
};

// The values of a row are streamed in the order of these columns and must have exactly their
// types, since QFETCH looks them up by name and type. The expected output leaves out the hint
// about unchecked names, which commandLine() adds itself.
void TstLintCommand::commandLine_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("macros");
    QTest::addColumn<QByteArray>("items"); // given: today's tables imported, so names are judged
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("more"); // control/more.txt
    QTest::newRow("an error")
        << QByteArray() << u"macros.txt"_qs << QByteArray("macro a {\n  call b\n}\n") << QByteArray() << 1
        << u"control/macros.txt:2: ошибка: call: macro «b» не найден | бот: error in 0: failed "
           "to call script\n"_qs
        << QByteArray();
    QTest::newRow("a warning only")
        << QByteArray() << u"macros.txt"_qs << QByteArray("macro a {\n}\nstray\n") << QByteArray() << 0
        << u"control/macros.txt:3: предупреждение: outside: Строка вне блоков: бот её "
           "пропустит — блок закрыт в строке 2 | бот: macros.txt: ignoring 'stray' in "
           "line 3 (munch, munch, strange food)\n"_qs
        << QByteArray();
    QTest::newRow("sound file") << QByteArray() << u"macros.txt"_qs << QByteArray("macro a {\n  log x\n}\n")
                                << QByteArray() << 0 << QString() << QByteArray();
    // b is defined in the included file.
    QTest::newRow("an included file's own findings")
        << QByteArray() << u"macros.txt"_qs << QByteArray("!include more.txt\nmacro a {\n  call b\n}\n")
        << QByteArray() << 0
        << u"control/more.txt:1: предупреждение: outside: Строка вне блоков: бот её пропустит | бот: "
           u"more.txt: "
           "ignoring 'stray' in line 1 (munch, munch, strange food)\n"_qs
        << QByteArray();
    // Read where it is included, into the same names, and twice alike: its finding once.
    QTest::newRow("a file included twice, calling the including file's macro")
        << QByteArray() << u"macros.txt"_qs
        << QByteArray("!include more.txt\nmacro a {\n  log x\n}\n!include more.txt\n") << QByteArray() << 0
        << u"control/more.txt:1: предупреждение: outside: Строка вне блоков: бот её пропустит | бот: "
           u"more.txt: ignoring 'stray' in line 1 (munch, munch, strange food)\n"_qs
        << QByteArray("stray\nmacro b {\n  call a\n}\n");
    // Inside a macro the plugin takes the line for a command and never reads the file.
    QTest::newRow("an include inside a macro")
        << QByteArray() << u"macros.txt"_qs << QByteArray("macro a {\n  !include more.txt\n}\n")
        << QByteArray() << 1
        << u"control/macros.txt:2: ошибка: unknown: Неизвестная команда «!include» | бот: error in 0: syntax "
           "error\n"_qs
        << QByteArray("macro b {\n  call nowhere\n}\n");
    // The name in the config text and the file column must agree, as the file is written under the
    // latter. An unclosed block is reported at the line that opens it, here 1.
    QTest::newRow("macro_file of config.txt")
        << QByteArray("macro_file my.txt\n") << u"my.txt"_qs << QByteArray("macro a {\n") << QByteArray() << 1
        << u"control/my.txt:1: ошибка: unclosed: Блок «macro a» не закрыт: "
           "после запуска бота automacro не сработают | бот: error loading "
           "my.txt.\n"_qs
        << QByteArray();
    QTest::newRow("eventMacro_file of config.txt")
        << QByteArray("eventMacro_file em.txt\n") << u"em.txt"_qs
        << QByteArray("automacro a {\n  InMap x\n  orphan kill\n  call b\n}\nmacro b {\n}\n") << QByteArray()
        << 1
        << u"control/em.txt:3: ошибка: value: «orphan»: ожидается terminate, terminate_last_call, reregister "
           u"или "
           "reregister_safe | бот: [eventMacro] Ignoring automacro 'a' (orphan parameter should be "
           "'terminate', "
           "'terminate_last_call', 'reregister' or 'reregister_safe'. Given value: 'kill')\n"_qs
        << QByteArray();
    // Its reader stops at the first line that is not UTF-8; the lines before it are judged.
    QTest::newRow("eventMacro: a file that is not UTF-8")
        << QByteArray("eventMacro_file em.txt\n") << u"em.txt"_qs
        << QByteArray("macro b {\n  log \xe0\xf2\xe0\xea\xe0\n}\nmacro c {\n") << QByteArray() << 1
        << u"control/em.txt:2: ошибка: include: Файл «em.txt» не в UTF-8 (строка 2): бот прервёт загрузку | "
           u"бот: Malformed UTF-8 data at line 2.\n"_qs
        << QByteArray();
    // eventMacro reads the included lines as the automacro's own.
    QTest::newRow("eventMacro: a file included inside an automacro")
        << QByteArray("eventMacro_file em.txt\n") << u"em.txt"_qs
        << QByteArray("automacro a {\n  !include more.txt\n  call b\n}\nmacro b {\n}\n") << QByteArray() << 0
        << QString() << QByteArray("InMap x\n");
    QTest::newRow("items_control.txt's names")
        << QByteArray() << u"macros.txt"_qs << QByteArray("macro a {\n  log x\n}\n")
        << QByteArray("# kept\nall 0 0 0\nRed Potion 5 1 0\nBlue Potoin 5 1 0\nblue potoin 3 1 0\n") << 1
        << u"control/items_control.txt:5: ошибка: item: Бот не знает предмет «blue potoin». Возможно: Blue "
           "Potion | варианты: Blue Potion\n"_qs
        << QByteArray();
}

void TstLintCommand::commandLine() {
    QFETCH(QByteArray, config);
    QFETCH(QString, file);
    QFETCH(QByteArray, macros);
    QFETCH(QByteArray, items);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QByteArray, more);
    Installation inst;
    // An empty items column selects the run without a database. For "sound file" the expected
    // output thus becomes the hint alone, with exit code 0, so the hint must not count as an
    // error.
    if (items.isEmpty()) {
        // No reference database: the names are not judged, and the check says so first.
        output.prepend(
            u"control/config.txt:1: подсказка: names: Имена не проверены: нет базы Data/rodb.db\n"_qs);
    } else {
        NBL_REQUIRE_SHARED();
        // The import works from this root, so the tables have to be in place before it, and the
        // import has to finish before the child starts.
        inst.copyFrom(nbl::test::sharedPath(u"openkore/current/tables"_qs), u"tables"_qs);
        nbl::ImportOptions options;
        options.root = inst.root();
        options.server = u"Localhost"_qs;
        options.serverGiven = true;
        const nbl::ImportResult result = nbl::importTables(options);
        // Stops the row with the importer's own message; otherwise a failed import would surface
        // later as a puzzling difference in output.
        QVERIFY2(result.ok, qPrintable(result.error));
        inst.write(u"control/items_control.txt"_qs, items);
    }
    inst.write(u"control/config.txt"_qs, config);
    inst.write(u"control/"_qs + file, macros);
    // An empty column stands for this default text, so a row cannot ask for an empty more.txt. Its
    // stray first line yields a finding as soon as the file is read.
    inst.write(u"control/more.txt"_qs, more.isEmpty() ? QByteArray("stray\nmacro b {\n}\n") : more);
    QProcess nbl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables would otherwise be inherited from the test's environment and could let a
    // program that needs a display start anyway.
    env.remove(u"DISPLAY"_qs);
    env.remove(u"QT_QPA_PLATFORM"_qs);
    nbl.setProcessEnvironment(env);
    nbl.start(QStringLiteral(NBL_BINARY_DIR "/nbl"), {u"-lint"_qs, inst.root()});
    // False on a failed start as well as after 60 seconds, so a missing binary ends the row here.
    QVERIFY(nbl.waitForFinished(60000));
    // The messages are Cyrillic and are decoded as UTF-8 whatever the locale; CRLF is folded so
    // that one expected text serves every platform.
    const QString out = QString::fromUtf8(nbl.readAllStandardOutput()).replace(u"\r\n"_qs, u"\n"_qs);
    // The whole text is compared, so an extra, missing or reordered line fails. It comes before
    // the exit code because a differing text tells more about the cause.
    QCOMPARE(out, output);
    QCOMPARE(nbl.exitCode(), exitCode);
}

// Gives the test a QCoreApplication, so the test process needs no display either.
QTEST_GUILESS_MAIN(TstLintCommand)
#include "tst_lint_command.moc"
