#pragma once

#include "core/macros/OutlineModel.h"

#include <QStringList>

#include <vector>

namespace nbl {

struct TextRange {
    int line = 0;
    int column = 0;
    int length = 0;
};

// Names that lead nowhere: a `call` of a macro the outline does not list and a `goto` to a label it
// does not list. Only commands are looked at (first on their line or after an `if (...)`), never words
// in a log text or a comment. A text that includes other files may define its macros there, so its
// calls are not judged.
std::vector<TextRange> danglingReferences(const QStringList& lines, const OutlineModel& outline);

} // namespace nbl
