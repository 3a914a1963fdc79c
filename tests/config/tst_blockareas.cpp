/*
 * Checks how one area of a configuration file is loaded into an editable memo and written back
 * without disturbing the lines around it. loadArea() finds the area by its start and end lines and
 * reports whether it may be written; storeArea() puts a memo in its place or refuses and leaves
 * the list alone. The saved form is two empty lines, the memo, one empty line and then the end
 * line. Most tests load, store and compare whole lists, so a lost, doubled or moved line shows up
 * at once.
 */
#include "core/config/BlockAreas.h"

#include <QTest>

using namespace nbl;

namespace {
// Start line of the skill area, which ends at autoSwitch_default_rightHand.
const QString H = u"######## Block options ########"_qs;
// Start line of the purchase area, which ends at sellAuto. The withdrawal area has no constant
// here: it starts at relogAfterStorage and ends at a line beginning with eight number signs.
const QString S = u"######## Autostorage/autosell ########"_qs;
// Loads an area and stores its memo unchanged. The list is taken by value, so the caller keeps the
// original to compare with. A refused store ends the program, so this is for areas that can be
// written; refusals are tested by calling storeArea() directly.
QStringList roundTrip(QStringList lines, BlockArea area) {
    const AreaContent c = loadArea(lines, area);
    QString error;
    if (!storeArea(lines, area, c.memo, &error)) qFatal("%s", qPrintable(error));
    return lines;
}
} // namespace

class TstBlockAreas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generatedFormIsKeptExactly_data();
    void generatedFormIsKeptExactly();
    void otherFormsSettleAfterOneSave_data();
    void otherFormsSettleAfterOneSave();
    void memoReplacesTheArea();
    void healLineStaysInFrontOfTheEnd();
    void missingEndLeavesLinesAlone_data();
    void missingEndLeavesLinesAlone();
    void noStartMeansReadOnlyBlocks();
    void overlappingAreasAreKeptAsText();
    void recognisedBlocks();
    void memoText();
};

// Each row is already in the saved form, together with the memo it must load as. Of the two empty
// lines after the last brace, the first belongs to the memo and the second is the separator that
// storing adds.
void TstBlockAreas::generatedFormIsKeptExactly_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("memo");
    // The skill area differs from the others in two ways: the two lines after its header are kept
    // outside the memo, and so is the smartHeal line in front of the end. The marker line above a
    // block does belong to the memo.
    QTest::newRow("skills with marker and heal") << QStringList{u"a 1"_qs,
                                                                H,
                                                                u""_qs,
                                                                u"# two kept lines"_qs,
                                                                u""_qs,
                                                                u""_qs,
                                                                u"##### Bash #####"_qs,
                                                                u"attackSkillSlot Bash {"_qs,
                                                                u"\tlvl 10"_qs,
                                                                u"}"_qs,
                                                                u""_qs,
                                                                u"useSelf_skill Heal {"_qs,
                                                                u"}"_qs,
                                                                u""_qs,
                                                                u""_qs,
                                                                u"useSelf_skill_smartHeal 1"_qs,
                                                                u"autoSwitch_default_rightHand"_qs}
                                                 << int(BlockArea::Skills)
                                                 << QStringList{u"##### Bash #####"_qs,
                                                                u"attackSkillSlot Bash {"_qs,
                                                                u"\tlvl 10"_qs,
                                                                u"}"_qs,
                                                                u""_qs,
                                                                u"useSelf_skill Heal {"_qs,
                                                                u"}"_qs,
                                                                u""_qs};
    // The option "standpoint" ends in a blank with no value after it; the blank must survive, as
    // lines are compared exactly.
    QTest::newRow("purchase block of seven lines") << QStringList{S,
                                                                  u""_qs,
                                                                  u""_qs,
                                                                  u"##### Red Potion #####"_qs,
                                                                  u"buyAuto Red Potion {"_qs,
                                                                  u"\tnpc prontera 73 134"_qs,
                                                                  u"\tstandpoint "_qs,
                                                                  u"\tdistance 5"_qs,
                                                                  u"\tminAmount 20"_qs,
                                                                  u"\tmaxAmount 100"_qs,
                                                                  u"}"_qs,
                                                                  u""_qs,
                                                                  u""_qs,
                                                                  u"sellAuto 1"_qs}
                                                   << int(BlockArea::Purchase)
                                                   << QStringList{u"##### Red Potion #####"_qs,
                                                                  u"buyAuto Red Potion {"_qs,
                                                                  u"\tnpc prontera 73 134"_qs,
                                                                  u"\tstandpoint "_qs,
                                                                  u"\tdistance 5"_qs,
                                                                  u"\tminAmount 20"_qs,
                                                                  u"\tmaxAmount 100"_qs,
                                                                  u"}"_qs,
                                                                  u""_qs};
    // This block has no marker line above it, so the memo starts directly with the getAuto line.
    QTest::newRow("withdrawal block of five lines")
        << QStringList{u"relogAfterStorage 1"_qs,
                       u""_qs,
                       u""_qs,
                       u"getAuto Fly Wing {"_qs,
                       u"\tminAmount 5"_qs,
                       u"\tmaxAmount 50"_qs,
                       u"\tpassive 0"_qs,
                       u"}"_qs,
                       u""_qs,
                       u""_qs,
                       u"########"_qs}
        << int(BlockArea::Withdrawal) << QStringList{u"getAuto Fly Wing {"_qs,
                                                     u"\tminAmount 5"_qs,
                                                     u"\tmaxAmount 50"_qs,
                                                     u"\tpassive 0"_qs,
                                                     u"}"_qs,
                                                     u""_qs};
    // Two empty lines in front and one behind meet when the memo between them is empty, which
    // makes three.
    QTest::newRow("empty area is three empty lines")
        << QStringList{S, u""_qs, u""_qs, u""_qs, u"sellAuto 0"_qs} << int(BlockArea::Purchase)
        << QStringList();
}

