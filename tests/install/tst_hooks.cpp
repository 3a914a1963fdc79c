/*
 * Checks the Perl lines put into the bot's sources before a start and taken out again afterwards.
 * An insert function takes a file's bytes and returns a HookEdit: the new bytes, an ok flag, an
 * error text and the inserted runs of lines. Those runs are what removeHooks needs to give back
 * the original, so the tests go round that circle: insert, look at the place and the text, remove,
 * compare byte for byte. Inserting into a file that already holds a hook must come to the same
 * bytes as inserting into a clean one. Where perl is installed, it also compiles or runs the
 * inserted text.
 */
#include "core/install/Hooks.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace nbl;

namespace {
// Command tables in the two shapes the bot has had; small, but with the lines around them.
const QByteArray kClassic = "package Commands;\r\n"
                            "sub initHandlers {\r\n"
                            "\t%handlers = (\r\n"
                            "\ta                  => \\&cmdAttack,\r\n"
                            "\tai                 => \\&cmdAI,\r\n"
                            "\t);\r\n"
                            "}\r\n";
// The entry for 'a' spans several lines and itself contains brackets, so the table's start has to
// be told from the brackets of its entries. The pod lines stand after the sub and must survive the
// round trip like the rest.
const QByteArray kCurrent = "package Commands;\n"
                            "sub initHandlers {\n"
                            "\tregister(\n"
                            "\t\t['a', [\n"
                            "\t\t\tT(\"Attack a monster.\"),\n"
                            "\t\t\t], \\&cmdAttack],\n"
                            "\t\t['aiv', T(\"Display current AI sequences.\"), \\&cmdAIv],\n"
                            "\t);\n"
                            "}\n"
                            "=pod\n"
                            "=cut\n";
// Holds the two anchors insertWxHooks works from: the help menu comment with the brace that closes
// its sub, and the SetSizerAndFit call on $infoPanel. wxMissingAnchor_data cuts them out of this
// text one at a time by exact match, so a changed line here must be changed there too.
const QByteArray kWx = "sub createMenuBar {\n"
                       "\tmy $menu = shift;\n"
                       "\t# Help menu\n"
                       "\tmy $helpMenu = new Wx::Menu;\n"
                       "}\n"
                       "sub createInfoPanel {\n"
                       "\t$hsizer->Add($label, 1);\n"
                       "\t$infoPanel->SetSizerAndFit($hsizer);\n"
                       "}\n";
} // namespace

class TstHooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // the latter adds. The column names given there must match the QFETCH names.
    void commandHook_data();
    void commandHook();
    void commandHookWithoutTableLeavesFileAlone();
    void commandHookLeftoverIsReplaced();
    void wxHooks();
    void perlReadsTheEscapedText_data();
    void perlReadsTheEscapedText();
    void wxMissingAnchor_data();
    void wxMissingAnchor();
    void wxLeftoversFromAnInterruptedStart();
    void todaysBotSources_data();
    void todaysBotSources();
    void titleHook_data();
    void titleHook();
};

void TstHooks::commandHook_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("classic hash, CR LF")
        << kClassic << QByteArray("\tnbl                => sub { system('./nbl -nbc &'); },\r\n");
    QTest::newRow("current register, LF")
        << kCurrent
        << QByteArray("\t\t['nbl', T(\"Start the NBL configurator.\"), sub { system('./nbl -nbc &'); }],\n");
}

void TstHooks::commandHook() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, entry);
    const HookEdit edit = insertCommandHook(file, HookSystem::Posix);
    QVERIFY(edit.ok);
    // The entry stands first in the table, in the table's own line ends.
    const qsizetype table = file.indexOf("(");
    // The first "(" in both samples is the one that opens the table, and lineEnd is the position
    // just after that line's '\n'. The expected file is therefore the original split at this point
    // with the entry between the halves; for the classic table the entry goes between "%handlers =
    // (" and the line for a.
    const qsizetype lineEnd = file.indexOf('\n', table) + 1;
    QCOMPARE(edit.bytes, file.left(lineEnd) + entry + file.mid(lineEnd));
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), file);
}

