/*
 * Checks the version label, the colour and rotation arithmetic of the cube, and the about box
 * itself, both on its own and opened from the configurator. The arithmetic tests compare with
 * worked values and need no window; the box tests show a widget and let the event loop run so that
 * its timers can fire. A RecordingLayer is installed around each test, so a link click ends up as
 * an entry in m_layer.events. A MessageLog has to exist before the click whose message it should
 * catch. The last test goes past the recording layer and drives X11Layer directly, with PATH
 * replaced.
 */
#include "../common/Installation.h"

#include "core/about/CubeScene.h"
#include "core/about/VersionLabel.h"
#include "core/platform/RecordingLayer.h"
#include "gui/about/TFabout.h"
#include "gui/configurator/Configurator.h"
#ifndef Q_OS_WIN
#include "x11/X11Layer.h"
#endif

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

// The about box on the offscreen platform, where the cube is always the painted one.
class TstAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so the box under
    // test meets the recording layer from its first call.
    void init() { setOsLayer(&m_layer); }
    // The layer is a member and outlives a single test, so its state is put back here: links()
    // expects exactly one event, and a row with urlHandler off must not affect the next row.
    void cleanup() {
        setOsLayer(nullptr);
        m_layer.events.clear();
        m_layer.urlHandler = true;
    }
    void versionLabel_data();
    void versionLabel();
    void colourStep_data();
    void colourStep();
    void coloursStayFinite();
    void turnStaysWithinAFullCircle();
    void wholeCubeInViewAtEveryAngle();
    void layoutNothingClipped();
    void timersRunOnlyWhileShown();
    void rotationClockRestartsAtEachShowing();
    void secondShowingAnimates();
    void pressOnTheView_data();
    void pressOnTheView();
    void links_data();
    void links();
    void linkUnderlinedUnderThePointer();
    void releaseContextAnyTime();
    void openedFromTheMenuAndClosed();
    void xdgOpenGetsTheUrlAsOneArgument();

private:
    RecordingLayer m_layer;
};

// An empty label means the version is refused. An accepted version has four numbers of at most
// 65535 separated by dots. They are printed as numbers, so 024 becomes build 24. The "+4" row
// matters because an ordinary string-to-number conversion would take the sign.
void TstAbout::versionLabel_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("label");
    QTest::newRow("the program's") << u"0.1.3.24"_qs << u"NBL v0.1.3 (build 24)"_qs;
    QTest::newRow("another") << u"2.5.0.117"_qs << u"NBL v2.5.0 (build 117)"_qs;
    QTest::newRow("leading zeros dropped") << u"0.01.3.024"_qs << u"NBL v0.1.3 (build 24)"_qs;
    QTest::newRow("largest") << u"65535.65535.65535.65535"_qs << u"NBL v65535.65535.65535 (build 65535)"_qs;
    QTest::newRow("three numbers") << u"0.1.3"_qs << QString();
    QTest::newRow("five numbers") << u"0.1.3.24.1"_qs << QString();
    QTest::newRow("above 65535") << u"0.1.3.65536"_qs << QString();
    QTest::newRow("sign") << u"0.1.3.+4"_qs << QString();
    QTest::newRow("letters") << u"0.1.3.x"_qs << QString();
}

void TstAbout::versionLabel() {
    QFETCH(QString, version);
    QFETCH(QString, label);
    QCOMPARE(nbl::versionLabel(version), label);
}

