#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace nbl {

class TDM;

// The skill constructor's four pages, one per block kind.
struct BuilderPage {
    const char* sheet;   // TabSheet9..12
    const char* caption; // source text: builderText() translates it
    const char* combo;   // CBattack...
    const char* button;  // BSKattack...
    const char* prefix;  // "attackSkillSlot " with its blank
};

// One row of a page: a check box and, for a field that takes a value, an edit (and perhaps a unit).
// A checked value row writes "\t" + key + " " + the edit's text; a checked switch row writes its fixed
// line; a disabled row never writes anything.
struct BuilderRow {
    int page; // index into builderPages()
    int top;  // the check box's distance from the top of the page
    const char* check;
    const char* caption;  // source text: builderText() translates it
    bool on;              // initially checked
    const char* edit;     // nullptr: a switch row
    const char16_t* text; // the edit's initial text
    const char* unit;     // "раз", "сек" or nullptr; source text
    const char* key;      // value rows: the key; switch rows: the fixed line without its tab
    bool disabled = false;
};

std::span<const BuilderPage> builderPages();
// A page's or row's caption or unit in the current language.
QString builderText(const char* source);
// Every row of every page, page by page, each page's rows top to bottom.
std::span<const BuilderRow> builderRows();

// What the window holds for a row when the block is composed.
struct BuilderRowState {
    bool checked = false;
    QString text;
};

// The block of a page: the header with the skill name exactly as given, the checked rows in page order,
// and "}". Nothing is trimmed or checked.
QStringList composeBlock(int page, const QString& skillName,
                         const std::function<BuilderRowState(const BuilderRow&)>& stateOf);

// The skill id a combo's text stands for: the picked entry's when the text is still that entry's, else
// that of the first entry with exactly this text; empty for typed text that is no entry.
QString builderEntryId(const QString& text, int currentIndex);

// The name to write for the combo's text: the text itself when this installation's bot knows it as a skill
// name (ignoring case) or when it is no entry or there is no database; otherwise the installation's
// handle for the entry's skill.
QString blockSkillName(const QString& text, const QString& entryId, const TDM* dm);

} // namespace nbl