// The memo is compared as well as the saved list, because a load and a store that were wrong in
// matching ways could still give the original lines back.
void TstBlockAreas::generatedFormIsKeptExactly() {
    QFETCH(QStringList, lines);
    QFETCH(int, area);
    QFETCH(QStringList, memo);
    const AreaContent c = loadArea(lines, BlockArea(area));
    QVERIFY(c.writable && c.hasStart);
    QCOMPARE(c.memo, memo);
    QCOMPARE(roundTrip(lines, BlockArea(area)), lines);
}

// These rows are valid input but not in the saved form, so the first save may change their empty
// lines. Only the input is listed; the test checks what has to hold for any such input.
void TstBlockAreas::otherFormsSettleAfterOneSave_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("area");
    // Today's template: a longer buyAuto block and options inside the withdrawal area.
    QTest::newRow("long purchase block") << QStringList{S,
                                                        u""_qs,
                                                        u"buyAuto {"_qs,
                                                        u"\tnpc"_qs,
                                                        u"\tnpc_steps b"_qs,
                                                        u"\tisMarket 0"_qs,
                                                        u"\tstandpoint"_qs,
                                                        u"\tdistance 3"_qs,
                                                        u"\tprice"_qs,
                                                        u"\tminAmount 2"_qs,
                                                        u"\tmaxAmount 3"_qs,
                                                        u"\tbatchSize"_qs,
                                                        u"\t# [checkSelfCondition]"_qs,
                                                        u"}"_qs,
                                                        u""_qs,
                                                        u"sellAuto 0"_qs}
                                         << int(BlockArea::Purchase);
    // Plain options stand between the start line and the first block. They are no blocks, yet they
    // lie inside the area and must come back from a save. The end line here carries a title after
    // its number signs.
    QTest::newRow("options and comments in the withdrawal area")
        << QStringList{u"relogAfterStorage 0"_qs,
                       u"minStorageZeny 50"_qs,
                       u""_qs,
                       u"npcTimeResponse"_qs,
                       u"npcWrongStepsMethod 0"_qs,
                       u""_qs,
                       u"getAuto {"_qs,
                       u"\tminAmount"_qs,
                       u"\tdcOnEmpty 0"_qs,
                       u"}"_qs,
                       u""_qs,
                       u"######## Debugging options ########"_qs}
        << int(BlockArea::Withdrawal);
    // The smartHeal line stands in the middle of the area, so saving moves it down to just before
    // the end line. The monsterSkill and doCommand blocks must survive as ordinary content, and
    // the autoSwitch block after the end line lies outside the area.
    QTest::newRow("other blocks in the skill area") << QStringList{H,
                                                                   u"# one"_qs,
                                                                   u"# two"_qs,
                                                                   u""_qs,
                                                                   u"attackSkillSlot {"_qs,
                                                                   u"}"_qs,
                                                                   u""_qs,
                                                                   u"useSelf_skill_smartHeal 1"_qs,
                                                                   u""_qs,
                                                                   u"partySkillDistance 0..8"_qs,
                                                                   u""_qs,
                                                                   u"monsterSkill {"_qs,
                                                                   u"\ttarget"_qs,
                                                                   u"}"_qs,
                                                                   u"doCommand {"_qs,
                                                                   u"}"_qs,
                                                                   u"autoSwitch_default_rightHand"_qs,
                                                                   u"autoSwitch {"_qs,
                                                                   u"}"_qs}
                                                    << int(BlockArea::Skills);
    // With no empty lines at all, saving has to add the two in front of the block and the one
    // behind it, so four lines become seven.
    QTest::newRow("area without empty lines")
        << QStringList{S, u"buyAuto x {"_qs, u"}"_qs, u"sellAuto 1"_qs} << int(BlockArea::Purchase);
}

