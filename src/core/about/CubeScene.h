#pragma once

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QSize>
#include <QVector3D>

#include <array>

namespace nbl {

// The about box cube's colour: three channels that walk up and down between 0 and 1.
class ColourWalk {
public:
    using Triple = std::array<int, 3>;

    // One generator for the life of the box, seeded once.
    explicit ColourWalk(quint32 seed);

    // At each showing: channel i starts at r / q (r 0 or 1, q 1 to 9), heading up.
    void start();
    void start(Triple r, Triple q);
    // One tick of the colour timer; a and b are 0 or 1 per channel (a moves the channel a step,
    // b adds a step to the emission).
    void step();
    void step(Triple a, Triple b);

    const std::array<float, 3>& channels() const { return m_c; }
    const Triple& directions() const { return m_d; }
    void setChannels(std::array<float, 3> c, Triple d) {
        m_c = c;
        m_d = d;
    }
    // Both clamped to 0..1: the channels overshoot 1 and 0 by a step before they turn.
    QColor diffuse() const;
    QColor emission() const;

private:
    QRandomGenerator m_random;
    std::array<float, 3> m_c{1.0f, 0.5f, 0.0f};
    Triple m_d{1, 1, 1};
    std::array<float, 3> m_emission{0, 0, 0};
};

// The cube's orientation in degrees, each kept within 0..360.
struct CubeTurn {
    static constexpr double kTurnRate = 50.0; // degrees a second about the up axis
    static constexpr double kRollRate = 35.0; // about the Z axis
    double turn = 0;
    double roll = 0;
    void advance(double seconds);
};

// A unit cube at the origin seen from a camera at (0, 0, -1.27) looking at it, lit by a point light
// at (10, 10, -15). The field of view shows the whole cube at every angle.
namespace cube {
constexpr float kCameraDistance = 1.27f;
constexpr float kFieldOfView = 90.0f;

QMatrix4x4 model(const CubeTurn& turn);
QMatrix4x4 viewProjection(QSize viewport);
// Face by face (6 faces of 2 triangles), for a vertex buffer.
const std::array<QVector3D, 36>& triangles();
// Each face's colour in the order of triangles(): emission plus the lit diffuse colour.
std::array<QColor, 6> faceColours(const CubeTurn& turn, QColor diffuse, QColor emission);

struct Face {
    QPolygonF corners; // viewport pixels
    float depth = 0;   // distance from the camera
    QColor colour;
};
// The faces turned to the camera, farthest first: what a painter draws in order.
QList<Face> visibleFaces(const CubeTurn& turn, QColor diffuse, QColor emission, QSize viewport);
} // namespace cube

} // namespace nbl
