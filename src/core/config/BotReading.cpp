#include "core/config/BotReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nbl {

namespace {

// Perl's \s on a character string.
bool isSpace(QChar c) {
    return c.isSpace();
}

qsizetype leadingSpace(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && isSpace(s.at(i)))
        ++i;
    return i;
}

qsizetype trailingEnd(QStringView s) {
    qsizetype end = s.size();
    while (end > 0 && isSpace(s.at(end - 1)))
        --end;
    return end;
}

// "!include FILE" or "!include_create_if_missing FILE" as the bot's text reader takes it: the name
// after white space, white space around it dropped.
std::optional<QString> includeTarget(QStringView line, qsizetype lead, QStringView directive) {
    if (!line.mid(lead).startsWith(directive)) return std::nullopt;
    const qsizetype after = lead + directive.size();
    if (after >= line.size() || !isSpace(line.at(after))) return std::nullopt;
    const QStringView rest = line.mid(after);
    const qsizetype from = leadingSpace(rest);
    return rest.mid(from, trailingEnd(rest) - from).toString();
}

bool isLoneCr(const QByteArray& eol) {
    return eol.size() == 1 && eol.front() == '\r';
}

struct Reader {
    const IncludeLoader& load;
    const QSet<QStringView>* only;
    BotReading result;
    bool commentBlock = false;
    QString inBlock; // empty: outside a block
    QHash<QString, int> blocks;
    QStringList stack;
    bool failed = false;

    void fail(const QString& problem) {
        result.problems.append(problem);
        failed = true;
    }

    void readFile(const LineText& text, const QString& path, bool included) {
        stack.append(path);
        qsizetype i = 0;
        while (i < text.size() && !failed) {
            // The bot splits at LF only; a lone CR is dropped from the line it stands in.
            const qsizetype first = i;
            QString line = text.text(i);
            while (i + 1 < text.size() && isLoneCr(text.at(i).eol))
                line += text.text(++i);
            ++i;
            const bool single = i - first == 1;
            const bool hadMark = line.contains(QChar(0xFEFF));
            if (hadMark) line.remove(QChar(0xFEFF));
            readLine(line, path, included, first, single && !hadMark);
        }
        stack.removeLast();
    }

    void include(const QString& from, const QString& name, bool createIfMissing) {
        // Relative to the including file's folder, as the bot joins them (a leading "/" included).
        const QString dir = QFileInfo(from).path();
        const QString target = QDir::cleanPath(dir + u'/' + name);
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

    void readLine(const QString& line, const QString& path, bool included, qsizetype lineIndex,
                  bool writable) {
        const qsizetype lead = leadingSpace(line);
        const qsizetype end = trailingEnd(line);
        if (lead >= end || line.at(lead) == u'#') return;
        if (line.at(lead) == u'!') {
            if (const auto target = includeTarget(line, lead, u"!include")) {
                include(path, *target, false);
                return;
            }
            if (const auto target = includeTarget(line, lead, u"!include_create_if_missing")) {
                include(path, *target, true);
                return;
            }
        }
        const QStringView trimmed = QStringView(line).mid(lead, end - lead);

        if (!commentBlock && trimmed.startsWith(u"/*")) {
            commentBlock = true;
            return;
        }
        if (commentBlock) {
            if (trimmed.endsWith(u"*/")) commentBlock = false;
            return;
        }
        if (inBlock.isEmpty() && trimmed.endsWith(u'{')) {
            QStringView head = trimmed.chopped(1);
            while (head.endsWith(u' '))
                head.chop(1);
            qsizetype space = 0;
            while (space < head.size() && !isSpace(head.at(space)))
                ++space;
            const QString key = head.left(space).toString();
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
        if (!inBlock.isEmpty() && trimmed == u"}") {
            inBlock.clear();
            return;
        }
        const qsizetype space = trimmed.indexOf(u' ');
        const QStringView own = space < 0 ? trimmed : trimmed.left(space);
        QString key;
        if (!inBlock.isEmpty()) {
            key = inBlock + u'_' + own.toString();
            if (only && !only->contains(key)) return;
        } else {
            if (own == u"!include") {
                fail(QCoreApplication::translate("BotReading", "!include без имени файла"));
                return;
            }
            if (only && !only->contains(own)) return;
            key = own.toString();
        }
        BotOption option;
        option.file = included ? path : QString();
        option.line = lineIndex;
        if (space < 0) {
            if (writable) option.valueStart = lead + trimmed.size();
        } else {
            option.value = trimmed.mid(space + 1).toString();
            if (writable) option.valueStart = lead + space + 1;
        }
        result.options.insert(key, option);
    }
};

} // namespace

BotReading readAsBot(const LineText& text, const QString& path, const IncludeLoader& load,
                     const QSet<QStringView>* only) {
    Reader reader{load, only, {}, false, {}, {}, {}, false};
    reader.readFile(text, QDir::cleanPath(path), false);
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
    return line.left(option.valueStart) + value;
}

OptionWrites writeOptions(LineText& text, const BotReading& reading,
                          const QList<std::pair<QString, QString>>& values) {
    OptionWrites result;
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
            text.setText(found->line, withValue(text.text(found->line), *found, value));
        } else {
            result.elsewhere.append(key);
        }
    }
    return result;
}

} // namespace nbl
