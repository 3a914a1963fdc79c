/*
 * Paints the world map and the dungeon chart, and works out where names, labels and Kafra buttons
 * lie on them. worldTiles folds the hotspots into one tile per map, and drawWorldMap paints from
 * back to front: sea, land, tiles with their names, title. Names are drawn and measured through
 * the same layoutName, which lets kafraButtonRects keep the buttons off the printed text. The
 * chart walks its rows and the hotspots in step, so both must list the dungeons in the same order.
 */
#include "core/worldmap/WorldMapPictures.h"

#include <limits>

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace nbl::worldmap {

namespace {

// Compared as whole names by isTown. A town gets a lighter fill, a thick border, a roof mark and a
// bold name.
const char* const kTowns[] = {"prontera",  "izlude",      "geffen",  "payon",    "morocc",   "alberta",
                              "aldebaran", "yuno",        "comodo",  "umbala",   "niflheim", "xmas",
                              "amatsu",    "gonryun",     "louyang", "ayothaya", "einbroch", "einbech",
                              "hugel",     "lighthalzen", "jawaii"};

// Longest matching prefix wins; colours of the land each region stands for.
const struct {
    const char* prefix;
    QRgb colour;
} kRegions[] = {
    {"prontera", 0xa8d58a}, {"prt_monk", 0xc9d98a}, {"prt", 0xa8d58a},         {"izlu", 0x9ed6c4},
    {"mjolnir", 0xb9ad8c},  {"alde", 0xb8cde0},     {"xmas", 0xeef3f8},        {"geffen", 0x9fcfa6},
    {"gef", 0x9fcfa6},      {"glast", 0xa9a6b8},    {"morocc", 0xe7cf8f},      {"moc", 0xe7cf8f},
    {"payon", 0x8fc489},    {"pay", 0x8fc489},      {"alberta", 0xd6c7a0},     {"alb2", 0xd6c7a0},
    {"tur", 0xc7b08a},      {"jawaii", 0xf0c4cf},   {"comodo", 0xf0dc9c},      {"cmd", 0xf0dc9c},
    {"umbala", 0x9fbf7a},   {"um", 0x9fbf7a},       {"niflheim", 0xb3a3c4},    {"nif", 0xb3a3c4},
    {"yuno", 0xd3c4e8},     {"hu", 0xbfe0a8},       {"hugel", 0xbfe0a8},       {"odin", 0xd7e6ee},
    {"ein", 0xc2c2c2},      {"lhz", 0xb7c4cf},      {"lighthalzen", 0xb7c4cf}, {"ayo", 0xf2b880},
    {"ayothaya", 0xf2b880}, {"gon", 0xf0a9a0},      {"lou", 0xe89a8a},         {"ama", 0xf4c2d8},
};

// Level squares of one dungeon share a colour; neighbouring dungeons differ.
const QRgb kChartColours[] = {0x6d4c35, 0x3f5a6e, 0x58663f, 0x6e3f52, 0x4b4a72, 0x2f6660, 0x7a5a2c, 0x5c5c5c};

// These colours carry no alpha bits; QColor made from a QRgb ignores them and is opaque.
constexpr QRgb kNameInk = 0x1d1d1d;
constexpr QRgb kTownBorder = 0x8b1e1e;
constexpr QRgb kLabelFill = 0x87ceeb;
constexpr QRgb kLabelOutline = 0x0b2238;
// The label's outline is 3 wide and reaches 1.5 pixels beyond the letters, so a margin of 2 holds
// it.
constexpr int kLabelMargin = 2;

// Sized in pixels, so the text fits its tile whatever the screen's resolution; unhinted, as names
// may be drawn narrowed.
QFont nameFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// "prt_fild08" as "prt" over "fild08"; a single word may break at its digits: before a trailing
// number ("gefenia" over "01"), after one inside it ("izlu2" over "dun").
QList<QStringList> nameLineChoices(const QString& map) {
    // The first underscore is the only break offered and is itself left out; any later one stays
    // in the second line.
    const qsizetype cut = map.indexOf(u'_');
    if (cut > 0) return {{map.left(cut), map.mid(cut + 1)}};
    QList<QStringList> choices{{map}};
    qsizetype tail = map.size();
    while (tail > 0 && map.at(tail - 1).isDigit())
        --tail;
    // A name all of digits (tail 0) or without a trailing number (tail at the end) has no such
    // break.
    if (tail > 0 && tail < map.size()) choices.append({map.left(tail), map.mid(tail)});
    // Stops before the trailing number, already dealt with. "izlu2dun" breaks at i = 5, between 2
    // and d.
    for (qsizetype i = 1; i < tail; ++i) {
        if (map.at(i - 1).isDigit() && !map.at(i).isDigit()) choices.append({map.left(i), map.mid(i)});
    }
    return choices;
}

// Stays empty, with a null bounds, when no size is low enough for the box; drawName then draws
// nothing.
struct NameLayout {
    QStringList lines;
    QFont font;
    // Horizontal factor, at most 1; heights are not scaled.
    qreal squeeze = 1.0;
    int lineHeight = 0;
    int ascent = 0;
    QRect bounds;
};

// The largest text that fits the box, narrowed by at most a quarter where that buys a larger size.
NameLayout layoutName(const QString& map, const QRect& box, bool bold) {
    // A town's thick border takes a pixel more on each side.
    const int room = box.width() - (box.width() < 30 ? 2 : 4) - (bold ? 2 : 0);
    const QList<QStringList> choices = nameLineChoices(map);
    NameLayout best;
    qreal bestScore = 0;
    // A town tries bold, then regular; any other name would only repeat the same pass, hence the
    // break at the end.
    for (const bool weight : {bold, false}) {
        for (int size = weight ? 11 : 10; size >= 6; --size) {
            const QFont font = nameFont(size, weight);
            const QFontMetrics fm(font);
            for (const QStringList& lines : choices) {
                const int h = int(lines.size()) * fm.height();
                // Height is a hard limit, since text is squeezed in width only.
                if (h > box.height() - 2) continue;
                int widest = 0;
                for (const QString& line : lines)
                    widest = std::max(widest, fm.horizontalAdvance(line));
                const qreal squeeze = widest <= room ? 1.0 : qreal(room) / widest;
                // At size 6 any squeeze is accepted, so a very long name is still shown.
                if (squeeze < 0.75 && size > 6) continue;
                // Size counts most; bold a little; one line reads better than two.
                const qreal score = size * squeeze + (weight ? 0.4 : 0.0) - 0.3 * qreal(lines.size() - 1);
                // A tie keeps the earlier find, the larger size: with room 40, size 10 at width 50
                // scores 10 * 0.8 = 8, and size 8 at width 40 also 8, so size 10 stays.
                if (score <= bestScore) continue;
                bestScore = score;
                best.lines = lines;
                best.font = font;
                best.squeeze = squeeze;
                best.lineHeight = fm.height();
                best.ascent = fm.ascent();
                const int w = int(std::ceil(widest * squeeze));
                // The narrowed width is rounded up so that the rectangle covers all of the text.
                best.bounds = QRect(box.x() + (box.width() - w) / 2, box.y() + (box.height() - h) / 2, w, h);
            }
        }
        if (!bold) break;
    }
    return best;
}

void drawName(QPainter& p, const QString& map, const QRect& box, bool bold, QColor ink) {
    const NameLayout layout = layoutName(map, box, bold);
    p.setFont(layout.font);
    p.setPen(ink);
    const QFontMetrics fm(layout.font);
    const qreal centre = box.x() + box.width() / 2.0;
    for (int i = 0; i < layout.lines.size(); ++i) {
        const QString& line = layout.lines.at(i);
        p.save();
        // The origin moves to the middle of the baseline, so the scaling narrows the line evenly
        // from both sides: width 40 at squeeze 0.8 runs from -16 to 16.
        p.translate(centre, layout.bounds.y() + i * layout.lineHeight + layout.ascent);
        p.scale(layout.squeeze, 1.0);
        p.drawText(QPointF(-fm.horizontalAdvance(line) / 2.0, 0), line);
        p.restore();
    }
}

void drawSea(QPainter& p) {
    QLinearGradient sea(0, 0, 0, kWorldHeight);
    sea.setColorAt(0, QColor(0x1f5f8f));
    sea.setColorAt(1, QColor(0x2b78ad));
    p.fillRect(QRect(0, 0, kPictureWidth, kWorldHeight), sea);
    // Ripples in a fixed pattern: the picture is the same at every start.
    QRandomGenerator ripples(1749);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.2));
    for (int i = 0; i < 420; ++i) {
        // x is drawn before y; another order or an extra draw from the generator would change the
        // whole pattern.
        const qreal x = ripples.bounded(kPictureWidth);
        const qreal y = ripples.bounded(kWorldHeight);
        // A crest and a trough, 16 pixels long together.
        QPainterPath wave(QPointF(x, y));
        wave.quadTo(x + 4, y - 3, x + 8, y);
        wave.quadTo(x + 12, y + 3, x + 16, y);
        p.drawPath(wave);
    }
}

