#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace nbl::test {

// A throw-away OpenKore root: control/, data/nimset.cfg, and whatever a test adds.
class Installation {
public:
    Installation();
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes);
    void writeLines(const QString& relative, const QStringList& lines);
    QByteArray read(const QString& relative) const;
    void remove(const QString& relative);
    // Copies a folder tree (e.g. the demo installation) into the root.
    void copyFrom(const QString& folder);

private:
    QTemporaryDir m_dir;
};

// Collects the program's message boxes instead of showing them.
struct MessageLog {
    MessageLog();
    ~MessageLog();
    QStringList texts;
};

} // namespace nbl::test
