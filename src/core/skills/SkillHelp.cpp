/*
 * Holds the fixed text of the skill help, four tables of key lines with dot counts and
 * explanations, and turns a page of them into two parallel string lists. A caller takes a page
 * from helpPages() and passes it to helpKeyLines() and helpExplanationLines(); both walk the same
 * rows in the same order, so entry i of one list belongs beside entry i of the other. The tables
 * are constants, and nothing here caches or changes state. The keys go out as written, while the
 * explanations are translated at each call.
 */
#include "core/skills/SkillHelp.h"

#include <QCoreApplication>

namespace nbl {

namespace {

constexpr HelpLine kAttack[] = {
    //: attackSkillSlot
    {u"attackSkillSlot {", 34, QT_TRANSLATE_NOOP("SkillHelp", "АтакующийСкилл НАЗВАНИЕ {")},
    //: lvl
    {u"\tlvl 10", 34, QT_TRANSLATE_NOOP("SkillHelp", "Уроверь (1 .. 10)")},
    //: dist
    {u"\tdist 1.5", 31, QT_TRANSLATE_NOOP("SkillHelp", "Растояние (1.5 .. 15)")},
    //: maxCastTime
    {u"\tmaxCastTime 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "Максимальное время каста (?\?\?)")},
    //: minCastTime
    {u"\tminCastTime 0", 20, QT_TRANSLATE_NOOP("SkillHelp", "Минимальное вермя каста (?\?\?)")},
    //: hp
    {u"\thp", 39, QT_TRANSLATE_NOOP("SkillHelp", "Жизней (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: sp
    {u"\tsp > 10", 31, QT_TRANSLATE_NOOP("SkillHelp", "Маны (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: homunculus_hp
    {u"\thomunculus_hp", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_sp
    {u"\thomunculus_sp", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_dead
    {u"\thomunculus_dead", 14, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: onAction
    {u"\tonAction", 29, QT_TRANSLATE_NOOP("SkillHelp", "во время какого действия (Attack)")},
    //: whenStatusActive
    {u"\twhenStatusActive", 14, QT_TRANSLATE_NOOP("SkillHelp", "если под воздействием (Poison, Chaos,...)")},
    //: whenStatusInactive
    {u"\twhenStatusInactive", 11,
     QT_TRANSLATE_NOOP("SkillHelp", "если не под воздействием (Endure, Bless,..)")},
    //: whenFollowing
    {u"\twhenFollowing", 19, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: spirit
    {u"\tspirit", 36, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: aggressives
    {u"\taggressives", 24, QT_TRANSLATE_NOOP("SkillHelp", "когда агрессоров (>1,  >=10,  <1,  5)")},
    //: previousDamage
    {u"\tpreviousDamage", 16, QT_TRANSLATE_NOOP("SkillHelp", "с первым ударом (1-да, 0-нет)")},
    //: stopWhenHit
    {u"\tstopWhenHit 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "прекратить если ударили (1-да, 0-нет)")},
    //: inLockOnly
    {u"\tinLockOnly 0", 22,
     QT_TRANSLATE_NOOP("SkillHelp", "только на карте к которой привязан (1-да, 0-нет)")},
    //: notInTown
    {u"\tnotInTown 0", 23, QT_TRANSLATE_NOOP("SkillHelp", "не в городе (1- да, 0 - нет)")},
    //: timeout
    {u"\ttimeout 0", 28, QT_TRANSLATE_NOOP("SkillHelp", "задержка времени (0..1000..)")},
    //: disabled
    {u"\tdisabled 0", 27, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: monsters
    {u"\tmonsters", 29, QT_TRANSLATE_NOOP("SkillHelp", "на монстров (Poring,Fabre,High Orc...)")},
    //: notMonsters
    {u"\tnotMonsters", 23, QT_TRANSLATE_NOOP("SkillHelp", "не на монстров (Poring,Fabre,High Orc...)")},
    //: maxAttempts
    {u"\tmaxAttempts 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "максимальное число попыток (0..10..)")},
    //: maxUses
    {u"\tmaxUses 0", 25, QT_TRANSLATE_NOOP("SkillHelp", "максимальное число использований (0..10..)")},
    //: target_whenStatusActive
    {u"\ttarget_whenStatusActive", 3,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель под воздействием (Poison, Chaos,...)")},
    //: target_whenStatusInactive
    {u"\ttarget_whenStatusInactive", 0,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель не под воздействием (Blind,...)")},
    //: target_deltaHp
    {u"\ttarget_deltaHp", 19, QT_TRANSLATE_NOOP("SkillHelp", "если нанесено повреждений на (1..1000..)")},
    //: inInventory
    {u"\tinInventory", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: isSelfSkill
    {u"\tisSelfSkill 0", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_topHead
    {u"\tequip_topHead", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_midHead
    {u"\tequip_midHead", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_lowHead
    {u"\tequip_lowHead", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_leftHand
    {u"\tequip_leftHand", 19, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_rightHand
    {u"\tequip_rightHand", 17, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_leftAccessory
    {u"\tequip_leftAccessory", 11, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_rightAccessory
    {u"\tequip_rightAccessory", 9, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_robe
    {u"\tequip_robe", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_armor
    {u"\tequip_armor", 23, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_shoes
    {u"\tequip_shoes", 23, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: equip_arrow
    {u"\tequip_arrow", 23, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: manualAI
    {u"\tmanualAI 0", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    {u"}", 0, "}"},
};

// The closing row's explanation is a bare "}" without QT_TRANSLATE_NOOP: lupdate does not collect
// it, and translate() returns a source it does not know unchanged, so the brace appears in both
// columns. The dist row is worded differently from the one in kAttack and therefore needs a
// translation of its own, while the target_deltaHp text is the same in both tables and is
// translated once.
constexpr HelpLine kCombo[] = {
    //: attackComboSlot
    {u"attackComboSlot Endure {", 17, QT_TRANSLATE_NOOP("SkillHelp", "КомбоСкилл НАЗВАНИЕ {")},
    //: afterSkill
    {u"\tafterSkill", 29, QT_TRANSLATE_NOOP("SkillHelp", "Использовать после (Endure,Bash,Steal...)")},
    //: waitBeforeUse
    {u"\twaitBeforeUse", 19, QT_TRANSLATE_NOOP("SkillHelp", "Подождать перед использованием (1..100..)")},
    //: dist
    {u"\tdist 1.5", 31, QT_TRANSLATE_NOOP("SkillHelp", "дистанция (1.5 .. 15)")},
    //: isSelfSkill
    {u"\tisSelfSkill 1", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: target_deltaHp
    {u"\ttarget_deltaHp", 19, QT_TRANSLATE_NOOP("SkillHelp", "если нанесено повреждений на (1..1000..)")},
    {u"}", 0, "}"},
};

// The dot counts are plain data and do not follow from the number of characters: "\tsp" has 39
// dots here, while "\tsp > 10" in kAttack, five characters longer, has 31, which is eight fewer.
// Nothing computes or checks a count, so a row whose key text changes needs its number chosen
// anew.
constexpr HelpLine kSelf[] = {
    //: useSelf_skill
    {u"useSelf_skill {", 37, QT_TRANSLATE_NOOP("SkillHelp", "СкиллНаСебя НАЗВАНИЕ {")},
    //: lvl
    {u"\tlvl 10", 34, QT_TRANSLATE_NOOP("SkillHelp", "Уроверь (1 .. 10)")},
    //: maxCastTime
    {u"\tmaxCastTime 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "Максимальное время каста (?\?\?)")},
    //: minCastTime
    {u"\tminCastTime 0", 20, QT_TRANSLATE_NOOP("SkillHelp", "Минимальное вермя каста (?\?\?)")},
    //: hp
    {u"\thp", 39, QT_TRANSLATE_NOOP("SkillHelp", "Жизней (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: sp
    {u"\tsp", 39, QT_TRANSLATE_NOOP("SkillHelp", "Маны (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: homunculus_hp
    {u"\thomunculus_hp", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_sp
    {u"\thomunculus_sp", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_dead
    {u"\thomunculus_dead", 14, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: onAction
    {u"\tonAction", 29, QT_TRANSLATE_NOOP("SkillHelp", "во время какого действия (Attack)")},
    //: whenStatusActive
    {u"\twhenStatusActive", 14, QT_TRANSLATE_NOOP("SkillHelp", "если под воздействием (Poison, Chaos,...)")},
    //: whenStatusInactive
    {u"\twhenStatusInactive", 11,
     QT_TRANSLATE_NOOP("SkillHelp", "если не под воздействием (Endure, Bless,..)")},
    //: whenFollowing
    {u"\twhenFollowing", 19, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: spirit
    {u"\tspirit", 36, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: aggressives
    {u"\taggressives", 24, QT_TRANSLATE_NOOP("SkillHelp", "когда агрессоров (>1,  >=10,  <1,  5)")},
    //: monsters
    {u"\tmonsters", 28, QT_TRANSLATE_NOOP("SkillHelp", "на монстров (Poring,Fabre,High Orc...)")},
    //: notMonsters
    {u"\tnotMonsters", 23, QT_TRANSLATE_NOOP("SkillHelp", "не на монстров (Poring,Fabre,High Orc...)")},
    //: stopWhenHit
    {u"\tstopWhenHit 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "прекратить если ударили (1-да, 0-нет)")},
    //: inLockOnly
    {u"\tinLockOnly 0", 22,
     QT_TRANSLATE_NOOP("SkillHelp", "только на карте к которой привязан (1-да,0-нет)")},
    //: notWhileSitting
    {u"\tnotWhileSitting 0", 16, QT_TRANSLATE_NOOP("SkillHelp", "не когда сидишь (1- да, 0 - нет)")},
    //: notInTown
    {u"\tnotInTown 0", 22, QT_TRANSLATE_NOOP("SkillHelp", "не в городе (1- да, 0 - нет)")},
    //: timeout
    {u"\ttimeout 0", 28, QT_TRANSLATE_NOOP("SkillHelp", "задержка времени (0..1000..)")},
    //: disabled
    {u"\tdisabled 0", 27, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: inInventory
    {u"\tinInventory", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: manualAI
    {u"\tmanualAI 0", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    {u"}", 0, "}"},
};

// Counts belong to their page: the same maxCastTime row has 18 dots here and 19 in kAttack and
// kSelf, so a row copied from another table may need another number. The longest key,
// target_whenStatusInactive, has 0 dots, and the shorter ones are filled up beside it.
// Explanations can differ for the same key too: target_deltaHp has another source text here than
// in kAttack, so the two are translated separately.
constexpr HelpLine kParty[] = {
    //: partySkill
    {u"partySkill {", 42, QT_TRANSLATE_NOOP("SkillHelp", "СкиллНаПартию НАЗВАНИЕ {")},
    //: lvl
    {u"\tlvl 10", 34, QT_TRANSLATE_NOOP("SkillHelp", "Уроверь (1 .. 10)")},
    //: maxCastTime
    {u"\tmaxCastTime 0", 18, QT_TRANSLATE_NOOP("SkillHelp", "Максимальное время каста (?\?\?)")},
    //: minCastTime
    {u"\tminCastTime 0", 19, QT_TRANSLATE_NOOP("SkillHelp", "Минимальное вермя каста (?\?\?)")},
    //: hp
    {u"\thp", 38, QT_TRANSLATE_NOOP("SkillHelp", "Жизней (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: sp
    {u"\tsp", 39, QT_TRANSLATE_NOOP("SkillHelp", "Маны (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: homunculus_hp
    {u"\thomunculus_hp", 17, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_sp
    {u"\thomunculus_sp", 17, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: homunculus_dead
    {u"\thomunculus_dead", 12, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: onAction
    {u"\tonAction", 28, QT_TRANSLATE_NOOP("SkillHelp", "во время какого действия (Attack)")},
    //: whenStatusActive
    {u"\twhenStatusActive", 13, QT_TRANSLATE_NOOP("SkillHelp", "если под воздействием (Poison, Chaos,...)")},
    //: whenStatusInactive
    {u"\twhenStatusInactive", 10,
     QT_TRANSLATE_NOOP("SkillHelp", "если не под воздействием (Endure, Bless,..)")},
    //: whenFollowing
    {u"\twhenFollowing", 18, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: spirit
    {u"\tspirit", 35, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: aggressives
    {u"\taggressives", 23, QT_TRANSLATE_NOOP("SkillHelp", "когда агрессоров (>1,  >=10,  <1,  5)")},
    //: monsters
    {u"\tmonsters", 28, QT_TRANSLATE_NOOP("SkillHelp", "на монстров (Poring,Fabre,High Orc...)")},
    //: notMonsters
    {u"\tnotMonsters", 22, QT_TRANSLATE_NOOP("SkillHelp", "не на монстров (Poring,Fabre,High Orc...)")},
    //: stopWhenHit
    {u"\tstopWhenHit 0", 18, QT_TRANSLATE_NOOP("SkillHelp", "прекратить если ударили (1-да, 0-нет)")},
    //: inLockOnly
    {u"\tinLockOnly 0", 21,
     QT_TRANSLATE_NOOP("SkillHelp", "только на карте к которой привязан (1-да,0-нет)")},
    //: notWhileSitting
    {u"\tnotWhileSitting 0", 15, QT_TRANSLATE_NOOP("SkillHelp", "не когда сидишь (1- да, 0 - нет)")},
    //: notInTown
    {u"\tnotInTown 0", 22, QT_TRANSLATE_NOOP("SkillHelp", "не в городе (1- да, 0 - нет)")},
    //: timeout
    {u"\ttimeout 0", 27, QT_TRANSLATE_NOOP("SkillHelp", "задержка времени (0..1000..)")},
    //: disabled
    {u"\tdisabled 0", 26, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: manualAI
    {u"\tmanualAI 0", 24, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: target
    {u"\ttarget", 32, QT_TRANSLATE_NOOP("SkillHelp", "цель (Ник игрока)")},
    //: target_hp
    {u"\ttarget_hp", 27, QT_TRANSLATE_NOOP("SkillHelp", "жизни цели (>1,  >=10,  <1,  5, >80%, <10%)")},
    //: target_isJob
    {u"\ttarget_isJob", 23,
     QT_TRANSLATE_NOOP("SkillHelp", "если профессия цели (Priest,Archer,Bard,Knight..)")},
    //: target_isNotJob
    {u"\ttarget_isNotJob", 17,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель не профессии (Archer,Blacksmith..)")},
    //: target_whenStatusActive
    {u"\ttarget_whenStatusActive", 1,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель под воздействием (Bless,Poison..)")},
    //: target_whenStatusInactive
    {u"\ttarget_whenStatusInactive", 0,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель не под воздействием (Bless,Poison..)")},
    //: target_aggressives
    {u"\ttarget_aggressives", 13,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель атакует агрессоров (1, >5, <=3 ..)")},
    //: target_monsters
    {u"\ttarget_monsters", 18,
     QT_TRANSLATE_NOOP("SkillHelp", "если цель атакует монстров (Pororing,Orc,...)")},
    //: target_timeout
    {u"\ttarget_timeout 0", 17, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: target_deltaHp
    {u"\ttarget_deltaHp", 19,
     QT_TRANSLATE_NOOP("SkillHelp", "если цели нанесли повреждений на (10-1000...)")},
    //: target_dead
    {u"\ttarget_dead 0", 21, QT_TRANSLATE_NOOP("SkillHelp", "если цель мертва (1-да, 0-нет)")},
    //: inInventory
    {u"\tinInventory", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    //: isSelfSkill
    {u"\tisSelfSkill 0", 25, QT_TRANSLATE_NOOP("SkillHelp", "... ???")},
    {u"}", 0, "}"},
};

// Each span is made from a whole array and takes its length from it, so a row added to a table
// needs no count adjusted here. A span does not own its rows; it can point at these tables because
// they are constants at namespace scope and live as long as the program. The caption is stored
// apart from the block's header line and is not derived from it: the second page is captioned
// comboSkillSlot, while its first key line begins with attackComboSlot.
constexpr HelpPage kPages[] = {
    {"RadioButton1", "attackSkillSlot", kAttack},
    {"RadioButton2", "comboSkillSlot", kCombo},
    {"RadioButton3", "selfSkillSlot", kSelf},
    {"RadioButton4", "partySkillSlot", kParty},
};

} // namespace

// The span views the constant table, so the caller has nothing to free, and the pages with their
// lines stay valid for the whole run. The pages come in the order RadioButton1 to RadioButton4,
// which makes index 0 the attack page and index 3 the party page.
std::span<const HelpPage> helpPages() {
    return kPages;
}

// QString::fromUtf16() without a length reads up to the terminating zero, so each key must be a
// zero-terminated literal. QString(n, u'.') then gives n dots: "\tlvl 10" with 34 becomes a tab,
// six characters and 34 dots, 41 characters in all, and a row with 0 dots comes out as its key
// alone. The tab stays a tab character, so where the text begins depends on the tab width of
// whatever shows it.
QStringList helpKeyLines(const HelpPage& page) {
    QStringList lines;
    for (const HelpLine& l : page.lines)
        lines.append(QString::fromUtf16(l.keys) + QString(l.dots, u'.'));
    return lines;
}

// No disambiguation is passed, so the context and the source text alone decide which translation
// is found. Where none is found translate() returns the source text, so every row gives an entry
// and the list stays as long as the one from helpKeyLines(). The strings are in the language
// loaded at the time of the call; after a change of language the list has to be fetched again.
QStringList helpExplanationLines(const HelpPage& page) {
    QStringList lines;
    for (const HelpLine& l : page.lines)
        lines.append(QCoreApplication::translate("SkillHelp", l.explanation));
    return lines;
}

} // namespace nbl
