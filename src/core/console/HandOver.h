#pragma once

#include "core/install/Mode.h"
#include "core/platform/OsLayer.h"

#include <QString>
#include <QStringList>

namespace nbl {

// The one descendant of `parent` whose title contains `fragment`; 0 with a message when there are
// none or several.
WindowId FindChildWindow(WindowId parent, const QString& fragment, QStringList* messages);

struct HandOverResult {
    bool completed = false; // false: stopped at a step, `messages` says where
    QStringList messages;   // to show, in order
};

// After a save of control/: copy the working folder back into the profile the bot was started with
// (from data/nimset.cfg) and ask the running bot to reload; "-cfg" does neither.
HandOverResult SyncProfileAndSignalBot(const QString& root, Mode mode);

QString botGlitchMessage();

} // namespace nbl