void TstBlockAreas::otherFormsSettleAfterOneSave() {
    QFETCH(QStringList, lines);
    QFETCH(int, area);
    const QStringList once = roundTrip(lines, BlockArea(area));
    // Every line is still there (the smartHeal line may move down to the area's end); only empty lines
    // may have been added around the blocks.
    QStringList nonEmpty = once;
    // QString() also matches the empty but non-null strings in the list, since Qt compares the two
    // as equal.
    nonEmpty.removeAll(QString());
    QStringList originalNonEmpty = lines;
    originalNonEmpty.removeAll(QString());
    // Sorting removes the order from the comparison, because the smartHeal line is allowed to
    // move. Duplicates stay in the lists, so a line that was lost or written twice still makes
    // them differ.
    std::sort(nonEmpty.begin(), nonEmpty.end());
    std::sort(originalNonEmpty.begin(), originalNonEmpty.end());
    QCOMPARE(nonEmpty, originalNonEmpty);
    // A second save must change nothing; otherwise the file would grow or shift each time it is
    // saved.
    QCOMPARE(roundTrip(once, BlockArea(area)), once);
}

void TstBlockAreas::memoReplacesTheArea() {
    QStringList lines{S,      u""_qs,           u""_qs,   u"buyAuto Old {"_qs, u"}"_qs, u""_qs,
                      u""_qs, u"sellAuto 1"_qs, u"x 1"_qs};
    QString error;
    // The memo has no trailing empty line, so one empty line follows the brace in the result,
    // where the original area had two. The line after sellAuto lies outside the area and stays.
    QVERIFY(storeArea(lines, BlockArea::Purchase, {u"buyAuto New {"_qs, u"}"_qs}, &error));
    QCOMPARE(lines, (QStringList{S, u""_qs, u""_qs, u"buyAuto New {"_qs, u"}"_qs, u""_qs, u"sellAuto 1"_qs,
                                 u"x 1"_qs}));
    // Works on the result of the first store, not on the original list. An empty memo removes the
    // block and leaves the three empty lines of an empty area.
    QVERIFY(storeArea(lines, BlockArea::Purchase, {}, &error));
    QCOMPARE(lines, (QStringList{S, u""_qs, u""_qs, u""_qs, u"sellAuto 1"_qs, u"x 1"_qs}));
}

