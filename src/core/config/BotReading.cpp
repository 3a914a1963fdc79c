/*
 * Reads config.txt as the bot would, noting for each option its value and the place where it
 * stands, and writes new values back into those places. One Reader does a whole read: readFile
 * hands lines to readLine, and an include makes readLine start readFile again on another text. The
 * comment and block state, the block numbers and the failure flag belong to the Reader and not to
 * a file, so they run on across includes. writeOptions needs the reading of the very text it
 * edits, since it goes by the line indexes and columns stored there.
 */
#include "core/config/BotReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace nbl {

namespace {

// Perl's \s on a character string.
bool isSpace(QChar c) {
    return c.isSpace();
}

// On a line of nothing but white space this returns the size and trailingEnd returns 0, so lead >=
// end in readLine is the test for a blank line.
template <typename View> qsizetype leadingSpace(View s) {
    qsizetype i = 0;
    while (i < s.size() && isSpace(QChar(s.at(i))))
        ++i;
    return i;
}

template <typename View> qsizetype trailingEnd(View s) {
    qsizetype end = s.size();
    while (end > 0 && isSpace(QChar(s.at(end - 1))))
        --end;
    return end;
}

template <typename View> char16_t charAt(View s, qsizetype i) {
    return QChar(s.at(i)).unicode();
}

template <typename View> bool startsWith(View s, char16_t a, char16_t b) {
    return s.size() >= 2 && charAt(s, 0) == a && charAt(s, 1) == b;
}

template <typename View> bool endsWith(View s, char16_t a, char16_t b) {
    return s.size() >= 2 && charAt(s, s.size() - 2) == a && charAt(s, s.size() - 1) == b;
}

template <typename View> bool endsWith(View s, char16_t c) {
    return !s.isEmpty() && charAt(s, s.size() - 1) == c;
}

// Only the space character parts a key from its value, a tab does not. memchr is not called for an
// empty view, whose data may be null.
template <typename View> qsizetype firstBlank(View s) {
    if constexpr (std::is_same_v<View, QLatin1StringView>) {
        const void* at = s.isEmpty() ? nullptr : std::memchr(s.data(), ' ', size_t(s.size()));
        return at ? static_cast<const char*>(at) - s.data() : -1;
    } else {
        return s.indexOf(u' ');
    }
}

// "!include FILE" or "!include_create_if_missing FILE" as the bot's text reader takes it: the name
// after white space, white space around it dropped.
template <typename View>
std::optional<QString> includeTarget(View line, qsizetype lead, QLatin1StringView directive) {
    if (!line.mid(lead).startsWith(directive)) return std::nullopt;
    // White space must follow the directive. That keeps "!include_create_if_missing x" from
    // matching "!include", and leaves a bare "!include" to readLine's later test.
    const qsizetype after = lead + directive.size();
    if (after >= line.size() || !isSpace(QChar(line.at(after)))) return std::nullopt;
    const View rest = line.mid(after);
    const qsizetype from = leadingSpace(rest);
    return rest.mid(from, trailingEnd(rest) - from).toString();
}

// A line of ASCII bytes is read as it stands; any other is decoded first.
bool isAscii(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; n > 0; ++p, --n)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

struct Reader {
    const IncludeLoader& load;
    // Null means that every key is wanted. The set holds views, so the strings behind them must
    // outlive the read.
    const QSet<QStringView>* only;
    BotReading result;
    bool commentBlock = false;
    QString inBlock; // empty: outside a block
    QHash<QString, int> blocks;
    QStringList stack;
    bool failed = false;
    // The wanted keys as bytes, for lines read as they stand; keys of other characters match no
    // such line.
    QSet<QByteArray> onlyBytes;
    // A sieve before the set: most lines of a long file are keys no control binds, and hashing each
    // of them was most of the reading.
    std::bitset<4096> maybeWanted;
    // The key must not be empty, as its first, middle and last bytes are read. "lockMap" gives 7 *
    // 31 + 108 * 7 + 112 * 131 + 107 * 17 = 17464, and & 4095 leaves bit 1080. Keys can share a
    // bit: a clear one rules a key out, a set one means the set must still be asked.
    static std::size_t sieveBit(const char* key, qsizetype size) {
        const auto at = [key](qsizetype i) { return static_cast<unsigned char>(key[i]); };
        return (std::size_t(size) * 31 + at(0) * 7 + at(size - 1) * 131 + at(size / 2) * 17) & 4095;
    }

