#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nbl {

class LineText;

// The three parts of config.txt that the window edits as free text: the skill blocks, the purchase
// blocks (buyAuto) and the withdrawal blocks (getAuto).
enum class BlockArea { Skills, Purchase, Withdrawal };

struct AreaContent {
    // What the memo shows, one entry a line.
    QStringList memo;
    // False when the file has no such area: the memo then shows the area's blocks from wherever they
    // stand, and a save cannot put them anywhere.
    bool writable = false;
    // The file has the area's start line; a save then writes the area or says why it cannot.
    bool hasStart = false;
    // A save writes the area (or says why it cannot): it has its start and shares no line with
    // another area. An overlapping area is left in the file as it stands.
    bool saved = false;
    // Why the area cannot be written (no start, no end below the start, or an overlap); empty when it can.
    QString problem;
};

// The area's lines, less the two empty lines above and the one below that every save puts around
// them (and, for skills, less the kept smartHeal line). A load and a save give back every line.
AreaContent loadArea(const QStringList& lines, BlockArea area);
// All three at once, by BlockArea.
std::array<AreaContent, 3> loadAreas(const QStringList& lines);
std::array<AreaContent, 3> loadAreas(const LineText& text);

// Replaces the area by two empty lines, the memo's lines and one empty line, in front of the line
// that ends the area. On a problem `lines` is left untouched and `error` says what is wrong.
bool storeArea(QStringList& lines, BlockArea area, const QStringList& memo, QString* error);

// What storeArea would do: `count` lines at `begin` replaced by `lines`.
struct AreaEdit {
    qsizetype begin = 0;
    qsizetype count = 0;
    QStringList lines;
};
std::optional<AreaEdit> areaEdit(const QStringList& lines, BlockArea area, const QStringList& memo,
                                 QString* error);
std::optional<AreaEdit> areaEdit(const LineText& text, BlockArea area, const QStringList& memo,
                                 QString* error);

// The blocks of the area's kind wherever they stand, each with the marker line above it and an empty
// line after it. A block runs to the first line that is exactly "}".
QStringList recognisedBlocks(const QStringList& lines, BlockArea area);

// Memo text <-> lines: an empty text has no lines.
QStringList memoLines(const QString& text);
QString memoText(const QStringList& lines);

} // namespace nbl
