/*
 * Runs two console commands: a check for conflicts between profiles and an export of one profile
 * without its secrets. Both first match the typed names against the folders under accounts, then
 * print results to `out` and faults to `err`, and return the exit code. The check collects the
 * keys of the chosen profiles and has findConflicts compare them. The export makes a plan, shows
 * what it replaces or leaves out, and only then writes.
 */
#include "core/bots/Commands.h"

#include "core/bots/BotRecord.h"
#include "core/bots/Conflicts.h"
#include "core/bots/Redaction.h"
#include "core/console/Folders.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>

namespace nbl {

int runCheckCommand(const QString& root, const QStringList& profiles, QTextStream& out, QTextStream& err) {
    const QStringList all = profileNames(root);
    QStringList chosen;
    for (const QString& typed : profiles) {
        const QString name = existingFolderName(resolvePath(root, QStringLiteral("accounts")), typed);
        // A folder that exists but is not listed by profileNames, such as a hidden one, is refused
        // as well. One unknown name ends the command before anything is compared.
        if (name.isEmpty() || !all.contains(name)) {
            err << QCoreApplication::translate("BotCommands", "Нет профиля «%1»").arg(typed) << Qt::endl;
            return 2;
        }
        chosen.append(name);
    }
    if (chosen.isEmpty()) chosen = all;
    QList<BotKeys> keys;
    for (const QString& name : chosen) {
        // The number comes from the full list, not from the chosen names: the third profile gets 3
        // even when it is checked alone, so its default logs folder does not depend on the
        // arguments.
        const BotKeys k = readBotKeys(name, profileControlFolder(root, name) + QStringLiteral("/config.txt"),
                                      logsFolderOf(root, name, int(all.indexOf(name)) + 1));
        // Reading problems do not change the exit code; what could be read still takes part in the
        // comparison.
        for (const QString& problem : k.problems)
            err << QStringLiteral("%1: %2").arg(name, problem) << Qt::endl;
        keys.append(k);
    }
    bool conflict = false;
    for (const BotConflict& c : findConflicts(keys)) {
        out << c.text << Qt::endl;
        // Warnings are printed too but leave the code at 0, as when two bots share nothing but a
        // bindIp.
        conflict = conflict || c.isConflict();
    }
    return conflict ? 1 : 0;
}

// An empty key means the line is described by the replacement of its value; otherwise the key is
// named as left without one.
QString redactionLine(const Redaction& r) {
    return r.key.isEmpty() ? QCoreApplication::translate("BotCommands", "%1:%2: значение заменено на ***")
                                 .arg(r.file)
                                 .arg(r.line)
                           : QCoreApplication::translate("BotCommands", "%1:%2: %3 без значения")
                                 .arg(r.file)
                                 .arg(r.line)
                                 .arg(r.key);
}

int runExportCommand(const QString& root, const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.size() != 2) {
        err << QCoreApplication::translate("BotCommands", "Использование: nbl -export ПРОФИЛЬ ВЫХОД(.zip)")
            << Qt::endl;
        return 2;
    }
    const QString name = existingFolderName(resolvePath(root, QStringLiteral("accounts")), arguments[0]);
    if (name.isEmpty() || !profileNames(root).contains(name)) {
        err << QCoreApplication::translate("BotCommands", "Нет профиля «%1»").arg(arguments[0]) << Qt::endl;
        return 2;
    }
    const ExportPlan plan = planExport(profileControlFolder(root, name));
    for (const QString& p : plan.problems)
        err << p << Qt::endl;
    // All problems are shown first, then the command stops, so a plan with a problem writes
    // nothing.
    if (!plan.problems.isEmpty()) return 1;
    // Printed before the write, so the list is on screen even when writing then fails.
    for (const Redaction& r : plan.redactions)
        out << redactionLine(r) << Qt::endl;
    for (const QString& l : plan.leftOut)
        out << QCoreApplication::translate("BotCommands", "не экспортирован: %1").arg(l) << Qt::endl;
    QString error;
    // An output that already exists ends here too, with code 1 and not the usage code 2.
    if (!writeExport(plan, name, arguments[1], &error)) {
        err << error << Qt::endl;
        return 1;
    }
    out << QCoreApplication::translate("BotCommands", "Записано: %1").arg(arguments[1]) << Qt::endl;
    return 0;
}

} // namespace nbl
