// The configurator's windows on a real X server with a window manager, as users see them: placing
// and pointer handling depend on both, which the offscreen platform has neither of.
#include "../common/Installation.h"

#include "core/platform/Context.h"
#include "gui/common/Messages.h"
#include "gui/common/ReferenceDatabase.h"
#include "gui/configurator/Configurator.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

const QByteArray kConfig = "master Test\nattackAuto 2\n";

// The pointer as a user moves it: through the X server, not as events sent to a widget.
class Pointer {
public:
    Pointer() : m_display(XOpenDisplay(nullptr)) {}
    ~Pointer() {
        if (m_display) XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }
    void moveTo(QPoint p) {
        XTestFakeMotionEvent(m_display, -1, p.x(), p.y(), CurrentTime);
        XFlush(m_display);
    }
    void button(bool down) {
        XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display* m_display;
};

// Lets the window manager and the program answer.
void settle(int ms = 150) {
    QTest::qWait(ms);
}

} // namespace

class TstRealWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void toolWindowsStayOnTheScreen_data();
    void toolWindowsStayOnTheScreen();
    void aTapDoesNotStartAMove();
};

void TstRealWindows::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb") QSKIP("needs an X server");
    setImportQuestionHandler([](const QString&) { return false; });
}

void TstRealWindows::toolWindowsStayOnTheScreen_data() {
    QTest::addColumn<QString>("opener"); // the button that opens the window
    QTest::addColumn<QString>("window");
    QTest::newRow("skill database") << u"BSkillAdd"_qs << u"FSkillConf"_qs;
    QTest::newRow("skill keys") << u"SBHlpSk"_qs << u"FHlpSk"_qs;
    QTest::newRow("items_control") << u"Button2"_qs << u"FItemCon"_qs;
    QTest::newRow("item list") << u"Button6"_qs << u"FItemBase"_qs;
    QTest::newRow("traders") << u"Button4"_qs << u"FDB"_qs;
    QTest::newRow("Kafra help") << u"SBHlpGetKafra"_qs << u"FHlpGetKafra"_qs;
    QTest::newRow("NPC help") << u"SBHlpNPC"_qs << u"FHlpNPC"_qs;
}

void TstRealWindows::toolWindowsStayOnTheScreen() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    Installation inst;
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored position: near the screen's right edge, where a window beside it has no room.
    inst.write(u"data/nimset.cfg"_qs, QStringLiteral("left %1\ntop %2\n0\n0\n\n")
                                          .arg(free.right() - 700)
                                          .arg(free.bottom() - 700)
                                          .toUtf8());
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    settle();
    QWidget* tool = w->Form1->findChild<QWidget*>(window);
    QVERIFY(tool);
    if (auto* toggle = w->Form1->findChild<QToolButton*>(opener))
        toggle->click();
    else
        w->Form1->findChild<QPushButton*>(opener)->click();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    settle();
    QVERIFY2(free.contains(tool->frameGeometry()), qPrintable(u"%1 at %2,%3 %4x%5 on %6x%7"_qs.arg(window)
                                                                  .arg(tool->frameGeometry().x())
                                                                  .arg(tool->frameGeometry().y())
                                                                  .arg(tool->frameGeometry().width())
                                                                  .arg(tool->frameGeometry().height())
                                                                  .arg(free.width())
                                                                  .arg(free.height())));
}

void TstRealWindows::aTapDoesNotStartAMove() {
    Installation inst;
    inst.write(u"control/config.txt"_qs, kConfig);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->Form1));
    w->Form1->activateWindow();
    settle(300);
    // A free spot of the current page: the window moves when it is dragged there.
    auto* tabs = w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs);
    QWidget* page = tabs->currentWidget();
    QPoint spot;
    for (int y = page->height() - 5; y > 0 && spot.isNull(); y -= 7)
        for (int x = page->width() - 5; x > 0 && spot.isNull(); x -= 7)
            if (!page->childAt(x, y)) spot = QPoint(x, y);
    QVERIFY(!spot.isNull());
    const QPoint at = page->mapToGlobal(spot);
    Pointer pointer;
    QVERIFY(pointer.ok());
    pointer.moveTo(at);
    settle();
    const QPoint before = w->Form1->pos();
    // A touchpad's tap: press and release at once, then the pointer goes on its way.
    pointer.button(true);
    pointer.button(false);
    settle();
    for (int i = 1; i <= 8; ++i) {
        pointer.moveTo(at + QPoint(10 * i, 6 * i));
        settle(30);
    }
    settle(300);
    QCOMPARE(w->Form1->pos(), before);
    // A real drag still moves the window.
    pointer.moveTo(at);
    settle();
    pointer.button(true);
    settle(50);
    for (int i = 1; i <= 8; ++i) {
        pointer.moveTo(at + QPoint(5 * i, 4 * i));
        settle(30);
    }
    pointer.button(false);
    QTRY_VERIFY(w->Form1->pos() != before);
}

QTEST_MAIN(TstRealWindows)
#include "tst_realwindows.moc"