void drawTitle(QPainter& p) {
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(22);
    big.setBold(true);
    big.setItalic(true);
    QFont small = big;
    small.setPixelSize(13);
    // Text as a path can be outlined. The fill comes after the stroke and covers its inner half,
    // leaving the letters at full weight.
    QPainterPath path;
    path.addText(16, 826, small, QStringLiteral("Королевство"));
    path.addText(16, 852, big, QStringLiteral("Рун-Мидгард"));
    p.setPen(QPen(QColor(0x0d2f4a), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.fillPath(path, QColor(0xf4ead2));
}

} // namespace

QList<Tile> worldTiles() {
    QList<Tile> tiles;
    // Maps a name to its place in tiles. The list keeps the order of first appearance, which is
    // also the painting order.
    QHash<QString, qsizetype> index;
    for (const Hotspot& h : hotspots()) {
        if (h.onChart()) continue;
        const QString map = h.name();
        if (const auto it = index.constFind(map); it != index.cend()) {
            // Several hotspots of one map become one tile, the smallest rectangle around them all.
            tiles[*it].rect = tiles[*it].rect.united(h.rect());
        } else {
            index.insert(map, tiles.size());
            tiles.append(Tile{map, h.rect()});
        }
    }
    return tiles;
}

bool isTown(const QString& map) {
    return std::any_of(std::begin(kTowns), std::end(kTowns),
                       [&](const char* town) { return map == QLatin1String(town); });
}

QColor regionColour(const QString& map) {
    // Starting at 0, any matching prefix beats the grey default, and table order does not matter:
    // "prt_monk" wins over "prt" wherever it stands.
    qsizetype longest = 0;
    QRgb colour = 0xcfcfcf;
    for (const auto& region : kRegions) {
        const QLatin1String prefix(region.prefix);
        if (map.startsWith(prefix) && prefix.size() > longest) {
            longest = prefix.size();
            colour = region.colour;
        }
    }
    return QColor(colour);
}

// Must pass the same weight as drawWorldMap does, or the rectangle would not match the drawn name.
QRect nameRect(const QString& map, const QRect& box) {
    return layoutName(map, box, isTown(map)).bounds;
}

const QList<QRect>& kafraButtonRects() {
    // Worked out once, at the first call. It measures fonts, so the QGuiApplication must exist by
    // then. The result follows the order of kafraButtons().
    static const QList<QRect> rects = [] {
        QList<QRect> names;
        QHash<QString, QRect> tileOf;
        for (const Tile& t : worldTiles()) {
            // One pixel of air around each name.
            names.append(nameRect(t.map, t.rect).adjusted(-1, -1, 1, 1));
            tileOf.insert(t.map, t.rect);
        }
        constexpr int kReach = 26;
        QList<QRect> placed;
        for (const KafraButton& k : kafraButtons()) {
            const QRect home = k.rect();
            const QRect tile = tileOf.value(k.map());
            // All the ground the button can reach. Only obstacles touching it are kept, as up to
            // 53 * 53 = 2809 positions are tested against them.
            const QRect area = home.adjusted(-kReach - 1, -kReach - 1, kReach + 1, kReach + 1);
            QList<QRect> taken;
            for (const QRect& n : std::as_const(names))
                if (n.intersects(area)) taken.append(n);
            for (const QRect& p : std::as_const(placed))
                if (p.intersects(area)) taken.append(p);
            // Stays at home when every position is taken, even if it overlaps something there.
            QRect best = home;
            int bestCost = std::numeric_limits<int>::max();
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    // A "K" stays on its own map, at most over its edge: off it, it would seem another map's.
                    const QRect r = home.translated(dx, dy);
                    // Squared distance, plus 400 when the centre leaves the tile: 5 pixels off the
                    // tile cost 425, so 18 pixels inside at 324 win. Distance adds at most 1352,
                    // so the 100000 for being over 9 pixels outside outweighs any move.
                    const int cost = dx * dx + dy * dy + (tile.contains(r.center()) ? 0 : 400) +
                                     (tile.adjusted(-9, -9, 9, 9).contains(r.center()) ? 0 : 100000);
                    // The cheap test goes first. Equal costs keep the first found, the upper and
                    // then the left one.
                    if (cost >= bestCost) continue;
                    if (std::any_of(taken.cbegin(), taken.cend(),
                                    [&](const QRect& t) { return t.intersects(r); }))
                        continue;
                    bestCost = cost;
                    best = r;
                }
            }
            // Later buttons must avoid this one, so earlier buttons get the better places.
            placed.append(best);
        }
        return placed;
    }();
    return rects;
}

