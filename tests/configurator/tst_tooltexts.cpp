// The texts of the skill, item, macro and world map windows in every language: built fresh in a
// language or switched into it they read the same, a switch keeps every value, captions fit, help lines
// stay whole, and what goes into the bot's files is the same bytes in every language.
#include "../common/Installation.h"

#include "core/refdb/Importer.h"
#include "core/safety/BackupStore.h"
#include "core/text/PathResolver.h"
#include "gui/common/Language.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/TForm1.h"
#include "gui/items/TFDB.h"
#include "gui/items/TFHlpGetKafra.h"
#include "gui/items/TFHlpNPC.h"
#include "gui/items/TFItemBase.h"
#include "gui/items/TFItemCon.h"
#include "gui/safety/TFBackups.h"
#include "gui/safety/TFChanges.h"
#include "gui/safety/TFMerge.h"
#include "gui/skills/TFHlpSk.h"
#include "gui/skills/TFSkillConf.h"
#include "gui/worldmap/TFMap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

const QStringList kLanguages{u"ru"_qs, u"en"_qs, u"pt_BR"_qs};

bool hasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(u"[\u0400-\u04FF]"_qs);
    return text.contains(cyrillic);
}

// An installation with the demo's files and its reference database, opening in `language`.
void prepare(Installation& inst, const QString& language) {
    inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
    ImportOptions o;
    o.root = inst.root();
    QVERIFY(importTables(o).ok);
    {
        // The demo's traders are all known: the first one as the importer writes an unknown one.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"unknown trader"_qs);
        db.setDatabaseName(resolvePath(inst.root(), u"Data/rodb.db"_qs));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(u"UPDATE tabl4 SET trader = '(неизвестно)' WHERE kod = '1'"_qs));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"unknown trader"_qs);
    inst.write(u"data/nbl.ini"_qs, "[ui]\nlanguage=" + language.toLatin1() + "\n");
    // Two versions of config.txt in the store, the newest as the file is now.
    const QByteArray config = inst.read(u"control/config.txt"_qs);
    // At a fixed time: the list shows it, and each run makes its versions anew.
    BackupStore store(inst.root(), [] { return QDateTime(QDate(2027, 1, 2), QTime(12, 0), Qt::UTC); });
    for (const QByteArray& bytes : {config + "attackAuto 1\r\n", config}) {
        inst.write(u"control/config.txt"_qs, bytes);
        QVERIFY(store.keep(inst.path(u"control"_qs), {u"config.txt"_qs}, BackupReason::Save).ok);
    }
}

// The parts of the configurator this area owns: its tool windows and the skill and macro pages.
QList<QWidget*> ownWindows(const ConfiguratorWindows& w) {
    QWidget* skills = w.Form1->findChild<QWidget*>(u"Attak"_qs)->parentWidget();
    QWidget* macros = w.Form1->findChild<QWidget*>(u"TreeView1"_qs)->parentWidget();
    QList<QWidget*> windows{w.FDB,    w.FSkillConf, w.FItemBase, w.FHlpNPC, w.FHlpGetKafra,
                            w.FHlpSk, w.FItemCon,   w.FMap,      skills,    macros};
    for (QWidget* safety :
         std::initializer_list<QWidget*>{w.Form1->findChild<TFBackups*>(), w.Form1->findChild<TFChanges*>(),
                                         w.Form1->findChild<TFMerge*>()})
        if (safety) windows.append(safety);
    return windows;
}

QList<QWidget*> widgetsUnder(QWidget* root) {
    QList<QWidget*> all{root};
    all += root->findChildren<QWidget*>();
    return all;
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

struct Texts {
    QStringList captions; // fixed texts: titles, captions, hints, headers, tabs, groups, help lines
    QStringList cells;    // what lists show (database and file content among it)
};

// Rows of a list whose texts come from the language, not from a file or the database.
bool translatedCells(const QAbstractItemView* view, int column) {
    const QString name = view->objectName();
    const QString window = view->window()->objectName();
    if (window == u"FSkillConf") return name == u"StringGrid1" || column == 0;
    if (window == u"FItemCon") return column == 2;
    if (window == u"FDB") return column == 5; // the traders: the bot's names, or the importer's word for none
    if (name == u"SCPauto_macro") return true;
    return false;
}

Texts textsOf(const QList<QWidget*>& roots, QStringList* translatedList = nullptr) {
    Texts t;
    for (QWidget* root : roots) {
        for (QWidget* w : widgetsUnder(root)) {
            const QString at = nameOf(w) + u": "_qs;
            if (w->isWindow()) t.captions.append(at + w->windowTitle());
            if (!w->toolTip().isEmpty()) t.captions.append(at + w->toolTip());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) t.captions.append(at + b->text());
            if (auto* l = qobject_cast<QLabel*>(w)) t.captions.append(at + l->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) t.captions.append(at + g->title());
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    t.captions.append(at + tabs->tabText(i));
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->count() < 50)
                for (int i = 0; i < c->count(); ++i)
                    t.captions.append(at + c->itemText(i));
            if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && m->objectName().startsWith(u"Memo"))
                t.captions.append(at + m->toPlainText());
            if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    t.captions.append(at + tree->headerItem()->text(c));
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    for (int c = 0; c < tree->columnCount(); ++c)
                        t.captions.append(at + tree->topLevelItem(i)->text(c));
            }
            for (QAction* a : w->actions())
                t.captions.append(at + a->text());
            auto* view = qobject_cast<QAbstractItemView*>(w);
            if (!view || !view->model() || qobject_cast<QTreeWidget*>(w)) continue;
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                t.captions.append(at + model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < std::min(model->rowCount(), 40); ++r) {
                    const QString cell = model->index(r, c).data().toString();
                    t.cells.append(at + cell);
                    if (translatedList && translatedCells(view, c)) translatedList->append(at + cell);
                }
            }
        }
    }
    return t;
}