    void fail(const QString& problem) {
        result.problems.append(problem);
        failed = true;
    }

    void readFile(const LineText& text, const QString& path, bool included) {
        stack.append(path);
        qsizetype i = 0;
        while (i < text.size() && !failed) {
            const qsizetype first = i;
            // The bot splits at LF only; a lone CR is dropped from the line it stands in.
            if (i + 1 >= text.size() || !text.endsInLoneCr(i)) {
                const QByteArrayView bytes = text.original(i);
                ++i;
                if (!bytes.isNull() && isAscii(bytes)) {
                    readLine(QLatin1StringView(bytes.data(), bytes.size()), path, included, first, true);
                    continue;
                }
                QString line = text.text(first);
                // Removing a mark shifts the columns behind it, so a value found in such a line
                // gets no write position.
                const bool hadMark = line.contains(QChar(0xFEFF));
                if (hadMark) line.remove(QChar(0xFEFF));
                readLine(QStringView(line), path, included, first, !hadMark);
                continue;
            }
            QString line = text.text(i);
            // "a 1" ending in a lone CR and "b 2" after it are read as "a 1b 2" under the first
            // one's index. A value can thus spread over several lines of the text, so it gets no
            // write position either.
            while (i + 1 < text.size() && text.endsInLoneCr(i))
                line += text.text(++i);
            ++i;
            line.remove(QChar(0xFEFF));
            readLine(QStringView(line), path, included, first, false);
        }
        stack.removeLast();
    }

    void include(const QString& from, const QString& name, bool createIfMissing) {
        // Relative to the including file's folder, as the bot joins them (a leading "/" included).
        const QString dir = QFileInfo(from).path();
        const QString target = QDir::cleanPath(dir + u'/' + name);
        // The stack holds just the files still being read, so a file may be included twice in a
        // row but not from within itself. Both sides are cleaned paths; otherwise two spellings of
        // one path would not match.
        if (stack.contains(target)) {
            fail(QCoreApplication::translate("BotReading", "!include %1: файл включает сам себя").arg(name));
            return;
        }
        const std::optional<QByteArray> bytes = load(target);
        if (!bytes) {
            if (createIfMissing) return; // the bot would create it empty
            fail(QCoreApplication::translate("BotReading", "!include %1: файл не найден").arg(name));
            return;
        }
        result.includes.append(target);
        readFile(LineText::fromBytes(*bytes), target, true);
    }

