/*
 * Supplies the help for the four kinds of skill block as two parallel columns, the config keys and
 * their meaning. kPages ties each page to one of the line tables; a page from helpPages() goes to
 * helpKeyLines() and helpExplanationLines(), in either order. Both walk the same table, so row n
 * of one result belongs to row n of the other. The data is constant, and the lists are built anew
 * at each call.
 */
#include "core/skills/SkillHelp.h"

namespace nbl {

namespace {

constexpr HelpLine kAttack[] = {
    {u"attackSkillSlot {", 34, u"АтакующийСкилл НАЗВАНИЕ {"},
    {u"\tlvl 10", 34, u"Уроверь (1 .. 10)"},
    {u"\tdist 1.5", 31, u"Растояние (1.5 .. 15)"},
    {u"\tmaxCastTime 0", 19, u"Максимальное время каста (?\?\?)"},
    {u"\tminCastTime 0", 20, u"Минимальное вермя каста (?\?\?)"},
    {u"\thp", 39, u"Жизней (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\tsp > 10", 31, u"Маны (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\thomunculus_hp", 18, u"... ???"},
    {u"\thomunculus_sp", 18, u"... ???"},
    {u"\thomunculus_dead", 14, u"... ???"},
    {u"\tonAction", 29, u"во время какого действия (Attack)"},
    {u"\twhenStatusActive", 14, u"если под воздействием (Poison, Chaos,...)"},
    {u"\twhenStatusInactive", 11, u"если не под воздействием (Endure, Bless,..)"},
    {u"\twhenFollowing", 19, u"... ???"},
    {u"\tspirit", 36, u"... ???"},
    {u"\taggressives", 24, u"когда агрессоров (>1,  >=10,  <1,  5)"},
    {u"\tpreviousDamage", 16, u"с первым ударом (1-да, 0-нет)"},
    {u"\tstopWhenHit 0", 19, u"прекратить если ударили (1-да, 0-нет)"},
    {u"\tinLockOnly 0", 22, u"только на карте к которой привязан (1-да, 0-нет)"},
    {u"\tnotInTown 0", 23, u"не в городе (1- да, 0 - нет)"},
    {u"\ttimeout 0", 28, u"задержка времени (0..1000..)"},
    {u"\tdisabled 0", 27, u"... ???"},
    {u"\tmonsters", 29, u"на монстров (Poring,Fabre,High Orc...)"},
    {u"\tnotMonsters", 23, u"не на монстров (Poring,Fabre,High Orc...)"},
    {u"\tmaxAttempts 0", 19, u"максимальное число попыток (0..10..)"},
    {u"\tmaxUses 0", 25, u"максимальное число использований (0..10..)"},
    {u"\ttarget_whenStatusActive", 3, u"если цель под воздействием (Poison, Chaos,...)"},
    {u"\ttarget_whenStatusInactive", 0, u"если цель не под воздействием (Blind,...)"},
    {u"\ttarget_deltaHp", 19, u"если нанесено повреждений на (1..1000..)"},
    {u"\tinInventory", 25, u"... ???"},
    {u"\tisSelfSkill 0", 25, u"... ???"},
    {u"\tequip_topHead", 18, u"... ???"},
    {u"\tequip_midHead", 18, u"... ???"},
    {u"\tequip_lowHead", 18, u"... ???"},
    {u"\tequip_leftHand", 19, u"... ???"},
    {u"\tequip_rightHand", 17, u"... ???"},
    {u"\tequip_leftAccessory", 11, u"... ???"},
    {u"\tequip_rightAccessory", 9, u"... ???"},
    {u"\tequip_robe", 25, u"... ???"},
    {u"\tequip_armor", 23, u"... ???"},
    {u"\tequip_shoes", 23, u"... ???"},
    {u"\tequip_arrow", 23, u"... ???"},
    {u"\tmanualAI 0", 25, u"... ???"},
    {u"}", 0, u"}"},
};

// The keys are those of the constructor's combo page, but nothing links the two: composeBlock()
// writes from its own table, so a renamed key has to be changed in both. The header here carries a
// sample name, "Endure", unlike those of the other tables.
constexpr HelpLine kCombo[] = {
    {u"attackComboSlot Endure {", 17, u"КомбоСкилл НАЗВАНИЕ {"},
    {u"\tafterSkill", 29, u"Использовать после (Endure,Bash,Steal...)"},
    {u"\twaitBeforeUse", 19, u"Подождать перед использованием (1..100..)"},
    {u"\tdist 1.5", 31, u"дистанция (1.5 .. 15)"},
    {u"\tisSelfSkill 1", 25, u"... ???"},
    {u"\ttarget_deltaHp", 19, u"если нанесено повреждений на (1..1000..)"},
    {u"}", 0, u"}"},
};

// A key may differ from kAttack in its sample and its dots: "sp" stands alone with 39 dots here,
// but as "sp > 10" with 31 there.
constexpr HelpLine kSelf[] = {
    {u"useSelf_skill {", 37, u"СкиллНаСебя НАЗВАНИЕ {"},
    {u"\tlvl 10", 34, u"Уроверь (1 .. 10)"},
    {u"\tmaxCastTime 0", 19, u"Максимальное время каста (?\?\?)"},
    {u"\tminCastTime 0", 20, u"Минимальное вермя каста (?\?\?)"},
    {u"\thp", 39, u"Жизней (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\tsp", 39, u"Маны (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\thomunculus_hp", 18, u"... ???"},
    {u"\thomunculus_sp", 18, u"... ???"},
    {u"\thomunculus_dead", 14, u"... ???"},
    {u"\tonAction", 29, u"во время какого действия (Attack)"},
    {u"\twhenStatusActive", 14, u"если под воздействием (Poison, Chaos,...)"},
    {u"\twhenStatusInactive", 11, u"если не под воздействием (Endure, Bless,..)"},
    {u"\twhenFollowing", 19, u"... ???"},
    {u"\tspirit", 36, u"... ???"},
    {u"\taggressives", 24, u"когда агрессоров (>1,  >=10,  <1,  5)"},
    {u"\tmonsters", 28, u"на монстров (Poring,Fabre,High Orc...)"},
    {u"\tnotMonsters", 23, u"не на монстров (Poring,Fabre,High Orc...)"},
    {u"\tstopWhenHit 0", 19, u"прекратить если ударили (1-да, 0-нет)"},
    {u"\tinLockOnly 0", 22, u"только на карте к которой привязан (1-да,0-нет)"},
    {u"\tnotWhileSitting 0", 16, u"не когда сидишь (1- да, 0 - нет)"},
    {u"\tnotInTown 0", 22, u"не в городе (1- да, 0 - нет)"},
    {u"\ttimeout 0", 28, u"задержка времени (0..1000..)"},
    {u"\tdisabled 0", 27, u"... ???"},
    {u"\tinInventory", 25, u"... ???"},
    {u"\tmanualAI 0", 25, u"... ???"},
    {u"}", 0, u"}"},
};

// Many counts are lower than in kSelf for the same key, such as 38 against 39 for "hp" and 12
// against 14 for "homunculus_dead", yet "sp" has 39 in both. A row copied from one table to the
// other needs its count checked.
constexpr HelpLine kParty[] = {
    {u"partySkill {", 42, u"СкиллНаПартию НАЗВАНИЕ {"},
    {u"\tlvl 10", 34, u"Уроверь (1 .. 10)"},
    {u"\tmaxCastTime 0", 18, u"Максимальное время каста (?\?\?)"},
    {u"\tminCastTime 0", 19, u"Минимальное вермя каста (?\?\?)"},
    {u"\thp", 38, u"Жизней (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\tsp", 39, u"Маны (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\thomunculus_hp", 17, u"... ???"},
    {u"\thomunculus_sp", 17, u"... ???"},
    {u"\thomunculus_dead", 12, u"... ???"},
    {u"\tonAction", 28, u"во время какого действия (Attack)"},
    {u"\twhenStatusActive", 13, u"если под воздействием (Poison, Chaos,...)"},
    {u"\twhenStatusInactive", 10, u"если не под воздействием (Endure, Bless,..)"},
    {u"\twhenFollowing", 18, u"... ???"},
    {u"\tspirit", 35, u"... ???"},
    {u"\taggressives", 23, u"когда агрессоров (>1,  >=10,  <1,  5)"},
    {u"\tmonsters", 28, u"на монстров (Poring,Fabre,High Orc...)"},
    {u"\tnotMonsters", 22, u"не на монстров (Poring,Fabre,High Orc...)"},
    {u"\tstopWhenHit 0", 18, u"прекратить если ударили (1-да, 0-нет)"},
    {u"\tinLockOnly 0", 21, u"только на карте к которой привязан (1-да,0-нет)"},
    {u"\tnotWhileSitting 0", 15, u"не когда сидишь (1- да, 0 - нет)"},
    {u"\tnotInTown 0", 22, u"не в городе (1- да, 0 - нет)"},
    {u"\ttimeout 0", 27, u"задержка времени (0..1000..)"},
    {u"\tdisabled 0", 26, u"... ???"},
    {u"\tmanualAI 0", 24, u"... ???"},
    {u"\ttarget", 32, u"цель (Ник игрока)"},
    {u"\ttarget_hp", 27, u"жизни цели (>1,  >=10,  <1,  5, >80%, <10%)"},
    {u"\ttarget_isJob", 23, u"если профессия цели (Priest,Archer,Bard,Knight..)"},
    {u"\ttarget_isNotJob", 17, u"если цель не профессии (Archer,Blacksmith..)"},
    {u"\ttarget_whenStatusActive", 1, u"если цель под воздействием (Bless,Poison..)"},
    {u"\ttarget_whenStatusInactive", 0, u"если цель не под воздействием (Bless,Poison..)"},
    {u"\ttarget_aggressives", 13, u"если цель атакует агрессоров (1, >5, <=3 ..)"},
    {u"\ttarget_monsters", 18, u"если цель атакует монстров (Pororing,Orc,...)"},
    {u"\ttarget_timeout 0", 17, u"... ???"},
    {u"\ttarget_deltaHp", 19, u"если цели нанесли повреждений на (10-1000...)"},
    {u"\ttarget_dead 0", 21, u"если цель мертва (1-да, 0-нет)"},
    {u"\tinInventory", 25, u"... ???"},
    {u"\tisSelfSkill 0", 25, u"... ???"},
    {u"}", 0, u"}"},
};

// The second field is not always the keyword of the block: the combo page has "comboSkillSlot",
// while its lines begin with "attackComboSlot". Config text must therefore come from the lines,
// not from this field.
constexpr HelpPage kPages[] = {
    {"RadioButton1", "attackSkillSlot", kAttack},
    {"RadioButton2", "comboSkillSlot", kCombo},
    {"RadioButton3", "selfSkillSlot", kSelf},
    {"RadioButton4", "partySkillSlot", kParty},
};

} // namespace

// The span refers to an array with static storage, so it stays valid for the whole run.
std::span<const HelpPage> helpPages() {
    return kPages;
}

// Joins each key to its run of dots: "lvl 10" on the attack page becomes a tab, the text and 34
// dots. A count of 0 adds nothing, which leaves the closing brace bare. The leading tab stays in
// the line, so its shown width depends on the tab width of the display.
QStringList helpKeyLines(const HelpPage& page) {
    QStringList lines;
    for (const HelpLine& l : page.lines)
        lines.append(QString::fromUtf16(l.keys) + QString(l.dots, u'.'));
    return lines;
}

QStringList helpExplanationLines(const HelpPage& page) {
    QStringList lines;
    for (const HelpLine& l : page.lines)
        lines.append(QString::fromUtf16(l.explanation));
    return lines;
}

} // namespace nbl
