#pragma once

#include "core/install/Mode.h"
#include "core/platform/OsLayer.h"

#include <QLockFile>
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

// The profile control/ belongs to: the one named in data/nimset.cfg, when the name is a valid profile
// name and that profile exists; empty otherwise.
QString profileOfControl(const QString& root);

// After a save of control/: copy the working folder back into the profile the bot was started with
// (from data/nimset.cfg) and ask the running bot to reload. "-cfg" asks no bot, and copies only into
// a profile that exists.
HandOverResult SyncProfileAndSignalBot(const QString& root, Mode mode);

QString botGlitchMessage();

// Configurators of bots side by side save at the same time: whoever brings a bot's window to the front
// and types into it holds this lock of the installation, so that no keys land in another bot.
class TypingLock {
public:
    explicit TypingLock(const QString& root);
    bool held() const { return m_held; }
    static QString busyMessage();
    static inline int waitMs = 10000;

private:
    QLockFile m_file;
    bool m_held = false;
};

} // namespace nbl
