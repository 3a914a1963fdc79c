#include "core/install/Hooks.h"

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
    void commandHook_data();
    void commandHook();
    void commandHookWithoutTableLeavesFileAlone();
    void commandHookLeftoverIsReplaced();
    void wxHooks();
    void wxMissingAnchor_data();
    void wxMissingAnchor();
    void wxLeftoversFromAnInterruptedStart();
};

void TstHooks::commandHook_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("classic hash, CR LF")
        << kClassic << QByteArray("\tnbl                => sub { system('./nbl -nbc &'); },\r\n");
    QTest::newRow("current register, LF")
        << kCurrent << QByteArray("\t\t['nbl', T(\"Start the NBL configurator.\"), sub { system('./nbl -nbc &'); }],\n");
}

void TstHooks::commandHook() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, entry);
    const HookEdit edit = insertCommandHook(file);
    QVERIFY(edit.ok);
    // The entry stands first in the table, in the table's own line ends.
    const qsizetype table = file.indexOf("(") ;
    const qsizetype lineEnd = file.indexOf('\n', table) + 1;
    QCOMPARE(edit.bytes, file.left(lineEnd) + entry + file.mid(lineEnd));
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), file);
}

void TstHooks::commandHookWithoutTableLeavesFileAlone() {
    const QByteArray file = "package Commands;\nsub run { }\n";
    const HookEdit edit = insertCommandHook(file);
    QVERIFY(!edit.ok);
    QVERIFY(!edit.error.isEmpty());
    QVERIFY(edit.inserted.isEmpty());
    QCOMPARE(edit.bytes, file);
}

void TstHooks::commandHookLeftoverIsReplaced() {
    const HookEdit first = insertCommandHook(kCurrent);
    // An interrupted start left its entry in; the next start does not stack a second one and leaves
    // the file clean.
    const HookEdit second = insertCommandHook(first.bytes);
    QCOMPARE(second.bytes, first.bytes);
    QCOMPARE(removeHooks(second.bytes, second.inserted), kCurrent);
}

void TstHooks::wxHooks() {
    const HookEdit edit = insertWxHooks(kWx);
    QVERIFY(edit.ok);
    QCOMPARE(edit.inserted.size(), 2);
    const QList<QByteArray> lines = edit.bytes.split('\n');
    const qsizetype menu = lines.indexOf("\t# NBL menu");
    QCOMPARE(lines.at(menu - 1), QByteArray("\t"));
    QCOMPARE(lines.at(menu + 6), QByteArray("\t$menu->Append($nbcMenu, '&NBL');"));
    QCOMPARE(lines.at(menu + 7), QByteArray("}"));
    QVERIFY(lines.at(menu + 2).contains("Конфигурировать.."));
    const qsizetype button = lines.indexOf(
        "\t$label = new Wx::Button($infoPanel, 761, \"RAll\", wxDefaultPosition, [1, 1]);");
    QCOMPARE(lines.at(button + 3), QByteArray());
    QCOMPARE(lines.at(button + 4), QByteArray("\t$infoPanel->SetSizerAndFit($hsizer);"));
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), kWx);
}

void TstHooks::wxMissingAnchor_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("runs");
    QByteArray noHelp = kWx;
    noHelp.replace("\t# Help menu\n", "");
    QTest::newRow("no help menu") << noHelp << 1;
    QByteArray noPanel = kWx;
    noPanel.replace("\t$infoPanel->SetSizerAndFit($hsizer);\n", "");
    QTest::newRow("no info panel") << noPanel << 1;
    QByteArray noBrace = kWx;
    noBrace.replace("}\nsub createInfoPanel {\n", "sub createInfoPanel {\n").replace("}\n", "");
    QTest::newRow("no closing brace after help") << noBrace << 1;
}

void TstHooks::wxMissingAnchor() {
    QFETCH(QByteArray, file);
    QFETCH(int, runs);
    const HookEdit edit = insertWxHooks(file);
    QVERIFY(!edit.ok);
    QVERIFY(!edit.error.isEmpty());
    QCOMPARE(edit.inserted.size(), runs);
    QCOMPARE(removeHooks(edit.bytes, edit.inserted), file);
}

void TstHooks::wxLeftoversFromAnInterruptedStart() {
    QByteArray crlf = kWx;
    crlf.replace("\n", "\r\n");
    const HookEdit interrupted = insertWxHooks(crlf);
    const HookEdit next = insertWxHooks(interrupted.bytes);
    QCOMPARE(next.bytes, interrupted.bytes);
    QCOMPARE(removeHooks(next.bytes, next.inserted), crlf);
}

QTEST_GUILESS_MAIN(TstHooks)
#include "tst_hooks.moc"
