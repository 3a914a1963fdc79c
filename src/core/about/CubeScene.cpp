/*
 * Computes the colours and geometry of a lit, turning cube without drawing anything. ColourWalk
 * drifts a diffuse and an emission colour at random, and CubeTurn advances two angles by elapsed
 * time. Both feed the cube functions, which give either one colour per face to go with a fixed
 * triangle list, or the visible faces already projected to viewport points and sorted by depth.
 * The two ways share the same model matrix and lighting, so they agree on the colours.
 */
#include "core/about/CubeScene.h"

#include <algorithm>
#include <cmath>

namespace nbl {

namespace {

// Each channel moves by its own step: 1/500, 1/400 or 1/300.
constexpr float kDivisors[3] = {500.0f, 400.0f, 300.0f};

// The finite test comes first because std::clamp would pass a NaN through; infinities become 0
// too.
float clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

QColor colourOf(float r, float g, float b) {
    return QColor::fromRgbF(clamp01(r), clamp01(g), clamp01(b));
}

struct FaceDef {
    QVector3D normal;
    QVector3D corners[4]; // counter-clockwise seen from outside
};

// An edge of 1 around the origin, so half a normal is the face's centre. The order here is also
// that of faceColours() and of the groups of six in triangles().
const FaceDef kFaces[6] = {
    {{0, 0, -1}, {{-.5f, -.5f, -.5f}, {-.5f, .5f, -.5f}, {.5f, .5f, -.5f}, {.5f, -.5f, -.5f}}},
    {{0, 0, 1}, {{-.5f, -.5f, .5f}, {.5f, -.5f, .5f}, {.5f, .5f, .5f}, {-.5f, .5f, .5f}}},
    {{-1, 0, 0}, {{-.5f, -.5f, -.5f}, {-.5f, -.5f, .5f}, {-.5f, .5f, .5f}, {-.5f, .5f, -.5f}}},
    {{1, 0, 0}, {{.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {.5f, .5f, .5f}, {.5f, -.5f, .5f}}},
    {{0, -1, 0}, {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, -.5f, .5f}, {-.5f, -.5f, .5f}}},
    {{0, 1, 0}, {{-.5f, .5f, -.5f}, {-.5f, .5f, .5f}, {.5f, .5f, .5f}, {.5f, .5f, -.5f}}},
};

const QVector3D kEye(0, 0, -cube::kCameraDistance);
const QVector3D kLight(10, 10, -15);

QColor lit(const QMatrix4x4& model, const FaceDef& face, QColor diffuse, QColor emission) {
    const QVector3D normal = model.mapVector(face.normal).normalized();
    const QVector3D centre = model.map(face.normal * 0.5f);
    const float lambert = std::max(0.0f, QVector3D::dotProduct(normal, (kLight - centre).normalized()));
    const float light = 0.2f + 0.8f * lambert;
    return colourOf(float(emission.redF() + diffuse.redF() * light),
                    float(emission.greenF() + diffuse.greenF() * light),
                    float(emission.blueF() + diffuse.blueF() * light));
}

// fmod keeps the sign, so -30 comes out as 330.
double wrapDegrees(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

} // namespace

ColourWalk::ColourWalk(quint32 seed) : m_random(seed) {}

void ColourWalk::start() {
    Triple r;
    Triple q;
    for (int i = 0; i < 3; ++i) {
        r[i] = int(m_random.bounded(2));
        // From 1 to 9, never 0, because it is a divisor.
        q[i] = 1 + int(m_random.bounded(9));
    }
    start(r, q);
}

void ColourWalk::start(Triple r, Triple q) {
    for (int i = 0; i < 3; ++i) {
        m_c[i] = float(r[i]) / float(q[i]);
        m_d[i] = 1;
    }
}

// All of a is drawn before b; another order would change the walk a given seed produces.
void ColourWalk::step() {
    Triple a;
    Triple b;
    for (int i = 0; i < 3; ++i)
        a[i] = int(m_random.bounded(2));
    for (int i = 0; i < 3; ++i)
        b[i] = int(m_random.bounded(2));
    step(a, b);
}

void ColourWalk::step(Triple a, Triple b) {
    // Directions turn before the move, so a channel may overshoot by one step: the first goes from
    // 0.999 to 1.001, then back. The colour getters clamp this.
    for (int i = 0; i < 3; ++i) {
        if (m_c[i] >= 1.0f) m_d[i] = -1;
        if (m_c[i] <= 0.0f) m_d[i] = 1;
    }
    for (int i = 0; i < 3; ++i)
        m_c[i] += float(a[i]) / kDivisors[i] * float(m_d[i]);
    // Channels are rotated: red follows the second, green the third, blue the first. The extra
    // jitter is not stored in m_c, so it never accumulates.
    m_emission = {m_c[1] + float(b[1]) / 500.0f * float(m_d[1]),
                  m_c[2] + float(b[2]) / 400.0f * float(m_d[2]),
                  m_c[0] + float(b[0]) / 600.0f * float(m_d[0])};
}

QColor ColourWalk::diffuse() const {
    return colourOf(m_c[0], m_c[1], m_c[2]);
}

QColor ColourWalk::emission() const {
    return colourOf(m_emission[0], m_emission[1], m_emission[2]);
}

void CubeTurn::advance(double seconds) {
    turn = wrapDegrees(turn + kTurnRate * seconds);
    roll = wrapDegrees(roll + kRollRate * seconds);
}

namespace cube {

QMatrix4x4 model(const CubeTurn& turn) {
    QMatrix4x4 m;
    // Each rotate() multiplies on the right, so a vertex is turned about Y first and rolled about
    // Z afterwards.
    m.rotate(float(turn.roll), 0, 0, 1);
    m.rotate(float(turn.turn), 0, 1, 0);
    return m;
}

QMatrix4x4 viewProjection(QSize viewport) {
    QMatrix4x4 m;
    // A viewport of zero height gets aspect 1 instead of a division by zero.
    m.perspective(kFieldOfView,
                  viewport.height() > 0 ? float(viewport.width()) / float(viewport.height()) : 1.0f, 0.1f,
                  100.0f);
    m.lookAt(kEye, QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    return m;
}

const std::array<QVector3D, 36>& triangles() {
    static const std::array<QVector3D, 36> vertices = [] {
        std::array<QVector3D, 36> v;
        int n = 0;
        for (const FaceDef& f : kFaces) {
            // Splits the quad along the diagonal 0-2, keeping the winding of its corners.
            for (int i : {0, 1, 2, 0, 2, 3})
                v[n++] = f.corners[i];
        }
        return v;
    }();
    return vertices;
}

std::array<QColor, 6> faceColours(const CubeTurn& turn, QColor diffuse, QColor emission) {
    const QMatrix4x4 m = model(turn);
    std::array<QColor, 6> colours;
    for (int i = 0; i < 6; ++i)
        colours[i] = lit(m, kFaces[i], diffuse, emission);
    return colours;
}

QList<Face> visibleFaces(const CubeTurn& turn, QColor diffuse, QColor emission, QSize viewport) {
    const QMatrix4x4 m = model(turn);
    const QMatrix4x4 mvp = viewProjection(viewport) * m;
    QList<Face> faces;
    for (const FaceDef& def : kFaces) {
        const QVector3D centre = m.map(def.normal * 0.5f);
        // Tested against the direction to the eye, not the view axis, since perspective changes
        // which sides show; edge-on faces are dropped too.
        if (QVector3D::dotProduct(m.mapVector(def.normal), kEye - centre) <= 0) continue;
        Face face;
        for (const QVector3D& corner : def.corners) {
            // map() already divides by w. Y is flipped because widget rows grow downwards: 1 lands
            // on row 0, -1 on the full height.
            const QVector3D ndc = mvp.map(corner);
            face.corners << QPointF((ndc.x() + 1) / 2 * viewport.width(),
                                    (1 - ndc.y()) / 2 * viewport.height());
        }
        face.depth = (centre - kEye).length();
        face.colour = lit(m, def, diffuse, emission);
        faces.append(face);
    }
    // Farthest first, so nearer faces are painted over them.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    return faces;
}

} // namespace cube

} // namespace nbl
