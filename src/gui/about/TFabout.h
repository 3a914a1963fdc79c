#pragma once

#include "gui/about/CubeView.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QMouseEvent;

namespace nbl {

// Drives the cube's rotation while enabled; the clock restarts at each enabling, so a showing
// starts without a jump.
class Cadencer : public QObject {
    Q_OBJECT
public:
    explicit Cadencer(QObject* parent);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }

Q_SIGNALS:
    // Seconds since the previous step, and since the enabling.
    void progress(double deltaTime, double newTime);

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

// The about box: the version label, the project's links and the turning cube.
class TFabout : public QDialog {
    Q_OBJECT
public:
    explicit TFabout(QWidget* owner);

    // The main window enables it before it shows the box; hiding the box disables it.
    Cadencer* GLCadencer1;
    QTimer* Timer1;

    // Gives up the 3D view's OpenGL context (the view is made anew at the next showing); safe at
    // any time.
    void ReleaseContext();

    void Label4Click();
    void Label2Click();
    void GLSceneViewer1MouseDown(QMouseEvent* event);
    // "mailto:" with the contact address and the version label as the subject.
    QString mailUrl() const;

    // The 3D view once the box has been shown; whether it is the OpenGL one.
    QWidget* view() const { return m_view; }
    bool usesOpenGL() const;
    CubeState& cube() { return m_cube; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void fitLayout();
    // The captions in the language in force.
    void retranslate();
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void GLCadencer1Progress(double deltaTime, double newTime);
    void Label4MouseMove(QLabel* label);
    void FormMouseMove();
    void openLink(const QString& url);

    CubeState m_cube;
    QWidget* m_view = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_web = nullptr;
    QLabel* m_mail = nullptr;
};

} // namespace nbl
