/*
 * Tests that a window switched to another language while open shows the same texts as one created
 * in that language, and keeps what the user entered. walkTexts and walkLists turn a window's
 * captions into lines, walkValues does so for its input, and overruns reports captions too wide
 * for their widget. A window test takes these lines from a fresh window as the reference, then
 * builds a second in another language, calls switchTo and compares. The last two tests compare
 * bytes: saved files and hooked Perl sources must not vary with the language. The language is
 * process-wide, so cleanup resets it between tests.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"

#include "core/install/Hooks.h"
#include "core/safety/BackupStore.h"
#include "gui/common/Language.h"
#include "gui/common/ProgramFont.h"
#include "gui/configurator/Configurator.h"
#include "gui/manager/TFManager.h"
#include "gui/safety/TFBackups.h"
#include "gui/safety/TFChanges.h"
#include "gui/safety/TFMerge.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace nbl;
using namespace nbl::test;

namespace {

// Russian stays first: hooksSameInEveryLanguage takes the first result as the one the other two
// must equal. A language added here joins the pairs and both byte comparisons, but that test
// compares indexes 1 and 2 by hand and would need another line.
const QStringList kLanguages = {QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("pt_BR")};

// One letter in U+0400 to U+04FF, the Cyrillic block, is enough, so a caption that is only partly
// translated counts as Russian. An empty text gives false.
bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF) return true;
    return false;
}

// Every shown text of a window (its menus included, other windows not), one "where: text" a line.
void walkTexts(QWidget* w, QStringList* texts, QStringList* russian, const QString& path) {
    // The path grows with the class and object name at each level, so the same caption in two
    // places gives two different lines, and a failed comparison shows where the text sits.
    const QString where =
        path + u'/' + QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName();
    QStringList own;
    if (w->isWindow()) own << w->windowTitle();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) own << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) own << l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) own << g->title();
    if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i)
            own << t->tabText(i) << t->tabToolTip(i);
    if (auto* m = qobject_cast<QMenu*>(w)) {
        own << m->title();
        // The entry "Русский" is left out with its tooltip: a language menu names the language in
        // its own script, and the line would otherwise count as a Russian leftover in an English
        // window.
        for (QAction* a : m->actions())
            if (a->text() != u"Русский") own << a->text() << a->toolTip();
    }
    // Entries of a list from a file (server names) are the file's: compared, never required in English.
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
        for (int i = 0; i < c->count(); ++i)
            texts->append(where + QStringLiteral(" item: ") + c->itemText(i));
    if (auto* s = qobject_cast<QStatusBar*>(w)) own << s->currentMessage();
    own << w->toolTip();
    // as_const keeps the range-for from detaching the Qt list, which would copy it for nothing.
    for (const QString& t : std::as_const(own)) {
        if (t.isEmpty()) continue;
        texts->append(where + QStringLiteral(": ") + t);
        if (hasCyrillic(t)) russian->append(where + QStringLiteral(": ") + t);
    }
    // children() also returns layouts, actions and other objects that are no widgets; the cast
    // gives null for them and they are passed over.
    for (QObject* child : w->children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        // A QMenu is itself a window to Qt, so it needs the exception here; without it the menus
        // would be dropped along with the dialogs that are children of this window.
        if (!cw || (cw->isWindow() && !qobject_cast<QMenu*>(cw))) continue;
        // The menu bar's overflow button holds copies of the bar's entries, seen only when it shows.
        if (qobject_cast<QMenuBar*>(w) && qobject_cast<QMenu*>(cw) && cw->objectName().isEmpty()) continue;
        walkTexts(cw, texts, russian, where);
    }
}

// What a user set: values, selections, enabled states.
QStringList walkValues(QWidget* window) {
    QStringList values;
    // The search goes through all levels below the window, but the window itself is not part of
    // it.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Qt's own parts (a tab bar's scroll buttons) follow the layout, not the user.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
            qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        // The casts below run one after another and a later match overwrites v. A named widget
        // that matches none still gives a line with an empty value, so that its enabled state is
        // compared too.
        QString v;
        if (auto* e = qobject_cast<QLineEdit*>(w)) v = e->text();
        // A plain push button reads as 0 here; what its line adds is whether it is enabled.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) v = b->isChecked() ? u"1"_qs : u"0"_qs;
        // The help panels' explanations (Memo1, Memo2) and the merge's result, with its marks around an
        // open conflict, are texts of the language, not values.
        if (auto* p = qobject_cast<QPlainTextEdit*>(w);
            p && !p->objectName().startsWith(u"Memo") && p->objectName() != u"MMerged")
            v = p->toPlainText();
        // Gives -1 when nothing is current or when the current item is nested under another, since
        // only top-level items have an index here.
        if (auto* t = qobject_cast<QTreeWidget*>(w))
            v = QString::number(t->indexOfTopLevelItem(t->currentItem()));
        if (auto* c = qobject_cast<QComboBox*>(w)) v = QString::number(c->currentIndex());
        if (auto* l = qobject_cast<QListWidget*>(w)) v = QString::number(l->currentRow());
        if (auto* t = qobject_cast<QTabWidget*>(w)) v = QString::number(t->currentIndex());
        // A line edit Edist holding 7 gives "Edist=7", or "Edist=7 (off)" when disabled.
        values.append(w->objectName() + u'=' + v + (w->isEnabled() ? QString() : u" (off)"_qs));
    }
    // Sorted because the order of sibling widgets can change while the window is used, and that is
    // no change of a value.
    values.sort();
    return values;
}

// The headers and rows of a window's lists, as "where: text" lines.
void walkLists(QWidget* window, QStringList* texts, QStringList* russian) {
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = v->model();
        if (!model || qobject_cast<QComboBox*>(v->parentWidget())) continue;
        const QString where = window->objectName() + u'/' + v->objectName() + u": "_qs;
        QStringList own;
        // Headers are taken from the model, not from the header widget, so they are read whether
        // or not the window is on screen.
        for (int c = 0; c < model->columnCount(); ++c)
            own << model->headerData(c, Qt::Horizontal).toString();
        // rowCount() without a parent counts the top level only; rows nested in a tree are not
        // read.
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                own << model->index(r, c).data().toString()
                    << model->index(r, c).data(Qt::ToolTipRole).toString();
        for (const QString& t : std::as_const(own)) {
            if (t.isEmpty()) continue;
            texts->append(where + t);
            if (hasCyrillic(t)) russian->append(where + t);
        }
    }
}

// The & in a caption marks the shortcut letter and is not drawn, so it must not be measured:
// "&Save" takes the width of "Save". The text comes by value, so the widget's own caption stays as
// it is.
QString plain(QString text) {
    return text.remove(u'&');
}

// Captions wider than the rectangle their style draws them in, for the widgets on screen.
QStringList overruns(QWidget* window) {
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets on a hidden tab page are skipped, which is why configuratorTexts turns to each
        // page and calls this again. Children that belong to another window are left to a call for
        // that window.
        if (!w->isVisible() || w->window() != window) continue;
        const QFontMetrics fm(w->font());
        const QString where =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        // Measures the widest single line, since a line break starts the text anew at the left
        // edge. Two lines of 40 and 90 px in a room of 80 are reported as 90 px in 80; a text
        // exactly as wide as its room fits. The message begins with the widget's name, which
        // overrunsAreFound relies on.
        auto check = [&](const QString& text, int room) {
            int widest = 0;
            for (const QString& line : text.split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            if (widest > room)
                found.append(QStringLiteral("%1 \"%2\": %3 px in %4").arg(where, text).arg(widest).arg(room));
        };
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The style works out the contents rectangle from this option: initFrom fills in the
            // widget's rectangle, state and font, while the text has to be set by hand.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            check(plain(b->text()),
                  b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 4);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            // The static cast is sound because the condition above has just shown the widget to be
            // a check box or a radio button, both of them QAbstractButton.
            auto* b = static_cast<QAbstractButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const auto element =
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            check(plain(b->text()), b->style()->subElementRect(element, &opt, b).width());
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            // A button that opens its menu at once also draws an arrow, and the arrow's width is
            // lost to the caption.
            int room = t->width() - 6;
            if (t->menu() && t->popupMode() == QToolButton::InstantPopup)
                room -= t->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, t);
            check(plain(t->text()), room);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
            check(l->text(), l->contentsRect().width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            check(g->title(), g->width() - 16);
        } else if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->count() > 0) {
            // QRect::right() is the last pixel inside the rectangle, hence the + 1. A last tab at
            // x 180 with width 60 has right() 239, so the tabs use 240 px and a bar of 230 px is
            // reported.
            const int used = bar->tabRect(bar->count() - 1).right() + 1;
            if (used > bar->width())
                found.append(
                    QStringLiteral("%1: tabs need %2 px of %3").arg(where).arg(used).arg(bar->width()));
        }
    }
    return found;
}

// Has to run before the window is created: the tests expect currentLanguage() to equal this pick
// right after construction. For pt_BR the file reads "[ui]", then "language=pt_BR".
void setPick(Installation& inst, const QString& language) {
    inst.write(u"data/nbl.ini"_qs, "[ui]\nlanguage=" + language.toUtf8() + '\n');
}

// The configurator's windows as a walk sees them; every page of the main window shown once.
struct ConfiguratorTexts {
    // russian repeats those lines of texts that contain Cyrillic, so it should be empty for a
    // language other than Russian. overruns may name one widget several times, once for each page
    // it was visible on.
    QStringList texts, russian, overruns;
    QSize size;
};

// Takes the main window through show, a turn over all its pages and hide, and leaves it on the
// page it had. Fabout is walked without being shown, because walkTexts does not ask for
// visibility; its captions are therefore not measured by overruns.
ConfiguratorTexts configuratorTexts(ConfiguratorWindows* w) {
    ConfiguratorTexts r;
    w->Form1->show();
    auto* tabs = w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs);
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the page just turned to become visible and get its layout; measured earlier, its
        // widgets could still have old sizes.
        QApplication::processEvents();
        r.overruns += overruns(w->Form1);
    }
    tabs->setCurrentIndex(current);
    walkTexts(w->Form1, &r.texts, &r.russian, QString());
    walkTexts(w->Fabout, &r.texts, &r.russian, QString());
    // The stack of pages keeps the last shown on top: the order of siblings says nothing.
    r.texts.sort();
    // Read before hide(), so that the fresh and the switched window are compared by the size they
    // have on screen.
    r.size = w->Form1->size();
    w->Form1->hide();
    return r;
}

// NBL_SOURCE_DIR is a macro that expands to a string literal; the compiler joins it with "/demo".
QString demoFolder() {
    return QStringLiteral(NBL_SOURCE_DIR "/demo");
}

// Delivers the events already posted before returning, so that windows which update themselves on
// such an event have done so when the next line of a test reads them.
void switchTo(const QString& language) {
    applyLanguage(language);
    QCoreApplication::sendPostedEvents();
}

} // namespace

// Tests with a _data partner run once for each row it adds; the others run once.
class TstWindowLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests, as the pixel widths that overruns measures depend on the font.
    void initTestCase() { applyProgramFont(); }
    // Runs after each test function and each data row, failed ones included, so the language of
    // one row does not leak into the next.
    void cleanup() { applyLanguage(u"ru"_qs); }
    void overrunsAreFound();
    void configuratorFreshAndSwitched_data();
    void configuratorFreshAndSwitched();
    void managerFreshAndSwitched_data();
    void managerFreshAndSwitched();
    void safetyWindowsFreshAndSwitched_data();
    void safetyWindowsFreshAndSwitched();
    void botFilesSameInEveryLanguage_data();
    void botFilesSameInEveryLanguage();
    void hooksSameInEveryLanguage();
};

// Puts one caption into six kinds of widget that are too narrow for it and one button that is wide
// enough. The window tests only ask for an empty list of overruns, which would mean nothing if a
// kind of widget went unmeasured.
void TstWindowLanguages::overrunsAreFound() {
    // The walk's own check, on captions cut as a narrow fixed size cuts them.
    QWidget window;
    window.resize(400, 300);
    const QString text = u"Adicionar/Alterar"_qs;
    auto* fits = new QPushButton(text, &window);
    fits->setObjectName(u"fits"_qs);
    // Sized to its own hint, this button must not be reported; it guards against false alarms.
    fits->adjustSize();
    for (auto* w : std::initializer_list<QWidget*>{
             new QPushButton(text, &window), new QCheckBox(text, &window), new QRadioButton(text, &window),
             new QLabel(text, &window), new QGroupBox(text, &window), new QToolButton(&window)}) {
        // QToolButton has no constructor that takes a text, so it gets its caption here.
        if (auto* t = qobject_cast<QToolButton*>(w)) t->setText(text);
        w->setObjectName(QString::fromLatin1(w->metaObject()->className()));
        // All six lie on top of one another. That does no harm: a covered widget still counts as
        // visible, and only the width of 70 px matters.
        w->setGeometry(0, 40, 70, 25);
    }
    window.show();
    QApplication::processEvents();
    QStringList found = overruns(&window);
    // Keeps the part before the first space, which is the object name: a line starting with QLabel
    // "Adicionar/Alterar" becomes QLabel.
    for (QString& f : found)
        f = f.section(u' ', 0, 0);
    found.sort();
    QCOMPARE(found, (QStringList{u"QCheckBox"_qs, u"QGroupBox"_qs, u"QLabel"_qs, u"QPushButton"_qs,
                                 u"QRadioButton"_qs, u"QToolButton"_qs}));
}

// Three languages make six rows, since a pair of equal languages is skipped. A row is named like
// "ru>en": the window is created in the first language and switched to the second.
static void languagePairs() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const QString& to : kLanguages)
        for (const QString& from : kLanguages)
            if (from != to) QTest::newRow(qPrintable(from + u'>' + to)) << from << to;
}

void TstWindowLanguages::configuratorFreshAndSwitched_data() {
    languagePairs();
}

void TstWindowLanguages::configuratorFreshAndSwitched() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    Installation inst;
    inst.copyFrom(demoFolder());
    // Texts made from the load's findings: a missing include in the status line, an option read from
    // another file in its control's hint.
    inst.write(u"control/config.txt"_qs,
               inst.read(u"control/config.txt"_qs) + "\r\n!include nosuch.txt\r\n!include extra.txt\r\n");
    inst.write(u"control/extra.txt"_qs, "attackCheckLOS 1\r\n");
    // Declared before the first window and shared by both, the log answers the windows' questions
    // and records them with their choices.
    MessageLog log;
    setPick(inst, to);
    ConfiguratorTexts fresh;
    QStringList freshQuestion;
    {
        // The block destroys the reference window before the second one is created, so the two
        // never exist side by side. What is compared later has been copied out of it.
        auto w = createConfigurator(inst.root(), Mode::Standalone);
        QCOMPARE(currentLanguage(), to);
        fresh = configuratorTexts(w.get());
        QVERIFY(!w->Form1->statusBar()->currentMessage().isEmpty());
        // An edit is needed here, because the question at closing is only expected for unsaved
        // changes. It comes after the texts were collected, so they describe the untouched window.
        w->Form1->findChild<QCheckBox*>(u"CheckBox11"_qs)->click();
        log.answers = {2};
        QVERIFY(!w->Form1->close());
        // value(0) yields an empty entry when nothing was asked, so a missing question shows up as
        // a failed comparison and not as an access past the end.
        freshQuestion = QStringList{log.questions.value(0)} + log.choices.value(0);
    }
    if (to != u"ru") QVERIFY2(fresh.russian.isEmpty(), qPrintable(fresh.russian.join(u'\n')));
    QVERIFY2(fresh.overruns.isEmpty(), qPrintable(fresh.overruns.join(u'\n')));

    setPick(inst, from);
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QCOMPARE(currentLanguage(), from);
    // The user's work before the switch: a ticked box, a typed number and another page. walkValues
    // catches all three, so a switch that reloaded the controls would be noticed.
    w->Form1->findChild<QCheckBox*>(u"CheckBox11"_qs)->click();
    w->Form1->findChild<QLineEdit*>(u"Edist"_qs)->setText(u"7"_qs);
    w->Form1->findChild<QTabWidget*>(u"PageControl1"_qs)->setCurrentIndex(3);
    const QStringList values = walkValues(w->Form1);
    QVERIFY(w->Form1->hasUnsavedChanges());
    switchTo(to);
    QCOMPARE(walkValues(w->Form1), values);
    // The switch must neither lose the mark of unsaved changes nor, as the comparison above shows,
    // the values themselves.
    QVERIFY(w->Form1->hasUnsavedChanges());
    // Comparable with the fresh window despite the edits, because walkTexts reads neither the
    // contents of line edits nor whether a box is ticked.
    const ConfiguratorTexts switched = configuratorTexts(w.get());
    // Lists the differences in both directions first, since QCOMPARE on lists stops at the first
    // one.
    for (const QString& t : switched.texts)
        if (!fresh.texts.contains(t)) qWarning("only switched: %s", qPrintable(t));
    for (const QString& t : fresh.texts)
        if (!switched.texts.contains(t)) qWarning("only fresh: %s", qPrintable(t));
    QCOMPARE(switched.texts, fresh.texts);
    QCOMPARE(switched.size, fresh.size);
    // Without clearing, value(0) below would still be the question of the first window and the
    // comparison would prove nothing.
    log.questions.clear();
    log.choices.clear();
    log.answers = {2};
    QVERIFY(!w->Form1->close());
    QCOMPARE(QStringList{log.questions.value(0)} + log.choices.value(0), freshQuestion);
    if (to != u"ru")
        for (const QString& t : freshQuestion)
            QVERIFY2(!hasCyrillic(t), qPrintable(t));
}

void TstWindowLanguages::managerFreshAndSwitched_data() {
    languagePairs();
}

void TstWindowLanguages::managerFreshAndSwitched() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    Installation inst;
    inst.copyFrom(demoFolder());
    MessageLog log;
    // Unlike in the configurator, the window stays shown afterwards. The lines are sorted, so the
    // order of sibling widgets does not count.
    auto texts = [](TFManager& m, QStringList* all, QStringList* russian, QStringList* cut) {
        m.show();
        QApplication::processEvents();
        walkTexts(&m, all, russian, QString());
        all->sort();
        *cut = overruns(&m);
    };
    setPick(inst, to);
    QStringList fresh, freshRussian, freshCut;
    {
        TFManager m(inst.root());
        auto* list = m.findChild<QListWidget*>(u"LBaccs"_qs);
        list->setCurrentRow(0);
        // Called directly because setCurrentRow selects the row without a click.
        m.LBaccsClick();
        texts(m, &fresh, &freshRussian, &freshCut);
    }
    if (to != u"ru") QVERIFY2(freshRussian.isEmpty(), qPrintable(freshRussian.join(u'\n')));
    QVERIFY2(freshCut.isEmpty(), qPrintable(freshCut.join(u'\n')));

    setPick(inst, from);
    TFManager m(inst.root());
    QCOMPARE(currentLanguage(), from);
    auto* list = m.findChild<QListWidget*>(u"LBaccs"_qs);
    list->setCurrentRow(0);
    m.LBaccsClick();
    // Typed after the click, so that the switch is tested on input that differs from what
    // selecting the account left in the field.
    m.findChild<QLineEdit*>(u"Elogin"_qs)->setText(u"typed"_qs);
    const QStringList values = walkValues(&m);
    switchTo(to);
    QCOMPARE(walkValues(&m), values);
    QStringList switched, russian, cut;
    texts(m, &switched, &russian, &cut);
    // Equal lists contain the same Cyrillic lines, so the check of freshRussian covers this window
    // too.
    QCOMPARE(switched, fresh);
}

// The safety net's windows on a store with two versions, a save with a change and a merge with one
// conflict; the user's picks made before the switch.
struct SafetyWindows {
    // Needs a store with at least two versions, as twoVersions leaves it, because the second row
    // is selected. Fresh and switched windows go through the same constructor, so they start from
    // the same picks.
    explicit SafetyWindows(const QString& root) : backups(root) {
        backups.showFor(QDir(root).filePath(u"control"_qs));
        backups.LVVersions->setCurrentItem(backups.LVVersions->topLevelItem(1));
        PlannedWrite planned;
        planned.converted = true;
        planned.changedOnDisk = true;
        // One line of two differs, attackAuto 1 against attackAuto 2, which the test expects to
        // see as (+1 −1) in the tab's caption.
        changes.preview({{u"config.txt"_qs,
                          {u"attackAuto 1"_qs, u"lockMap prt_fild08"_qs},
                          {u"attackAuto 2"_qs, u"lockMap prt_fild08"_qs},
                          {},
                          planned}});
        changes.CBOnlyChanges->setChecked(true);
        changes.RBUnified->setChecked(true);
        // attackAuto has three different values, 1, 2 and 0, and makes the one conflict. lockMap
        // differs in the third text only, so it can be settled without asking, and the unchanged
        // route_randomWalk line keeps the two places apart.
        merge.setFiles({{u"config.txt"_qs,
                         {u"attackAuto 1"_qs, u"route_randomWalk 1"_qs, u"lockMap prt_fild08"_qs},
                         {u"attackAuto 2"_qs, u"route_randomWalk 1"_qs, u"lockMap prt_fild08"_qs},
                         {u"attackAuto 0"_qs, u"route_randomWalk 1"_qs, u"lockMap pay_fild01"_qs}}});
        merge.show();
    }
    // The pointers are to members of this struct and hold only as long as it lives. The fixed
    // order lets values taken before and after a switch be compared as they stand.
    QList<QWidget*> windows() { return {&backups, &changes, &merge}; }
    TFBackups backups;
    TFChanges changes;
    TFMerge merge;
};

// Keeps the file twice, with attackAuto 1 and 2, then writes 0, so the file on disk differs from
// both versions in the store.
void twoVersions(Installation& inst) {
    // At a fixed time: the list shows it, and each run makes its versions anew.
    BackupStore store(inst.root(), [] { return QDateTime(QDate(2027, 1, 2), QTime(12, 0), Qt::UTC); });
    for (const QByteArray& bytes : {QByteArray("attackAuto 1\r\n"), QByteArray("attackAuto 2\r\n")}) {
        inst.write(u"control/config.txt"_qs, bytes);
        QVERIFY(store.keep(inst.path(u"control"_qs), {u"config.txt"_qs}, BackupReason::Save).ok);
    }
    inst.write(u"control/config.txt"_qs, "attackAuto 0\r\n");
}

void TstWindowLanguages::safetyWindowsFreshAndSwitched_data() {
    languagePairs();
}

void TstWindowLanguages::safetyWindowsFreshAndSwitched() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    Installation inst;
    twoVersions(inst);
    auto texts = [](SafetyWindows& s, QStringList* russian, QStringList* cut) {
        QStringList all;
        for (QWidget* w : s.windows()) {
            QApplication::processEvents();
            walkTexts(w, &all, russian, QString());
            walkLists(w, &all, russian);
            *cut += overruns(w);
        }
        return all;
    };
    // The language is switched directly here, with no pick written to the ini file, and it must be
    // in force before the windows are constructed.
    switchTo(to);
    QStringList freshRussian, freshCut;
    QStringList fresh;
    {
        SafetyWindows s(inst.root());
        fresh = texts(s, &freshRussian, &freshCut);
        QVERIFY(s.changes.tabs->tabText(0).contains(u"(+1 −1)"_qs));
        QVERIFY(s.merge.LStatus->text().contains(u'1'));
    }
    if (to != u"ru") QVERIFY2(freshRussian.isEmpty(), qPrintable(freshRussian.join(u'\n')));
    QVERIFY2(freshCut.isEmpty(), qPrintable(freshCut.join(u'\n')));

    switchTo(from);
    SafetyWindows s(inst.root());
    // No edit is needed before this: the constructor has already selected a version, ticked a box
    // and chosen a view.
    QStringList values;
    for (QWidget* w : s.windows())
        values += walkValues(w);
    switchTo(to);
    QStringList after;
    for (QWidget* w : s.windows())
        after += walkValues(w);
    QCOMPARE(after, values);
    QStringList russian, cut;
    QCOMPARE(texts(s, &russian, &cut), fresh);
}

void TstWindowLanguages::botFilesSameInEveryLanguage_data() {
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("macros");
    // An empty config column, as in the demo row, leaves the demo folder's own config.txt in
    // place.
    QTest::newRow("today's OpenKore") << u"openkore/current/control/config.txt"_qs << QString();
    QTest::newRow("OpenKore 2.0") << u"openkore/classic-2.0/control/config.txt"_qs << QString();
    QTest::newRow("demo") << QString() << QString();
}

void TstWindowLanguages::botFilesSameInEveryLanguage() {
    QFETCH(QString, config);
    QFETCH(QString, macros);
    QByteArray configBytes;
    if (!config.isEmpty()) {
        NBL_SHARED_BYTES(bytes, config);
        // Copied out because the name bytes ends with this block.
        configBytes = bytes;
    }
    // Load, an edit, a save: in each language fresh, and switched into it after the edit.
    QMap<QString, QByteArray> written;
    for (const QString& language : kLanguages) {
        // Each language is tried twice, which makes six runs per row. The second kind starts in
        // Russian, edits and only then switches, to show that a switch between edit and save does
        // not reach the files.
        for (bool switched : {false, true}) {
            Installation inst;
            inst.copyFrom(demoFolder());
            if (!configBytes.isEmpty()) inst.write(u"control/config.txt"_qs, configBytes);
            setPick(inst, switched ? u"ru"_qs : language);
            MessageLog log;
            auto w = createConfigurator(inst.root(), Mode::Standalone);
            w->Form1->findChild<QCheckBox*>(u"CheckBox11"_qs)->click();
            w->Form1->findChild<QLineEdit*>(u"Edist"_qs)->setText(u"3"_qs);
            if (switched) switchTo(language);
            QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(u"N3"_qs)));
            // Joins the three files with a separator, so one comparison covers them all and text
            // moving from one file to the next would still be noticed.
            const QByteArray files = inst.read(u"control/config.txt"_qs) + "\n--\n" +
                                     inst.read(u"control/macros.txt"_qs) + "\n--\n" +
                                     inst.read(u"data/nimset.cfg"_qs);
            written.insert(language + (switched ? u" switched"_qs : QString()), files);
        }
    }
    // The window created in Russian is the reference; on failure the message is the key, such as
    // "en switched".
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QVERIFY2(it.value() == written.value(u"ru"_qs), qPrintable(it.key()));
}

void TstWindowLanguages::hooksSameInEveryLanguage() {
    NBL_SHARED_BYTES(commands, u"openkore/current/src/Commands.pm"_qs);
    NBL_SHARED_BYTES(wx, u"openkore/current/src/Interface/Wx.pm"_qs);
    QList<QByteArray> made;
    for (const QString& language : kLanguages) {
        applyLanguage(language);
        const HookEdit c = insertCommandHook(commands);
        const HookEdit x = insertWxHooks(wx);
        QVERIFY(c.ok && x.ok);
        // Covers both directions: the two sources with hooks put in, and the second after its
        // hooks were taken out again by the record of what was inserted.
        made.append(c.bytes + x.bytes + removeHooks(x.bytes, x.inserted));
        // The menu caption written into the Perl source stays Russian whatever the program's
        // language; translating it would make the hooked files differ.
        QVERIFY(x.bytes.contains(perlString(u"&Конфигурировать.."_qs)));
    }
    QCOMPARE(made.value(1), made.value(0));
    QCOMPARE(made.value(2), made.value(0));
}

// The .moc file included next is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TstWindowLanguages)
#include "tst_windowlanguages.moc"
