#pragma once

#include "core/bots/Redaction.h"

#include <QStringList>
#include <QTextStream>

namespace nbl {

// "nbl -check [PROFILE...]": the conflicts between the bots of the profiles named (all when none),
// one line each. 0: none that keeps a bot from working; 1: at least one; 2: a profile not found.
int runCheckCommand(const QString& root, const QStringList& profiles, QTextStream& out, QTextStream& err);

// "nbl -export PROFILE OUT": the profile's control folder without its secrets; OUT is a zip when it
// ends in ".zip", else a folder; an existing OUT is refused. 0 when written, 1 when not, 2 on usage.
// One line of an export's preview: the file, the line, the key; never the value.
QString redactionLine(const Redaction& r);
int runExportCommand(const QString& root, const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace nbl
