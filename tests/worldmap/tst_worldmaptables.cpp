#include "../common/Shared.h"

#include "core/worldmap/MapPick.h"
#include "core/worldmap/WorldMapPictures.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace nbl;
using namespace nbl::worldmap;

// The tables and the two pictures drawn from them.
class TstWorldMapTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsInOrder();
    void listedPlaces_data();
    void listedPlaces();
    void everyNameIsAMapOfTheBot();
    void hotspotsLieOnTheirPictures();
    void worldTilesDoNotOverlap();
    void twoHotspotsShareOneTile_data();
    void twoHotspotsShareOneTile();
    void kafraButtonsStandOnTheirMaps();
    void kafraButtonsCoverNoName();
    void mapsLieBesideTheMapsTheyLeadTo();
    void labelsCoverNoLabelAndNoName();
    void namesFitTheirTiles();
    void picturesShowEveryHotspot();
    void chartRowsTakeEveryLevel();
    void noTeleportListAppends_data();
    void noTeleportListAppends();
};

static const Hotspot* hotspot(const char* control) {
    for (const Hotspot& h : hotspots())
        if (qstrcmp(h.control, control) == 0) return &h;
    return nullptr;
}

void TstWorldMapTables::controlsInOrder() {
    const auto all = hotspots();
    QCOMPARE(all.size(), size_t(341));
    int number = 1;
    int world = 0;
    for (const Hotspot& h : all) {
        if (number == 120) ++number; // Image120 is the chart picture itself
        QCOMPARE(QString::fromLatin1(h.control), QStringLiteral("Image%1").arg(number));
        // The world map's hotspots come first, the chart's after them.
        QCOMPARE(h.onChart(), number >= 157);
        world += h.onChart() ? 0 : 1;
        ++number;
    }
    QCOMPARE(world, 155);
    QCOMPARE(kafraButtons().size(), size_t(39));
    QCOMPARE(mapLabels().size(), size_t(32));
    for (size_t i = 0; i < kafraButtons().size(); ++i)
        QCOMPARE(QString::fromLatin1(kafraButtons()[i].control), QStringLiteral("Button%1").arg(i + 1));
    for (size_t i = 0; i < mapLabels().size(); ++i)
        QCOMPARE(QString::fromLatin1(mapLabels()[i].control), QStringLiteral("Label%1").arg(i + 1));
}

void TstWorldMapTables::listedPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Image1") << u"Image1"_qs << u"xmas"_qs << QRect(616, 245, 39, 47);
    QTest::newRow("Image42") << u"Image42"_qs << u"tur_dun01"_qs << QRect(826, 775, 23, 23);
    QTest::newRow("Image56") << u"Image56"_qs << u"payon"_qs << QRect(611, 605, 38, 47);
    QTest::newRow("Image83") << u"Image83"_qs << u"prontera"_qs << QRect(491, 480, 47, 47);
    QTest::newRow("Image157") << u"Image157"_qs << u"ama_dun01"_qs << QRect(643, 940, 47, 47);
    QTest::newRow("Image342") << u"Image342"_qs << u"que_sign02"_qs << QRect(747, 2437, 47, 47);
    QTest::newRow("Label1") << u"Label1"_qs << u"Amatsu Dungeon"_qs << QRect(863, 496, 0, 0);
    QTest::newRow("Label3") << u"Label3"_qs << u"Clock Tower"_qs << QRect(506, 259, 0, 0);
    QTest::newRow("Button1") << u"Button1"_qs << u"prt_fild05 290 224"_qs << QRect(464, 497, 17, 17);
    QTest::newRow("Button7") << u"Button7"_qs << u"prontera 146 86"_qs << QRect(506, 496, 17, 17);
    QTest::newRow("Button31") << u"Button31"_qs << u"ayothaya 212 169"_qs << QRect(760, 185, 17, 17);
    QTest::newRow("Button39") << u"Button39"_qs << u"geffen 203 123"_qs << QRect(341, 449, 17, 17);
    // Names that no map of the bot has, corrected to the bot's.
    QTest::newRow("Image68") << u"Image68"_qs << u"ayothaya"_qs << QRect();
    QTest::newRow("Image156") << u"Image156"_qs << u"lighthalzen"_qs << QRect();
    QTest::newRow("Image189") << u"Image189"_qs << u"prt_sewb1"_qs << QRect();
    QTest::newRow("Image192") << u"Image192"_qs << u"prt_sewb4"_qs << QRect();
    QTest::newRow("Image203") << u"Image203"_qs << u"treasure01"_qs << QRect();
    QTest::newRow("Image204") << u"Image204"_qs << u"treasure02"_qs << QRect();
}

