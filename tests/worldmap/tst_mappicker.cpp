/*
 * Drives the map picker through real window events and checks which text lands in the main
 * window's fields, which controls show and where the view scrolls. Each test starts from a new
 * installation and a new set of windows. The mode in the shared context decides what a pick does,
 * so it is set before the picker is shown. A click then goes to the picker's native window, Qt
 * finds the control under the point, and the pick appears in a line edit of Form1. Only saving
 * from Form1 carries it into config.txt.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"

#include "core/platform/Context.h"
#include "core/text/LineText.h"
#include "core/worldmap/MapPick.h"
#include "core/worldmap/WorldMapPictures.h"
#include "core/worldmap/WorldMapTables.h"
#include "gui/configurator/Configurator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

// The picker in the configurator, driven through its window as a user drives it.
class TstMapPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void hiddenAndBareUntilShown();
    void openersSetTheModeAndPlaceThePicker_data();
    void openersSetTheModeAndPlaceThePicker();
    void picks_data();
    void picks();
    void kafraModeShowsOnlyTheWorldAndItsButtons();
    void lockModeAfterKafraModeShowsEverythingAgain();
    void kafraButtonsNameTheirPlaces();
    void clickGoesThroughALabel();
    void nothingPicked_data();
    void nothingPicked();
    void doubleClickPicksOnce();
    void firstScrollThenTheUsers();
    void openerOnAnOpenPickerAppliesItsMode();
    void tabChangeClosesThePicker();
    void pickIsSavedIntoTheBotsConfig_data();
    void pickIsSavedIntoTheBotsConfig();

private:
    void open(int mode);
    void clickControl(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    // Looks in the main window, where picks arrive. The name must exist there, since callers use
    // the result without a null check.
    QLineEdit* field(const char* name) {
        return m_w->Form1->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Starts at the picker because Form1 has controls with the same names, such as Button1. Gives
    // null until the picker has been built by its first show.
    QWidget* control(const QString& name) { return m_w->FMap->findChild<QWidget*>(name); }
    int scroll() { return m_w->FMap->scrollBox()->verticalScrollBar()->value(); }

    // Members are destroyed in reverse order, so the installation stands before the windows that
    // were created on its folder.
    std::unique_ptr<Installation> m_inst;
    std::unique_ptr<ConfiguratorWindows> m_w;
};

void TstMapPicker::init() {
    m_inst = std::make_unique<Installation>();
    m_w = createConfigurator(m_inst->root(), Mode::Standalone);
    m_w->Form1->show();
    // If this fails, Qt Test skips the test function itself and goes on to cleanup().
    QVERIFY(QTest::qWaitForWindowExposed(m_w->Form1));
}

void TstMapPicker::cleanup() {
    // The windows go first, while the folder they were opened on still exists.
    m_w.reset();
    m_inst.reset();
}

// As the main window's openers do.
void TstMapPicker::open(int mode) {
    // The mode comes before showFrom, which applies it each time, also to a picker that is already
    // open.
    context().mapPickMode = mode;
    m_w->FMap->showFrom(m_w->Form1);
    QVERIFY(QTest::qWaitForWindowExposed(m_w->FMap));
}

// A click through the window at the control's centre, scrolled into view first.
void TstMapPicker::clickControl(const QString& name, Qt::MouseButton button) {
    QWidget* w = control(name);
    // A failure here leaves only this helper. The test is marked as failed, but the caller carries
    // on with its next line.
    QVERIFY2(w && w->isVisible(), qPrintable(name));
    m_w->FMap->scrollBox()->ensureWidgetVisible(w, 0, 0);
    // The point is mapped after scrolling, because scrolling moves the control within the window.
    // Sending the event to the window rather than to the control keeps Qt's own search for the
    // target in the test.
    QTest::mouseClick(m_w->FMap->windowHandle(), button, {}, w->mapTo(m_w->FMap, w->rect().center()));
}

void TstMapPicker::hiddenAndBareUntilShown() {
    // Start-up pays for neither the pictures nor the 412 controls over them.
    QVERIFY(!m_w->FMap->isVisible());
    QVERIFY(!m_w->FMap->isBuilt());
    QCOMPARE(m_w->FMap->pictureBytes(), qsizetype(0));
    // The control cannot be found because it has not been created yet, not because it is hidden.
    QVERIFY(!control(u"Image1"_qs));
    QCOMPARE(m_w->FMap->windowTitle(), u"NBL: Карта локаций королевства Рун Мидгард"_qs);
    open(PickLockMap);
    QVERIFY(m_w->FMap->isBuilt());
    // Four bytes for each pixel of the full canvas, world map and dungeon chart together.
    QCOMPARE(m_w->FMap->pictureBytes(), qsizetype(worldmap::kPictureWidth) * worldmap::kCanvasHeight * 4);
}

// The page is the tab that holds the opener.
void TstMapPicker::openersSetTheModeAndPlaceThePicker_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("mode");
    QTest::newRow("lock map") << u"Button1"_qs << 0 << int(PickLockMap);
    QTest::newRow("Kafra place") << u"Button5"_qs << 3 << int(PickKafraPlace);
    QTest::newRow("no-teleport list") << u"BTPnotmap"_qs << 5 << int(PickNoTeleportMaps);
}

void TstMapPicker::openersSetTheModeAndPlaceThePicker() {
    QFETCH(QString, opener);
    QFETCH(int, page);
    QFETCH(int, mode);
    // Overwrites what an earlier row left in the shared context, so the comparison below sees the
    // mode set by this click.
    context().mapPickMode = -1;
    // The opener must be on the current page to be clicked. The change comes before the click
    // because changing tabs closes the picker.
    m_w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs)->setCurrentIndex(page);
    // Kept to the central widget, as button names occur in the picker as well.
    auto* button = m_w->Form1->centralWidget()->findChild<QPushButton*>(opener);
    QVERIFY(button);
    QCOMPARE(button->text(), u"Выбрать.."_qs);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(context().mapPickMode, mode);
    QVERIFY(QTest::qWaitForWindowExposed(m_w->FMap));
    // Centred on the screen at the main window's top, unless that leaves the screen's free area;
    // the offscreen screen (800 x 800) is lower than the picker, which then fits it.
    const QRect screen = m_w->Form1->screen()->geometry();
    const QRect free = m_w->Form1->screen()->availableGeometry();
    const QRect frame = m_w->FMap->frameGeometry();
    QVERIFY(free.contains(frame));
    // What the window's frame adds around its contents. The free area has to hold the frame, so
    // this is taken off the limits below: with 800 x 800 free and no border, 1024 x 902 becomes
    // 800 x 800.
    const QSize border = frame.size() - m_w->FMap->size();
    QCOMPARE(m_w->FMap->size(), QSize(std::min(1024, free.width() - border.width()),
                                      std::min(902, free.height() - border.height())));
    // Centred by the whole screen, not by its free area: a screen 1920 wide and a frame 1024 wide
    // give 960 - 512 = 448. A frame as wide as the free area has no room to be centred.
    if (frame.width() < free.width()) QCOMPARE(frame.left(), screen.width() / 2 - frame.width() / 2);
    // QRect::bottom() is the last row inside, hence the + 1. With rows 0 to 799 free, a main
    // window at 100 and a frame 600 high, 700 <= 800 holds and the tops must match.
    if (m_w->Form1->y() + frame.height() <= free.bottom() + 1) QCOMPARE(frame.top(), m_w->Form1->y());
}

// Lock map and Kafra picks replace the field's text and close the picker; no-teleport picks append
// to a list and leave it open for more.
void TstMapPicker::picks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("lock map") << int(PickLockMap) << QStringList{u"Image83"_qs} << u"EMap"_qs
                              << u"prt_fild08"_qs << u"prontera"_qs << false;
    QTest::newRow("lock map from the chart") << int(PickLockMap) << QStringList{u"Image342"_qs} << u"EMap"_qs
                                             << QString() << u"que_sign02"_qs << false;
    // The first name goes into an empty field without a separator, and later ones follow a comma
    // and a blank. A map clicked twice is listed twice.
    QTest::newRow("no-teleport list")
        << int(PickNoTeleportMaps) << QStringList{u"Image73"_qs, u"Image83"_qs, u"Image83"_qs}
        << u"ETPnotp"_qs << QString() << u"prt_fild08, prontera, prontera"_qs << true;
    // The user's own comma without a blank stays as typed; only the added name brings ", ".
    QTest::newRow("no-teleport list keeps the user's text")
        << int(PickNoTeleportMaps) << QStringList{u"Image56"_qs} << u"ETPnotp"_qs
        << u"moc_fild01,gef_fild10"_qs << u"moc_fild01,gef_fild10, payon"_qs << true;
    // Two tiles, Image47 and Image50, stand for the same map name, so each has a row of its own.
    QTest::newRow("first pay_fild03") << int(PickLockMap) << QStringList{u"Image47"_qs} << u"EMap"_qs
                                      << QString() << u"pay_fild03"_qs << false;
    QTest::newRow("second pay_fild03") << int(PickLockMap) << QStringList{u"Image50"_qs} << u"EMap"_qs
                                       << QString() << u"pay_fild03"_qs << false;
    // The field already holds this place, so an append instead of a replacement would show as
    // doubled text.
    QTest::newRow("Kafra place") << int(PickKafraPlace) << QStringList{u"Button7"_qs} << u"EStoreCapra"_qs
                                 << u"prontera 146 86"_qs << u"prontera 146 86"_qs << false;
    QTest::newRow("corrected Kafra place")
        << int(PickKafraPlace) << QStringList{u"Button31"_qs} << u"EStoreCapra"_qs << QString()
        << u"ayothaya 212 169"_qs << false;
}

void TstMapPicker::picks() {
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, stillOpen);
    // The fetched column named field hides the method, so the call needs this->.
    QLineEdit* edit = this->field(field.toLatin1().constData());
    edit->setText(before);
    open(mode);
    for (const QString& name : clicks) {
        clickControl(name);
        // The first pick has closed the picker in these modes, and a further click would find its
        // control hidden.
        if (!stillOpen) break;
    }
    QCOMPARE(edit->text(), after);
    QCOMPARE(m_w->FMap->isVisible(), stillOpen);
}

void TstMapPicker::kafraModeShowsOnlyTheWorldAndItsButtons() {
    open(PickKafraPlace);
    // One sum serves both tables: with 0 expected, a single visible tile or label is enough to
    // fail.
    int shown = 0;
    for (const auto& h : worldmap::hotspots())
        shown += control(QString::fromLatin1(h.control))->isVisible() ? 1 : 0;
    for (const auto& l : worldmap::mapLabels())
        shown += control(QString::fromLatin1(l.control))->isVisible() ? 1 : 0;
    QCOMPARE(shown, 0);
    for (const auto& k : worldmap::kafraButtons())
        QVERIFY(control(QString::fromLatin1(k.control))->isVisible());
    // No dungeon chart: the canvas ends with the world map.
    QVERIFY(control(u"Iworldmap"_qs)->isVisible());
    QVERIFY(!control(u"Image120"_qs)->isVisible());
    QCOMPARE(m_w->FMap->scrollBox()->widget()->height(), worldmap::kWorldHeight);
}

void TstMapPicker::kafraButtonsNameTheirPlaces() {
    open(PickKafraPlace);
    auto* status = m_w->FMap->findChild<QLabel*>(u"LKafraPlace"_qs);
    QVERIFY(status && status->isVisible());
    // With the pointer on no button the line shows a general hint, recognised here by this
    // fragment alone.
    QVERIFY(status->text().contains(u"«K»"_qs));
    // Under the map, not over it.
    QVERIFY(m_w->FMap->scrollBox()->geometry().bottom() < status->geometry().top());
    QWidget* k = control(u"Button7"_qs);
    QCOMPARE(k->toolTip(), u"Кафра: prontera 146 86"_qs);
    // Button7 is the seventh button and the list counts from 0, hence index 6.
    QCOMPARE(k->geometry(), worldmap::kafraButtonRects().at(6));
    m_w->FMap->scrollBox()->ensureWidgetVisible(k, 0, 0);
    QTest::mouseMove(m_w->FMap->windowHandle(), k->mapTo(m_w->FMap, k->rect().center()));
    // Hovering takes effect through the event loop, so the text is polled for instead of compared
    // once.
    QTRY_COMPARE(status->text(), u"Кафра: prontera 146 86"_qs);
    // A point in the window's corner, away from the button, must bring the hint back.
    QTest::mouseMove(m_w->FMap->windowHandle(), QPoint(2, 2));
    QTRY_VERIFY(status->text().contains(u"«K»"_qs));
    m_w->FMap->close();
    open(PickLockMap);
    QVERIFY(!status->isVisible());
}

void TstMapPicker::lockModeAfterKafraModeShowsEverythingAgain() {
    // Kafra mode comes first because it hides the tiles and labels, which the lock mode then has
    // to show again.
    open(PickKafraPlace);
    m_w->FMap->close();
    open(PickLockMap);
    // isVisible() asks whether a control and its parents are shown, not whether it is in view, so
    // tiles scrolled out of sight pass too.
    for (const auto& h : worldmap::hotspots())
        QVERIFY(control(QString::fromLatin1(h.control))->isVisible());
    for (const auto& l : worldmap::mapLabels())
        QVERIFY(control(QString::fromLatin1(l.control))->isVisible());
    for (const auto& k : worldmap::kafraButtons())
        QVERIFY(!control(QString::fromLatin1(k.control))->isVisible());
    QVERIFY(control(u"Image120"_qs)->isVisible());
    // The chart starts 878 down the canvas and is 1611 high, so it ends at 2489.
    QCOMPARE(control(u"Image120"_qs)->geometry(), QRect(0, 878, 1000, 1611));
    QCOMPARE(m_w->FMap->scrollBox()->widget()->height(), worldmap::kCanvasHeight);
    // The main window's own Button1 is not the picker's: lookups start at the picker.
    QVERIFY(m_w->Form1->centralWidget()->findChild<QPushButton*>(u"Button1"_qs)->isVisibleTo(m_w->Form1));
}

void TstMapPicker::clickGoesThroughALabel() {
    open(PickLockMap);
    QWidget* label = control(u"Label3"_qs); // "Clock Tower", over aldebaran's tile
    m_w->FMap->scrollBox()->ensureWidgetVisible(label, 0, 0);
    // The point is 8 pixels in from the label's own corner. The label must let the click through
    // to the tile below it, whose map is then picked.
    QTest::mouseClick(m_w->FMap->windowHandle(), Qt::LeftButton, {}, label->mapTo(m_w->FMap, QPoint(8, 8)));
    QCOMPARE(field("EMap")->text(), u"aldebaran"_qs);
    QVERIFY(!m_w->FMap->isVisible());
}

// An empty name stands for a point on the map with no control under it.
void TstMapPicker::nothingPicked_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("where");
    QTest::newRow("sea") << Qt::LeftButton << QString();
    QTest::newRow("right button") << Qt::RightButton << u"Image83"_qs;
    QTest::newRow("middle button") << Qt::MiddleButton << u"Image83"_qs;
}

void TstMapPicker::nothingPicked() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, where);
    // Text put in beforehand shows a field that was cleared as well as one that was overwritten.
    field("EMap")->setText(u"prt_fild08"_qs);
    open(PickLockMap);
    if (where.isEmpty()) {
        // Open sea between the continent and Amatsu, in view at the first scroll.
        QWidget* canvas = m_w->FMap->scrollBox()->widget();
        // The point is given on the canvas; mapTo takes the current scroll into account when it
        // turns it into a place in the window.
        QTest::mouseClick(m_w->FMap->windowHandle(), button, {}, canvas->mapTo(m_w->FMap, QPoint(800, 420)));
    } else {
        clickControl(where, button);
    }
    QCOMPARE(field("EMap")->text(), u"prt_fild08"_qs);
    QVERIFY(m_w->FMap->isVisible());
}

void TstMapPicker::doubleClickPicksOnce() {
    // The list mode is used because it appends: a second pick would read "prontera, prontera",
    // while a lock map picked twice looks the same as once.
    open(PickNoTeleportMaps);
    QWidget* prontera = control(u"Image83"_qs);
    QTest::mouseDClick(m_w->FMap->windowHandle(), Qt::LeftButton, {},
                       prontera->mapTo(m_w->FMap, QPoint(20, 20)));
    QCOMPARE(field("ETPnotp")->text(), u"prontera"_qs);
    QVERIFY(m_w->FMap->isVisible());
}

void TstMapPicker::firstScrollThenTheUsers() {
    open(PickLockMap);
    // This start position applies to the first show only; later shows return to where the user
    // left the view.
    QCOMPARE(scroll(), worldmap::kFirstScroll);
    m_w->FMap->scrollBox()->verticalScrollBar()->setValue(1200);
    m_w->FMap->close();
    open(PickNoTeleportMaps);
    QCOMPARE(scroll(), 1200);
    // Kafra mode has no chart to scroll to; the user's place comes back after it.
    m_w->FMap->close();
    // The canvas ends with the world map here, which leaves the scroll bar a smaller range. A bar
    // cuts its value to its range, so 1200 has to be remembered apart from the bar.
    open(PickKafraPlace);
    m_w->FMap->close();
    open(PickLockMap);
    QCOMPARE(scroll(), 1200);
}

void TstMapPicker::openerOnAnOpenPickerAppliesItsMode() {
    open(PickNoTeleportMaps);
    m_w->FMap->scrollBox()->verticalScrollBar()->setValue(700);
    // No close in between: the second opener must switch the controls of the window that is
    // already showing.
    open(PickKafraPlace);
    QVERIFY(control(u"Button7"_qs)->isVisible());
    QVERIFY(!control(u"Image83"_qs)->isVisible());
    open(PickLockMap);
    QVERIFY(control(u"Image83"_qs)->isVisible());
    QCOMPARE(scroll(), 700);
}

void TstMapPicker::tabChangeClosesThePicker() {
    open(PickLockMap);
    // A tab widget reports a change only when the index differs, so this relies on another page
    // being current.
    m_w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs)->setCurrentIndex(2);
    QVERIFY(!m_w->FMap->isVisible());
}

void TstMapPicker::pickIsSavedIntoTheBotsConfig_data() {
    QTest::addColumn<QString>("config");
    QTest::newRow("today's OpenKore") << u"openkore/current/control/config.txt"_qs;
    QTest::newRow("OpenKore 2.0") << u"openkore/classic-2.0/control/config.txt"_qs;
}

void TstMapPicker::pickIsSavedIntoTheBotsConfig() {
    QFETCH(QString, config);
    NBL_SHARED_BYTES(bytes, config);
    // The windows from init() were made on the old config.txt. They go before the file is
    // replaced, and the new ones below load the new text.
    m_w.reset();
    m_inst->write(u"control/config.txt"_qs, bytes);
    MessageLog log;
    m_w = createConfigurator(m_inst->root(), Mode::Standalone);
    m_w->Form1->show();
    open(PickLockMap);
    clickControl(u"Image83"_qs);
    // Opened again because the lock map pick closed the picker.
    open(PickKafraPlace);
    clickControl(u"Button7"_qs);
    // Until this call the picks exist only in the form's fields.
    QVERIFY(m_w->Form1->NSAVEClick(nullptr));
    const QStringList lines = LineText::fromBytes(m_inst->read(u"control/config.txt"_qs)).texts();
    // The list is searched for whole lines, so key, blank and value must match exactly.
    QVERIFY(lines.contains(u"lockMap prontera"_qs));
    QVERIFY(lines.contains(u"storageAuto_npc prontera 146 86"_qs));
}

QTEST_MAIN(TstMapPicker)
#include "tst_mappicker.moc"