    bool wanted(QStringView key) const { return only->contains(key); }
    bool wanted(QLatin1StringView key) {
        if (onlyBytes.isEmpty())
            for (const QStringView k : *only)
                if (!k.isEmpty() &&
                    std::all_of(k.begin(), k.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                    const QByteArray bytes = k.toLatin1();
                    onlyBytes.insert(bytes);
                    maybeWanted.set(sieveBit(bytes.constData(), bytes.size()));
                }
        if (key.isEmpty() || !maybeWanted.test(sieveBit(key.data(), key.size()))) return false;
        return onlyBytes.contains(QByteArray::fromRawData(key.data(), key.size()));
    }

    template <typename View>
    void readLine(View line, const QString& path, bool included, qsizetype lineIndex, bool writable) {
        const qsizetype lead = leadingSpace(line);
        const qsizetype end = trailingEnd(line);
        if (lead >= end || charAt(line, lead) == u'#') return;
        if (charAt(line, lead) == u'!') {
            if (const auto target = includeTarget(line, lead, "!include"_L1)) {
                include(path, *target, false);
                return;
            }
            if (const auto target = includeTarget(line, lead, "!include_create_if_missing"_L1)) {
                include(path, *target, true);
                return;
            }
        }
        const View trimmed = line.mid(lead, end - lead);

        if (!commentBlock && startsWith(trimmed, u'/', u'*')) {
            commentBlock = true;
            return;
        }
        if (commentBlock) {
            if (endsWith(trimmed, u'*', u'/')) commentBlock = false;
            return;
        }
        // Blocks do not nest: inside one, a line ending in "{" is read as an ordinary option, and
        // the first lone "}" closes the block.
        if (inBlock.isEmpty() && endsWith(trimmed, u'{')) {
            View head = trimmed.chopped(1);
            while (head.endsWith(u' '))
                head.chop(1);
            qsizetype space = 0;
            while (space < head.size() && !isSpace(QChar(head.at(space))))
                ++space;
            const QString key = head.left(space).toString();
            // Numbers run from 0 for each key and are counted before the filter, since skipping
            // unwanted blocks would shift those after them. The second "attackSkillSlot Bash {"
            // becomes attackSkillSlot_1 with the value "Bash", and "lvl 5" in it
            // attackSkillSlot_1_lvl.
            const int n = blocks.contains(key) ? ++blocks[key] : (blocks[key] = 0);
            inBlock = key == u"teleportAuto" ? key : key + u'_' + QString::number(n);
            if (only && !only->contains(inBlock)) return;
            BotOption header;
            header.file = included ? path : QString();
            header.line = lineIndex;
            if (space < head.size())
                header.value = head.mid(space + leadingSpace(head.mid(space))).toString();
            result.options.insert(inBlock, header);
            return;
        }
        if (!inBlock.isEmpty() && trimmed.size() == 1 && charAt(trimmed, 0) == u'}') {
            inBlock.clear();
            return;
        }
        const qsizetype space = firstBlank(trimmed);
        const View own = space < 0 ? trimmed : trimmed.left(space);
        QString key;
        if (!inBlock.isEmpty()) {
            key = inBlock + u'_' + own.toString();
            if (only && !only->contains(key)) return;
        } else {
            if (own == "!include"_L1) {
                fail(QCoreApplication::translate("BotReading", "!include без имени файла"));
                return;
            }
            if (only && !wanted(own)) return;
            key = own.toString();
        }
        BotOption option;
        option.file = included ? path : QString();
        option.line = lineIndex;
        if (space < 0) {
            if (writable) option.valueStart = lead + trimmed.size();
        } else {
            option.value = trimmed.mid(space + 1).toString();
            // The column counts from the start of the untrimmed line: with two blanks before
            // "lockMap prontera", lead is 2 and space is 7, so the value starts at 10.
            if (writable) option.valueStart = lead + space + 1;
        }
        result.options.insert(key, option);
    }
};

} // namespace

BotReading readAsBot(const LineText& text, const QString& path, const IncludeLoader& load,
                     const QSet<QStringView>* only) {
    Reader reader{load, only, {}, false, {}, {}, {}, false, {}, {}};
    reader.readFile(text, QDir::cleanPath(path), false);
    // A failure stops the read midway, where an open block says nothing about the end of the file.
    if (!reader.failed && !reader.inBlock.isEmpty())
        reader.result.problems.append(
            QCoreApplication::translate("BotReading", "блок «%1» не закрыт до конца файла")
                .arg(reader.inBlock));
    reader.result.endsInComment = reader.commentBlock;
    reader.result.endsInBlock = reader.inBlock;
    return reader.result;
}

BotReading readAsBot(const LineText& text, const QString& path, const QSet<QStringView>* only) {
    return readAsBot(
        text, path,
        [](const QString& file) -> std::optional<QByteArray> {
            QFile f(file);
            // An include with only white space for a name resolves to the including file's folder,
            // which is turned away here and reported as not found.
            if (QFileInfo(file).isDir() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
            return f.readAll();
        },
        only);
}

QString withValue(const QString& line, const BotOption& option, const QString& value) {
    if (!option.value) {
        // The key alone: what follows it is white space the bot drops.
        return line.left(option.valueStart) + u' ' + value;
    }
    // All from the value's start on is replaced, trailing white space too: "lockMap prontera" with
    // geffen becomes "lockMap geffen".
    return line.left(option.valueStart) + value;
}

OptionWrites writeOptions(LineText& text, const BotReading& reading,
                          const QList<std::pair<QString, QString>>& values) {
    OptionWrites result;
    // A line added behind an open comment would be ignored, and one behind an open block would be
    // read under that block's name.
    const bool canAppend = !reading.endsInComment && reading.endsInBlock.isEmpty();
    for (const auto& [key, value] : values) {
        const auto found = reading.options.constFind(key);
        if (found == reading.options.constEnd()) {
            const QString line = key + u' ' + value;
            if (canAppend) {
                text.append(line);
                result.added.append(line);
            } else {
                result.notAdded.append(key);
            }
        } else if (found->writable()) {
            // Lines are replaced in place and new ones go to the end, so the other line indexes of
            // the reading stay valid throughout the loop.
            text.setText(found->line, withValue(text.text(found->line), *found, value));
        } else {
            result.elsewhere.append(key);
        }
    }
    return result;
}

} // namespace nbl