void TstHooks::commandHookWithoutTableLeavesFileAlone() {
    const QByteArray file = "package Commands;\nsub run { }\n";
    const HookEdit edit = insertCommandHook(file, HookSystem::Posix);
    QVERIFY(!edit.ok);
    QVERIFY(!edit.error.isEmpty());
    // With no place for the entry nothing may be reported as inserted, since a caller hands this
    // list to removeHooks later.
    QVERIFY(edit.inserted.isEmpty());
    QCOMPARE(edit.bytes, file);
}

void TstHooks::commandHookLeftoverIsReplaced() {
    const HookEdit first = insertCommandHook(kCurrent, HookSystem::Posix);
    // An interrupted start left its entry in; the next start does not stack a second one and leaves
    // the file clean.
    const HookEdit second = insertCommandHook(first.bytes, HookSystem::Posix);
    // Equal bytes show that the old entry was not doubled. The next check shows that
    // second.inserted covers the leftover's place as well: removing that one run gives the file as
    // it was before the first start.
    QCOMPARE(second.bytes, first.bytes);
    QCOMPARE(removeHooks(second.bytes, second.inserted), kCurrent);
}

void TstHooks::wxHooks() {
    const HookEdit edit = insertWxHooks(kWx, HookSystem::Posix);
    QVERIFY(edit.ok);
    QCOMPARE(edit.inserted.size(), 2);
    const QList<QByteArray> lines = edit.bytes.split('\n');
    // The menu run goes in at the end of createMenuBar: its Append line at menu + 7 is followed
    // directly by the sub's closing brace. The offsets below count lines from the "# NBL menu"
    // comment, so adding or dropping a line in that hook shifts them.
    const qsizetype menu = lines.indexOf("\t# NBL menu");
    QCOMPARE(lines.at(menu - 1), QByteArray("\t"));
    QCOMPARE(lines.at(menu + 7), QByteArray("\t$menu->Append($nbcMenu, 'N&BL');"));
    QCOMPARE(lines.at(menu + 8), QByteArray("}"));
    // The bot's command line takes the focus before the configurator starts: a save types into it.
    QCOMPARE(lines.at(menu + 3), QByteArray("\t$self->{inputBox}->SetFocus if $self->{inputBox};"));
    QCOMPARE(lines.at(menu + 4), QByteArray("\tsystem('./nbl -nbc1 &');"));
    // Wx.pm has no "use utf8": the caption is ASCII with \x{...} escapes.
    for (char c : edit.bytes)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    // The second run stands before the SetSizerAndFit line, so the button is created before the
    // panel is fitted. Its last line is empty, which is why the anchor is found at button + 4 and
    // not at button + 3.
    const qsizetype button =
        lines.indexOf("\t$label = new Wx::Button($infoPanel, 761, \"RAll\", wxDefaultPosition, [1, 1]);");
    QCOMPARE(lines.at(button + 3), QByteArray());
    QCOMPARE(lines.at(button + 4), QByteArray("\t$infoPanel->SetSizerAndFit($hsizer);"));
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), kWx);
}

void TstHooks::perlReadsTheEscapedText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("menu caption") << u"&Конфигурировать.."_qs;
    // In a double-quoted Perl literal a quote ends the text, $ and @ start variables and a
    // backslash starts an escape. Left bare, $c and @d would be read as variables instead of text.
    QTest::newRow("Perl's own characters") << u"a \"b\" $c @d \\e"_qs;
    // U+1F600 takes two UTF-16 units in a QString but is one character to Perl, so perlString must
    // join the pair into one escape. The expected output for this row is 120,32,128512,32,1025.
    QTest::newRow("beyond the first plane") << u"x 😀 Ё"_qs;
}