// Lines a and b are the two lines kept after the skill header, so they appear in the saved list
// but not in the memo. There are two smartHeal lines, to show which of them is treated specially.
void TstBlockAreas::healLineStaysInFrontOfTheEnd() {
    const QStringList lines{H,
                            u"a"_qs,
                            u"b"_qs,
                            u"useSelf_skill_smartHeal 1"_qs,
                            u"useSelf_skill_smartHeal 0"_qs,
                            u"partySkill Blessing {"_qs,
                            u"}"_qs,
                            u"autoSwitch_default_rightHand"_qs};
    const AreaContent c = loadArea(lines, BlockArea::Skills);
    // The last heal line is kept out of the memo; another one is ordinary content.
    QCOMPARE(c.memo, (QStringList{u"useSelf_skill_smartHeal 1"_qs, u"partySkill Blessing {"_qs, u"}"_qs}));
    QStringList saved = lines;
    QString error;
    QVERIFY(storeArea(saved, BlockArea::Skills, c.memo, &error));
    // The two empty lines come after a and b, not directly after the header. The heal line with 0
    // ends up behind the block, between the separating empty line and the end line, while the one
    // with 1 keeps its place as memo content.
    QCOMPARE(saved, (QStringList{H, u"a"_qs, u"b"_qs, u""_qs, u""_qs, u"useSelf_skill_smartHeal 1"_qs,
                                 u"partySkill Blessing {"_qs, u"}"_qs, u""_qs,
                                 u"useSelf_skill_smartHeal 0"_qs, u"autoSwitch_default_rightHand"_qs}));
    QCOMPARE(roundTrip(saved, BlockArea::Skills), saved);
}

// Each row has a start line but no end line, so nothing tells where the area stops and a save
// could overwrite unrelated lines.
void TstBlockAreas::missingEndLeavesLinesAlone_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("area");
    QTest::newRow("skills") << QStringList{H, u""_qs, u""_qs, u"attackSkillSlot x {"_qs, u"}"_qs}
                            << int(BlockArea::Skills);
    // The header is the very last line, so even the two lines normally kept after it are absent;
    // loading must cope with that and still report a start.
    QTest::newRow("skill header at the end") << QStringList{u"a"_qs, H} << int(BlockArea::Skills);
    QTest::newRow("purchase") << QStringList{S, u"buyAuto x {"_qs, u"}"_qs} << int(BlockArea::Purchase);
    QTest::newRow("withdrawal") << QStringList{u"relogAfterStorage 1"_qs, u"getAuto x {"_qs, u"}"_qs}
                                << int(BlockArea::Withdrawal);
}

// The area counts as started but not writable, with a problem text to show. Storing then fails
// with a message about the missing line, and the list must be exactly as before, not partly
// rewritten.
void TstBlockAreas::missingEndLeavesLinesAlone() {
    QFETCH(QStringList, lines);
    QFETCH(int, area);
    const AreaContent c = loadArea(lines, BlockArea(area));
    QVERIFY(c.hasStart && !c.writable);
    QVERIFY(!c.problem.isEmpty());
    QStringList saved = lines;
    QString error;
    QVERIFY(!storeArea(saved, BlockArea(area), c.memo, &error));
    QVERIFY(error.contains(u"нет строки"_qs));
    QCOMPARE(saved, lines);
}

// Without the header the area has no position, so the memo is filled with the blocks recognised
// anywhere in the list. The marker line comes along with its block, an empty line is added after
// the brace, and the plain option "x 1" is left out. Such a memo is for reading only, as there is
// no place to store it.
void TstBlockAreas::noStartMeansReadOnlyBlocks() {
    const QStringList lines{u"##### Bash #####"_qs, u"attackSkillSlot Bash {"_qs, u"}"_qs, u"x 1"_qs};
    const AreaContent c = loadArea(lines, BlockArea::Skills);
    QVERIFY(!c.hasStart && !c.writable);
    QCOMPARE(c.memo, (QStringList{u"##### Bash #####"_qs, u"attackSkillSlot Bash {"_qs, u"}"_qs, u""_qs}));
}

