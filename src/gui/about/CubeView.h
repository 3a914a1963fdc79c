#pragma once

#include "core/about/CubeScene.h"

#include <QWidget>

#include <functional>

class QMouseEvent;

namespace nbl {

// What a cube view draws from; the about box owns it.
struct CubeState {
    explicit CubeState(quint32 seed) : walk(seed) {}
    ColourWalk walk;
    CubeTurn turn;
};

using PressHandler = std::function<void(QMouseEvent*)>;

// True on a windowing system with OpenGL where a probe context can be made current. The probe is
// made once, when first asked: a QOpenGLWidget without a usable context ends the process.
bool openGLUsable();

// The about box's 3D view: a QOpenGLWidget when OpenGL is usable, otherwise a QPainter cube with the
// same state and projection.
QWidget* createCubeView(const CubeState& state, PressHandler onPress, QWidget* parent);

} // namespace nbl