void TstWorldMapTables::listedPlaces() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    const QByteArray name = control.toLatin1();
    if (control.startsWith(u"Image")) {
        const Hotspot* h = hotspot(name.constData());
        QVERIFY(h);
        QCOMPARE(h->name(), text);
        if (rect.isValid()) QCOMPARE(h->rect(), rect);
    } else if (control.startsWith(u"Button")) {
        const KafraButton& k = kafraButtons()[control.mid(6).toInt() - 1];
        QCOMPARE(k.placeText(), text);
        QCOMPARE(k.rect(), rect);
    } else {
        const MapLabel& l = mapLabels()[control.mid(5).toInt() - 1];
        QCOMPARE(QString::fromLatin1(l.caption), text);
        QCOMPARE(QPoint(l.left, l.top), rect.topLeft());
    }
}

void TstWorldMapTables::everyNameIsAMapOfTheBot() {
    QSet<QString> known;
    for (const char* table : {"openkore/current/tables/translated/kRO_english/maps.txt",
                              "openkore/current/tables/rRO/maps.txt"}) {
        NBL_SHARED_BYTES(bytes, QString::fromLatin1(table));
        static const QRegularExpression entry(QStringLiteral("^\\s*([^#\\s]+)\\.rsw#"),
                                              QRegularExpression::MultilineOption);
        for (auto it = entry.globalMatch(QString::fromUtf8(bytes)); it.hasNext();)
            known.insert(it.next().captured(1));
    }
    QVERIFY(known.size() > 500);
    // Maps the bot knows from its field files and aliases only.
    const QSet<QString> fieldFilesOnly{u"ein_fild02"_qs, u"ein_fild10"_qs, u"hu_fild07"_qs, u"pvp_room"_qs,
                                       u"new_zone01"_qs, u"new_zone03"_qs, u"alde_tt02"_qs, u"force_map1"_qs,
                                       u"force_map2"_qs, u"force_map3"_qs, u"que_sign02"_qs};
    QStringList unknown;
    QSet<QString> seen;
    for (const Hotspot& h : hotspots())
        seen.insert(h.name());
    for (const KafraButton& k : kafraButtons())
        seen.insert(k.map());
    for (const QString& map : std::as_const(seen))
        if (!known.contains(map) && !fieldFilesOnly.contains(map)) unknown << map;
    unknown.sort();
    QCOMPARE(unknown, QStringList());
    QVERIFY(seen.contains(fieldFilesOnly)); // the exceptions are real, not stale
}

void TstWorldMapTables::hotspotsLieOnTheirPictures() {
    const QRect world(0, 0, kPictureWidth, kWorldHeight);
    const QRect chart(0, kWorldHeight, kPictureWidth, kChartHeight);
    QList<QRect> chartSquares;
    for (const Hotspot& h : hotspots()) {
        QVERIFY2((h.onChart() ? chart : world).contains(h.rect()), h.control);
        QVERIFY2(h.width >= 14 && h.height >= 14, h.control);
        if (!h.onChart()) continue;
        QCOMPARE(h.rect().size(), QSize(47, 47));
        for (const QRect& other : std::as_const(chartSquares))
            QVERIFY2(!other.intersects(h.rect()), h.control);
        chartSquares << h.rect();
    }
    for (const KafraButton& k : kafraButtons())
        QVERIFY2(world.contains(k.rect()), k.control);
}

