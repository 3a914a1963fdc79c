#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace nbl {

// tables/servers.txt as the bot reads it (parseSectionedFile): "[name]" sections of "key value"
// lines; a section named twice is one section. The one reader of the file.
struct ServersFile {
    bool found = false;
    QString error;     // why the file could not be read
    QStringList names; // sections in the order they first appear
    QHash<QString, QHash<QString, std::optional<QString>>> sections;

    static ServersFile read(const QString& path);
    // The section's value of `key`; empty when either is missing.
    QString value(const QString& section, const QString& key) const;
    bool hasSection(const QString& name) const { return sections.contains(name); }
};

} // namespace nbl
