/*
 * Finds three areas of config.txt by fixed start and end texts, cuts out the lines between them
 * for a memo, and puts an edited memo back. Loading and saving both begin with the same bounds,
 * found for all areas first and then compared, so an area that is incomplete or runs into another
 * carries the same problem on either path. A load strips exactly what areaEdit adds around the
 * memo, the empty lines and the smartHeal line, so the two must change together. Nothing is kept
 * between calls, and line indexes hold only for the list they came from.
 */
#include "core/config/BlockAreas.h"

#include <QList>

#include <array>

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace nbl {

namespace {

const QString kHealLine = QStringLiteral("useSelf_skill_smartHeal");
// With the blank after five signs, a section header of eight "#" does not count as a marker.
const QString kMarker = QStringLiteral("##### ");

bool begins(const QString& line, const QString& text) {
    return line.startsWith(text, Qt::CaseSensitive);
}

// The blank that closes each text keeps longer keys out: useSelf_skill_smartHeal does not start a
// useSelf_skill block.
bool isSkillBlockStart(const QString& line) {
    return begins(line, QStringLiteral("attackSkillSlot ")) ||
           begins(line, QStringLiteral("attackComboSlot ")) ||
           begins(line, QStringLiteral("useSelf_skill ")) || begins(line, QStringLiteral("partySkill "));
}

bool isBlockStart(const QString& line, BlockArea area) {
    switch (area) {
    case BlockArea::Skills:
        return isSkillBlockStart(line);
    case BlockArea::Purchase:
        return begins(line, QStringLiteral("buyAuto"));
    case BlockArea::Withdrawal:
        return begins(line, QStringLiteral("getAuto"));
    }
    return false;
}

// With an empty problem, or with overlaps set, begin and end are both valid and begin <= end.
// Otherwise one of them may still be -1, so test the problem before slicing.
struct Bounds {
    qsizetype start = -1; // the start line (a header) or -1
    qsizetype begin = -1; // first line of the area
    qsizetype end = -1;   // the line that ends the area
    bool overlaps = false;
    QString problem;
};

// Where each area starts and ends: its start line (whole, or a beginning), the number of lines from
// the start to the area's first line, and the beginning of the line that ends it.
struct AreaFrame {
    BlockArea area;
    const char16_t* start;
    bool startIsWholeLine;
    // Lines between the start and the area stay as they are: with offset 3 and the header at index
    // 10 the area begins at 13, and a save leaves 11 and 12 alone.
    int offset;
    const char16_t* end;
};

constexpr AreaFrame kFrames[] = {
    {BlockArea::Skills, u"######## Block options ########", true, 3, u"autoSwitch_default_rightHand"},
    {BlockArea::Purchase, u"######## Autostorage/autosell ########", true, 1, u"sellAuto"},
    {BlockArea::Withdrawal, u"relogAfterStorage", false, 1, u"########"},
};

qsizetype firstFrom(const QStringList& lines, qsizetype from, const auto& test) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (test(lines.at(i))) return i;
    return -1;
}

Bounds ownBounds(const QStringList& lines, const AreaFrame& frame) {
    Bounds b;
    const QString startText = QString::fromUtf16(frame.start);
    const QString endText = QString::fromUtf16(frame.end);
    b.start = frame.startIsWholeLine
                  ? lines.indexOf(startText)
                  : firstFrom(lines, 0, [&](const QString& l) { return begins(l, startText); });
    if (b.start < 0) {
        b.problem = QCoreApplication::translate("BlockAreas", "В config.txt нет строки «%1».").arg(startText);
        return b;
    }
    b.begin = b.start + frame.offset;
    // An end text on the area's first line gives an empty area, while one in the skipped lines
    // above is not seen. A begin past the last line finds nothing and ends as the problem below.
    b.end = firstFrom(lines, b.begin, [&](const QString& l) { return begins(l, endText); });
    if (b.end < 0)
        b.problem = QCoreApplication::translate(
                        "BlockAreas", "В config.txt после строки «%1» нет строки, которая начинается с «%2».")
                        .arg(lines.at(b.start), endText);
    return b;
}

QString areaName(BlockArea area) {
    switch (area) {
    case BlockArea::Skills:
        return QCoreApplication::translate("BlockAreas", "скиллов");
    case BlockArea::Purchase:
        return QCoreApplication::translate("BlockAreas", "покупок");
    case BlockArea::Withdrawal:
        return QCoreApplication::translate("BlockAreas", "взятия со склада");
    }
    return {};
}

// An area's bounds, with a problem when they are missing or when its lines run into another area's:
// replacing one of two overlapping areas would take lines of the other with it.
using AllBounds = std::array<Bounds, 3>;

AllBounds allBounds(const QStringList& lines) {
    AllBounds all;
    for (const AreaFrame& frame : kFrames)
        all[int(frame.area)] = ownBounds(lines, frame);
    return all;
}

Bounds bounds(const AllBounds& all, BlockArea area) {
    Bounds own = all[int(area)];
    if (!own.problem.isEmpty()) return own;
    for (const AreaFrame& frame : kFrames) {
        const BlockArea other = frame.area;
        const Bounds& b = all[int(other)];
        if (other == area || !b.problem.isEmpty()) continue;
        // The end lines count as part of their areas, so two that share just one line are refused
        // as well: 10–20 and 20–30 give max 20 <= min 20.
        if (std::max(own.start, b.start) <= std::min(own.end, b.end)) {
            own.problem = QCoreApplication::translate(
                              "BlockAreas",
                              "В config.txt область блоков %1 (строки %2–%3) пересекается с областью "
                              "блоков %4 (строки %5–%6). Обе области сохраняются как есть, без изменений.")
                              .arg(areaName(area))
                              .arg(own.start + 1)
                              .arg(own.end + 1)
                              .arg(areaName(other))
                              .arg(b.start + 1)
                              .arg(b.end + 1);
            own.overlaps = true;
            return own;
        }
    }
    return own;
}

// An area's bounds, with a problem when they are missing or when its lines run into another area's:
// replacing one of two overlapping areas would take lines of the other with it.
Bounds bounds(const QStringList& lines, BlockArea area) {
    return bounds(allBounds(lines), area);
}

// The smartHeal line stays out of the memo and is written just above the area's end; taking the last
// one keeps a second save equal to the first when the area holds several.
qsizetype lastHealLine(const QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (begins(lines.at(i), kHealLine)) return i;
    return -1;
}

} // namespace