// What a switch must keep: every value, pick, selection, the focus and the unsaved marks.
QStringList valuesOf(const ConfiguratorWindows& w) {
    QStringList values;
    for (QWidget* root : ownWindows(w)) {
        for (QWidget* x : widgetsUnder(root)) {
            const QString at = nameOf(x) + u": "_qs;
            // A combo's own edit shows the caption of its entry, which the index stands for.
            if (auto* e = qobject_cast<QLineEdit*>(x); e && !qobject_cast<QComboBox*>(e->parentWidget()))
                values.append(at + e->text());
            if (auto* b = qobject_cast<QAbstractButton*>(x); b && b->isCheckable())
                values.append(at + QString::number(b->isChecked()));
            if (auto* c = qobject_cast<QComboBox*>(x)) values.append(at + QString::number(c->currentIndex()));
            if (auto* tabs = qobject_cast<QTabWidget*>(x))
                values.append(at + QString::number(tabs->currentIndex()));
            // The merge's result shows an open conflict between marks of the language.
            if (auto* m = qobject_cast<QPlainTextEdit*>(x); m && !m->objectName().startsWith(u"Memo"))
                values.append(at + (m->objectName() == u"MMerged" ? QString() : m->toPlainText()) +
                              QString::number(m->textCursor().position()));
            if (auto* v = qobject_cast<QAbstractItemView*>(x))
                values.append(at + QString::number(v->currentIndex().row()));
        }
    }
    values.append(u"focus: "_qs +
                  (QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : QString()));
    values.append(
        u"unsaved: %1 %2"_qs.arg(w.Form1->hasUnsavedChanges()).arg(w.FItemCon->hasUnsavedChanges()));
    return values;
}

// The same user's steps in every run: values typed, boxes and pages picked, records edited.
void useWindows(ConfiguratorWindows& w) {
    buildEveryPart(w);
    for (QWidget* tool : QList<QWidget*>{w.FDB, w.FSkillConf, w.FItemBase, w.FHlpNPC, w.FHlpGetKafra,
                                         w.FHlpSk, w.FItemCon, w.FMap})
        tool->show();
    auto* skills = w.Form1->findChild<QTabWidget*>(u"BSKskills"_qs);
    skills->setCurrentIndex(2);
    w.Form1->findChild<QLineEdit*>(u"Edit50"_qs)->setText(u"7"_qs);
    w.Form1->findChild<QCheckBox*>(u"CheckBox41"_qs)->setChecked(true);
    w.Form1->findChild<QComboBox*>(u"CBself"_qs)->setCurrentIndex(3);
    w.FHlpSk->findChild<QRadioButton*>(u"RadioButton3"_qs)->click();
    w.FItemCon->findChild<QLineEdit*>(u"Efind"_qs)->setText(u"Jellopy"_qs);
    w.FItemCon->findChild<QLineEdit*>(u"Equant"_qs)->setText(u"4"_qs);
    w.FItemCon->findChild<QComboBox*>(u"CBother"_qs)->setCurrentIndex(3);
    w.FItemCon->Button1Click();
    auto* bottom = w.FItemCon->findChild<QComboBox*>(u"CBitemdo"_qs);
    bottom->setCurrentIndex(1);
    Q_EMIT bottom->activated(1);
    w.FDB->findChild<QCheckBox*>(u"CheckBox1"_qs)->click();
    w.FItemBase->findChild<QLineEdit*>(u"Edit1"_qs)->setText(u"Apple"_qs);
    // The safety net: the versions with the older one picked, the save's changes, a merge with a conflict.
    w.Form1->NBackupsClick();
    auto* versions = w.Form1->backupsWindow()->LVVersions;
    versions->setCurrentItem(versions->topLevelItem(1));
    w.Form1->NDiffClick();
    w.Form1->changesWindow()->CBOnlyChanges->setChecked(true);
    auto* merge = new TFMerge(w.Form1);
    merge->setFiles({{u"config.txt"_qs,
                      {u"attackAuto 1"_qs, u"lockMap prt_fild08"_qs},
                      {u"attackAuto 2"_qs, u"lockMap prt_fild08"_qs},
                      {u"attackAuto 0"_qs, u"lockMap prt_fild08"_qs}}});
    merge->show();
    auto* macros = w.Form1->findChild<QPlainTextEdit*>(u"SynEdit1"_qs);
    macros->setPlainText(u"automacro low {\n\t\n}\nmacro heal {\n\t$x = 1\n\tgoto end\n\t:end\n}\n"_qs);
    // The conditions' list open, at the automacro's empty line.
    QTextCursor caret = macros->textCursor();
    caret.setPosition(int(QStringLiteral("automacro low {\n\t").size()));
    macros->setTextCursor(caret);
    macros->setFocus();
    QTest::keyClick(macros, Qt::Key_Space, Qt::ControlModifier);
    w.FItemCon->findChild<QLineEdit*>(u"Eitemquant"_qs)->setFocus();
    // The pages as a look at each would show them now.
    buildEveryPart(w);
    QCoreApplication::processEvents();
}