// Each row holds a start value c, a direction d and a factor a, then the value and direction
// expected after one step of the first channel. The direction is turned before the move: 1.0 going
// up first flips to -1 and then becomes 1 - 1/500 = 0.998. Starts slightly outside 0 to 1 are
// included because a step can overshoot the limit.
void TstAbout::colourStep_data() {
    QTest::addColumn<float>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("a");
    QTest::addColumn<float>("after");
    QTest::addColumn<int>("turned");
    QTest::newRow("at 1 turns down") << 1.0f << 1 << 1 << 1.0f - 1 / 500.0f << -1;
    QTest::newRow("above 1 turns down") << 1.002f << 1 << 1 << 1.002f - 1 / 500.0f << -1;
    QTest::newRow("at 0 turns up") << 0.0f << -1 << 1 << 1 / 500.0f << 1;
    QTest::newRow("below 0 turns up") << -0.002f << -1 << 1 << -0.002f + 1 / 500.0f << 1;
    QTest::newRow("between, going down") << 0.5f << -1 << 1 << 0.5f - 1 / 500.0f << -1;
    QTest::newRow("a = 0 stays") << 0.5f << 1 << 0 << 0.5f << 1;
}

void TstAbout::colourStep() {
    QFETCH(float, c);
    QFETCH(int, d);
    QFETCH(int, a);
    QFETCH(float, after);
    QFETCH(int, turned);
    // The same case on each channel; their steps are 1/500, 1/400 and 1/300.
    ColourWalk walk(1);
    walk.setChannels({c, c, c}, {d, d, d});
    walk.step({a, a, a}, {0, 0, 0});
    const float divisors[3] = {500, 400, 300};
    for (int i = 0; i < 3; ++i) {
        // The table is written for a step of 1/500, so the difference is rescaled for the other
        // channels: 1.0 to 0.998 becomes 1.0 to 0.9975 with divisor 400. An unmoved value is
        // passed through as it is, which keeps the comparison exact.
        const float expected = after == c ? c : c + (after - c) * 500 / divisors[i];
        QCOMPARE(walk.channels()[i], expected);
        QCOMPARE(walk.directions()[i], turned);
    }
    // The emission takes the next channel and its own step, and is not stored back.
    walk.setChannels({0.5f, 0.25f, 0.75f}, {1, 1, 1});
    // Zero factors in the first group hold the channels still, so only the emission moves. Red
    // takes green's 0.25, green takes blue's 0.75 and blue wraps round to red's 0.5; blue's
    // emission step is 1/600, not the 1/300 of its channel.
    walk.step({0, 0, 0}, {1, 1, 1});
    QCOMPARE(walk.emission(), QColor::fromRgbF(0.25f + 1 / 500.0f, 0.75f + 1 / 400.0f, 0.5f + 1 / 600.0f));
    QCOMPARE(walk.channels()[1], 0.25f);
}

void TstAbout::coloursStayFinite() {
    // Every start the box can draw, then a long walk: never infinite or NaN, always a colour.
    for (int r = 0; r <= 1; ++r) {
        // The divisor q starts at 1, so r / q is defined for each pair: 0 for r = 0, and 1 down to
        // 1/9 for r = 1.
        for (int q = 1; q <= 9; ++q) {
            ColourWalk walk(7);
            walk.start({r, r, r}, {q, q, q});
            for (int i = 0; i < 3; ++i) {
                QVERIFY(std::isfinite(walk.channels()[i]));
                QCOMPARE(walk.channels()[i], float(r) / float(q));
            }
        }
    }
    ColourWalk walk(42);
    for (int showing = 0; showing < 50; ++showing) {
        // Starting again on the same object imitates reopening the box, so a start must be valid
        // after whatever state the previous 2000 steps left.
        walk.start();
        for (int tick = 0; tick < 2000; ++tick)
            walk.step();
        // A channel turns round only once it has reached a limit, so it may pass 0 or 1 by a step.
        // With factor 1 the largest step is 1/300, about 0.0033, which the margin of 0.01 covers.
        for (float c : walk.channels())
            QVERIFY(std::isfinite(c) && c > -0.01f && c < 1.01f);
        QVERIFY(walk.diffuse().isValid() && walk.emission().isValid());
    }
}

