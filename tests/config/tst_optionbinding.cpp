/*
 * Checks how config lines become control states and how changed controls become lines again, with
 * ConfigDocument working on controls held in memory. A Session loads its lines when it is built,
 * the test then alters controls as a user would, and saved() gives the resulting lines. Controls
 * set before the Session reveal what loading leaves alone; controls set after it count as edits.
 * The option table that drives both directions is checked first, for its size, unique entries and
 * saving order.
 */
#include "core/config/MemoryOptionControls.h"
#include "core/document/ConfigDocument.h"

#include <QSet>
#include <QTest>

using namespace nbl;

using FakeControls = MemoryOptionControls;

namespace {

// A configurator session over lines held in memory: the controls loaded as the window loads them.
struct Session {
    ConfigDocument doc;
    // Held by reference, so the controls must outlive the session; the tests declare them first.
    FakeControls& controls;
    LoadReport report;
    Session(const QStringList& lines, FakeControls& c) : controls(c) {
        // The content comes from the lines passed in, turned into bytes, so no file on disk is
        // needed.
        doc.loadBytes(u"/nonexistent/control"_qs, LineText::fromLines(lines).toBytes(), {}, false);
        report = doc.loadOptions(controls);
        // Has to come after loadOptions: it records what the controls show once loaded, and a save
        // keeps the lines of controls that still show the same. Taken earlier, it would record the
        // state before loading and make loaded values look like edits.
        doc.setShown(edits());
    }
    // Built afresh from the current controls at every call. The memo texts are taken back from the
    // document itself, so in these tests only options can differ from what was loaded.
    ConfigEdits edits() const {
        ConfigEdits e;
        e.controls = &controls;
        for (int a = 0; a < 3; ++a)
            e.memos[a] = memoText(doc.area(BlockArea(a)).memo);
        return e;
    }
    // The lines a save would write.
    QStringList saved() const { return LineText::fromBytes(doc.prepare(edits()).config).texts(); }
};

} // namespace

class TstOptionBinding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableIsComplete();
    void loadRules_data();
    void loadRules();
    void saveRules_data();
    void saveRules();
    void missingAndInvalidOptionsKeepTheirLines();
    void emptyNameIsNeverWritten();
    void theBotsKeyIsTheOneWritten();
    void radioWithNothingCheckedWritesNothing();
};

void TstOptionBinding::tableIsComplete() {
    const auto table = optionTable();
    // The 65 options of the configurator's pages, then the two it showed and never saved.
    QCOMPARE(qsizetype(table.size()), qsizetype(67));
    // Sets drop duplicates, so reaching 67 in both proves that no save number and no option name
    // occurs twice.
    QSet<int> saves;
    QSet<QString> options;
    for (const OptionRow& row : table) {
        saves.insert(row.save);
        options.insert(QString::fromUtf16(row.option));
    }
    QCOMPARE(saves.size(), 67);
    QCOMPARE(options.size(), 67);
    // The order of saving is the documented one around the trade options.
    QStringList order;
    for (const OptionRow* row : rowsInSaveOrder())
        order.append(QString::fromUtf16(row->option));
    QCOMPARE(order.mid(0, 4), (QStringList{u"attackAuto"_qs, u"attackAuto_onlyWhenSafe"_qs,
                                           u"attackAuto_inLockOnly"_qs, u"attackLooters"_qs}));
    // Positions count from 0, so these are the 37th to 40th options saved: both NPC options go
    // before the switches sellAuto and storageAuto.
    QCOMPARE(order.mid(36, 4),
             (QStringList{u"sellAuto_npc"_qs, u"storageAuto_npc"_qs, u"sellAuto"_qs, u"storageAuto"_qs}));
    QCOMPARE(order.at(57), u"teleportAuto_emptyName"_qs);
    QCOMPARE(order.at(64), u"teleportAuto_minAggressivesInLock"_qs);
    // Without a length, mid() returns the whole rest, so this also proves that nothing follows the
    // two extra options.
    QCOMPARE(order.mid(65), (QStringList{u"attackAuto_followTarget"_qs, u"route_teleport_notInMaps"_qs}));
}

