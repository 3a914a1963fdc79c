#pragma once

#include "core/platform/OsLayer.h"

#include <QString>

namespace nbl {

// One key down and up.
void TapKey(quint32 key);
// Types into whatever window has the keyboard focus; a character no key produces goes as a Unicode
// packet where the system has them, else it is skipped.
void TypeText(const QString& text);
// Every descendant of `parent` whose title contains `fragment` (case-sensitive), each once.
QList<WindowId> findChildWindows(WindowId parent, const QString& fragment);

} // namespace nbl