void TstAbout::turnStaysWithinAFullCircle() {
    CubeTurn turn;
    turn.advance(1.0);
    QCOMPARE(turn.turn, 50.0);
    QCOMPARE(turn.roll, 35.0);
    turn.advance(7.3); // 415 and 290.5
    QCOMPARE(turn.turn, 415.0 - 360.0);
    QCOMPARE(turn.roll, 35.0 + 255.5);
    for (int i = 0; i < 1000; ++i)
        turn.advance(0.9);
    QVERIFY(turn.turn >= 0 && turn.turn < 360 && turn.roll >= 0 && turn.roll < 360);
}

// Steps of 5 degrees on both angles give 72 x 72 = 5184 orientations. A corner is inside the view
// when its x and y, after projection and the perspective division done by map(), lie strictly
// between -1 and 1.
void TstAbout::wholeCubeInViewAtEveryAngle() {
    const QSize view(73, 73);
    for (int t = 0; t < 360; t += 5) {
        for (int r = 0; r < 360; r += 5) {
            CubeTurn turn{double(t), double(r)};
            const QMatrix4x4 mvp = cube::viewProjection(view) * cube::model(turn);
            for (const QVector3D& corner : cube::triangles()) {
                const QVector3D ndc = mvp.map(corner);
                QVERIFY(std::abs(ndc.x()) < 1 && std::abs(ndc.y()) < 1);
            }
            // Three faces at most face the camera, drawn far to near.
            const auto faces = cube::visibleFaces(turn, Qt::red, Qt::black, view);
            QVERIFY(!faces.isEmpty() && faces.size() <= 3);
            // The painted cube has no depth buffer to sort it out: a nearer face must be drawn
            // later to cover a farther one, so depth may not increase along the list.
            for (qsizetype i = 1; i < faces.size(); ++i)
                QVERIFY(faces[i - 1].depth >= faces[i].depth);
        }
    }
}

// Sizes are read after show(), when the layout has been applied. A label narrower than its size
// hint would cut its text, and equal minimum and maximum sizes mean the user cannot resize the
// box.
void TstAbout::layoutNothingClipped() {
    TFabout box(nullptr);
    QCOMPARE(box.windowTitle(), u"О программе..."_qs);
    QCOMPARE(box.findChild<QLabel*>(u"Label5"_qs)->text(), u"NBL v0.1.3 (build 24)"_qs);
    box.show();
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(box.width() >= 254 && box.height() >= 80);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        QVERIFY2(box.rect().contains(label->geometry()), qPrintable(label->objectName()));
    }
    QVERIFY(box.view());
    QCOMPARE(box.view()->objectName(), u"GLSceneViewer1"_qs);
    QCOMPARE(box.view()->geometry(), QRect(0, 0, 73, 73));
    for (QLabel* label : box.findChildren<QLabel*>())
        QVERIFY(!label->geometry().intersects(box.view()->geometry()));
}

// The two timers are started differently: show() starts Timer1, while GLCadencer1 is enabled by
// whoever opens the box. Closing has to stop both.
void TstAbout::timersRunOnlyWhileShown() {
    TFabout box(nullptr);
    QVERIFY(!box.Timer1->isActive());
    QVERIFY(!box.GLCadencer1->isEnabled());
    box.GLCadencer1->setEnabled(true);
    box.show();
    QVERIFY(box.Timer1->isActive());
    QCOMPARE(box.Timer1->interval(), 10);
    box.reject(); // Esc
    QVERIFY(!box.isVisible());
    QVERIFY(!box.Timer1->isActive());
    QVERIFY(!box.GLCadencer1->isEnabled());
}

// Each progress signal carries the time since the previous step and the time since enabling. The
// 100 ms pause would show up in the first delta after it if the clock kept running while disabled.
void TstAbout::rotationClockRestartsAtEachShowing() {
    Cadencer cadencer(nullptr);
    QList<std::pair<double, double>> steps;
    connect(&cadencer, &Cadencer::progress, this, [&](double delta, double time) {
        steps.append({delta, time});
    });
    cadencer.setEnabled(true);
    QTRY_VERIFY(steps.size() >= 2);
    cadencer.setEnabled(false);
    QTest::qWait(100);
    steps.clear();
    cadencer.setEnabled(true);
    QTRY_VERIFY(!steps.isEmpty());
    // The first step counts from the enabling, not from the last step before the pause.
    QCOMPARE(steps.first().first, steps.first().second);
}