void TstOptionBinding::loadRules_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("before"); // -1 unchecked, 1 checked
    QTest::addColumn<int>("after");  // -1 unchecked, 1 checked, 0 unchanged text check skipped
    // Where a value should take effect, the control starts in the opposite state; where it should
    // be ignored, it starts checked and must stay so. Neither kind of row can pass through a
    // default state.
    QTest::newRow("flag 1") << u"attackLooters 1"_qs << u"CheckBox12"_qs << -1 << 1;
    QTest::newRow("flag 0") << u"attackLooters 0"_qs << u"CheckBox12"_qs << 1 << -1;
    QTest::newRow("flag 5 unchanged") << u"attackLooters 5"_qs << u"CheckBox12"_qs << 1 << 1;
    // For an inverted option the box is checked when the file says 0.
    QTest::newRow("inverted 1") << u"attackUseWeapon 1"_qs << u"CheckBox14"_qs << 1 << -1;
    QTest::newRow("inverted 0") << u"attackUseWeapon 0"_qs << u"CheckBox14"_qs << -1 << 1;
    QTest::newRow("digit 10") << u"route_randomWalk 10"_qs << u"CheckBox26"_qs << -1 << 1;
    QTest::newRow("digit 2 unchanged") << u"route_randomWalk 2"_qs << u"CheckBox26"_qs << 1 << 1;
    // A missing value is tolerated for this kind of option. For a flag such as
    // attackAuto_onlyWhenSafe it is reported as invalid and the box is disabled.
    QTest::newRow("digit empty unchanged") << u"route_randomWalk"_qs << u"CheckBox26"_qs << 1 << 1;
    QTest::newRow("radio 2") << u"attackAuto 2"_qs << u"RB1_2"_qs << -1 << 1;
    // No button stands for 5, so the group keeps the choice it had before loading.
    QTest::newRow("radio 5 leaves group") << u"attackAuto 5"_qs << u"RB1_0"_qs << 1 << 1;
    QTest::newRow("kafra 3") << u"storageAuto_npc_type 3"_qs << u"RB41_3"_qs << -1 << 1;
    QTest::newRow("kafra 0 leaves group") << u"storageAuto_npc_type 0"_qs << u"RB41_1"_qs << 1 << 1;
    // This box knows two values, 0 for unchecked and 2 for checked. A 3 is neither and changes
    // nothing.
    QTest::newRow("party 0") << u"partyAuto 0"_qs << u"CheckBox4"_qs << 1 << -1;
    QTest::newRow("party 2") << u"partyAuto 2"_qs << u"CheckBox4"_qs << -1 << 1;
    QTest::newRow("party 3 unchanged") << u"partyAuto 3"_qs << u"CheckBox4"_qs << 1 << 1;
    // Here unchecked is 1, not 0.
    QTest::newRow("deal 2") << u"dealAuto 2"_qs << u"CheckBox25"_qs << -1 << 1;
    QTest::newRow("deal 1") << u"dealAuto 1"_qs << u"CheckBox25"_qs << 1 << -1;
    QTest::newRow("deal empty unchanged") << u"dealAuto "_qs << u"CheckBox25"_qs << 1 << 1;
    // The option holds an item name, not a number: "Ring [1]" checks the box and an empty value
    // clears it.
    QTest::newRow("clip other") << u"teleportAuto_equip_rightAccessory Ring [1]"_qs << u"CBcreamy"_qs << -1
                                << 1;
    QTest::newRow("clip empty") << u"teleportAuto_equip_rightAccessory"_qs << u"CBcreamy"_qs << 1 << -1;
}

