#pragma once

#include <QString>
#include <QStringList>

namespace nbl {

class TDM;

// A template's block with the skill's name put in front of the template's first blank, after a blank
// of its own ("attackSkillSlot {" and Bash give "attackSkillSlot Bash {"; a template without a blank
// gets " Bash" in front).
QString insertSkillName(const QString& blockTemplate, const QString& skillName);

// The lines a double click on row `row` (1 = the first row under the header) of the format list
// appends: the marker line of the current skill, then the skill's own block of that format or the
// template with the skill's name. Empty when nothing is to be appended (no formats loaded, or a row
// beyond the list). The format query is in place again afterwards.
QStringList chosenSkillBlock(TDM* dm, int row);

// "##### " + name + " #####"
QString markerLine(const QString& name);

} // namespace nbl