QStringList recognisedBlocks(const QStringList& lines, BlockArea area) {
    QStringList memo;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isBlockStart(lines.at(i), area)) continue;
        if (i > 0 && begins(lines.at(i - 1), kMarker)) memo.append(lines.at(i - 1));
        qsizetype j = i;
        // A block that is not closed takes every line down to the last.
        for (; j < lines.size(); ++j) {
            memo.append(lines.at(j));
            if (lines.at(j) == u"}") break;
        }
        memo.append(QString());
    }
    return memo;
}

namespace {

AreaContent loadAreaWithin(const QStringList& lines, BlockArea area, const Bounds& b) {
    AreaContent content;
    content.hasStart = b.start >= 0;
    content.saved = content.hasStart && !b.overlaps;
    if (b.overlaps) {
        content.memo = lines.mid(b.begin, b.end - b.begin);
        content.problem = b.problem;
        return content;
    }
    if (!b.problem.isEmpty()) {
        content.memo = recognisedBlocks(lines, area);
        content.problem = b.problem;
        return content;
    }
    QStringList inner = lines.mid(b.begin, b.end - b.begin);
    if (area == BlockArea::Skills) {
        // The smartHeal line goes first because a save writes it below the closing empty line: "",
        // "", A, "", heal becomes "", "", A, "" and then just A. In the other order that empty
        // line would stay in the memo, and each load and save would add one more.
        const qsizetype heal = lastHealLine(inner);
        if (heal >= 0) inner.removeAt(heal);
    }
    for (int i = 0; i < 2 && !inner.isEmpty() && inner.first().isEmpty(); ++i)
        inner.removeFirst();
    if (!inner.isEmpty() && inner.last().isEmpty()) inner.removeLast();
    content.memo = inner;
    content.writable = true;
    return content;
}

} // namespace

AreaContent loadArea(const QStringList& lines, BlockArea area) {
    return loadAreaWithin(lines, area, bounds(lines, area));
}

std::array<AreaContent, 3> loadAreas(const QStringList& lines) {
    const AllBounds all = allBounds(lines);
    std::array<AreaContent, 3> areas;
    for (int a = 0; a < 3; ++a)
        areas[a] = loadAreaWithin(lines, BlockArea(a), bounds(all, BlockArea(a)));
    return areas;
}

std::optional<AreaEdit> areaEdit(const QStringList& lines, BlockArea area, const QStringList& memo,
                                 QString* error) {
    const Bounds b = bounds(lines, area);
    if (!b.problem.isEmpty()) {
        if (error) *error = b.problem;
        return std::nullopt;
    }
    QString heal;
    if (area == BlockArea::Skills) {
        // The position counts within the slice, so b.begin is added back. The line comes from the
        // file and not from the memo, so a save carries it over whatever the memo holds.
        const qsizetype at = lastHealLine(lines.mid(b.begin, b.end - b.begin));
        if (at >= 0) heal = lines.at(b.begin + at);
    }
    // A begin of 13 and an end of 20 give a count of 7, without the end line; when both are equal
    // nothing is removed and the lines are only inserted.
    AreaEdit edit{b.begin, b.end - b.begin, {QString(), QString()}};
    edit.lines += memo;
    edit.lines.append(QString());
    if (!heal.isNull()) edit.lines.append(heal);
    return edit;
}

bool storeArea(QStringList& lines, BlockArea area, const QStringList& memo, QString* error) {
    const std::optional<AreaEdit> edit = areaEdit(lines, area, memo, error);
    if (!edit) return false;
    // The edit's indexes refer to the old list, so the new one is built beside it. The last part
    // starts with the end line, which stays in the file.
    QStringList result = lines.mid(0, edit->begin);
    result += edit->lines;
    result += lines.mid(edit->begin + edit->count);
    lines = std::move(result);
    return true;
}

QStringList memoLines(const QString& text) {
    // Splitting an empty text would give one empty line, and saving an empty memo would then write
    // one line too many.
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

QString memoText(const QStringList& lines) {
    return lines.join(u'\n');
}

} // namespace nbl