void TstOptionBinding::loadRules() {
    QFETCH(QString, line);
    QFETCH(QString, control);
    QFETCH(int, before);
    QFETCH(int, after);
    FakeControls controls;
    // Must happen before the Session is built, since its constructor already loads the line.
    controls.setChecked(control, before > 0);
    Session session({line}, controls);
    QCOMPARE(controls.isChecked(control), after > 0);
    // A number outside the known values is ignored without being treated as invalid, so the
    // control stays usable.
    QVERIFY(controls.isEnabled(control));
}

void TstOptionBinding::saveRules_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("written");
    QTest::newRow("flag on") << u"attackLooters 0"_qs << u"CheckBox12"_qs << true << u"attackLooters 1"_qs;
    QTest::newRow("inverted on") << u"attackUseWeapon 1"_qs << u"CheckBox14"_qs << true
                                 << u"attackUseWeapon 0"_qs;
    // 1 already loads as unchecked, so unchecking again is no change and the line stays.
    QTest::newRow("inverted off") << u"attackUseWeapon 1"_qs << u"CheckBox14"_qs << false
                                  << u"attackUseWeapon 1"_qs;
    QTest::newRow("digit on") << u"followBot 0"_qs << u"CBfollowbot"_qs << true << u"followBot 1"_qs;
    // A value the box shows as it is saved stays as the file has it until the user changes the box.
    QTest::newRow("party 0 kept") << u"partyAuto 0"_qs << u"CheckBox4"_qs << false << u"partyAuto 0"_qs;
    QTest::newRow("party on") << u"partyAuto 0"_qs << u"CheckBox4"_qs << true << u"partyAuto 2"_qs;
    QTest::newRow("deal 2 kept") << u"dealAuto 2"_qs << u"CheckBox25"_qs << true << u"dealAuto 2"_qs;
    QTest::newRow("deal off") << u"dealAuto 2"_qs << u"CheckBox25"_qs << false << u"dealAuto 1"_qs;
    // The box is already checked by "Ring", so saving must not replace the user's item with the
    // one the box would write.
    QTest::newRow("clip other kept") << u"teleportAuto_equip_rightAccessory Ring"_qs << u"CBcreamy"_qs << true
                                     << u"teleportAuto_equip_rightAccessory Ring"_qs;
    QTest::newRow("clip on") << u"teleportAuto_equip_rightAccessory"_qs << u"CBcreamy"_qs << true
                             << u"teleportAuto_equip_rightAccessory Clip [Creamy] [1]"_qs;
    // The bot's value starts after the first blank, blanks included.
    QTest::newRow("indented, value with blanks")
        << u"\t attackLooters   0  "_qs << u"CheckBox12"_qs << true << u"\t attackLooters 1"_qs;
    // Clearing leaves the key with a single blank after it, and the line itself is not removed.
    QTest::newRow("clip off") << u"teleportAuto_equip_rightAccessory Ring"_qs << u"CBcreamy"_qs << false
                              << u"teleportAuto_equip_rightAccessory "_qs;
}

void TstOptionBinding::saveRules() {
    QFETCH(QString, line);
    QFETCH(QString, control);
    QFETCH(bool, checked);
    QFETCH(QString, written);
    FakeControls controls;
    Session session({line}, controls);
    controls.setChecked(control, checked);
    // The whole result is compared, so this also shows that the options absent from the one-line
    // file are not appended.
    QCOMPARE(session.saved(), QStringList{written});
}

