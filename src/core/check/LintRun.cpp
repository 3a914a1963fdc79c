/*
 * Checks a whole installation in one pass and turns the result into printable lines.
 * lintInstallation learns the macro files' names from config.txt, checks the names in config.txt
 * and items_control.txt, then lints the macro files, and each part adds its entry to one
 * LintReport that formatReport flattens into text. macroFiles is shared with pluginReading, so the
 * single-file question and the full run agree on which plugin reads what. No state is kept between
 * calls: a call reads its files from disk again.
 */
#include "core/check/LintRun.h"

#include "core/check/EventMacroLint.h"
#include "core/check/NameCheck.h"
#include "core/config/BotReading.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace nbl {

namespace {

struct MacroFiles {
    QString macro = QStringLiteral("macros.txt");
    QString eventMacro = QStringLiteral("eventMacros.txt");
    // Set when config.txt itself gives eventMacro_file. The name alone cannot tell this, since the
    // option may spell out the very default.
    bool eventMacroNamed = false;
};

// Without a readable config.txt the defaults above stand. An option that is absent, has no value
// or holds blanks comes out of the value lambda as an empty string, which keeps the default as
// well.
MacroFiles macroFiles(const QString& controlFolder) {
    MacroFiles files;
    QByteArray bytes;
    const QString config = resolvePath(controlFolder, QStringLiteral("config.txt"));
    if (!readFileBytes(config, &bytes, nullptr)) return files;
    const BotReading reading = readAsBot(LineText::fromBytes(bytes), config);
    const auto value = [&](const char* key) {
        const auto it = reading.options.constFind(QLatin1String(key));
        return it != reading.options.constEnd() && it->value ? it->value->trimmed() : QString();
    };
    if (const QString v = value("macro_file"); !v.isEmpty()) files.macro = v;
    if (const QString v = value("eventMacro_file"); !v.isEmpty()) {
        files.eventMacro = v;
        files.eventMacroNamed = true;
    }
    return files;
}

} // namespace

MacroPlugin pluginReading(const QString& controlFolder, const QString& macroFile) {
    const MacroFiles files = macroFiles(controlFolder);
    // A tie goes to the macro plugin: with eventMacro_file set to macros.txt and macro_file unset,
    // files.macro is macros.txt too, so the answer for macros.txt is Macro. A file that neither
    // option names gets Macro as well.
    if (files.eventMacroNamed && files.eventMacro == macroFile && files.macro != macroFile)
        return MacroPlugin::EventMacro;
    return MacroPlugin::Macro;
}

bool LintReport::hasErrors() const {
    for (const FileFindings& file : files)
        for (const Finding& f : file.findings)
            if (f.severity == Severity::Error) return true;
    return false;
}

