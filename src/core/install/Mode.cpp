/*
 * Maps the command line to the mode the program starts in, with Mode::Manager as the fallback for
 * unknown text such as "-NBC" as well as for an empty list.
 */
#include "core/install/Mode.h"

namespace nbl {

Mode modeFromArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) return Mode::Manager;
    const QString& first = arguments.first();
    if (first == u"-nbc") return Mode::ConsoleBot;
    if (first == u"-nbc1") return Mode::WindowedBot;
    if (first == u"-cfg") return Mode::Standalone;
    if (first == u"-import") return Mode::Import;
    if (first == u"-check") return Mode::Check;
    if (first == u"-export") return Mode::Export;
    if (first == u"-lint") return Mode::Lint;
    return Mode::Manager;
}

// A new mode counts as no configurator until it is named here.
bool isConfigurator(Mode mode) {
    return mode == Mode::ConsoleBot || mode == Mode::WindowedBot || mode == Mode::Standalone;
}

} // namespace nbl