void TstWorldMapTables::worldTilesDoNotOverlap() {
    const QList<Tile> tiles = worldTiles();
    QCOMPARE(tiles.size(), 153); // two maps have two hotspots each
    for (qsizetype i = 0; i < tiles.size(); ++i)
        for (qsizetype j = i + 1; j < tiles.size(); ++j)
            QVERIFY2(!tiles[i].rect.intersects(tiles[j].rect),
                     qPrintable(tiles[i].map + u' ' + tiles[j].map));
}

void TstWorldMapTables::twoHotspotsShareOneTile_data() {
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("pay_fild03") << u"pay_fild03"_qs << u"Image47"_qs << u"Image50"_qs;
    QTest::newRow("gef_fild05") << u"gef_fild05"_qs << u"Image93"_qs << u"Image96"_qs;
}

void TstWorldMapTables::twoHotspotsShareOneTile() {
    QFETCH(QString, map);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Hotspot* a = hotspot(first.toLatin1().constData());
    const Hotspot* b = hotspot(second.toLatin1().constData());
    QVERIFY(a && b);
    QCOMPARE(a->name(), map);
    QCOMPARE(b->name(), map);
    // Side by side, not on top of each other: both can be clicked, and together they are the tile.
    QVERIFY(!a->rect().intersects(b->rect()));
    const QRect tile = a->rect().united(b->rect());
    QCOMPARE(tile.width() * tile.height(), a->width * a->height + b->width * b->height);
    int drawn = 0;
    for (const Tile& t : worldTiles())
        drawn += t.map == map ? 1 : 0;
    QCOMPARE(drawn, 1);
}

void TstWorldMapTables::kafraButtonsStandOnTheirMaps() {
    for (const KafraButton& k : kafraButtons()) {
        const QPoint centre = k.rect().topLeft() + QPoint(8, 8);
        bool onMap = false;
        for (const Hotspot& h : hotspots())
            onMap = onMap || (!h.onChart() && h.name() == k.map() && h.rect().contains(centre));
        QVERIFY2(onMap, k.control);
    }
}

void TstWorldMapTables::kafraButtonsCoverNoName() {
    const QList<QRect>& placed = kafraButtonRects();
    QCOMPARE(placed.size(), qsizetype(kafraButtons().size()));
    QHash<QString, QRect> tileOf;
    QList<QPair<QString, QRect>> names;
    for (const Tile& t : worldTiles()) {
        tileOf.insert(t.map, t.rect);
        names.append({t.map, nameRect(t.map, t.rect)});
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const KafraButton& k = kafraButtons()[size_t(i)];
        const QRect r = placed.at(i);
        QCOMPARE(r.size(), k.rect().size());
        for (const auto& [map, name] : names)
            QVERIFY2(!r.intersects(name), qPrintable(QString::fromLatin1(k.control) + u" covers "_qs + map));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!r.intersects(placed.at(j)), k.control);
        // Near its place, and touching its own map.
        QVERIFY2((r.topLeft() - k.rect().topLeft()).manhattanLength() <= 40, k.control);
        QVERIFY2(tileOf.value(k.map()).adjusted(-9, -9, 9, 9).contains(r.center()), k.control);
    }
}

// Tiles a few pixels apart, side by side.
static bool beside(const QRect& a, const QRect& b) {
    const QRect grown = a.adjusted(-4, -4, 4, 4);
    if (!grown.intersects(b)) return false;
    const QRect common = grown.intersected(b);
    return common.width() > 4 || common.height() > 4; // an edge shared, not a corner
}

void TstWorldMapTables::mapsLieBesideTheMapsTheyLeadTo() {
    // The game's walking links between fields and towns, with the side of each portal.
    NBL_SHARED_BYTES(bytes, u"refdata/map_links.csv"_qs);
    QHash<QString, QRect> tile;
    for (const Tile& t : worldTiles())
        tile.insert(t.map, t.rect);
    QHash<QString, bool> hasNeighbour;
    int links = 0;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts).mid(1);
    for (const QString& line : lines) {
        const QStringList f = line.trimmed().split(u',');
        QCOMPARE(f.size(), 5);
        if (!tile.contains(f[0]) || !tile.contains(f[1])) continue;
        ++links;
        hasNeighbour[f[0]] = hasNeighbour.value(f[0]) || beside(tile[f[0]], tile[f[1]]);
    }
    QVERIFY(links > 300);
    QStringList alone;
    for (auto it = hasNeighbour.cbegin(); it != hasNeighbour.cend(); ++it)
        if (!it.value()) alone << it.key();
    alone.sort();
    QCOMPARE(alone, QStringList());
}

