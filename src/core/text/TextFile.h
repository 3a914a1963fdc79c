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

} // namespace nbl
