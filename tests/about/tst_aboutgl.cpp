#include "../common/Installation.h"

#include "gui/about/TFabout.h"
#include "gui/configurator/Configurator.h"

#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

using namespace nbl;
using nbl::test::Installation;

// The about box's cube on a real X server: through Mesa's OpenGL, or painted when the xcb platform
// has no OpenGL (QT_XCB_GL_INTEGRATION=none).
class TstAboutGL : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cubeTurnsOnScreen();
    void openedFromTheMenuAndReleasedAtClose();

private:
    static QImage grabView(TFabout& box);
    static int colours(const QImage& image);
    bool m_expectGL = true;
};

void TstAboutGL::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display; run through tests/e2e/with-xvfb.sh");
    m_expectGL = qgetenv("QT_XCB_GL_INTEGRATION") != "none";
}

void TstAboutGL::cleanupTestCase() {
    // Mesa unloads its DRI driver when the application ends; the leak checker then no longer sees the
    // driver's own references to its memory and reports them. The driver stays loaded instead.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// What the screen shows where the view is.
QImage TstAboutGL::grabView(TFabout& box) {
    const QPoint at = box.view()->mapToGlobal(QPoint(0, 0));
    return box.screen()->grabWindow(0, at.x(), at.y(), 73, 73).toImage();
}

int TstAboutGL::colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

void TstAboutGL::cubeTurnsOnScreen() {
    TFabout box(nullptr);
    box.GLCadencer1->setEnabled(true);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.usesOpenGL(), m_expectGL);
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(300);
        const QImage first = grabView(box);
        // Not flat: the background and at least two shaded faces, with their edges.
        QVERIFY2(colours(first) >= 3, qPrintable(QString::number(colours(first))));
        QTest::qWait(400);
        const QImage second = grabView(box);
        QVERIFY(second != first);
        // Giving up the context while shown brings a new view that draws just as well.
        box.ReleaseContext();
        QCOMPARE(box.usesOpenGL(), m_expectGL);
    }
    box.close();
    QVERIFY(!box.Timer1->isActive());
    QVERIFY(!box.GLCadencer1->isEnabled());
}

void TstAboutGL::openedFromTheMenuAndReleasedAtClose() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    int shown = 0;
    QTimer::singleShot(800, this, [&] {
        shown = colours(grabView(*w->Fabout));
        QTest::keyClick(w->Fabout, Qt::Key_Escape);
    });
    w->Form1->N4Click();
    QVERIFY2(shown >= 3, qPrintable(QString::number(shown)));
    QVERIFY(!w->Fabout->isVisible());
    QVERIFY(w->Form1->close());
    // The OpenGL view, and its context with it, are gone; the painted one has none to give up.
    QCOMPARE(w->Fabout->view() == nullptr, m_expectGL);
}

QTEST_MAIN(TstAboutGL)
#include "tst_aboutgl.moc"
