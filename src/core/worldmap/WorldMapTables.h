#pragma once

#include <QRect>
#include <QString>

#include <span>

namespace nbl::worldmap {

// The picker's canvas: the world map with the dungeon chart right below it, both at the left edge.
constexpr int kPictureWidth = 1000;
constexpr int kWorldHeight = 878;
constexpr int kChartHeight = 1611;
constexpr int kCanvasHeight = kWorldHeight + kChartHeight;
// Where the canvas is scrolled when the picker first opens.
constexpr int kFirstScroll = 254;

// A click area over a map's tile or level picture; canvas coordinates.
struct Hotspot {
    const char* control;
    const char* map;
    int left, top, width, height;

    QRect rect() const { return {left, top, width, height}; }
    QString name() const { return QString::fromLatin1(map); }
    bool onChart() const { return top >= kWorldHeight; }
};

// A "K" button over the town or field where a Kafra employee stands.
struct KafraButton {
    static constexpr int kSize = 17;
    const char* control;
    const char* place; // map name, x, y
    int left, top;

    QRect rect() const { return {left, top, kSize, kSize}; }
    QString placeText() const { return QString::fromLatin1(place); }
    QString map() const { return placeText().section(u' ', 0, 0); }
};

// A dungeon's name written over the world map near its entrance.
struct MapLabel {
    const char* control;
    const char* caption;
    int left, top;
};

// One dungeon of the chart: its caption and how many of the chart's hotspots, in table order, are
// its levels.
struct ChartRow {
    const char* caption;
    int levels;
};

// Image1 to Image342 without Image120: the world map's first, then the chart's.
std::span<const Hotspot> hotspots();
std::span<const KafraButton> kafraButtons();
std::span<const MapLabel> mapLabels();
std::span<const ChartRow> chartRows();

} // namespace nbl::worldmap
