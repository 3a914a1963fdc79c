/*
 * Draws the about box's cube from a CubeState that it only reads, through OpenGL where a probe
 * finds it usable and with QPainter otherwise. The owner of the state changes it and calls
 * update() on the view; the next paint then takes the current turn and colours, so neither view
 * animates anything itself. Mouse presses leave through the handler given at creation. The OpenGL
 * view also has to free its buffer and program while their context still exists.
 */
#include "gui/about/CubeView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPainter>

namespace nbl {

namespace {

// Flat faces in depth order, as the GL view would show them.
class CubePainterView : public QWidget {
public:
    CubePainterView(const CubeState& state, PressHandler onPress, QWidget* parent)
        : QWidget(parent), m_state(state), m_onPress(std::move(onPress)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // There is no depth buffer here: a polygon drawn later covers the earlier ones, so the
        // order of visibleFaces() decides what is seen.
        for (const cube::Face& face :
             cube::visibleFaces(m_state.turn, m_state.walk.diffuse(), m_state.walk.emission(), size())) {
            p.setBrush(face.colour);
            p.drawPolygon(face.corners);
        }
    }
    void mousePressEvent(QMouseEvent* event) override { m_onPress(event); }

private:
    // Held by reference and read at each paint, so the state must outlive any painting of the
    // view.
    const CubeState& m_state;
    PressHandler m_onPress;
};

// OpenGL ES 2.0-level calls only: one vertex buffer, a two-line shader, a colour per face.
class CubeGLView : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    CubeGLView(const CubeState& state, PressHandler onPress, QWidget* parent)
        : QOpenGLWidget(parent), m_state(state), m_onPress(std::move(onPress)) {}
    ~CubeGLView() override {
        // Buffer and program can only be freed with their context current, so this cannot be left
        // to the base class.
        releaseResources();
        // The base class destroys the context later, when this part of the object is gone.
        disconnect(m_contextGoing);
    }

protected:
    // Qt calls this again when the widget gets a new context, for example after a move to another
    // top-level window. The old context's aboutToBeDestroyed has by then released the old program
    // and buffer, so the pointers can simply be set anew.
    void initializeGL() override {
        initializeOpenGLFunctions();
        m_contextGoing =
            connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { releaseResources(); });
        m_program = new QOpenGLShaderProgram;
        m_program->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                           "attribute highp vec3 position;\n"
                                           "uniform highp mat4 mvp;\n"
                                           "void main() { gl_Position = mvp * vec4(position, 1.0); }\n");
        m_program->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                           "uniform lowp vec4 colour;\n"
                                           "void main() { gl_FragColor = colour; }\n");
        // Takes effect only at link(), so it must come before it; paintGL relies on the position
        // being attribute 0.
        m_program->bindAttributeLocation("position", 0);
        m_program->link();
        m_buffer.create();
        m_buffer.bind();
        const auto& vertices = cube::triangles();
        m_buffer.allocate(vertices.data(), int(vertices.size() * sizeof(QVector3D)));
        m_buffer.release();
    }
    void paintGL() override {
        const QColor background = palette().color(QPalette::Window);
        glClearColor(float(background.redF()), float(background.greenF()), float(background.blueF()), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // If the shaders did not build, the view stays an empty area in the window's colour.
        if (!m_program || !m_program->isLinked()) return;
        glEnable(GL_DEPTH_TEST);
        m_program->bind();
        // The product applies right to left: the cube is turned first, then projected for the
        // view's current size.
        m_program->setUniformValue("mvp", cube::viewProjection(size()) * cube::model(m_state.turn));
        m_buffer.bind();
        m_program->enableAttributeArray(0);
        m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3);
        const auto colours = cube::faceColours(m_state.turn, m_state.walk.diffuse(), m_state.walk.emission());
        // A face is two triangles, so six vertices: face 2 draws vertices 12 to 17. The vertex
        // order of cube::triangles() and the order of faceColours() must therefore agree.
        for (int face = 0; face < 6; ++face) {
            m_program->setUniformValue("colour", colours[face]);
            glDrawArrays(GL_TRIANGLES, face * 6, 6);
        }
        m_program->disableAttributeArray(0);
        m_buffer.release();
        m_program->release();
        glDisable(GL_DEPTH_TEST);
    }
    void mousePressEvent(QMouseEvent* event) override { m_onPress(event); }

private:
    // Reached from the destructor and from the context's end. The null program marks the work as
    // done, so a second call returns before it touches the context.
    void releaseResources() {
        if (!m_program) return;
        makeCurrent();
        m_buffer.destroy();
        delete m_program;
        m_program = nullptr;
        doneCurrent();
    }

    const CubeState& m_state;
    PressHandler m_onPress;
    QOpenGLShaderProgram* m_program = nullptr;
    QOpenGLBuffer m_buffer{QOpenGLBuffer::VertexBuffer};
    QMetaObject::Connection m_contextGoing;
};

// Tries the steps a real view needs, from cheap to costly, and gives up at the first that fails.
// Other platforms, such as "offscreen", are refused by name before a context is created.
bool probeOpenGL() {
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb" && platform != u"wayland" && platform != u"windows") return false;
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, since makeCurrent() needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
    context.doneCurrent();
    return true;
}

} // namespace

bool openGLUsable() {
    static const bool usable = probeOpenGL();
    return usable;
}

QWidget* createCubeView(const CubeState& state, PressHandler onPress, QWidget* parent) {
    if (openGLUsable()) return new CubeGLView(state, std::move(onPress), parent);
    return new CubePainterView(state, std::move(onPress), parent);
}

} // namespace nbl