void TstWorldMapTables::labelsCoverNoLabelAndNoName() {
    const QList<Tile> tiles = worldTiles();
    const auto labels = mapLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        const QRect r = mapLabelRect(labels[i]);
        QVERIFY2(QRect(0, 0, kPictureWidth, kWorldHeight).contains(r), labels[i].control);
        for (size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!r.intersects(mapLabelRect(labels[j])), labels[i].control);
        for (const Tile& t : tiles)
            QVERIFY2(!r.intersects(nameRect(t.map, t.rect)),
                     qPrintable(QString::fromLatin1(labels[i].control) + u' ' + t.map));
    }
}

void TstWorldMapTables::namesFitTheirTiles() {
    for (const Hotspot& h : hotspots()) {
        if (!h.onChart()) continue;
        const QRect name = nameRect(h.name(), h.rect());
        QVERIFY2(!name.isEmpty() && h.rect().contains(name), h.control);
    }
    for (const Tile& t : worldTiles()) {
        const QRect name = nameRect(t.map, t.rect);
        QVERIFY2(!name.isEmpty() && t.rect.contains(name), qPrintable(t.map));
    }
}

void TstWorldMapTables::picturesShowEveryHotspot() {
    const QImage world = drawWorldMap();
    const QImage chart = drawDungeonChart();
    QCOMPARE(world.size(), QSize(kPictureWidth, kWorldHeight));
    QCOMPARE(chart.size(), QSize(kPictureWidth, kChartHeight));
    QCOMPARE(world.depth(), 32);
    QCOMPARE(chart.depth(), 32);
    const QRgb parchment = chart.pixel(5, kChartHeight / 2);
    for (const Hotspot& h : hotspots()) {
        // Every corner of a hotspot, a little inside, is on its tile or square: none lies over sea
        // or the chart's bare paper.
        const QRect inner = h.rect().adjusted(2, 2, -3, -3);
        for (const QPoint& p :
             {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(), inner.center()}) {
            if (h.onChart()) {
                QVERIFY2(chart.pixel(p - QPoint(0, kWorldHeight)) != parchment, h.control);
            } else {
                const QColor c = world.pixelColor(p);
                QVERIFY2(c.blue() < c.red() + 60, h.control);
            }
        }
    }
    // The sea is where no tile is.
    const QColor sea = world.pixelColor(990, 5);
    QVERIFY(sea.blue() > sea.red() + 60);
}

void TstWorldMapTables::chartRowsTakeEveryLevel() {
    int levels = 0;
    for (const ChartRow& row : chartRows()) {
        QVERIFY(row.levels > 0);
        levels += row.levels;
    }
    QCOMPARE(levels, 186);
}

void TstWorldMapTables::noTeleportListAppends_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << QStringList{u"prt_fild08"_qs, u"prontera"_qs, u"prontera"_qs} << QString()
                           << u"prt_fild08, prontera, prontera"_qs;
    QTest::newRow("user's text kept")
        << QStringList{u"payon"_qs} << u"moc_fild01,gef_fild10"_qs << u"moc_fild01,gef_fild10, payon"_qs;
}

void TstWorldMapTables::noTeleportListAppends() {
    QFETCH(QStringList, picks);
    QFETCH(QString, start);
    QFETCH(QString, result);
    QString list = start;
    for (const QString& map : picks)
        list = appendToMapList(list, map);
    QCOMPARE(list, result);
}

QTEST_MAIN(TstWorldMapTables)
#include "tst_worldmaptables.moc"