void TstHooks::perlReadsTheEscapedText() {
    // Perl itself, reading the literal as the bot's source without "use utf8" would, gives back the
    // same code points.
    QFETCH(QString, text);
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    QProcess perl;
    // The program goes to perl as one argument with no shell between, so the literal needs no
    // quoting beyond Perl's own. It prints the code point of each character in decimal, joined by
    // commas.
    perl.start(u"perl"_qs, {u"-e"_qs, u"my $s = "_qs + QString::fromLatin1(perlString(text)) +
                                          u"; print join(',', map { ord } split //, $s);"_qs});
    QVERIFY(perl.waitForFinished(10000));
    QCOMPARE(perl.exitCode(), 0);
    QStringList expected;
    // toUcs4 gives whole code points, which is what ord returns; walking the QString itself would
    // give the halves of a surrogate pair.
    for (char32_t u : text.toUcs4())
        expected.append(QString::number(uint(u)));
    QCOMPARE(QString::fromLatin1(perl.readAllStandardOutput()), expected.join(u','));
}

void TstHooks::wxMissingAnchor_data() {
    QTest::addColumn<QByteArray>("file");
    // How many runs still go in when one anchor is missing. The two hooks are independent, so
    // losing one place leaves the other's run in the bytes.
    QTest::addColumn<int>("runs");
    QByteArray noHelp = kWx;
    noHelp.replace("\t# Help menu\n", "");
    QTest::newRow("no help menu") << noHelp << 1;
    QByteArray noPanel = kWx;
    noPanel.replace("\t$infoPanel->SetSizerAndFit($hsizer);\n", "");
    QTest::newRow("no info panel") << noPanel << 1;
    QByteArray noBrace = kWx;
    // After both replacements no closing brace line is left in the text. The help menu comment is
    // still there, but the end of its sub is not, so the menu hook has no place while the panel
    // hook still goes in.
    noBrace.replace("}\nsub createInfoPanel {\n", "sub createInfoPanel {\n").replace("}\n", "");
    QTest::newRow("no closing brace after help") << noBrace << 1;
}

void TstHooks::wxMissingAnchor() {
    QFETCH(QByteArray, file);
    QFETCH(int, runs);
    const HookEdit edit = insertWxHooks(file, HookSystem::Posix);
    QVERIFY(!edit.ok);
    QVERIFY(!edit.error.isEmpty());
    // A failed edit may still have changed the bytes. Its inserted list must name what went in, or
    // the removal below could not restore the file.
    QCOMPARE(edit.inserted.size(), runs);
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), file);
}

void TstHooks::wxLeftoversFromAnInterruptedStart() {
    QByteArray crlf = kWx;
    // The leftovers have to be recognised with CR LF ends too, and the file must come back with
    // those ends unchanged.
    crlf.replace("\n", "\r\n");
    const HookEdit interrupted = insertWxHooks(crlf, HookSystem::Posix);
    const HookEdit next = insertWxHooks(interrupted.bytes, HookSystem::Posix);
    QCOMPARE(next.bytes, interrupted.bytes);
    QCOMPARE(removeHooks(next.bytes, next.inserted), crlf);
}

void TstHooks::todaysBotSources_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<HookSystem>("system");
    QTest::newRow("Commands.pm") << u"src/Commands.pm"_qs << HookSystem::Posix;
    QTest::newRow("Interface/Wx.pm") << u"src/Interface/Wx.pm"_qs << HookSystem::Posix;
    QTest::newRow("Commands.pm, Windows") << u"src/Commands.pm"_qs << HookSystem::Windows;
    QTest::newRow("Interface/Wx.pm, Windows") << u"src/Interface/Wx.pm"_qs << HookSystem::Windows;
}

