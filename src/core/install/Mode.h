#pragma once

#include <QStringList>

namespace nbl {

enum class Mode {
    Manager,     // no argument or any other text
    ConsoleBot,  // "-nbc": called back by the console bot
    WindowedBot, // "-nbc1": called back by the windowed bot's menu
    Standalone,  // "-cfg": started by the user
    Import,      // "-import": builds the reference database from the tables, without a window
    Check,       // "-check": the conflicts between profiles' bots, without a window
    Export,      // "-export": a profile's control folder without its secrets, without a window
    Lint,        // "-lint": checks the bot's files as the bot reads them, without a window
};

// Only the first argument counts, compared exactly; `arguments` excludes the program name.
Mode modeFromArguments(const QStringList& arguments);
bool isConfigurator(Mode mode);

} // namespace nbl
