#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace nbl {

// Splits at CR LF, lone CR and lone LF; a NUL ends the text; a final line break adds no empty line.
QStringList splitLines(const QString& text);

// Each line followed by CR LF.
QString joinLines(const QStringList& lines);

bool isValidUtf8(const QByteArray& bytes);
bool isValidUtf8(const char* data, qsizetype size);

// Every leading byte-order mark dropped, then UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1251 as a whole.
// Every byte maps to a character, so nothing is lost.
QString decodeText(const QByteArray& bytes);

QString decodeWindows1251(const QByteArray& bytes);

struct ReadResult {
    QStringList lines;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

ReadResult readLines(const QString& path);

// The whole file; false with "Не удаётся прочитать файл «path»: reason." in Russian otherwise.
bool readFileBytes(const QString& path, QByteArray* bytes, QString* error);

// UTF-8 without byte-order mark, CR LF after every line, written atomically.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool writeBytesAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

QByteArray encodeLines(const QStringList& lines);

#ifndef Q_OS_WIN
// writeBytesAtomically in steps: the new bytes go into a file of their own beside `path` (a symbolic
// link followed to the file it names, the old file's permissions taken over), and only commit() puts
// that file under the name, by a rename. Until then the old file is untouched; a file never committed
// is removed.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() { cancel(); }

    bool stage(const QString& path, const QByteArray& bytes, QString* error);
    // The file a stage of `path` replaces.
    static QString targetOf(const QString& path);
    // The new bytes on the disk itself.
    bool sync(QString* error);
    bool commit(QString* error);
    void cancel();

    // The file the rename replaces: `path` with its symbolic links followed.
    QString target() const { return m_target; }
    bool committed() const { return m_committed; }

private:
    QString failure(const char* what, int error) const;

    QString m_path;
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};
#endif

} // namespace nbl