// The expected texts above are the Linux build's; todaysBotSources covers both systems' hooks.
void TstHooks::todaysBotSources() {
    // Today's OpenKore: the hooks go in whole, every other line stays byte for byte, and the hook text
    // compiles in the place it stands (a stub package gives it the names around it).
    QFETCH(QString, file);
    QFETCH(HookSystem, system);
    QFile f(QStringLiteral(NBL_SHARED_DIR "/openkore/current/") + file);
    // A missing shared folder skips the test, while a folder without the wanted file fails it at
    // the open below. Checking the file alone would hide an incomplete folder.
    if (!QFileInfo::exists(QStringLiteral(NBL_SHARED_DIR))) QSKIP("shared folder absent");
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray original = f.readAll();
    const bool wx = file.endsWith(u"Wx.pm"_qs);
    auto insert = [wx](const QByteArray& bytes, HookSystem hooks) {
        return wx ? insertWxHooks(bytes, hooks) : insertCommandHook(bytes, hooks);
    };
    const HookEdit edit = insert(original, system);
    QVERIFY2(edit.ok, qPrintable(edit.error));
    QCOMPARE(edit.inserted.size(), wx ? 2 : 1);
    // The inserted text must carry the command for the system asked for, not for the one the test
    // was built on; this lets one build check both.
    QVERIFY(edit.bytes.contains(wx ? windowedHookCommand(system) : consoleHookCommand(system)));
    // Hooks left by an interrupted start of the other system's build go before ours come in.
    const HookSystem other = system == HookSystem::Posix ? HookSystem::Windows : HookSystem::Posix;
    QCOMPARE(insert(insert(original, other).bytes, system).bytes, edit.bytes);

    // The original's lines, each with its line end, all there and in order; the rest are our runs.
    auto linesOf = [](const QByteArray& bytes) {
        QList<QByteArray> out;
        qsizetype at = 0;
        while (at < bytes.size()) {
            qsizetype nl = bytes.indexOf('\n', at);
            // The line end stays part of the line, so a changed CR LF shows up as a difference. A
            // last line without '\n' runs to the end of the bytes.
            nl = nl < 0 ? bytes.size() : nl + 1;
            out.append(bytes.mid(at, nl - at));
            at = nl;
        }
        return out;
    };
    const QList<QByteArray> before = linesOf(original);
    const QList<QByteArray> after = linesOf(edit.bytes);
    QList<QByteArray> extra;
    qsizetype i = 0;
    // Walks the new file with i on the next original line still to be found. A match moves i on,
    // anything else counts as extra. If i does not reach before.size(), an original line was lost,
    // altered or moved.
    for (const QByteArray& line : after) {
        if (i < before.size() && line == before.at(i))
            ++i;
        else
            extra.append(line.trimmed());
    }
    QCOMPARE(i, before.size());
    QList<QByteArray> ours;
    for (const QList<QByteArray>& run : edit.inserted)
        for (const QByteArray& line : run)
            ours.append(line.trimmed());
    QCOMPARE(extra, ours);
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), original);

    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    // With strict and warnings on, an undeclared variable stops the compile and a doubtful
    // construct prints a warning; both fail the test further down. T stands in for the translation
    // function used in the command entry.
    QByteArray stub = "package Stub;\nuse strict;\nuse warnings;\nsub T { $_[0] }\n";
    if (wx) {
        // The empty prototype makes wxDefaultPosition a term without arguments, so the comma after
        // it in the button line parses as it does with the real constant.
        stub += "sub EVT_BUTTON { }\nsub wxDefaultPosition() { }\n";
        stub += "sub createMenuBar {\n\tmy $self = shift;\n\tmy $menu = shift;\n";
        // Run 0 is the menu hook and run 1 the panel hook. Each is put in a sub that declares the
        // variables the real place offers, such as $self and $menu or $infoPanel and $label;
        // strict would reject them otherwise.
        for (const QByteArray& line : edit.inserted.at(0))
            stub += line + '\n';
        stub += "}\nsub createInfoPanel {\n\tmy $self = shift;\n\tmy ($infoPanel, $hsizer, $label);\n\t{\n";
        for (const QByteArray& line : edit.inserted.at(1))
            stub += line + '\n';
        stub += "\t}\n}\n1;\n";
    } else {
        // The entry is compiled as an argument of register, the shape of the current command
        // table.
        stub += "sub register { }\nregister(\n";
        for (const QByteArray& line : edit.inserted.at(0))
            stub += line + '\n';
        stub += ");\n1;\n";
    }
    QProcess perl;
    perl.start(u"perl"_qs, {u"-c"_qs});
    QVERIFY(perl.waitForStarted());
    perl.write(stub);
    // With -c and no file name perl reads the program from standard input and compiles it only at
    // end of input. Without closing the channel it would wait until the timeout.
    perl.closeWriteChannel();
    QVERIFY(perl.waitForFinished(20000));
    const QString messages = QString::fromUtf8(perl.readAllStandardError());
    QVERIFY2(perl.exitCode() == 0, qPrintable(messages + u"\n"_qs + QString::fromUtf8(stub)));
    // The leading "-" is perl's name for a script from standard input. Comparing the whole message
    // makes a mere warning fail too, although the exit code would still be 0.
    QVERIFY2(messages.trimmed() == u"- syntax OK"_qs, qPrintable(messages));
}

