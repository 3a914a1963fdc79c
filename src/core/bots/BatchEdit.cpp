/*
 * Works out what setting one option to one value would do to the config.txt of several profiles,
 * without writing anything. previewBatch() checks the key and value, reads each file, asks
 * readAsBot() where the key is set, and fills one row per profile with the outcome. A row marked
 * Changes carries both the bytes read and the bytes to put there, so that a later write can tell
 * whether the file is still the one previewed.
 */
#include "core/bots/BatchEdit.h"

#include "core/bots/Redaction.h"
#include "core/config/BotReading.h"
#include "core/console/Folders.h"
#include "core/text/Blanks.h"
#include "core/text/LineText.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nbl {

QString batchKeyProblem(const QString& key) {
    if (key.isEmpty()) return QCoreApplication::translate("BatchEdit", "ключ не указан");
    for (const QChar c : key)
        if (c.isSpace() || c == u'#' || c == u'{' || c == u'}')
            return QCoreApplication::translate("BatchEdit", "в ключе «%1» пробел, #, { или }").arg(key);
    if (key.startsWith(u'!') || key.startsWith(u"/*"))
        return QCoreApplication::translate("BatchEdit", "«%1» — не ключ").arg(key);
    return {};
}

// An empty value passes; only a line break is refused, because the value has to fit on the
// option's one line.
QString batchValueProblem(const QString& value) {
    if (value.contains(u'\n') || value.contains(u'\r'))
        return QCoreApplication::translate("BatchEdit", "в значении перевод строки");
    return {};
}

// Rows come back in the order of profiles, one for each. A row starts as Refused, so the early
// exits need only fill in where.
QList<BatchRow> previewBatch(const QString& root, const QStringList& profiles, const QString& key,
                             const QString& value) {
    QList<BatchRow> rows;
    const QString keyProblem = batchKeyProblem(key);
    const QString valueProblem = batchValueProblem(value);
    // The set holds a view of key's characters, not a copy, so key must stay unchanged while the
    // set is in use.
    const QSet<QStringView> only{key};
    for (const QString& profile : profiles) {
        BatchRow row;
        row.profile = profile;
        row.path = profileControlFolder(root, profile) + QStringLiteral("/config.txt");
        row.after = value;
        QString error;
        if (!keyProblem.isEmpty() || !valueProblem.isEmpty()) {
            row.where = keyProblem.isEmpty() ? valueProblem : keyProblem;
            rows.append(row);
            continue;
        }
        if (!readFileBytes(row.path, &row.read, &error)) {
            row.where = error;
            rows.append(row);
            continue;
        }
        LineText text = LineText::fromBytes(row.read);
        if (text.wasWindows1251()) {
            // A write would turn the whole file into UTF-8: more than the one line.
            row.where = QCoreApplication::translate("BatchEdit", "config.txt в Windows-1251");
            rows.append(row);
            continue;
        }
        const BotReading reading = readAsBot(text, row.path, &only);
        const auto it = reading.options.constFind(key);
        if (it == reading.options.constEnd()) {
            row.outcome = BatchRow::Outcome::Missing;
            rows.append(row);
            continue;
        }
        const BotOption& option = *it;
        row.line = option.line + 1;
        row.before = withoutTrailingSpace(option.value.value_or(QString()));
        if (!option.writable()) {
            row.outcome = BatchRow::Outcome::Elsewhere;
            const QString file = option.file.isEmpty()
                                     ? QStringLiteral("config.txt")
                                     : QDir(QFileInfo(row.path).absolutePath()).relativeFilePath(option.file);
            row.where = QStringLiteral("%1:%2").arg(file).arg(row.line);
            rows.append(row);
            continue;
        }
        // before has lost its trailing blanks, so a line that differs from value only by them
        // counts as Unchanged.
        if (row.before == value) {
            row.outcome = BatchRow::Outcome::Unchanged;
            rows.append(row);
            continue;
        }
        text.setText(option.line, withValue(text.text(option.line), option, value));
        row.written = text.toBytes();
        row.outcome = BatchRow::Outcome::Changes;
        rows.append(row);
    }
    return rows;
}

QString outcomeText(const BatchRow& row) {
    switch (row.outcome) {
    case BatchRow::Outcome::Changes:
        return QCoreApplication::translate("BatchEdit", "изменится");
    case BatchRow::Outcome::Unchanged:
        return QCoreApplication::translate("BatchEdit", "без изменений");
    case BatchRow::Outcome::Missing:
        return QCoreApplication::translate("BatchEdit", "нет в config.txt");
    case BatchRow::Outcome::Elsewhere:
        return QCoreApplication::translate("BatchEdit", "бот читает другую строку: %1").arg(row.where);
    case BatchRow::Outcome::Refused:
        break;
    }
    return QCoreApplication::translate("BatchEdit", "ошибка: %1").arg(row.where);
}

// An empty secret is shown as empty, so it can be told from one that is set.
QString shownValue(const QString& key, const QString& value) {
    return isSecretKey(key, value) && !value.isEmpty() ? QStringLiteral("••••") : value;
}

} // namespace nbl