LintReport lintInstallation(const QString& root) {
    LintReport report;
    const QString control = resolvePath(root, QStringLiteral("control"));
    const MacroFiles files = macroFiles(control);
    QSet<QString> seen;
    // The file as its plugin reads it, includes in place (never an included file alone: it may go on a
    // block of the including one): what is found in an included file is listed under that file's name,
    // once however often it is read.
    const auto lint = [&](const QString& name, MacroPlugin plugin) {
        const QString path = resolvePath(control, name);
        QByteArray bytes;
        // The canonical path is empty for a file that does not exist and the same for two names of
        // one file, so seen stops a second reading through a link.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical) || !QFileInfo(path).isFile() ||
            !readFileBytes(path, &bytes, nullptr))
            return;
        seen.insert(canonical);
        FileFindings file;
        file.file = QStringLiteral("control/") + name;
        file.plugin = plugin;
        const int badLine = plugin == MacroPlugin::EventMacro ? firstLineNotUtf8(bytes) : -1;
        if (badLine >= 0) {
            const QList<QByteArray> raw = bytes.split('\n');
            // The byte offset of the bad line: split() took the newlines away, so each line counts
            // one more. With badLine 2 and lines of 5 and 3 bytes, 6 + 4 = 10 bytes are kept.
            qsizetype good = 0;
            for (int i = 0; i < badLine; ++i)
                good += raw.at(i).size() + 1;
            bytes.truncate(good);
        }
        const QStringList lines = botLines(decodeText(bytes));
        MacroLinter linter;
        // Path and plugin come before the text: setText does the reading, looks up includes by the
        // path and hands the text to the chosen plugin's linter.
        linter.setFilePath(path);
        linter.setPlugin(plugin);
        linter.setText(lines);
        file.findings = linter.findings();
        if (badLine >= 0) {
            // The loading stops there: what the reading warned of before stays, nothing is checked after.
            std::erase_if(file.findings, [](const Finding& f) {
                // The text was cut at the bad line, so a block open there is not known to be
                // unclosed in the file.
                return !f.readingWarning || f.code == QLatin1String("unclosed");
            });
            file.findings.push_back(notUtf8Finding(path, badLine));
        }
        report.files.push_back(std::move(file));
        // Included files are named relative to the linted file's folder: for sub/a.txt, a finding
        // in ../b.txt is shown under control/b.txt.
        const qsizetype slash = name.lastIndexOf(u'/');
        const QString folder = slash < 0 ? QString() : name.left(slash + 1);
        for (const Finding& f : linter.includedFindings()) {
            const QString shown = QStringLiteral("control/") + QDir::cleanPath(folder + f.file);
            // includedFindings() comes sorted by file, so a look at the last entry is enough to
            // group them.
            if (report.files.back().file != shown) {
                FileFindings included;
                included.file = shown;
                included.plugin = plugin;
                report.files.push_back(std::move(included));
            }
            report.files.back().findings.push_back(f);
        }
    };
    const QString config = resolvePath(control, QStringLiteral("config.txt"));
    QByteArray configBytes;
    const NameBook book = NameBook::load(root);
    if (readFileBytes(config, &configBytes, nullptr)) {
        FileFindings file;
        file.file = QStringLiteral("control/config.txt");
        file.findings = checkConfigNames(LineText::fromBytes(configBytes), config, book);
        report.files.push_back(std::move(file));
    }
    const QString items = resolvePath(control, QStringLiteral("items_control.txt"));
    QByteArray itemBytes;
    if (book.usable() && readFileBytes(items, &itemBytes, nullptr)) {
        ItemsControlFile itemFile;
        itemFile.load(itemsControlLines(itemBytes));
        FileFindings file;
        file.file = QStringLiteral("control/items_control.txt");
        file.findings = checkItemNames(itemFile.records(), book);
        // From the record to the last line that names it: the one the bot keeps, and the record's name.
        for (Finding& f : file.findings) {
            // f.line arrives as an index into the records and leaves as a line of the file.
            const QString& key = itemFile.recordKeys().at(f.line);
            for (int i = int(itemFile.lines().size()) - 1; i >= 0; --i) {
                const ItemLine line = readItemLine(itemFile.lines().at(i));
                if (line.kind == ItemLineKind::Item && line.key == key) {
                    f.line = i;
                    break;
                }
            }
        }
        report.files.push_back(std::move(file));
    }
    lint(files.macro, MacroPlugin::Macro);
    // One name for both options means one reading, by the macro plugin.
    if (files.eventMacro != files.macro) lint(files.eventMacro, MacroPlugin::EventMacro);
    return report;
}

QStringList formatReport(const LintReport& report) {
    QStringList out;
    for (const FileFindings& file : report.files) {
        for (const Finding& f : file.findings) {
            // The last three texts go into a single arg() call, which fills its places in one
            // pass, so a percent sign and digit inside a message is not taken for a place. Lines
            // count from 0 inside and from 1 here.
            QString line = QStringLiteral("%1:%2: %3: %4: %5")
                               .arg(file.file)
                               .arg(f.line + 1)
                               .arg(severityName(f.severity), f.code, f.message);
            if (!f.bot.isEmpty()) line += QCoreApplication::translate("Check", " | бот: %1").arg(f.bot);
            if (!f.suggestions.isEmpty())
                line += QCoreApplication::translate("Check", " | варианты: %1")
                            .arg(f.suggestions.join(QStringLiteral("; ")));
            out.append(line);
        }
    }
    return out;
}

} // namespace nbl
