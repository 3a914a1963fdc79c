#include "core/config/BlockAreas.h"

namespace nbl {

namespace {

const QString kSkillHeader = QStringLiteral("######## Block options ########");
const QString kStorageHeader = QStringLiteral("######## Autostorage/autosell ########");
const QString kSkillAreaEnd = QStringLiteral("autoSwitch_default_rightHand");
const QString kHealLine = QStringLiteral("useSelf_skill_smartHeal");
const QString kPurchaseAreaEnd = QStringLiteral("sellAuto");
const QString kWithdrawalStart = QStringLiteral("relogAfterStorage");
const QString kSectionHeader = QStringLiteral("########");
const QString kMarker = QStringLiteral("##### ");

bool begins(const QString& line, const QString& text) { return line.startsWith(text, Qt::CaseSensitive); }

bool isSkillBlockStart(const QString& line) {
    return begins(line, QStringLiteral("attackSkillSlot ")) || begins(line, QStringLiteral("attackComboSlot ")) ||
           begins(line, QStringLiteral("useSelf_skill ")) || begins(line, QStringLiteral("partySkill "));
}

bool isBlockStart(const QString& line, BlockArea area) {
    switch (area) {
    case BlockArea::Skills: return isSkillBlockStart(line);
    case BlockArea::Purchase: return begins(line, QStringLiteral("buyAuto"));
    case BlockArea::Withdrawal: return begins(line, QStringLiteral("getAuto"));
    }
    return false;
}

struct Bounds {
    qsizetype start = -1; // the start line (a header) or -1
    qsizetype begin = -1; // first line of the area
    qsizetype end = -1;   // the line that ends the area
    QString problem;
};

qsizetype firstFrom(const QStringList& lines, qsizetype from, const auto& test) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (test(lines.at(i))) return i;
    return -1;
}

Bounds bounds(const QStringList& lines, BlockArea area) {
    Bounds b;
    QString startText;
    QString endText;
    qsizetype start = -1;
    switch (area) {
    case BlockArea::Skills:
        start = lines.indexOf(kSkillHeader);
        b.begin = start + 3;
        startText = kSkillHeader;
        endText = kSkillAreaEnd;
        break;
    case BlockArea::Purchase:
        start = lines.indexOf(kStorageHeader);
        b.begin = start + 1;
        startText = kStorageHeader;
        endText = kPurchaseAreaEnd;
        break;
    case BlockArea::Withdrawal:
        start = firstFrom(lines, 0, [](const QString& l) { return begins(l, kWithdrawalStart); });
        b.begin = start + 1;
        startText = kWithdrawalStart;
        endText = kSectionHeader;
        break;
    }
    b.start = start;
    if (start < 0) {
        b.problem = QStringLiteral("В config.txt нет строки «%1».").arg(startText);
        return b;
    }
    b.end = firstFrom(lines, b.begin, [&](const QString& l) { return begins(l, endText); });
    if (b.end < 0)
        b.problem = QStringLiteral("В config.txt после строки «%1» нет строки, которая начинается с «%2».")
                        .arg(lines.at(start), endText);
    return b;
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
        for (; j < lines.size(); ++j) {
            memo.append(lines.at(j));
            if (lines.at(j) == u"}") break;
        }
        memo.append(QString());
    }
    return memo;
}

AreaContent loadArea(const QStringList& lines, BlockArea area) {
    AreaContent content;
    const Bounds b = bounds(lines, area);
    content.hasStart = b.start >= 0;
    if (!b.problem.isEmpty()) {
        content.memo = recognisedBlocks(lines, area);
        content.problem = b.problem;
        return content;
    }
    QStringList inner = lines.mid(b.begin, b.end - b.begin);
    if (area == BlockArea::Skills) {
        const qsizetype heal = lastHealLine(inner);
        if (heal >= 0) inner.removeAt(heal);
    }
    for (int i = 0; i < 2 && !inner.isEmpty() && inner.first().isEmpty(); ++i) inner.removeFirst();
    if (!inner.isEmpty() && inner.last().isEmpty()) inner.removeLast();
    content.memo = inner;
    content.writable = true;
    return content;
}

bool storeArea(QStringList& lines, BlockArea area, const QStringList& memo, QString* error) {
    const Bounds b = bounds(lines, area);
    if (!b.problem.isEmpty()) {
        if (error) *error = b.problem;
        return false;
    }
    QString heal;
    if (area == BlockArea::Skills) {
        const qsizetype at = lastHealLine(lines.mid(b.begin, b.end - b.begin));
        if (at >= 0) heal = lines.at(b.begin + at);
    }
    QStringList replacement{QString(), QString()};
    replacement += memo;
    replacement.append(QString());
    if (!heal.isNull()) replacement.append(heal);
    QStringList result = lines.mid(0, b.begin);
    result += replacement;
    result += lines.mid(b.end);
    lines = std::move(result);
    return true;
}

QStringList memoLines(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

QString memoText(const QStringList& lines) { return lines.join(u'\n'); }

} // namespace nbl
