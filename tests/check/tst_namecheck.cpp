/*
 * Runs checkConfigNames over small config texts and compares its findings with a table of expected
 * results. initTestCase imports the shared tables into a temporary root and loads m_book from it;
 * the rows of names() then only read that state. noDatabaseIsOneHint builds a separate root with
 * nothing imported. When the shared folder is absent, the skip in initTestCase makes Qt Test skip
 * both tests.
 */
#include "core/check/NameCheck.h"
#include "core/refdb/Importer.h"

#include "../common/Installation.h"
#include "../common/Shared.h"

#include <QDir>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;

// Game names in config.txt against today's OpenKore tables, imported for Localhost as a user would.
class TstNameCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();
    void noDatabaseIsOneHint();

private:
    // Made in initTestCase, after the skip check, and kept for the whole run because names() still
    // takes its config path from it.
    std::unique_ptr<Installation> m_inst;
    NameBook m_book;
};

void TstNameCheck::initTestCase() {
    NBL_REQUIRE_SHARED();
    m_inst = std::make_unique<Installation>();
    m_inst->copyFrom(test::sharedPath(u"openkore/current/tables"_qs), u"tables"_qs);
    ImportOptions options;
    options.root = m_inst->root();
    options.server = u"Localhost"_qs;
    options.serverGiven = true;
    const ImportResult result = importTables(options);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The book is read from the root that importTables has just filled, so the import has to
    // succeed first.
    m_book = NameBook::load(m_inst->root());
    QVERIFY2(m_book.usable(), qPrintable(m_book.problem()));
}

void TstNameCheck::names_data() {
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("code");       // empty: accepted
    QTest::addColumn<QString>("suggestion"); // the first one
    QTest::newRow("Increase AGI") << u"attackSkillSlot Increase AGI {\n}\n"_qs << u"skill"_qs
                                  << u"Increase Agility"_qs;
    QTest::newRow("handle") << u"attackSkillSlot AL_INCAGI {\n}\n"_qs << QString() << QString();
    QTest::newRow("skill id") << u"useSelf_skill 28 {\n}\n"_qs << QString() << QString();
    QTest::newRow("Bless") << u"attackSkillSlot Bless {\n}\n"_qs << u"skill"_qs << u"Blessing"_qs;
    QTest::newRow("skills ignore case") << u"partySkill blessing {\n}\n"_qs << QString() << QString();
    // Counterpart of the row above: lower-case "blessing" passes as a skill but not as a status.
    QTest::newRow("statuses compare exactly")
        << u"useSelf_skill Blessing {\n\twhenStatusActive blessing\n}\n"_qs << u"status"_qs << u"Blessing"_qs;
    QTest::newRow("status handle") << u"useSelf_skill Blessing {\n\twhenStatusInactive EFST_BLESSING\n}\n"_qs
                                   << QString() << QString();
    QTest::newRow("red potion") << u"useSelf_item red potion {\n}\n"_qs << QString() << QString();
    // Only one of the two list entries may be reported, so each entry is judged by itself.
    QTest::newRow("Russian name") << u"useSelf_item Red Potion, Красное зелье {\n}\n"_qs << u"item"_qs
                                  << u"Red Potion"_qs;
    QTest::newRow("item id and all") << u"buyAuto 501 {\n}\ngetAuto all {\n}\n"_qs << QString() << QString();
    QTest::newRow("prt_fild8") << u"lockMap prt_fild8\n"_qs << u"map"_qs << u"prt_fild08"_qs;
    QTest::newRow("map case") << u"lockMap Prontera\n"_qs << u"map"_qs << u"prontera"_qs;
    // The first line is valid, so the single finding must come from the second, at line index 1.
    QTest::newRow("npc's map") << u"storageAuto_npc prontera 146 89\nsellAuto_npc prt_fild8 1 2\n"_qs
                               << u"map"_qs << u"prt_fild08"_qs;
    QTest::newRow("npc without y") << u"storageAuto_npc prontera 146\n"_qs << u"npc"_qs << QString();
    QTest::newRow("npc map only") << u"sellAuto_npc prontera\n"_qs << u"npc"_qs << QString();
    QTest::newRow("buy npc") << u"buyAuto Red Potion {\n\tnpc prontera 146\n}\n"_qs << u"npc"_qs << QString();
    // Words after the two coordinates are accepted, while the rows above show that one coordinate
    // or none is not.
    QTest::newRow("npc extra words") << u"storageAuto_npc prontera 146 89 1\n"_qs << QString() << QString();
    QTest::newRow("not-in list") << u"route_teleport_notInMaps prontera, izlude\n"_qs << QString()
                                 << QString();
    QTest::newRow("included keys are not judged") << u"!include nowhere.txt\n"_qs << QString() << QString();
}

void TstNameCheck::names() {
    QFETCH(QString, config);
    QFETCH(QString, code);
    QFETCH(QString, suggestion);
    const auto findings = checkConfigNames(LineText::fromBytes(config.toUtf8()),
                                           m_inst->path(u"control/config.txt"_qs), m_book);
    if (code.isEmpty()) {
        // The message argument may be evaluated even when the check passes, so front() must not be
        // reached on an empty list.
        QVERIFY2(findings.empty(), qPrintable(findings.empty() ? QString() : findings.front().message));
        return;
    }
    // A failed QCOMPARE returns from the function, which keeps the front() calls below off an
    // empty list.
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(findings.front().code, code);
    // Line and column count from 0, in QString characters rather than UTF-8 bytes. In
    // "attackSkillSlot Increase AGI {" the name is at column 16 with length 12.
    const QString line = config.split(u'\n').at(findings.front().line);
    const QString span = line.mid(findings.front().column, findings.front().length);
    if (code == u"npc"_qs) {
        QVERIFY(findings.front().suggestions.isEmpty());
        // The span has to run to the end of the line and leave out the key: "prontera 146" passes,
        // "npc prontera 146" does not.
        QVERIFY2(line.trimmed().endsWith(span) && !span.contains(u"npc"_qs), qPrintable(span));
        QCOMPARE(findings.front().bot,
                 u"Invalid NPC information for autoBuy, autoSell or autoStorage! (%1)"_qs.arg(span));
        // NPC findings carry no suggestions, so the checks below would fail for them.
        return;
    }
    QVERIFY(!findings.front().suggestions.isEmpty());
    QVERIFY(findings.front().suggestions.size() <= 5);
    QCOMPARE(findings.front().suggestions.first(), suggestion);
    // The span is the name itself.
    QVERIFY2(findings.front().message.startsWith(QStringLiteral("Бот не знает")) &&
                 findings.front().message.contains(u"«"_qs + span + u"»"_qs),
             qPrintable(span));
}

// A new Installation holds no Data/rodb.db. The unknown map must then give one hint about the
// database, not a finding about the name.
void TstNameCheck::noDatabaseIsOneHint() {
    Installation inst;
    const NameBook book = NameBook::load(inst.root());
    const auto findings =
        checkConfigNames(LineText::fromBytes("lockMap nowhere\n"), inst.path(u"control/config.txt"_qs), book);
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(findings.front().severity, Severity::Hint);
    QCOMPARE(findings.front().message, u"Имена не проверены: нет базы Data/rodb.db"_qs);
}

QTEST_GUILESS_MAIN(TstNameCheck)
#include "tst_namecheck.moc"
