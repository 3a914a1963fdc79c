#pragma once

#include "core/console/BotLaunch.h"
#include "core/console/HandOver.h"
#include "core/install/Mode.h"

namespace nbl {

// A bot started beside others reads and writes only accounts/<profile>/control and logs into its own
// folder; NBL_PROFILE tells its hooks and its configurator which profile it is.
BotLaunch::Result startBeside(BotLaunch& launch, BotLaunch::Kind kind, const QString& profile,
                              const QString& logsFolder);

// The profile of the usual bot (data/nimset.cfg line 4) while its window (line 2) exists; else empty.
QString usualBotProfile(const QString& root);
// Its record names a window that still exists, or it is the usual bot's profile.
bool isBotRunning(const QString& root, const QString& profile);
// Its record names a window that still exists.
bool isBesideBotRunning(const QString& root, const QString& profile);

// The profile of the bot that started this configurator beside others: NBL_PROFILE with a record.
// Empty without NBL_PROFILE; empty with `problem` said when the variable names no recorded bot.
QString besideProfile(const QString& root, QString* problem);

// After a save into that profile's control folder: that bot, and only it, reloads; the record keeps
// the time. Typing holds a lock, so that two configurators never type into each other's bots.
HandOverResult signalBesideBot(const QString& root, const QString& profile, Mode mode);

} // namespace nbl