void TstHooks::titleHook_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");
    QFile today(QStringLiteral(NBL_SHARED_DIR "/openkore/current/src/Commands.pm"));
    // Without the shared file this row is left out and the others still run, so the test is not
    // skipped as a whole.
    if (today.open(QIODevice::ReadOnly)) QTest::newRow("today's Commands.pm") << today.readAll() << true;
    QTest::newRow("classic, CR LF") << kClassic << true;
    // The title line already stands here, but not directly above the sub's first insertion: the
    // file must end up with one copy, and removal must take that one out as well.
    QTest::newRow("a leftover goes first")
        << QByteArray("package Commands;\n" + titleHookLine() + "\nsub initHandlers {\n}\n") << true;
    QTest::newRow("no initHandlers") << QByteArray("package Commands;\n1;\n") << false;
}

// The line that puts the profile's name in front of the bot's title: at file scope, before the command
// table's sub, taken out byte for byte; perl runs it and the title reads "[Бот] Not connected - OpenKore".
void TstHooks::titleHook() {
    QFETCH(QByteArray, file);
    QFETCH(bool, found);
    const HookEdit edit = insertTitleHook(file);
    QCOMPARE(edit.ok, found);
    if (!found) {
        QCOMPARE(edit.bytes, file);
        QVERIFY(!edit.error.isEmpty());
        return;
    }
    const QByteArray eol = file.contains("\r\n") ? "\r\n" : "\n";
    QVERIFY(edit.bytes.contains(titleHookLine() + eol + "sub initHandlers {"));
    QCOMPARE(edit.bytes.count(titleHookLine()), 1);
    const QByteArray clean = removeHooks(edit.bytes, edit.inserted);
    // For the leftover row the expected file is the input without its old title line. The other
    // inputs do not contain that line, so the replace changes nothing and the original itself is
    // expected.
    QCOMPARE(clean, QByteArray(file).replace(titleHookLine() + "\n", ""));
    QCOMPARE(insertTitleHook(edit.bytes).bytes, edit.bytes);

    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) QSKIP("perl is missing");
    // Plugins::addHook is a stub that records its arguments. After the hook line has run, the
    // script calls the second argument of each recorded hook the way the bot would, with a title
    // in $args->{return}, and prints the hook's name and the title it left there.
    const QByteArray script =
        "use strict;\nuse warnings;\nuse Encode;\nmy @hooks;\n"
        "package Plugins;\nsub addHook { push @hooks, [@_] }\npackage Commands;\n" +
        titleHookLine() +
        "\npackage main;\nbinmode STDOUT, ':encoding(UTF-8)';\n"
        "for my $h (@hooks) { my $args = { return => 'Not connected - OpenKore' };"
        " $h->[1]->('mainLoop::setTitle', $args); print \"$h->[0]|$args->{return}\\n\" }\n";
    for (const bool named : {true, false}) {
        QProcess perl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (named)
            env.insert(u"NBL_PROFILE"_qs, u"Бот"_qs);
        else
            env.remove(u"NBL_PROFILE"_qs);
        perl.setProcessEnvironment(env);
        perl.start(u"perl"_qs, {u"-"_qs});
        QVERIFY(perl.waitForStarted());
        perl.write(script);
        perl.closeWriteChannel();
        QVERIFY(perl.waitForFinished(20000));
        const QString err = QString::fromUtf8(perl.readAllStandardError());
        QVERIFY2(perl.exitCode() == 0 && err.isEmpty(), qPrintable(err));
        // Without a profile name the output is empty, so no hook was even registered: a registered
        // one would have printed a line with the unchanged title.
        QCOMPARE(QString::fromUtf8(perl.readAllStandardOutput()),
                 named ? u"mainLoop::setTitle|[Бот] Not connected - OpenKore\n"_qs : QString());
    }
}

QTEST_GUILESS_MAIN(TstHooks)
#include "tst_hooks.moc"
