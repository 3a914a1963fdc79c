#pragma once

#include "core/worldmap/WorldMapTables.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>

class QPainter;

namespace nbl::worldmap {

// A map's tile on the world map: the area of its hotspots (a map with two shares one tile).
struct Tile {
    QString map;
    QRect rect;
};
QList<Tile> worldTiles();

bool isTown(const QString& map);
// Tiles of one region (the maps' common name prefix) share a colour.
QColor regionColour(const QString& map);

// Where the name of a tile or level square is written; canvas coordinates.
QRect nameRect(const QString& map, const QRect& box);

// Where the "K" buttons stand: each as near its table place as it can be without covering a map's name
// or another "K", over its own map where there is room; in table order.
const QList<QRect>& kafraButtonRects();

QFont mapLabelFont();
// What a dungeon label covers at its place: the text and its outline.
QRect mapLabelRect(const MapLabel& label);
QSize mapLabelSize(const QString& caption);
// Sky-blue bold text with a dark outline, its box's top left at `origin`.
void paintMapLabel(QPainter& painter, const QString& caption, QPoint origin);

// Drawn by our own code from the tables; 32 bits a pixel. The chart's y is canvas y - kWorldHeight.
QImage drawWorldMap();
QImage drawDungeonChart();

} // namespace nbl::worldmap
