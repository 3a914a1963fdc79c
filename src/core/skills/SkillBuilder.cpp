/*
 * Turns the ticked rows of a skill form into the lines of one block for the bot, and finds the
 * skill name for its header. Two constant tables drive it: kPages gives the word that opens the
 * block, kRows the keys each page can write, so composeBlock needs no change when a condition is
 * added. builderEntryId resolves the entered text to a skill id, blockSkillName turns text and id
 * into a name that the bot reads as that skill, and composeBlock writes the name it is given
 * without checking it. The tables are read only, and the state of the rows comes in through a
 * callback.
 */
#include "core/skills/SkillBuilder.h"

#include "core/refdb/Facts.h"
#include "core/refdb/TDM.h"

#include <QCoreApplication>

namespace nbl {

namespace {

// The position in this array is the page number that kRows entries start with and that
// composeBlock takes: 0 opens a block with "attackSkillSlot ", 2 with "useSelf_skill ". Moving a
// page without renumbering its rows would put their keys under another block's word. Each prefix
// ends with a blank because composeBlock appends the skill name directly to it. QT_TRANSLATE_NOOP
// leaves the caption as the source text, which lets the table be constexpr; builderText translates
// it later.
constexpr BuilderPage kPages[] = {
    //: attackSkillSlot
    {"TabSheet9", QT_TRANSLATE_NOOP("SkillBuilder", "Атакующий"), "CBattack", "BSKattack",
     "attackSkillSlot "},
    //: attackComboSlot
    {"TabSheet10", QT_TRANSLATE_NOOP("SkillBuilder", "Комбо"), "CBcombo", "BSKcombo", "attackComboSlot "},
    //: useSelf_skill
    {"TabSheet11", QT_TRANSLATE_NOOP("SkillBuilder", "На себя"), "CBself", "BSKself", "useSelf_skill "},
    //: partySkill
    {"TabSheet12", QT_TRANSLATE_NOOP("SkillBuilder", "На партию"), "CBparty", "BSKparty", "partySkill "},
};

// The units are shared by several rows and are never part of the block: composeBlock writes only
// the key and the edit's text, so the row for maxUses with its default gives "maxUses 5" and not
// the unit after it.
constexpr const char* kTimes = QT_TRANSLATE_NOOP("SkillBuilder", "раз");
constexpr const char* kSeconds = QT_TRANSLATE_NOOP("SkillBuilder", "сек");

// Both status rows of the self and party pages start with "Blessing", the status name the bot's tables
// give, so that the checked default does not make a block that never fires.
constexpr BuilderRow kRows[] = {
    // "Атакующий"
    //: lvl
    {0, 48, "CheckBox128", QT_TRANSLATE_NOOP("SkillBuilder", "Уровень скилла"), true, "Edit11", u"10",
     nullptr, "lvl"},
    //: dist
    {0, 64, "CheckBox129", QT_TRANSLATE_NOOP("SkillBuilder", "Дистанция использования"), true, "Edit12",
     u"1.5", nullptr, "dist"},
    //: hp
    {0, 80, "CheckBox130", QT_TRANSLATE_NOOP("SkillBuilder", "Если HP"), true, "Edit13", u"< 50%", nullptr,
     "hp"},
    //: sp
    {0, 96, "CheckBox131", QT_TRANSLATE_NOOP("SkillBuilder", "Если SP"), true, "Edit14", u"> 30", nullptr,
     "sp"},
    //: onAction
    {0, 113, "CheckBox132", QT_TRANSLATE_NOOP("SkillBuilder", "Использовать во время (действие)"), false,
     "Edit15", u"Attack", nullptr, "onAction"},
    //: whenStatusActive
    {0, 128, "CheckBox133", QT_TRANSLATE_NOOP("SkillBuilder", "Если активен статус"), false, "Edit16",
     u"Berserk", nullptr, "whenStatusActive"},
    //: whenStatusInactive
    {0, 145, "CheckBox134", QT_TRANSLATE_NOOP("SkillBuilder", "Если Не активен статус"), false, "Edit17",
     u"Poison", nullptr, "whenStatusInactive"},
    //: aggressives
    {0, 161, "CheckBox135", QT_TRANSLATE_NOOP("SkillBuilder", "Если агрессивных монстров"), true, "Edit18",
     u"> 5", nullptr, "aggressives"},
    //: inLockOnly 1
    {0, 176, "CheckBox136", QT_TRANSLATE_NOOP("SkillBuilder", "Только на Стат карте"), true, nullptr, nullptr,
     nullptr, "inLockOnly 1"},
    //: notInTown 1
    {0, 192, "CheckBox137", QT_TRANSLATE_NOOP("SkillBuilder", "Не в городе"), true, nullptr, nullptr, nullptr,
     "notInTown 1"},
    //: monsters
    {0, 208, "CheckBox138", QT_TRANSLATE_NOOP("SkillBuilder", "На монстров"), true, "Edit19",
     u"High Orc, Verit, Dustines", nullptr, "monsters"},
    //: notMonsters
    {0, 224, "CheckBox139", QT_TRANSLATE_NOOP("SkillBuilder", "Не на монстров"), false, "Edit20",
     u"Poring, Creamy", nullptr, "notMonsters"},
    //: spirit
    {0, 241, "CheckBox140", QT_TRANSLATE_NOOP("SkillBuilder", "Если сфер (монах)"), false, "Edit21", u"5",
     nullptr, "spirit"},
    //: stopWhenHit 1
    {0, 257, "CheckBox141", QT_TRANSLATE_NOOP("SkillBuilder", "Прервать скилл, если бота ударили"), false,
     nullptr, nullptr, nullptr, "stopWhenHit 1"},
    //: CheckBox142
    {0, 273, "CheckBox142", QT_TRANSLATE_NOOP("SkillBuilder", "Скилл только первым ударом"), false, nullptr,
     nullptr, nullptr, nullptr, true},
    //: maxAttempts
    {0, 289, "CheckBox143", QT_TRANSLATE_NOOP("SkillBuilder", "Пытаться использовать скилл макс."), false,
     "Edit22", u"5", kTimes, "maxAttempts"},
    //: maxUses
    {0, 305, "CheckBox144", QT_TRANSLATE_NOOP("SkillBuilder", "Использовать скилл макс."), false, "Edit23",
     u"5", kTimes, "maxUses"},
    //: minCastTime
    {0, 321, "CheckBox145", QT_TRANSLATE_NOOP("SkillBuilder", "Мин. время каста скилла"), false, "Edit24",
     u"0", kSeconds, "minCastTime"},
    //: maxCastTime
    {0, 337, "CheckBox146", QT_TRANSLATE_NOOP("SkillBuilder", "Макс. время каста скилла"), false, "Edit25",
     u"0", kSeconds, "maxCastTime"},
    //: timeout
    {0, 353, "CheckBox147", QT_TRANSLATE_NOOP("SkillBuilder", "Зедержка перед повтором скилла"), false,
     "Edit26", u"0", kSeconds, "timeout"},
    //: isSelfSkill 1
    {0, 369, "CheckBox149", QT_TRANSLATE_NOOP("SkillBuilder", "isSelfSkill"), false, nullptr, nullptr,
     nullptr, "isSelfSkill 1"},
    //: target_whenStatusActive
    {0, 385, "CheckBox150", QT_TRANSLATE_NOOP("SkillBuilder", "Если на монстре активен статус"), false,
     "Edit27", u"Berserk", nullptr, "target_whenStatusActive"},
    //: target_whenStatusInactive
    {0, 401, "CheckBox151", QT_TRANSLATE_NOOP("SkillBuilder", "Если на монстре НЕ активен статус"), false,
     "Edit28", u"Poison", nullptr, "target_whenStatusInactive"},
    //: target_deltaHp
    {0, 417, "CheckBox152", QT_TRANSLATE_NOOP("SkillBuilder", "target_deltaHp"), false, "Edit29", u"",
     nullptr, "target_deltaHp"},
    //: whenFollowing
    {0, 433, "CheckBox153", QT_TRANSLATE_NOOP("SkillBuilder", "whenFollowing"), false, "Edit30", u"", nullptr,
     "whenFollowing"},
    //: inInventory
    {0, 449, "CheckBox154", QT_TRANSLATE_NOOP("SkillBuilder", "inInventory"), false, "Edit31", u"", nullptr,
     "inInventory"},
    //: manualAI 1
    {0, 465, "CheckBox155", QT_TRANSLATE_NOOP("SkillBuilder", "manualAI"), false, nullptr, nullptr, nullptr,
     "manualAI 1"},
    // "Комбо"
    //: afterSkill
    {1, 48, "CheckBox228", QT_TRANSLATE_NOOP("SkillBuilder", "Использовать после скилла"), true, "Edit32",
     u"Bash", nullptr, "afterSkill"},
    //: waitBeforeUse
    {1, 65, "CheckBox229", QT_TRANSLATE_NOOP("SkillBuilder", "Подождать перед использованием"), true,
     "Edit33", u"3", kSeconds, "waitBeforeUse"},
    //: dist
    {1, 81, "CheckBox230", QT_TRANSLATE_NOOP("SkillBuilder", "Дистанция использования"), true, "Edit34",
     u"1.5", nullptr, "dist"},
    //: isSelfSkill 1
    {1, 97, "CheckBox231", QT_TRANSLATE_NOOP("SkillBuilder", "isSelfSkill"), false, nullptr, nullptr, nullptr,
     "isSelfSkill 1"},
    //: target_deltaHp
    {1, 113, "CheckBox232", QT_TRANSLATE_NOOP("SkillBuilder", "target_deltaHp"), false, "Edit35", u"",
     nullptr, "target_deltaHp"},
    // "На себя"
    //: lvl
    {2, 48, "CheckBox328", QT_TRANSLATE_NOOP("SkillBuilder", "Уровень скилла"), true, "Edit50", u"10",
     nullptr, "lvl"},
    //: hp
    {2, 64, "CheckBox45", QT_TRANSLATE_NOOP("SkillBuilder", "Если HP"), true, "Edit48", u"< 50%", nullptr,
     "hp"},
    //: sp
    {2, 80, "CheckBox44", QT_TRANSLATE_NOOP("SkillBuilder", "Если SP"), true, "Edit47", u"> 30", nullptr,
     "sp"},
    //: whenStatusActive
    {2, 96, "CheckBox42", QT_TRANSLATE_NOOP("SkillBuilder", "Если активен статус"), true, "Edit45",
     u"Blessing", nullptr, "whenStatusActive"},
    //: whenStatusInactive
    {2, 113, "CheckBox41", QT_TRANSLATE_NOOP("SkillBuilder", "Если Не активен статус"), false, "Edit44",
     u"Poison", nullptr, "whenStatusInactive"},
    //: timeout
    {2, 129, "CheckBox28", QT_TRANSLATE_NOOP("SkillBuilder", "Зедержка перед повтором скилла"), false,
     "Edit38", u"240", kSeconds, "timeout"},
    //: inLockOnly 1
    {2, 144, "CheckBox39", QT_TRANSLATE_NOOP("SkillBuilder", "Только на Стат карте"), true, nullptr, nullptr,
     nullptr, "inLockOnly 1"},
    //: notInTown 1
    {2, 160, "CheckBox38", QT_TRANSLATE_NOOP("SkillBuilder", "Не в городе"), true, nullptr, nullptr, nullptr,
     "notInTown 1"},
    //: notWhileSitting 1
    {2, 177, "CheckBox33", QT_TRANSLATE_NOOP("SkillBuilder", "Не в положении сидя"), true, nullptr, nullptr,
     nullptr, "notWhileSitting 1"},
    //: stopWhenHit 1
    {2, 193, "CheckBox34", QT_TRANSLATE_NOOP("SkillBuilder", "Прервать скилл, если бота ударили"), false,
     nullptr, nullptr, nullptr, "stopWhenHit 1"},
    //: aggressives
    {2, 209, "CheckBox40", QT_TRANSLATE_NOOP("SkillBuilder", "Если агрессивных монстров"), false, "Edit43",
     u"> 5", nullptr, "aggressives"},
    //: onAction
    {2, 225, "CheckBox43", QT_TRANSLATE_NOOP("SkillBuilder", "Использовать во время (действие)"), false,
     "Edit46", u"Attack", nullptr, "onAction"},
    //: monsters
    {2, 240, "CheckBox37", QT_TRANSLATE_NOOP("SkillBuilder", "На монстров"), false, "Edit42",
     u"High Orc, Verit, Dustines", nullptr, "monsters"},
    //: notMonsters
    {2, 256, "CheckBox36", QT_TRANSLATE_NOOP("SkillBuilder", "Не на монстров"), false, "Edit41",
     u"Poring, Creamy", nullptr, "notMonsters"},
    //: spirit
    {2, 273, "CheckBox35", QT_TRANSLATE_NOOP("SkillBuilder", "Если сфер (монах)"), false, "Edit40", u"5",
     nullptr, "spirit"},
    //: minCastTime
    {2, 289, "CheckBox30", QT_TRANSLATE_NOOP("SkillBuilder", "Мин. время каста скилла"), false, "Edit37",
     u"0", kSeconds, "minCastTime"},
    //: maxCastTime
    {2, 305, "CheckBox29", QT_TRANSLATE_NOOP("SkillBuilder", "Макс. время каста скилла"), false, "Edit36",
     u"0", kSeconds, "maxCastTime"},
    //: whenFollowing
    {2, 321, "CheckBox46", QT_TRANSLATE_NOOP("SkillBuilder", "whenFollowing"), false, "Edit49", u"", nullptr,
     "whenFollowing"},
    //: inInventory
    {2, 337, "CheckBox31", QT_TRANSLATE_NOOP("SkillBuilder", "inInventory"), false, "Edit39", u"", nullptr,
     "inInventory"},
    //: manualAI 1
    {2, 353, "CheckBox32", QT_TRANSLATE_NOOP("SkillBuilder", "manualAI"), false, nullptr, nullptr, nullptr,
     "manualAI 1"},
    // "На партию"
    //: lvl
    {3, 48, "CheckBox47", QT_TRANSLATE_NOOP("SkillBuilder", "Уровень скилла"), true, "Edit51", u"10", nullptr,
     "lvl"},
    //: hp
    {3, 64, "CheckBox49", QT_TRANSLATE_NOOP("SkillBuilder", "Если HP"), false, "Edit52", u"< 50%", nullptr,
     "hp"},
    //: sp
    {3, 80, "CheckBox50", QT_TRANSLATE_NOOP("SkillBuilder", "Если SP"), true, "Edit53", u"> 30", nullptr,
     "sp"},
    //: whenStatusActive
    {3, 96, "CheckBox51", QT_TRANSLATE_NOOP("SkillBuilder", "Если активен статус"), false, "Edit54",
     u"Blessing", nullptr, "whenStatusActive"},
    //: whenStatusInactive
    {3, 113, "CheckBox52", QT_TRANSLATE_NOOP("SkillBuilder", "Если Не активен статус"), false, "Edit55",
     u"Poison", nullptr, "whenStatusInactive"},
    //: timeout
    {3, 129, "CheckBox53", QT_TRANSLATE_NOOP("SkillBuilder", "Зедержка перед повтором скилла"), false,
     "Edit56", u"240", kSeconds, "timeout"},
    //: inLockOnly 1
    {3, 144, "CheckBox54", QT_TRANSLATE_NOOP("SkillBuilder", "Только на Стат карте"), true, nullptr, nullptr,
     nullptr, "inLockOnly 1"},
    //: notInTown 1
    {3, 160, "CheckBox55", QT_TRANSLATE_NOOP("SkillBuilder", "Не в городе"), true, nullptr, nullptr, nullptr,
     "notInTown 1"},
    //: notWhileSitting 1
    {3, 177, "CheckBox56", QT_TRANSLATE_NOOP("SkillBuilder", "Не в положении сидя"), true, nullptr, nullptr,
     nullptr, "notWhileSitting 1"},
    //: stopWhenHit 1
    {3, 193, "CheckBox57", QT_TRANSLATE_NOOP("SkillBuilder", "Прервать скилл, если бота ударили"), true,
     nullptr, nullptr, nullptr, "stopWhenHit 1"},
    //: aggressives
    {3, 209, "CheckBox58", QT_TRANSLATE_NOOP("SkillBuilder", "Если агрессивных монстров"), false, "Edit57",
     u"> 5", nullptr, "aggressives"},
    //: spirit
    {3, 225, "CheckBox69", QT_TRANSLATE_NOOP("SkillBuilder", "Если сфер (монах)"), false, "Edit70", u"5",
     nullptr, "spirit"},
    //: target
    {3, 241, "CheckBox59", QT_TRANSLATE_NOOP("SkillBuilder", "На кого кастовать скилл (игрок-цель)"), true,
     "Edit61", u"", nullptr, "target"},
    //: target_hp
    {3, 257, "CheckBox60", QT_TRANSLATE_NOOP("SkillBuilder", "Если HP цели"), false, "Edit62", u"", nullptr,
     "target_hp"},
    //: target_dead 1
    {3, 273, "CheckBox68", QT_TRANSLATE_NOOP("SkillBuilder", "Если игрок-цель мертв"), false, nullptr,
     nullptr, nullptr, "target_dead 1"},
    //: target_isJob
    {3, 289, "CheckBox61", QT_TRANSLATE_NOOP("SkillBuilder", "Если цель профессии"), false, "Edit63", u"",
     nullptr, "target_isJob"},
    //: target_isNotJob
    {3, 305, "CheckBox62", QT_TRANSLATE_NOOP("SkillBuilder", "Если цель НЕ профессии"), false, "Edit64", u"",
     nullptr, "target_isNotJob"},
    //: target_whenStatusActive
    {3, 321, "CheckBox63", QT_TRANSLATE_NOOP("SkillBuilder", "Если на цели активен статус"), true, "Edit65",
     u"Blessing", nullptr, "target_whenStatusActive"},
    //: target_whenStatusInactive
    {3, 337, "CheckBox64", QT_TRANSLATE_NOOP("SkillBuilder", "Если на цели НЕ активен статус"), false,
     "Edit66", u"", nullptr, "target_whenStatusInactive"},
    //: target_aggressives
    {3, 353, "CheckBox65", QT_TRANSLATE_NOOP("SkillBuilder", "Если агрессивных монстров на цели"), false,
     "Edit67", u"> 5", nullptr, "target_aggressives"},
    //: target_monsters
    {3, 369, "CheckBox66", QT_TRANSLATE_NOOP("SkillBuilder", "Если цель атакуют монстры"), false, "Edit68",
     u"", nullptr, "target_monsters"},
    //: target_timeout
    {3, 385, "CheckBox67", QT_TRANSLATE_NOOP("SkillBuilder", "Задержка до повтора каста на цель"), true,
     "Edit69", u"240", kSeconds, "target_timeout"},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and pointers to its entries. The index of an entry is the page number for composeBlock.
std::span<const BuilderPage> builderPages() {
    return kPages;
}

// The lookup happens at each call, so a text follows the translators installed at that moment. The
// context must stay the same "SkillBuilder" that the QT_TRANSLATE_NOOP marks in the tables use;
// under another one Qt would find no translation and give the source text back.
QString builderText(const char* source) {
    return QCoreApplication::translate("SkillBuilder", source);
}

// The rows of all pages in one sequence; a caller that wants one page has to filter by `page`, as
// composeBlock does.
std::span<const BuilderRow> builderRows() {
    return kRows;
}

// Asks stateOf about each usable row of the page and writes the checked ones in table order. Page
// 0 with the name Bash and only lvl "10" and inLockOnly checked gives four lines: "attackSkillSlot
// Bash {", "lvl 10" and "inLockOnly 1", both after a tab, and "}". With nothing checked, the
// header and the closing brace remain. `page` must be 0 to 3, since it indexes kPages without a
// check.
QStringList composeBlock(int page, const QString& skillName,
                         const std::function<BuilderRowState(const BuilderRow&)>& stateOf) {
    QStringList lines;
    // The name goes in as given, so a name that the bot would take for another skill has to be
    // replaced by its handle beforehand, which is what blockSkillName does.
    lines.append(QString::fromLatin1(kPages[page].prefix) + skillName + QStringLiteral(" {"));
    for (const BuilderRow& row : kRows) {
        // These rows are passed over before stateOf is called, so the callback needs no answer for
        // them. A row without a key, such as CheckBox142, has nothing that could be written.
        if (row.page != page || row.disabled || !row.key) continue;
        const BuilderRowState state = stateOf(row);
        if (!state.checked) continue;
        // A row without an edit carries its value inside the key, as "notInTown 1" does. With an
        // edit the text follows unchanged after one blank: "hp" and "< 50%" give "hp < 50%", and
        // an empty text leaves the key with a blank behind it.
        if (row.edit)
            lines.append(u'\t' + QString::fromLatin1(row.key) + u' ' + state.text);
        else
            lines.append(u'\t' + QString::fromLatin1(row.key));
    }
    lines.append(QStringLiteral("}"));
    return lines;
}

// Gives the id of the list entry that the text stands for, or an empty string for text that
// matches no entry. The comparison is exact, including upper and lower case.
QString builderEntryId(const QString& text, int currentIndex) {
    const QList<BuilderSkill>& entries = builderSkills();
    // The index decides first, because entries may share a text and only the index tells which of
    // them was picked. It counts only while its entry still has this very text: after the text has
    // been edited, the index may point to the entry picked before. The range check also covers -1,
    // Qt's index for no selection.
    if (currentIndex >= 0 && currentIndex < entries.size() && entries.at(currentIndex).text == text)
        return entries.at(currentIndex).skillId;
    // Without a usable index the first entry with this text wins, so among entries of equal text
    // the later ones can be reached only through currentIndex.
    for (const BuilderSkill& entry : entries)
        if (entry.text == text) return entry.skillId;
    return QString();
}

// Keeps the readable name where it leads back to the chosen skill and falls back to the handle
// where it does not. The reference database is asked when it is open; otherwise, also with a null
// `dm`, the same test runs on the names from botSkillNames(). If neither source has a handle, the
// text is returned unchanged, so a non-empty text never turns into an empty name.
QString blockSkillName(const QString& text, const QString& entryId, const TDM* dm) {
    // Text that matches no entry has no id to check against, so it is kept as typed. The return
    // also matters for the comparison with firstIdByName below: a name missing there yields an
    // empty default value, which would equal an empty id.
    if (entryId.isEmpty()) return text;
    // The bot reads a name as the first skill that carries it: "Defender" is NPC_DEFENDER, not the
    // crusader's. A name that means another skill, or none, is written as the skill's handle.
    if (dm && dm->isOpen()) {
        // For "Defender" with the crusader's id this returns the id of NPC_DEFENDER, the two
        // differ, and the handle of the crusader's skill is used instead.
        if (dm->firstSkillIdByName(text) == entryId) return text;
        const QString handle = dm->skillHandle(entryId);
        // A skill this installation's tables lack: the text is all there is.
        return handle.isEmpty() ? text : handle;
    }
    const BotSkillNames& names = botSkillNames();
    // The name is lowered for the lookup, so its spelling in upper or lower case does not matter
    // here, but the text is returned as it was entered.
    if (names.firstIdByName.value(text.toLower()) == entryId) return text;
    // The second argument is the result for an id without an entry, the counterpart of the
    // isEmpty() test in the database branch.
    return names.handleById.value(entryId, text);
}

} // namespace nbl