// A switch as the menu makes it: the windows hear of it in the next turn of the event loop.
void switchTo(const QString& language) {
    applyLanguage(language);
    QCoreApplication::processEvents();
    // The layouts that the new captions asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

std::unique_ptr<ConfiguratorWindows> usedIn(Installation& inst, const QString& language) {
    prepare(inst, language);
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    useWindows(*w);
    return w;
}

} // namespace

class TstToolTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { switchTo(u"ru"_qs); }
    void switchGivesTheFreshTexts_data();
    void switchGivesTheFreshTexts();
    void captionsFitAndHelpLinesStayWhole_data();
    void captionsFitAndHelpLinesStayWhole();
    void botFilesAreTheSameInEveryLanguage();
};

void TstToolTexts::switchGivesTheFreshTexts_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const QString& from : kLanguages)
        for (const QString& to : kLanguages)
            if (from != to) QTest::newRow(qPrintable(from + u" to "_qs + to)) << from << to;
}

void TstToolTexts::switchGivesTheFreshTexts() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    MessageLog log;
    Installation freshInst;
    auto fresh = usedIn(freshInst, to);
    QCOMPARE(currentLanguage(), to);
    QStringList translated;
    Texts expected = textsOf(ownWindows(*fresh), &translated);
    // Notes name files of the installation, which is another folder in each run.
    expected.captions.replaceInStrings(QDir::toNativeSeparators(freshInst.root()), u"<root>"_qs);
    if (to != u"ru") {
        for (const QString& text : expected.captions + translated)
            QVERIFY2(!hasCyrillic(text), qPrintable(text));
    }
    fresh.reset();

    Installation inst;
    auto w = usedIn(inst, from);
    const QStringList before = valuesOf(*w);
    switchTo(to);
    QCOMPARE(valuesOf(*w), before);
    Texts switched = textsOf(ownWindows(*w));
    switched.captions.replaceInStrings(QDir::toNativeSeparators(inst.root()), u"<root>"_qs);
    QCOMPARE(switched.captions, expected.captions);
    QCOMPARE(switched.cells, expected.cells);
    QCOMPARE(log.errors(), QStringList());
}