// The state is sampled after the window is exposed, then polled until colours, angle and grabbed
// picture have each changed. The second pass catches a timer that is not restarted after close().
void TstAbout::secondShowingAnimates() {
    TFabout box(nullptr);
    for (int showing = 1; showing <= 2; ++showing) {
        box.GLCadencer1->setEnabled(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto colours = box.cube().walk.channels();
        const CubeTurn turn = box.cube().turn;
        QTRY_VERIFY(box.cube().walk.channels() != colours);
        QTRY_VERIFY(box.cube().turn.turn != turn.turn);
        const QImage first = box.view()->grab().toImage();
        QTRY_VERIFY(box.view()->grab().toImage() != first);
        box.close();
        // The orientation carries over to the next showing.
        const CubeTurn closed = box.cube().turn;
        // Long enough for several 10 ms ticks, so a timer still running after close() would move
        // the angle.
        QTest::qWait(50);
        QCOMPARE(box.cube().turn.turn, closed.turn);
    }
}

void TstAbout::pressOnTheView_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("left") << Qt::LeftButton << QStringList();
    QTest::newRow("right") << Qt::RightButton << QStringList();
    QTest::newRow("middle") << Qt::MiddleButton << QStringList{u"ээээ... это зачем? =)"_qs};
}

void TstAbout::pressOnTheView() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, messages);
    MessageLog log;
    TFabout box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The click goes to the window rather than to the view, so Qt has to find the widget under the
    // point itself; (36, 36) is the middle of the 73 x 73 view.
    QTest::mouseClick(box.windowHandle(), button, {}, QPoint(36, 36));
    QCOMPARE(log.texts, messages);
}

void TstAbout::links_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("handler");
    QTest::newRow("web page") << u"Label4"_qs << true;
    QTest::newRow("mail") << u"Label2"_qs << true;
    QTest::newRow("web page, no handler") << u"Label4"_qs << false;
    QTest::newRow("mail, no handler") << u"Label2"_qs << false;
}

void TstAbout::links() {
    QFETCH(QString, label);
    QFETCH(bool, handler);
    m_layer.urlHandler = handler;
    MessageLog log;
    TFabout box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel* link = box.findChild<QLabel*>(label);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, link->geometry().center());
    // The attempt is recorded with and without a handler; the rows differ in the message shown
    // afterwards.
    QCOMPARE(m_layer.events.size(), 1);
    QVERIFY(m_layer.events.first().startsWith(u"open "_qs));
    // Drops the five characters of "open " and keeps the URL.
    const QString url = m_layer.events.first().mid(5);
    if (label == u"Label4") {
        QCOMPARE(url, QStringLiteral(NBL_WEB_URL));
        QCOMPARE(link->text(), url);
    } else {
        // A proper mailto: URL whose subject reads as the version label.
        const QUrl mail(url, QUrl::StrictMode);
        QVERIFY(mail.isValid());
        QCOMPARE(mail.scheme(), u"mailto"_qs);
        QCOMPARE(mail.path(), QStringLiteral(NBL_MAIL));
        QVERIFY(!url.contains(u' '));
        // Full decoding turns %20 back into spaces, so the subject can be compared with the
        // label's plain text.
        QCOMPARE(QUrlQuery(mail).queryItemValue(u"subject"_qs, QUrl::FullyDecoded),
                 box.findChild<QLabel*>(u"Label5"_qs)->text());
        QCOMPARE(link->text(), u"mailto:"_qs + QStringLiteral(NBL_MAIL));
    }
    QCOMPARE(log.texts, handler ? QStringList() : QStringList{u"Не удалось открыть ссылку: "_qs + url});
}

