#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

namespace nbl {

// A text in every language NBL speaks: the source and each translation the program carries, whichever
// language is loaded. Fixed sizes are measured on these, so that a change of language moves nothing.
QStringList textInAllLanguages(const char* context, const char* source);

// The widest of textInAllLanguages() for a measure of one text's width.
template <typename Measure> int widestInAllLanguages(const char* context, const char* source, Measure width) {
    int widest = 0;
    for (const QString& text : textInAllLanguages(context, source))
        widest = std::max(widest, int(width(text)));
    return widest;
}

} // namespace nbl
