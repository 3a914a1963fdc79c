#pragma once

#include "core/bots/BotKeys.h"

namespace nbl {

struct BotConflict {
    enum class Kind { Account, Port, BindIp, Logs };
    Kind kind;
    QString first; // profiles, in the order they were given
    QString second;
    QString text;
    // A conflict makes the bots fail each other; a warning only makes them share something.
    bool isConflict() const { return kind == Kind::Account || kind == Kind::Port; }
};

struct BotEntry {
    BotKeys keys;
    bool ticked = true; // false: a running bot checked only against the ticked ones
};

// Every pair with at least one ticked bot, in the order given, each pair's lines in the order of the
// rules: one account, one listening port, one bindIp, one set of log files.
QList<BotConflict> findConflicts(const QList<BotEntry>& bots);
QList<BotConflict> findConflicts(const QList<BotKeys>& bots);

} // namespace nbl
