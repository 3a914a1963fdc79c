/*
 * Describes the skill constructor's pages in constant tables and turns what is filled in there
 * into the text of a config block. builderEntryId() finds the skill id behind a combo's text;
 * blockSkillName() takes both and picks a spelling that the bot reads as that very skill;
 * composeBlock() puts such a name into the header and adds the checked rows. The state of a row
 * comes through a callback, so the code here touches no widget. The functions change none of the
 * data they read.
 */
#include "core/skills/SkillBuilder.h"

#include "core/refdb/Facts.h"
#include "core/refdb/TDM.h"

namespace nbl {

namespace {

// The position in this array is the page number that kRows and composeBlock() use, so reordering
// the entries means renumbering the rows. The last field is pasted straight in front of the skill
// name, hence its closing blank; without it a header would read "partySkillHeal {".
constexpr BuilderPage kPages[] = {
    {"TabSheet9", u"Атакующий", "CBattack", "BSKattack", "attackSkillSlot "},
    {"TabSheet10", u"Комбо", "CBcombo", "BSKcombo", "attackComboSlot "},
    {"TabSheet11", u"На себя", "CBself", "BSKself", "useSelf_skill "},
    {"TabSheet12", u"На партию", "CBparty", "BSKparty", "partySkill "},
};

// The units stay out of the block: a checked timeout of 240 is written as "timeout 240", without
// "сек".
constexpr const char16_t* kTimes = u"раз";
constexpr const char16_t* kSeconds = u"сек";

// Both status rows of the self and party pages start with "Blessing", the status name the bot's tables
// give, so that the checked default does not make a block that never fires.
constexpr BuilderRow kRows[] = {
    // "Атакующий"
    {0, 48, "CheckBox128", u"Уровень скилла", true, "Edit11", u"10", nullptr, "lvl"},
    {0, 64, "CheckBox129", u"Дистанция использования", true, "Edit12", u"1.5", nullptr, "dist"},
    {0, 80, "CheckBox130", u"Если HP", true, "Edit13", u"< 50%", nullptr, "hp"},
    {0, 96, "CheckBox131", u"Если SP", true, "Edit14", u"> 30", nullptr, "sp"},
    {0, 113, "CheckBox132", u"Использовать во время (действие)", false, "Edit15", u"Attack", nullptr,
     "onAction"},
    {0, 128, "CheckBox133", u"Если активен статус", false, "Edit16", u"Berserk", nullptr, "whenStatusActive"},
    {0, 145, "CheckBox134", u"Если Не активен статус", false, "Edit17", u"Poison", nullptr,
     "whenStatusInactive"},
    {0, 161, "CheckBox135", u"Если агрессивных монстров", true, "Edit18", u"> 5", nullptr, "aggressives"},
    {0, 176, "CheckBox136", u"Только на Стат карте", true, nullptr, nullptr, nullptr, "inLockOnly 1"},
    {0, 192, "CheckBox137", u"Не в городе", true, nullptr, nullptr, nullptr, "notInTown 1"},
    {0, 208, "CheckBox138", u"На монстров", true, "Edit19", u"High Orc, Verit, Dustines", nullptr,
     "monsters"},
    {0, 224, "CheckBox139", u"Не на монстров", false, "Edit20", u"Poring, Creamy", nullptr, "notMonsters"},
    {0, 241, "CheckBox140", u"Если сфер (монах)", false, "Edit21", u"5", nullptr, "spirit"},
    {0, 257, "CheckBox141", u"Прервать скилл, если бота ударили", false, nullptr, nullptr, nullptr,
     "stopWhenHit 1"},
    {0, 273, "CheckBox142", u"Скилл только первым ударом", false, nullptr, nullptr, nullptr, nullptr, true},
    {0, 289, "CheckBox143", u"Пытаться использовать скилл макс.", false, "Edit22", u"5", kTimes,
     "maxAttempts"},
    {0, 305, "CheckBox144", u"Использовать скилл макс.", false, "Edit23", u"5", kTimes, "maxUses"},
    {0, 321, "CheckBox145", u"Мин. время каста скилла", false, "Edit24", u"0", kSeconds, "minCastTime"},
    {0, 337, "CheckBox146", u"Макс. время каста скилла", false, "Edit25", u"0", kSeconds, "maxCastTime"},
    {0, 353, "CheckBox147", u"Зедержка перед повтором скилла", false, "Edit26", u"0", kSeconds, "timeout"},
    {0, 369, "CheckBox149", u"isSelfSkill", false, nullptr, nullptr, nullptr, "isSelfSkill 1"},
    {0, 385, "CheckBox150", u"Если на монстре активен статус", false, "Edit27", u"Berserk", nullptr,
     "target_whenStatusActive"},
    {0, 401, "CheckBox151", u"Если на монстре НЕ активен статус", false, "Edit28", u"Poison", nullptr,
     "target_whenStatusInactive"},
    {0, 417, "CheckBox152", u"target_deltaHp", false, "Edit29", u"", nullptr, "target_deltaHp"},
    {0, 433, "CheckBox153", u"whenFollowing", false, "Edit30", u"", nullptr, "whenFollowing"},
    {0, 449, "CheckBox154", u"inInventory", false, "Edit31", u"", nullptr, "inInventory"},
    {0, 465, "CheckBox155", u"manualAI", false, nullptr, nullptr, nullptr, "manualAI 1"},
    // "Комбо"
    {1, 48, "CheckBox228", u"Использовать после скилла", true, "Edit32", u"Bash", nullptr, "afterSkill"},
    {1, 65, "CheckBox229", u"Подождать перед использованием", true, "Edit33", u"3", kSeconds,
     "waitBeforeUse"},
    {1, 81, "CheckBox230", u"Дистанция использования", true, "Edit34", u"1.5", nullptr, "dist"},
    {1, 97, "CheckBox231", u"isSelfSkill", false, nullptr, nullptr, nullptr, "isSelfSkill 1"},
    {1, 113, "CheckBox232", u"target_deltaHp", false, "Edit35", u"", nullptr, "target_deltaHp"},
    // "На себя"
    {2, 48, "CheckBox328", u"Уровень скилла", true, "Edit50", u"10", nullptr, "lvl"},
    {2, 64, "CheckBox45", u"Если HP", true, "Edit48", u"< 50%", nullptr, "hp"},
    {2, 80, "CheckBox44", u"Если SP", true, "Edit47", u"> 30", nullptr, "sp"},
    {2, 96, "CheckBox42", u"Если активен статус", true, "Edit45", u"Blessing", nullptr, "whenStatusActive"},
    {2, 113, "CheckBox41", u"Если Не активен статус", false, "Edit44", u"Poison", nullptr,
     "whenStatusInactive"},
    {2, 129, "CheckBox28", u"Зедержка перед повтором скилла", false, "Edit38", u"240", kSeconds, "timeout"},
    {2, 144, "CheckBox39", u"Только на Стат карте", true, nullptr, nullptr, nullptr, "inLockOnly 1"},
    {2, 160, "CheckBox38", u"Не в городе", true, nullptr, nullptr, nullptr, "notInTown 1"},
    {2, 177, "CheckBox33", u"Не в положении сидя", true, nullptr, nullptr, nullptr, "notWhileSitting 1"},
    {2, 193, "CheckBox34", u"Прервать скилл, если бота ударили", false, nullptr, nullptr, nullptr,
     "stopWhenHit 1"},
    {2, 209, "CheckBox40", u"Если агрессивных монстров", false, "Edit43", u"> 5", nullptr, "aggressives"},
    {2, 225, "CheckBox43", u"Использовать во время (действие)", false, "Edit46", u"Attack", nullptr,
     "onAction"},
    {2, 240, "CheckBox37", u"На монстров", false, "Edit42", u"High Orc, Verit, Dustines", nullptr,
     "monsters"},
    {2, 256, "CheckBox36", u"Не на монстров", false, "Edit41", u"Poring, Creamy", nullptr, "notMonsters"},
    {2, 273, "CheckBox35", u"Если сфер (монах)", false, "Edit40", u"5", nullptr, "spirit"},
    {2, 289, "CheckBox30", u"Мин. время каста скилла", false, "Edit37", u"0", kSeconds, "minCastTime"},
    {2, 305, "CheckBox29", u"Макс. время каста скилла", false, "Edit36", u"0", kSeconds, "maxCastTime"},
    {2, 321, "CheckBox46", u"whenFollowing", false, "Edit49", u"", nullptr, "whenFollowing"},
    {2, 337, "CheckBox31", u"inInventory", false, "Edit39", u"", nullptr, "inInventory"},
    {2, 353, "CheckBox32", u"manualAI", false, nullptr, nullptr, nullptr, "manualAI 1"},
    // "На партию"
    {3, 48, "CheckBox47", u"Уровень скилла", true, "Edit51", u"10", nullptr, "lvl"},
    {3, 64, "CheckBox49", u"Если HP", false, "Edit52", u"< 50%", nullptr, "hp"},
    {3, 80, "CheckBox50", u"Если SP", true, "Edit53", u"> 30", nullptr, "sp"},
    {3, 96, "CheckBox51", u"Если активен статус", false, "Edit54", u"Blessing", nullptr, "whenStatusActive"},
    {3, 113, "CheckBox52", u"Если Не активен статус", false, "Edit55", u"Poison", nullptr,
     "whenStatusInactive"},
    {3, 129, "CheckBox53", u"Зедержка перед повтором скилла", false, "Edit56", u"240", kSeconds, "timeout"},
    {3, 144, "CheckBox54", u"Только на Стат карте", true, nullptr, nullptr, nullptr, "inLockOnly 1"},
    {3, 160, "CheckBox55", u"Не в городе", true, nullptr, nullptr, nullptr, "notInTown 1"},
    {3, 177, "CheckBox56", u"Не в положении сидя", true, nullptr, nullptr, nullptr, "notWhileSitting 1"},
    {3, 193, "CheckBox57", u"Прервать скилл, если бота ударили", true, nullptr, nullptr, nullptr,
     "stopWhenHit 1"},
    {3, 209, "CheckBox58", u"Если агрессивных монстров", false, "Edit57", u"> 5", nullptr, "aggressives"},
    {3, 225, "CheckBox69", u"Если сфер (монах)", false, "Edit70", u"5", nullptr, "spirit"},
    {3, 241, "CheckBox59", u"На кого кастовать скилл (игрок-цель)", true, "Edit61", u"", nullptr, "target"},
    {3, 257, "CheckBox60", u"Если HP цели", false, "Edit62", u"", nullptr, "target_hp"},
    {3, 273, "CheckBox68", u"Если игрок-цель мертв", false, nullptr, nullptr, nullptr, "target_dead 1"},
    {3, 289, "CheckBox61", u"Если цель профессии", false, "Edit63", u"", nullptr, "target_isJob"},
    {3, 305, "CheckBox62", u"Если цель НЕ профессии", false, "Edit64", u"", nullptr, "target_isNotJob"},
    {3, 321, "CheckBox63", u"Если на цели активен статус", true, "Edit65", u"Blessing", nullptr,
     "target_whenStatusActive"},
    {3, 337, "CheckBox64", u"Если на цели НЕ активен статус", false, "Edit66", u"", nullptr,
     "target_whenStatusInactive"},
    {3, 353, "CheckBox65", u"Если агрессивных монстров на цели", false, "Edit67", u"> 5", nullptr,
     "target_aggressives"},
    {3, 369, "CheckBox66", u"Если цель атакуют монстры", false, "Edit68", u"", nullptr, "target_monsters"},
    {3, 385, "CheckBox67", u"Задержка до повтора каста на цель", true, "Edit69", u"240", kSeconds,
     "target_timeout"},
};

} // namespace

std::span<const BuilderPage> builderPages() {
    return kPages;
}

// composeBlock() writes the rows in this same order, so moving an entry in the table also moves
// its line in the block. The row of CheckBox142 is the one marked disabled, and it has no key.
std::span<const BuilderRow> builderRows() {
    return kRows;
}

// Passes once over the rows of all pages and keeps those of the given page. With page 1, the name
// "Bash" and only CheckBox228 checked, its text "Bash", the result is "attackComboSlot Bash {", a
// tab with "afterSkill Bash", and "}". With nothing checked, the header and "}" remain. The page
// must be 0 to 3, as it indexes kPages without a test.
QStringList composeBlock(int page, const QString& skillName,
                         const std::function<BuilderRowState(const BuilderRow&)>& stateOf) {
    QStringList lines;
    lines.append(QString::fromLatin1(kPages[page].prefix) + skillName + QStringLiteral(" {"));
    for (const BuilderRow& row : kRows) {
        // These tests come before stateOf(), so the callback is asked only about rows that can
        // write a line. They also keep a null key away from the code below, which would have
        // nothing to write for it.
        if (row.page != page || row.disabled || !row.key) continue;
        const BuilderRowState state = stateOf(row);
        if (!state.checked) continue;
        // The presence of an edit decides the form, not its text: a value row with an empty text
        // still writes its key and a blank, as "inInventory ". A switch row's key already holds
        // its value, as in "notInTown 1".
        if (row.edit)
            lines.append(u'\t' + QString::fromLatin1(row.key) + u' ' + state.text);
        else
            lines.append(u'\t' + QString::fromLatin1(row.key));
    }
    lines.append(QStringLiteral("}"));
    return lines;
}

// Tries the picked entry before it searches, because entries with the same text may stand for
// different skills, and then only the index tells which one was meant.
QString builderEntryId(const QString& text, int currentIndex) {
    const QList<BuilderSkill>& entries = builderSkills();
    // The range test covers -1, for no pick, and an index past the end. The text comparison drops
    // the pick once the text has been edited.
    if (currentIndex >= 0 && currentIndex < entries.size() && entries.at(currentIndex).text == text)
        return entries.at(currentIndex).skillId;
    // The comparison is exact, case included, so "bash" does not find "Bash".
    for (const BuilderSkill& entry : entries)
        if (entry.text == text) return entry.skillId;
    return QString();
}

// Keeps the text only if looking it up leads back to the entry's own id; otherwise the handle says
// which skill is meant. Of two skills that share a name, the one found first keeps it and the
// other is written as its handle. dm may be null or closed, and then botSkillNames() takes the
// place of the database.
QString blockSkillName(const QString& text, const QString& entryId, const TDM* dm) {
    // Without an id there is nothing to compare the lookup with, so typed text goes through
    // unchanged.
    if (entryId.isEmpty()) return text;
    // The bot reads a name as the first skill that carries it: "Defender" is NPC_DEFENDER, not the
    // crusader's. A name that means another skill, or none, is written as the skill's handle.
    if (dm && dm->isOpen()) {
        if (dm->firstSkillIdByName(text) == entryId) return text;
        const QString handle = dm->skillHandle(entryId);
        // A skill this installation's tables lack: the text is all there is.
        return handle.isEmpty() ? text : handle;
    }
    const BotSkillNames& names = botSkillNames();
    // The text is lowered to fit the keys, so its case does not matter. An unknown name yields an
    // empty id, which cannot equal entryId, as that is not empty here.
    if (names.firstIdByName.value(text.toLower()) == entryId) return text;
    // The default keeps the text when the id has no handle, so the header is not left without a
    // name.
    return names.handleById.value(entryId, text);
}

} // namespace nbl