void TstToolTexts::captionsFitAndHelpLinesStayWhole_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TstToolTexts::captionsFitAndHelpLinesStayWhole() {
    QFETCH(QString, language);
    MessageLog log;
    Installation inst;
    // Built in Russian and switched: fixed sizes are made for every language at once.
    auto w = usedIn(inst, u"ru"_qs);
    switchTo(language);
    for (QWidget* root : ownWindows(*w)) {
        for (QWidget* x : widgetsUnder(root)) {
            if (!x->isVisibleTo(root->window())) continue;
            const QFontMetrics fm(x->font());
            const QString at = nameOf(x->window()) + u"/"_qs + nameOf(x);
            int needed = 0;
            QRect room;
            if (auto* b = qobject_cast<QAbstractButton*>(x); b && !b->text().isEmpty()) {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = b->text();
                const bool check = qobject_cast<QCheckBox*>(x);
                const bool radio = qobject_cast<QRadioButton*>(x);
                if (!check && !radio && !qobject_cast<QPushButton*>(x)) continue;
                room = x->style()->subElementRect(check   ? QStyle::SE_CheckBoxContents
                                                  : radio ? QStyle::SE_RadioButtonContents
                                                          : QStyle::SE_PushButtonContents,
                                                  &o, b);
                needed = QFontMetrics(b->font()).horizontalAdvance(b->text());
            } else if (auto* l = qobject_cast<QLabel*>(x);
                       l && !l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText) {
                room = l->contentsRect();
                for (const QString& line : l->text().split(u'\n'))
                    needed = std::max(needed, fm.horizontalAdvance(line));
            } else if (auto* g = qobject_cast<QGroupBox*>(x); g && !g->title().isEmpty()) {
                QStyleOptionGroupBox o;
                o.initFrom(g);
                o.text = g->title();
                o.subControls = QStyle::SC_GroupBoxLabel;
                const QRect label =
                    g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
                room = g->rect();
                needed = label.right() + 1;
            } else {
                continue;
            }
            QVERIFY2(needed <= room.width() + (qobject_cast<QGroupBox*>(x) ? room.left() : 0),
                     qPrintable(u"%1 \"%2\": %3 px in %4"_qs.arg(at, x->property("text").toString())
                                    .arg(needed)
                                    .arg(room.width())));
        }
    }
    // Each help line on one line, beside its key.
    for (QWidget* help : QList<QWidget*>{w->FHlpSk, w->FHlpNPC, w->FHlpGetKafra}) {
        auto* keys = help->findChild<QPlainTextEdit*>(u"Memo1"_qs);
        auto* meanings = help->findChild<QPlainTextEdit*>(u"Memo2"_qs);
        for (int page = 1; page <= (help == w->FHlpSk ? 4 : 1); ++page) {
            if (help == w->FHlpSk) help->findChild<QRadioButton*>(u"RadioButton%1"_qs.arg(page))->click();
            QCOMPARE(meanings->document()->blockCount(), keys->document()->blockCount());
            QVERIFY2(meanings->document()->idealWidth() <= meanings->viewport()->width(),
                     qPrintable(nameOf(help)));
        }
    }
    QCOMPARE(log.errors(), QStringList());
}

void TstToolTexts::botFilesAreTheSameInEveryLanguage() {
    const QString today = QStringLiteral(NBL_SHARED_DIR "/openkore/current/control/items_control.txt");
    if (!QFile::exists(today)) QSKIP("../shared/openkore is absent");
    QFile itemsFile(today);
    QVERIFY(itemsFile.open(QIODevice::ReadOnly));
    const QByteArray items = itemsFile.readAll();
    QList<QByteArray> outputs;
    for (const QString& language : kLanguages) {
        MessageLog log;
        Installation inst;
        prepare(inst, u"ru"_qs);
        inst.write(u"control/items_control.txt"_qs, items);
        auto w = createConfigurator(inst.root(), Mode::Standalone);
        useWindows(*w);
        switchTo(language);
        // An edit after the switch too.
        auto* other = w->FItemCon->findChild<QComboBox*>(u"CBother"_qs);
        w->FItemCon->findChild<QLineEdit*>(u"Efind"_qs)->setText(u"Apple"_qs);
        other->setCurrentIndex(4);
        w->FItemCon->Button1Click();
        QVERIFY(w->FItemCon->Button2Click());
        // Every builder and generator: the four block pages, a format of the skill browser, a purchase and a
        // withdrawal block.
        for (const char* go : {"BSKattack", "BSKcombo", "BSKself", "BSKparty"})
            w->Form1->findChild<QPushButton*>(QString::fromLatin1(go))->click();
        w->FSkillConf->StringGrid1DblClick(1);
        w->FSkillConf->StringGrid1DblClick(2);
        w->FDB->openPurchase(w->Form1->frameGeometry());
        w->FDB->DBGrid1DblClick();
        w->FItemBase->DBGrid1DblClick();
        QByteArray out = inst.read(u"control/items_control.txt"_qs);
        // The main window's block memos and the macro editor, not the help panels' explanations.
        for (QPlainTextEdit* memo : w->Form1->findChildren<QPlainTextEdit*>())
            if (!memo->objectName().startsWith(u"Memo") && memo->window() == w->Form1)
                out += "\n----\n" + memo->toPlainText().toUtf8();
        for (const char* block :
             {"attackSkillSlot", "attackComboSlot", "useSelf_skill", "partySkill", "buyAuto", "getAuto"})
            QVERIFY2(out.contains(block), block);
        outputs.append(out);
        QCOMPARE(log.errors(), QStringList());
    }
    QVERIFY(outputs.at(0) != items);
    QCOMPARE(outputs.at(1), outputs.at(0));
    QCOMPARE(outputs.at(2), outputs.at(0));
}

QTEST_MAIN(TstToolTexts)
#include "tst_tooltexts.moc"
