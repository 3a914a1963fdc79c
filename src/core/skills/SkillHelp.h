#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace nbl {

// The skill help window's pages: per block kind, the keys a block may hold (each filled up with dots) and
// beside each, line for line, an explanation.
struct HelpLine {
    const char16_t* keys; // "\t" for a tab
    int dots;
    const char* explanation; // source text: helpExplanationLines() translates it
};

struct HelpPage {
    const char* radio;   // RadioButton1..4
    const char* caption; // "attackSkillSlot"...
    std::span<const HelpLine> lines;
};

std::span<const HelpPage> helpPages();

// The keys column of a page, each line with the dots the page gives it.
QStringList helpKeyLines(const HelpPage& page);
// The explanations in the current language.
QStringList helpExplanationLines(const HelpPage& page);

} // namespace nbl
