#include "core/install/Settings.h"

#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

namespace nbl {

SettingsFile::SettingsFile(QString root) : m_root(std::move(root)) {}

QString SettingsFile::path() const { return resolvePath(m_root, QStringLiteral("data/nimset.cfg")); }

bool SettingsFile::load(QString* error) {
    ReadResult read = readLines(path());
    if (!read.ok()) {
        if (error) *error = read.error;
        return false;
    }
    if (read.lines.size() < kMinLines) {
        if (error)
            *error = QStringLiteral("Файл настроек \"%1\" повреждён: в нём %2 строк(и) вместо %3.")
                         .arg(path())
                         .arg(read.lines.size())
                         .arg(kMinLines);
        return false;
    }
    m_lines = std::move(read.lines);
    return true;
}

bool SettingsFile::save(QString* error) const { return writeLines(path(), m_lines, error); }

std::optional<int> SettingsFile::readPosition(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    return strictInt(line.mid(blank + 1, 5));
}

QString SettingsFile::writePosition(QString line, int value) {
    const qsizetype blank = line.indexOf(u' ');
    line.remove(blank + 1, 5);
    line += QString::number(value);
    return line;
}

} // namespace nbl
