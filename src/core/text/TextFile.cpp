/*
 * Converts between file bytes and lists of lines, and puts new contents in a file's place by way
 * of a temporary file. Reading runs from raw bytes through one decision on the encoding to split
 * lines; writing joins the lines with CR LF and encodes UTF-8, so a file read and written back
 * gets uniform line endings. Failures come back as Russian messages through an optional error
 * string. Outside Windows the same replacement is also offered in steps: stage, optionally sync,
 * then commit, with the open descriptor and the temporary name carried between the calls.
 */
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nbl {

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype end = text.indexOf(QChar(0));
    if (end < 0) end = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // Step over the LF of a CR LF pair, or it would count as a second break: for "a\r\nb"
            // the CR at 1 moves i to 2, start becomes 3, and the next line is "b".
            if (c == u'\r' && i + 1 < end && text.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    // Only text after the last break is still owed: "a\n" leaves start equal to end and gives one
    // line, while "a\n\n" has already given "a" and an empty line.
    if (start < end) lines.append(text.mid(start, end - start));
    return lines;
}

QString joinLines(const QStringList& lines) {
    QString out;
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    out.reserve(size);
    for (const QString& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

bool isValidUtf8(const char* data, qsizetype size) {
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        // ASCII, the usual case, 32 bytes at a time.
        while (i + 32 <= size) {
            quint64 words[4];
            std::memcpy(words, s + i, 32);
            // A set top bit in any of the 32 bytes marks a non-ASCII byte; the 8-byte and
            // single-byte steps below then find where it is.
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) break;
            i += 32;
        }
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, s + i, 8);
            if (!(word & 0x8080808080808080ULL)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // The bounds for the second byte. Some lead bytes narrow them to shut out overlong forms
        // and values outside Unicode; the later bytes need only the plain 10xxxxxx pattern.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            length = 3;
        } else if (c == 0xED) { // no surrogates
            length = 3;
            // ED 9F BF is U+D7FF, the last code point before the surrogates; ED A0 80 would be
            // U+D800, so A0 is refused.
            high = 0x9F;
        } else if (c == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            length = 4;
        } else if (c == 0xF4) { // nothing past U+10FFFF
            length = 4;
            high = 0x8F;
        } else {
            return false;
        }
        // The length is tested first, so a sequence cut off by the end of the data is refused
        // before its missing bytes are read.
        if (i + length > size || s[i + 1] < low || s[i + 1] > high) return false;
        for (int k = 2; k < length; ++k)
            if ((s[i + k] & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool isValidUtf8(const QByteArray& bytes) {
    return isValidUtf8(bytes.constData(), bytes.size());
}

QString decodeWindows1251(const QByteArray& bytes) {
    // 0x80..0xFF; 0x98 has no character in the code page and keeps its C1 code point.
    static const char16_t high[128] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
        0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
        0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
        0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
        0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    QString out;
    out.resize(bytes.size());
    QChar* dst = out.data();
    // One byte gives one character. From 0xC0 up the letters lie in one unbroken run, so they are
    // computed: 0xE0 gives 0x0410 + 0x20 = 0x0430.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x80)
            dst[i] = QChar(char16_t(b));
        else if (b < 0xC0)
            dst[i] = QChar(high[b - 0x80]);
        else
            dst[i] = QChar(char16_t(0x0410 + (b - 0xC0)));
    }
    return out;
}

QString decodeText(const QByteArray& bytes) {
    // Every leading byte-order mark goes, whichever way the rest is read: a save writes none, so a
    // second save gives the same bytes, and no mark is read as text of the first line.
    QByteArray body = bytes;
    qsizetype marks = 0;
    while (body.mid(marks * 3, 3) == "\xEF\xBB\xBF")
        ++marks;
    body.remove(0, marks * 3);
    // The choice covers the whole body: a single invalid sequence sends all of it through
    // Windows-1251, even where other parts are valid UTF-8.
    if (isValidUtf8(body)) return QString::fromUtf8(body);
    return decodeWindows1251(body);
}

namespace {

// Looks at the path again after the failure to name a cause. Existence is tested first because the
// later tests mean nothing for a missing file; the QFile's own error text is used only when none
// of them fits.
QString readFailure(const QString& path, const QFile& file) {
    const QFileInfo info(path);
    QString reason;
    if (!info.exists())
        reason = QCoreApplication::translate("TextFile", "такого файла нет");
    else if (info.isDir())
        reason = QCoreApplication::translate("TextFile", "это папка, а не файл");
    else if (!info.isReadable())
        reason = QCoreApplication::translate("TextFile", "нет прав на чтение");
    else
        reason = QCoreApplication::translate("TextFile", "ошибка чтения (%1)").arg(file.errorString());
    return QCoreApplication::translate("TextFile", "Не удаётся прочитать файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool readFileBytes(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    // QFile opens a folder without complaint on some systems; it is no file to read.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = readFailure(path, file);
        return false;
    }
    *bytes = file.readAll();
    // readAll() returns whatever it got and no status, so a read that broke off shows only here;
    // `bytes` may then hold part of the file.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = readFailure(path, file);
        return false;
    }
    return true;
}

ReadResult readLines(const QString& path) {
    ReadResult result;
    QByteArray bytes;
    if (readFileBytes(path, &bytes, &result.error)) result.lines = splitLines(decodeText(bytes));
    return result;
}

QByteArray encodeLines(const QStringList& lines) {
    return joinLines(lines).toUtf8();
}

bool writeBytesAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QCoreApplication::translate("TextFile", "Не удаётся создать файл \"%1\": %2")
                         .arg(path, file.errorString());
        return false;
    }
    // A short write skips commit(), so the old file stays in place.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("TextFile", "Не удаётся записать файл \"%1\": %2")
                         .arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

#ifndef Q_OS_WIN

QString StagedFile::failure(const char* what, int error) const {
    return QCoreApplication::translate("TextFile", what)
        .arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
}

// A chain that is too long or runs in a circle uses up `depth`, and the path comes back as given.
QString StagedFile::targetOf(const QString& path) {
    // As writeBytesAtomically: a symbolic link stays and the file it names gets the bytes.
    QFileInfo existing(path);
    if (!existing.isSymLink()) return path;
    int depth = 128;
    while (--depth && existing.isSymLink())
        existing.setFile(existing.symLinkTarget());
    return depth > 0 ? existing.filePath() : path;
}

bool StagedFile::stage(const QString& path, const QByteArray& bytes, QString* error) {
    // Drops an earlier stage that was not committed, so one object can be used again.
    cancel();
    m_path = path;
    m_committed = false;
    // `code` is taken by value, so errno is read before cancel() closes and unlinks, which could
    // change it.
    auto fail = [&](const char* what, int code) {
        if (error) *error = failure(what, code);
        cancel();
        return false;
    };
    const char* const createFailed = QT_TRANSLATE_NOOP("TextFile", "Не удаётся создать файл \"%1\": %2");
    const char* const writeFailed = QT_TRANSLATE_NOOP("TextFile", "Не удаётся записать файл \"%1\": %2");
    m_target = targetOf(path);
    struct stat old {};
    const QByteArray target = QFile::encodeName(m_target);
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return fail(createFailed, EISDIR);
    // A rename asks for write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && ::access(target.constData(), W_OK) != 0) return fail(createFailed, errno);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        // Beside the target, so that the rename stays within one file system.
        QByteArray name = target + '.';
        // The sizeof counts the closing NUL, hence the minus one.
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        // Owner-only until the old file's permissions are taken over.
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        // The name is recorded only once O_EXCL has created the file, so cancel() never removes a
        // file that was already there. A taken name is tried again, any other error ends the
        // stage.
        if (m_fd >= 0)
            m_temporary = QFile::decodeName(name);
        else if (errno != EEXIST)
            return fail(createFailed, errno);
    }
    if (m_fd < 0) return fail(createFailed, EEXIST);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take fewer bytes than asked: if 4 of 10 go out, the loop continues with the
    // remaining 6. No progress at all is reported as a full disk.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(writeFailed, n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
    }
    if (exists && ::fchmod(m_fd, old.st_mode & 0777) != 0) return fail(writeFailed, errno);
    return true;
}