QFont mapLabelFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

// Shares font and margin with paintMapLabel; a change to one must reach the other, or the label
// leaves its rectangle.
QSize mapLabelSize(const QString& caption) {
    const QFontMetrics fm(mapLabelFont());
    return {fm.horizontalAdvance(caption) + 2 * kLabelMargin, fm.height() + 2 * kLabelMargin};
}

QRect mapLabelRect(const MapLabel& label) {
    return {QPoint(label.left, label.top), mapLabelSize(QString::fromLatin1(label.caption))};
}

void paintMapLabel(QPainter& p, const QString& caption, QPoint origin) {
    const QFont font = mapLabelFont();
    const QFontMetrics fm(font);
    QPainterPath path;
    // addText wants the baseline, while origin is the label's top left corner.
    path.addText(origin.x() + kLabelMargin, origin.y() + kLabelMargin + fm.ascent(), font, caption);
    // The caller's pen, brush and hints come back at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(kLabelOutline), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.fillPath(path, QColor(kLabelFill));
    p.restore();
}

QImage drawWorldMap() {
    QImage image(kPictureWidth, kWorldHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A new QImage holds undefined pixels; the sea fills every one of them, so it has to come
    // first.
    drawSea(p);
    const QList<Tile> tiles = worldTiles();
    // Land under the tiles: neighbours merge into one coast, islands keep the sea around them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa88b55));
    for (const Tile& t : tiles)
        p.drawRoundedRect(QRectF(t.rect).adjusted(-4, -4, 4, 4), 6, 6);
    // A second loop, because within one a later tile's dark coast would cover its neighbour's
    // light land. One pixel of the darker brown is left as a shoreline.
    p.setBrush(QColor(0xdccb9b));
    for (const Tile& t : tiles)
        p.drawRoundedRect(QRectF(t.rect).adjusted(-3, -3, 3, 3), 5, 5);
    for (const Tile& t : tiles) {
        const bool town = isTown(t.map);
        const QColor colour = regionColour(t.map);
        // Half a pixel inwards puts a pen of width 1 exactly on the pixels; a town's pen of width
        // 2 needs another half to stay inside the tile.
        const QRectF r = QRectF(t.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(town ? colour.lighter(118) : colour);
        p.setPen(town ? QPen(QColor(kTownBorder), 2) : QPen(colour.darker(150), 1));
        p.drawRoundedRect(town ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, 3, 3);
        if (town) {
            // The town's mark: a small red roof in the top left corner.
            const QPointF o = r.topLeft() + QPointF(3, 3);
            QPolygonF roof({o + QPointF(0, 4), o + QPointF(4, 0), o + QPointF(8, 4)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(kTownBorder));
            p.drawPolygon(roof);
        }
        // Drawn after the tile and its roof mark, so the name lies on top.
        drawName(p, t.map, t.rect, town, QColor(kNameInk));
    }
    drawTitle(p);
    return image;
}

QImage drawDungeonChart() {
    QImage image(kPictureWidth, kChartHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(image.rect(), QColor(0xf1e7cf));
    p.setPen(QPen(QColor(0xb39b6e), 2));
    p.drawRect(QRectF(image.rect()).adjusted(1, 1, -1, -1));
    p.drawLine(QPointF(kPictureWidth / 2.0, 60), QPointF(kPictureWidth / 2.0, kChartHeight - 8));

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0x5a3b1a));
    p.drawText(QRect(0, 12, kPictureWidth, 36), Qt::AlignCenter,
               QStringLiteral("Подземелья и особые локации"));

    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(12);
    caption.setBold(true);
    // Held in a local, since the iterators below need one and the same list.
    const auto all = hotspots();
    // From the first chart hotspot on, level moves one step per level drawn. The chart hotspots
    // must follow one another without gaps, and be at least as many as the rows' levels together.
    auto level = std::find_if(all.begin(), all.end(), [](const Hotspot& h) { return h.onChart(); });
    int row = 0;
    for (const ChartRow& dungeon : chartRows()) {
        const QColor colour(kChartColours[row++ % std::size(kChartColours)]);
        // Hotspots use one coordinate space with the chart below the world map; the shift makes
        // them relative to this picture.
        const QRect first = level->rect().translated(0, -kWorldHeight);
        // The first level's box decides the column, left or right of the dividing line.
        const int columnLeft = first.left() < kPictureWidth / 2 ? 0 : kPictureWidth / 2;
        // Set again for each row, because drawName leaves its own font and pen behind.
        p.setFont(caption);
        p.setPen(QColor(0x4a2f12));
        // The caption gets the space from 10 pixels inside the column to 8 before the first box,
        // and wraps within it.
        p.drawText(QRect(columnLeft + 10, first.top(), first.left() - columnLeft - 18, first.height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, QString::fromLatin1(dungeon.caption));
        for (int i = 0; i < dungeon.levels; ++i, ++level) {
            const QRect box = level->rect().translated(0, -kWorldHeight);
            QLinearGradient fill(box.topLeft(), box.bottomLeft());
            fill.setColorAt(0, colour.lighter(135));
            fill.setColorAt(1, colour.darker(115));
            p.setBrush(fill);
            p.setPen(QPen(colour.darker(170), 1));
            p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            // Chart names are never bold, so their sizes start at 10.
            drawName(p, level->name(), box, false, QColor(0xfdf6e3));
        }
    }
    return image;
}

} // namespace nbl::worldmap
