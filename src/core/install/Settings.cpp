/*
 * Keeps the settings file as a list of lines in which the position of a line gives its meaning.
 * load() refuses a file that is unreadable or too short, while loadRepaired() puts defaults where
 * lines are missing or unreadable and reports what it replaced. Both fill m_lines, and save()
 * writes that list out whole. readPosition() and writePosition() handle the number inside a window
 * position line.
 */
#include "core/install/Settings.h"

#include "core/platform/OsLayer.h"
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nbl {

SettingsFile::SettingsFile(QString root) : m_root(std::move(root)) {}

QString SettingsFile::path() const {
    return resolvePath(m_root, QStringLiteral("data/nimset.cfg"));
}

bool SettingsFile::load(QString* error) {
    ReadResult read = readLines(path());
    if (!read.ok()) {
        if (error) *error = read.error;
        return false;
    }
    // Only the number of lines is checked here; their contents are tested in loadRepaired() alone.
    if (read.lines.size() < kMinLines) {
        if (error)
            *error = QCoreApplication::translate(
                         "Settings", "Файл настроек \"%1\" повреждён: в нём %n строк(и) вместо %2.", nullptr,
                         int(read.lines.size()))
                         .arg(path())
                         .arg(kMinLines);
        return false;
    }
    // Reached after both checks, so a failed load keeps the lines held before.
    m_lines = std::move(read.lines);
    return true;
}

void SettingsFile::loadRepaired(QString* problem) {
    QStringList problems;
    ReadResult read;
    const QFileInfo info(path());
    // exists() is false for a link whose target is gone, so isSymLink() sends that case to the
    // read as well. A file that is simply absent adds no read problem.
    if (info.exists() || info.isSymLink()) {
        read = readLines(path());
        if (!read.ok())
            problems.append(read.error);
        else if (read.lines.size() < kMinLines)
            problems.append(QCoreApplication::translate("Settings", "в нём %n строк(и) вместо %1", nullptr,
                                                        int(read.lines.size()))
                                .arg(kMinLines));
    }
    QStringList lines = read.lines;
    const QStringList defaults{QStringLiteral("left %1").arg(kDesignLeft),
                               QStringLiteral("top %1").arg(kDesignTop), QStringLiteral("0"), QString(),
                               QString()};
    // The count so far is also the index of the next missing line: a file of two lines goes on
    // with defaults 2 and 3. `defaults` must therefore hold at least kMinLines entries.
    while (lines.size() < kMinLines)
        lines.append(defaults.at(lines.size()));
    for (int line : {kLeftLine, kTopLine}) {
        if (readPosition(lines.at(line))) continue;
        problems.append(QCoreApplication::translate("Settings", "\"%1\" в строке %2 не является целым числом")
                            .arg(lines.at(line))
                            .arg(line));
        // The whole line is replaced, word and number, so the line has its blank again for
        // writePosition().
        lines[line] = defaults.at(line);
    }
    if (!windowHandle(lines.at(kBotWindowLine))) {
        problems.append(QCoreApplication::translate("Settings", "\"%1\" в строке %2 не является целым числом")
                            .arg(lines.at(kBotWindowLine))
                            .arg(kBotWindowLine));
        lines[kBotWindowLine] = defaults.at(kBotWindowLine);
    }
    // An empty line is valid here and stays; a text that is no handle is replaced by an empty one.
    if (!lines.at(kReloadButtonLine).isEmpty() && !windowHandle(lines.at(kReloadButtonLine))) {
        problems.append(QCoreApplication::translate("Settings", "\"%1\" в строке %2 не является целым числом")
                            .arg(lines.at(kReloadButtonLine))
                            .arg(kReloadButtonLine));
        lines[kReloadButtonLine] = QString();
    }
    // The repair happens in memory only, and the file keeps its contents until save().
    m_lines = lines;
    if (problem)
        *problem = problems.isEmpty()
                       ? QString()
                       : QCoreApplication::translate(
                             "Settings", "Файл настроек \"%1\" повреждён: %2. Он будет записан заново "
                                         "при следующем сохранении настроек.")
                             .arg(path(), problems.join(QStringLiteral("; ")));
}

bool SettingsFile::save(QString* error) const {
    const QByteArray bytes = encodeLines(m_lines);
    // A close that moved nothing leaves the file as it is: no write, no flush to disk.
    QByteArray onDisk;
    if (readFileBytes(path(), &onDisk, nullptr) && onDisk == bytes) return true;
    // A bot folder fresh from OpenKore has no data/ folder yet.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    return writeBytesAtomically(path(), bytes, error);
}

// Takes at most five characters after the first blank: "left 120" gives 120. Without a blank,
// indexOf() returns -1 and the number is read from the start of the line.
std::optional<int> SettingsFile::readPosition(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    return strictInt(line.mid(blank + 1, 5));
}

// Cuts the same five characters that readPosition() reads and appends the new number: "left 120"
// with 45 becomes "left 45".
QString SettingsFile::writePosition(QString line, int value) {
    const qsizetype blank = line.indexOf(u' ');
    line.remove(blank + 1, 5);
    line += QString::number(value);
    return line;
}

} // namespace nbl
