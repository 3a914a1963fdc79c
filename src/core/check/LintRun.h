#pragma once

#include "core/check/Finding.h"
#include "core/check/MacroLint.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nbl {

// Which plugin reads `macroFile` (a name in control/), after config.txt's macro_file and
// eventMacro_file as the bot read them.
MacroPlugin pluginReading(const QString& controlFolder,
                          const QString& macroFile = QStringLiteral("macros.txt"));

struct FileFindings {
    QString file; // relative to the root, as shown
    MacroPlugin plugin = MacroPlugin::Macro;
    std::vector<Finding> findings;
};

struct LintReport {
    std::vector<FileFindings> files;
    bool hasErrors() const;
};

// Every file of the installation that the check reads: config.txt, items_control.txt and the macro
// files config.txt names.
LintReport lintInstallation(const QString& root);

// "<file>:<line>: <ошибка|предупреждение|подсказка>: <code>: <message>", then " | бот: …" and
// " | варианты: a; b" where there are such.
QStringList formatReport(const LintReport& report);

} // namespace nbl