// Works only between stage() and commit(), while the descriptor is open. A failure leaves the
// staged file in place; the caller decides whether to cancel.
bool StagedFile::sync(QString* error) {
    if (m_fd >= 0 && ::fdatasync(m_fd) == 0) return true;
    if (error)
        *error = failure(QT_TRANSLATE_NOOP("TextFile", "Не удаётся записать файл \"%1\": %2"),
                         m_fd >= 0 ? errno : EBADF);
    return false;
}

bool StagedFile::commit(QString* error) {
    int code = m_fd < 0 ? EBADF : 0;
    // Some file systems report a failed write only at close, so the rename waits for its result.
    if (code == 0 && ::close(m_fd) != 0) code = errno;
    // Cleared even when close failed, so that cancel() does not close the same number again.
    m_fd = -1;
    if (code == 0 &&
        ::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        code = errno;
    if (code != 0) {
        if (error)
            *error = failure(QT_TRANSLATE_NOOP("TextFile", "Не удаётся записать файл \"%1\": %2"), code);
        cancel();
        return false;
    }
    // The temporary name is gone after the rename; forgetting it keeps the destructor's cancel()
    // from unlinking whatever may bear that name later.
    m_temporary.clear();
    m_committed = true;
    return true;
}

// May be called at any time and repeatedly; after a successful commit nothing is left for it to
// do.
void StagedFile::cancel() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty()) ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
}

#endif

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    return writeBytesAtomically(path, encodeLines(lines), error);
}

} // namespace nbl
