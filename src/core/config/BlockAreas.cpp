#include "core/config/BlockAreas.h"

#include "core/text/LineText.h"

#include <QList>

#include <array>

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace nbl {

namespace {

const QLatin1StringView kHealLine("useSelf_skill_smartHeal");
const QLatin1StringView kMarker("##### ");

// The lines an area is looked for in: a list, or a file's lines, whose ASCII needles are compared
// with the bytes as read, so a long file is not decoded for it.
struct ListLines {
    const QStringList& lines;
    qsizetype size() const { return lines.size(); }
    bool begins(qsizetype i, QLatin1StringView text) const {
        return lines.at(i).startsWith(text, Qt::CaseSensitive);
    }
    bool is(qsizetype i, QLatin1StringView text) const { return lines.at(i) == text; }
    QString at(qsizetype i) const { return lines.at(i); }
    QStringList mid(qsizetype from, qsizetype count) const { return lines.mid(from, count); }
};

struct FileLines {
    const LineText& text;
    qsizetype size() const { return text.size(); }
    bool begins(qsizetype i, QLatin1StringView needle) const {
        const QByteArrayView bytes = text.original(i);
        if (!bytes.isNull()) return bytes.startsWith(QByteArrayView(needle.data(), needle.size()));
        return text.text(i).startsWith(needle, Qt::CaseSensitive);
    }
    bool is(qsizetype i, QLatin1StringView needle) const {
        const QByteArrayView bytes = text.original(i);
        if (!bytes.isNull()) return bytes == QByteArrayView(needle.data(), needle.size());
        return text.text(i) == needle;
    }
    QString at(qsizetype i) const { return text.text(i); }
    QStringList mid(qsizetype from, qsizetype count) const {
        from = std::clamp<qsizetype>(from, 0, size());
        return text.texts(from, std::clamp<qsizetype>(count, 0, size() - from));
    }
};

bool begins(const QString& line, QLatin1StringView text) {
    return line.startsWith(text, Qt::CaseSensitive);
}

constexpr QLatin1StringView kSkillStarts[] = {
    QLatin1StringView("attackSkillSlot "), QLatin1StringView("attackComboSlot "),
    QLatin1StringView("useSelf_skill "), QLatin1StringView("partySkill ")};

template <typename Lines> bool isBlockStart(const Lines& lines, qsizetype i, BlockArea area) {
    switch (area) {
    case BlockArea::Skills:
        for (const QLatin1StringView start : kSkillStarts)
            if (lines.begins(i, start)) return true;
        return false;
    case BlockArea::Purchase:
        return lines.begins(i, QLatin1StringView("buyAuto"));
    case BlockArea::Withdrawal:
        return lines.begins(i, QLatin1StringView("getAuto"));
    }
    return false;
}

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
    const char* start;
    bool startIsWholeLine;
    int offset;
    const char* end;
};

constexpr AreaFrame kFrames[] = {
    {BlockArea::Skills, "######## Block options ########", true, 3, "autoSwitch_default_rightHand"},
    {BlockArea::Purchase, "######## Autostorage/autosell ########", true, 1, "sellAuto"},
    {BlockArea::Withdrawal, "relogAfterStorage", false, 1, "########"},
};

template <typename Lines, typename Test>
qsizetype firstFrom(const Lines& lines, qsizetype from, const Test& test) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (test(i)) return i;
    return -1;
}