void TstOptionBinding::missingAndInvalidOptionsKeepTheirLines() {
    // Today's config has no attackAuto_inLockOnly and an empty attackAuto_onlyWhenSafe would not convert.
    const QStringList lines{u"attackAuto 2"_qs, u"attackAuto_onlyWhenSafe"_qs, u"attackLooters abc"_qs,
                            u"lockMap  prt_fild08 "_qs, u"teleportAuto_deadly 1"_qs};
    FakeControls controls;
    // Set beforehand because its option is absent from the lines: loading must leave the check
    // mark as it finds it.
    controls.setChecked(u"CheckBox11"_qs, true);
    Session session(lines, controls);
    QVERIFY(session.report.missing.contains(u"attackAuto_inLockOnly"_qs));
    // The entries follow neither the file nor the saving order, both of which have
    // attackAuto_onlyWhenSafe first. An entry is key, blank and value, so the empty value leaves a
    // trailing blank.
    QCOMPARE(session.report.invalid, (QStringList{u"attackLooters abc"_qs, u"attackAuto_onlyWhenSafe "_qs}));
    // The rows after the bad ones still loaded; a value is what the bot reads, trailing blanks dropped.
    QVERIFY(controls.isChecked(u"RB1_2"_qs));
    QVERIFY(controls.isChecked(u"CheckBox17"_qs));
    QCOMPARE(controls.text(u"EMap"_qs), u" prt_fild08"_qs);
    // Missing: unchanged and enabled with a hint; invalid: disabled.
    QVERIFY(controls.isChecked(u"CheckBox11"_qs));
    QVERIFY(controls.isEnabled(u"CheckBox11"_qs));
    QCOMPARE(controls.hints.value(u"CheckBox11"_qs), notInFileHint());
    QVERIFY(!controls.isEnabled(u"CheckBox1"_qs) && !controls.isEnabled(u"CheckBox12"_qs));
    // Nothing was edited, so even the values that failed to load and the trailing blank after
    // prt_fild08 come back unchanged.
    QCOMPARE(session.saved(), lines);
    // A change to the missing option appends it.
    controls.setChecked(u"CheckBox11"_qs, false);
    // The new line goes to the end, after the existing ones, and the bad lines still keep their
    // text.
    QCOMPARE(session.saved(), lines + QStringList{u"attackAuto_inLockOnly 0"_qs});
}

void TstOptionBinding::emptyNameIsNeverWritten() {
    FakeControls controls;
    Session session({u"teleportAuto_emptyName 1"_qs}, controls);
    // The option is present with an ordinary value, yet its box is disabled after loading.
    // Changing the box in code then still leaves the line at 1.
    QVERIFY(!controls.isEnabled(u"CheckBox18"_qs));
    controls.setChecked(u"CheckBox18"_qs, false);
    QCOMPARE(session.saved(), QStringList{u"teleportAuto_emptyName 1"_qs});
}

void TstOptionBinding::theBotsKeyIsTheOneWritten() {
    // A longer key is another option: each control takes and changes only its own line.
    FakeControls controls;
    // The longer key stands first on purpose. A search by leading text would stop there for
    // sellAuto and try to read "prontera 1 2" as a flag, which the empty invalid list rules out.
    Session session({u"sellAuto_npc prontera 1 2"_qs, u"sellAuto 1"_qs}, controls);
    QVERIFY(session.report.invalid.isEmpty());
    QVERIFY(controls.isChecked(u"CBSellLoot"_qs));
    QCOMPARE(controls.text(u"ESellNPC"_qs), u"prontera 1 2"_qs);
    controls.setText(u"ESellNPC"_qs, u"payon 5 6"_qs);
    QCOMPARE(session.saved(), (QStringList{u"sellAuto_npc payon 5 6"_qs, u"sellAuto 1"_qs}));
}

void TstOptionBinding::radioWithNothingCheckedWritesNothing() {
    FakeControls controls;
    // 7 belongs to no button, so this group has nothing checked and offers no value to save; the 7
    // must survive.
    Session session({u"teleportAuto_allPlayers 7"_qs, u"itemsGatherAuto 1"_qs}, controls);
    QVERIFY(controls.isChecked(u"RB3_1"_qs));
    controls.setChecked(u"RB3_2"_qs, true);
    // The groups are independent: only the gathered-loot option follows its own buttons.
    QCOMPARE(session.saved(), (QStringList{u"teleportAuto_allPlayers 7"_qs, u"itemsGatherAuto 2"_qs}));
}

// The controls are held in memory and not real widgets, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TstOptionBinding)
#include "tst_optionbinding.moc"