void TstAbout::linkUnderlinedUnderThePointer() {
    TFabout box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel* web = box.findChild<QLabel*>(u"Label4"_qs);
    QLabel* mail = box.findChild<QLabel*>(u"Label2"_qs);
    // The move is sent straight to the label, so the result does not depend on where a real
    // pointer is. The later move over the box itself must take the underline away again.
    QMouseEvent overWeb(QEvent::MouseMove, QPointF(3, 3), web->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(web, &overWeb);
    QVERIFY(web->font().underline());
    QVERIFY(!mail->font().underline());
    QMouseEvent overBox(QEvent::MouseMove, QPointF(250, 2), box.mapToGlobal(QPointF(250, 2)), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &overBox);
    QVERIFY(!web->font().underline());
}

// Release is called twice in a row before the first showing and while shown, and once more after
// closing. While the box is shown, a view has to remain after each call.
void TstAbout::releaseContextAnyTime() {
    TFabout box(nullptr);
    box.ReleaseContext(); // before the view exists
    box.ReleaseContext();
    box.show();
    QVERIFY(box.view());
    QVERIFY(!box.usesOpenGL()); // offscreen: never a QOpenGLWidget, which would end the process here
    box.ReleaseContext();
    box.ReleaseContext();
    QVERIFY(box.view());
    box.close();
    box.ReleaseContext();
}

void TstAbout::openedFromTheMenuAndClosed() {
    Installation inst;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    bool sawItRunning = false;
    // N4Click() does not return until the box is closed, so the check and the Escape key must be
    // queued beforehand and run inside its event loop. Without the key the test would hang there.
    QTimer::singleShot(300, this, [&] {
        sawItRunning =
            w->Fabout->isVisible() && w->Fabout->GLCadencer1->isEnabled() && w->Fabout->Timer1->isActive();
        QTest::keyClick(w->Fabout, Qt::Key_Escape);
    });
    w->Form1->N4Click();
    QVERIFY(sawItRunning);
    QVERIFY(!w->Fabout->isVisible());
    QVERIFY(!w->Fabout->GLCadencer1->isEnabled());
    QVERIFY(!w->Fabout->Timer1->isActive());
    // Closing the main window has the box give up its context; it must not mind.
    QVERIFY(w->Form1->close());
}

void TstAbout::xdgOpenGetsTheUrlAsOneArgument() {
#ifdef Q_OS_WIN
    QSKIP("xdg-open belongs to the X11 backend");
#else
    // The X11 backend starts xdg-open; a stand-in on PATH writes down the arguments it got.
    QTemporaryDir bin;
    const QString log = bin.filePath(u"args"_qs);
    QFile script(bin.filePath(u"xdg-open"_qs));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + log.toUtf8() + "'\n");
    // Closed before it is run, since Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeUser);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    X11Layer x11;
    // The & and $(id) would be split off or expanded by a shell, so an unchanged URL with a count
    // of 1 shows that none took part.
    const QString url = u"mailto:nbl@example.org?subject=NBL%20v0.1.3%20(build%2024)&x=$(id)"_qs;
    QString error;
    QVERIFY2(x11.openUrl(url, &error), qPrintable(error));
    const auto written = [&] {
        QFile got(log);
        return got.open(QIODevice::ReadOnly) ? QString::fromUtf8(got.readAll()) : QString();
    };
    QTRY_COMPARE(written(), u"1\n"_qs + url + u'\n');
    // Without xdg-open the call fails and says so.
    qputenv("PATH", QTemporaryDir().path().toUtf8());
    QVERIFY(!x11.openUrl(url, &error));
    QVERIFY(!error.isEmpty());
    qputenv("PATH", path);
#endif
}

QTEST_MAIN(TstAbout)
#include "tst_about.moc"