template <typename Lines> Bounds ownBounds(const Lines& lines, const AreaFrame& frame) {
    Bounds b;
    const QLatin1StringView startText(frame.start);
    const QLatin1StringView endText(frame.end);
    b.start = firstFrom(lines, 0, [&](qsizetype i) {
        return frame.startIsWholeLine ? lines.is(i, startText) : lines.begins(i, startText);
    });
    if (b.start < 0) {
        b.problem = QCoreApplication::translate("BlockAreas", "В config.txt нет строки «%1».").arg(startText);
        return b;
    }
    b.begin = b.start + frame.offset;
    b.end = firstFrom(lines, b.begin, [&](qsizetype i) { return lines.begins(i, endText); });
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

template <typename Lines> AllBounds allBounds(const Lines& lines) {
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

template <typename Lines> Bounds bounds(const Lines& lines, BlockArea area) {
    return bounds(allBounds(lines), area);
}

// The smartHeal line stays out of the memo and is written just above the area's end; taking the last
// one keeps a second save equal to the first when the area holds several.
qsizetype lastHealLine(const QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (begins(lines.at(i), kHealLine)) return i;
    return -1;
}

template <typename Lines> QStringList blocksOf(const Lines& lines, BlockArea area) {
    QStringList memo;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isBlockStart(lines, i, area)) continue;
        if (i > 0 && lines.begins(i - 1, kMarker)) memo.append(lines.at(i - 1));
        qsizetype j = i;
        for (; j < lines.size(); ++j) {
            memo.append(lines.at(j));
            if (lines.is(j, QLatin1StringView("}"))) break;
        }
        memo.append(QString());
    }
    return memo;
}

template <typename Lines> AreaContent loadAreaWithin(const Lines& lines, BlockArea area, const Bounds& b) {
    AreaContent content;
    content.hasStart = b.start >= 0;
    content.saved = content.hasStart && !b.overlaps;
    if (b.overlaps) {
        content.memo = lines.mid(b.begin, b.end - b.begin);
        content.problem = b.problem;
        return content;
    }
    if (!b.problem.isEmpty()) {
        content.memo = blocksOf(lines, area);
        content.problem = b.problem;
        return content;
    }
    QStringList inner = lines.mid(b.begin, b.end - b.begin);
    if (area == BlockArea::Skills) {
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

template <typename Lines> std::array<AreaContent, 3> areasOf(const Lines& lines) {
    const AllBounds all = allBounds(lines);
    std::array<AreaContent, 3> areas;
    for (int a = 0; a < 3; ++a)
        areas[a] = loadAreaWithin(lines, BlockArea(a), bounds(all, BlockArea(a)));
    return areas;
}

template <typename Lines>
std::optional<AreaEdit> editOf(const Lines& lines, BlockArea area, const QStringList& memo, QString* error) {
    const Bounds b = bounds(lines, area);
    if (!b.problem.isEmpty()) {
        if (error) *error = b.problem;
        return std::nullopt;
    }
    QString heal;
    if (area == BlockArea::Skills) {
        const qsizetype at = lastHealLine(lines.mid(b.begin, b.end - b.begin));
        if (at >= 0) heal = lines.at(b.begin + at);
    }
    AreaEdit edit{b.begin, b.end - b.begin, {QString(), QString()}};
    edit.lines += memo;
    edit.lines.append(QString());
    if (!heal.isNull()) edit.lines.append(heal);
    return edit;
}

} // namespace

QStringList recognisedBlocks(const QStringList& lines, BlockArea area) {
    return blocksOf(ListLines{lines}, area);
}

AreaContent loadArea(const QStringList& lines, BlockArea area) {
    const ListLines list{lines};
    return loadAreaWithin(list, area, bounds(list, area));
}

std::array<AreaContent, 3> loadAreas(const QStringList& lines) {
    return areasOf(ListLines{lines});
}

std::array<AreaContent, 3> loadAreas(const LineText& text) {
    return areasOf(FileLines{text});
}

std::optional<AreaEdit> areaEdit(const QStringList& lines, BlockArea area, const QStringList& memo,
                                 QString* error) {
    return editOf(ListLines{lines}, area, memo, error);
}

std::optional<AreaEdit> areaEdit(const LineText& text, BlockArea area, const QStringList& memo,
                                 QString* error) {
    return editOf(FileLines{text}, area, memo, error);
}

bool storeArea(QStringList& lines, BlockArea area, const QStringList& memo, QString* error) {
    const std::optional<AreaEdit> edit = areaEdit(lines, area, memo, error);
    if (!edit) return false;
    QStringList result = lines.mid(0, edit->begin);
    result += edit->lines;
    result += lines.mid(edit->begin + edit->count);
    lines = std::move(result);
    return true;
}

QStringList memoLines(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

QString memoText(const QStringList& lines) {
    return lines.join(u'\n');
}

} // namespace nbl