// The list mixes several cases: braces that do not close a block, a name that merely begins like a
// known one, a purchase block, and a last block that is never closed.
void TstBlockAreas::recognisedBlocks() {
    const QStringList lines{u"attackSkillSlot A {"_qs,
                            u" }"_qs,
                            u"} "_qs,
                            u"\tlvl 1"_qs,
                            u"}"_qs,
                            u"attackSkillSlotX {"_qs,
                            u"}"_qs,
                            u"buyAuto B {"_qs,
                            u"\tnpc"_qs,
                            u"\ta"_qs,
                            u"\tb"_qs,
                            u"\tc"_qs,
                            u"\td"_qs,
                            u"\te"_qs,
                            u"\tf"_qs,
                            u"}"_qs,
                            u"partySkill C {"_qs};
    // An indented brace or one followed by a blank does not close a block; a block runs to its brace.
    QCOMPARE(nbl::recognisedBlocks(lines, BlockArea::Skills),
             (QStringList{u"attackSkillSlot A {"_qs, u" }"_qs, u"} "_qs, u"\tlvl 1"_qs, u"}"_qs, u""_qs,
                          u"partySkill C {"_qs, u""_qs}));
    // The block's length is not fixed: one opening line, seven options and the brace make nine
    // lines, and the added empty line makes ten.
    QCOMPARE(nbl::recognisedBlocks(lines, BlockArea::Purchase).size(), 10);
}

// Empty text must give no lines rather than one empty line, or clearing the memo would store an
// extra line. Otherwise a final newline stands for a last empty line in both directions: "a\n"
// corresponds to {a, ""}.
void TstBlockAreas::memoText() {
    QCOMPARE(memoLines(QString()), QStringList());
    QCOMPARE(memoLines(u"a\n}\n"_qs), (QStringList{u"a"_qs, u"}"_qs, u""_qs}));
    QCOMPARE(nbl::memoText({u"a"_qs, u""_qs}), u"a\n"_qs);
}

void TstBlockAreas::overlappingAreasAreKeptAsText() {
    // Found by fuzzing: the skill area's end stands below the storage header, so the two areas share
    // lines; replacing either lost the smartHeal line between them.
    const QStringList lines{H,
                            u""_qs,
                            u""_qs,
                            u"attackSkillSlot Bash {"_qs,
                            u"}"_qs,
                            S,
                            u"buyAuto Red Potion {"_qs,
                            u"}"_qs,
                            u"useSelf_skill_smartHeal 1"_qs,
                            u"autoSwitch_default_rightHand"_qs,
                            u"sellAuto 1"_qs,
                            u"relogAfterStorage 0"_qs,
                            u"getAuto Fly Wing {"_qs,
                            u"}"_qs,
                            u"########"_qs};
    // Both sides of the overlap have to be refused, since saving either one would rewrite lines of
    // the other. The start is still found, so the reason given is the overlap and not a missing
    // header.
    for (BlockArea area : {BlockArea::Skills, BlockArea::Purchase}) {
        const AreaContent c = loadArea(lines, area);
        QVERIFY(c.hasStart);
        QVERIFY(!c.saved);
        QVERIFY2(c.problem.contains(u"пересекается"_qs), qPrintable(c.problem));
        QStringList stored = lines;
        QString error;
        // The memo "x" differs from the loaded content, so a store that went ahead in spite of the
        // error would be visible in the list.
        QVERIFY(!storeArea(stored, area, {u"x"_qs}, &error));
        QCOMPARE(stored, lines);
    }
    // The third area does not overlap and is saved as usual.
    const AreaContent withdrawal = loadArea(lines, BlockArea::Withdrawal);
    // This area starts at relogAfterStorage, after the purchase area has ended at sellAuto, so the
    // trouble above it does not block it.
    QVERIFY(withdrawal.saved && withdrawal.writable);
    // The area has no empty lines yet, so the first save adds them and the result differs from the
    // input. The second save is therefore compared with the first one rather than with the
    // original lines.
    QCOMPARE(roundTrip(roundTrip(lines, BlockArea::Withdrawal), BlockArea::Withdrawal),
             roundTrip(lines, BlockArea::Withdrawal));
}

// The tests work on string lists alone, so the variant without a GUI application is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TstBlockAreas)
#include "tst_blockareas.moc"
