/*
 * Drives the configurator's check of a whole installation, from the menu action to the editors
 * that show the faults. Session builds an installation with known faults on disk and then opens
 * the windows on it; a test starts the check with F7 or NCheckClick and looks up a finding by file
 * and code. The index that Session::row returns serves both for rows() and for the top-level items
 * of LVCheck, so the two must stay in the same order. The remaining tests follow a finding to its
 * field, line or table row and mend it in place.
 */
#include "../common/Installation.h"

#include "core/items/ItemControlTable.h"
#include "core/refdb/Importer.h"
#include "gui/check/NameMarks.h"
#include "gui/check/TFCheck.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/TForm1.h"
#include "gui/items/TFItemCon.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace nbl;
using nbl::test::Installation;

namespace {

// The demo installation with its reference database, a wrong map, a wrong skill outside the memo's area
// and a macro error.
struct Session {
    // Members are destroyed in reverse order, so the windows go before the installation they were
    // opened on.
    Installation inst;
    std::unique_ptr<ConfiguratorWindows> w;
    Session() {
        inst.copyFrom(QStringLiteral(NBL_SOURCE_DIR "/demo"));
        QDir().mkpath(inst.path(u"Data"_qs));
        ImportOptions options;
        options.root = inst.root();
        // The tests need the database to tell wrong names from right ones. QVERIFY would merely
        // leave the constructor and let the test go on with a half-built session, hence qFatal.
        if (!importTables(options).ok) qFatal("the demo's reference database was not built");
        QByteArray config = inst.read(u"control/config.txt"_qs);
        // The faults are written before createConfigurator runs, so the windows load them from
        // disk. The map has lost a zero and the skill has two letters swapped, which leaves a
        // close right name to suggest.
        config.replace("lockMap prt_fild08", "lockMap prt_fild8");
        config.append("\nmonsterSkill Bahs {\n}\n");
        inst.write(u"control/config.txt"_qs, config);
        // Both sit and stand lack the "do" in front and are reported as unknown commands; the
        // second is reached through the include.
        inst.write(u"control/macros.txt"_qs, "macro a {\n  sit\n}\n!include more.txt\n");
        inst.write(u"control/more.txt"_qs, "macro b {\n  stand\n}\n");
        w = createConfigurator(inst.root(), Mode::Standalone);
    }
    TForm1* form() const { return w->Form1; }
    QLineEdit* field(const char* name) const {
        return form()->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QPlainTextEdit* memo(const char* name) const {
        return form()->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    }
    // The first row with this file and code, or -1 when the check found none.
    int row(const QString& file, const QString& code) const {
        const auto& rows = form()->checkWindow()->rows();
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[i].file == file && rows[i].finding.code == code) return i;
        return -1;
    }
};

} // namespace

class TstCheckWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f7OpensTheCheck();
    void jump_data();
    void jump();
    void replaceIsOneUndo();
    void itemEditorNamesInRed();
};

// The misspelt item stands beside the correct one, so a mark on the wrong row, or on both, would
// show.
void TstCheckWindow::itemEditorNamesInRed() {
    Session s;
    s.inst.write(u"control/items_control.txt"_qs, "all 0 1 0\nRed Potoin 10 0 0\nRed Potion 5 0 0\n");
    TFItemCon* items = s.w->FItemCon;
    items->FormCreate();
    s.form()->NCheckClick();
    const int row = s.row(u"items_control.txt"_qs, u"item"_qs);
    QVERIFY(row >= 0);
    QCOMPARE(s.form()->checkWindow()->rows().at(row).finding.suggestions.value(0), u"Red Potion"_qs);
    // Exactly one finding for the file: neither the "all" line nor the correct name may add
    // another.
    QCOMPARE(int(std::count_if(s.form()->checkWindow()->rows().begin(), s.form()->checkWindow()->rows().end(),
                               [](const CheckRow& r) { return r.file == u"items_control.txt"_qs; })),
             1);
    ItemControlTable* table = items->table();
    int red = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->data(table->index(r, 0), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red)) {
            ++red;
            QCOMPARE(table->data(table->index(r, 0)).toString(), u"Red Potoin"_qs);
        }
    QCOMPARE(red, 1);
    QTreeWidgetItem* item = s.form()->checkWindow()->LVCheck->topLevelItem(row);
    // Emitting the signal stands in for the mouse and needs no position of the row on screen.
    Q_EMIT s.form()->checkWindow()->LVCheck->itemDoubleClicked(item, 0);
    QVERIFY(items->isVisible());
    QCOMPARE(items->findChild<QTableView*>()->currentIndex().data().toString(), u"Red Potoin"_qs);
}

void TstCheckWindow::f7OpensTheCheck() {
    Session s;
    s.form()->show();
    // The shortcut needs a window that is on screen, so the key is sent only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(s.form()));
    auto* action = s.form()->findChild<QAction*>(u"NCheck"_qs);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Проверить"_qs);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F7));
    // Directly above "Язык", which is above "Выход".
    const QList<QAction*> menu = s.form()->findChild<QMenu*>(u"N1"_qs)->actions();
    QCOMPARE(menu.at(menu.indexOf(action) + 1)->menu()->objectName(), u"NLanguage"_qs);
    QCOMPARE(menu.at(menu.indexOf(action) + 2)->objectName(), u"N9"_qs);
    QTest::keyClick(s.form(), Qt::Key_F7);
    TFCheck* check = s.form()->checkWindow();
    QVERIFY(check && check->isVisible());
    QCOMPARE(check->windowTitle(), u"NBL: Проверка файлов"_qs);
    QVERIFY(s.row(u"config.txt"_qs, u"map"_qs) >= 0);
    QVERIFY(s.row(u"config.txt"_qs, u"skill"_qs) >= 0);
    QVERIFY(s.row(u"macros.txt"_qs, u"unknown"_qs) >= 0);
    QVERIFY(s.row(u"more.txt"_qs, u"unknown"_qs) >= 0);
    // Column 4 holds the suggestions joined by semicolons; the first must be the right map.
    QCOMPARE(check->LVCheck->topLevelItem(s.row(u"config.txt"_qs, u"map"_qs))->text(4).section(u';', 0, 0),
             u"prt_fild08"_qs);
    // The framed field.
    QVERIFY(s.field("EMap")->styleSheet().contains(u"red"_qs));
    QVERIFY(s.field("EMap")->toolTip().contains(u"prt_fild8"_qs));
    // Errors hidden: every row is one.
    check->CBErrors->setChecked(false);
    for (int i = 0; i < check->LVCheck->topLevelItemCount(); ++i)
        QVERIFY(check->LVCheck->topLevelItem(i)->isHidden());
}

// An empty selected text means that the window cannot show the line, and then the where column is
// the status message, with %1 for the line number.
void TstCheckWindow::jump_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("where"); // object name, or the status line's text
    QTest::addColumn<QString>("selected");
    QTest::newRow("macro line") << u"macros.txt"_qs << u"unknown"_qs << u"SynEdit1"_qs << u"sit"_qs;
    QTest::newRow("field") << u"config.txt"_qs << u"map"_qs << u"EMap"_qs << u"prt_fild8"_qs;
    QTest::newRow("not shown") << u"config.txt"_qs << u"skill"_qs
                               << u"config.txt, строка %1 (не показана в окне)"_qs << QString();
    QTest::newRow("an included file's line")
        << u"more.txt"_qs << u"unknown"_qs << u"more.txt, строка %1 (не показана в окне)"_qs << QString();
}

void TstCheckWindow::jump() {
    QFETCH(QString, file);
    QFETCH(QString, code);
    QFETCH(QString, where);
    QFETCH(QString, selected);
    Session s;
    s.form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.form()));
    s.form()->NCheckClick();
    const int row = s.row(file, code);
    QVERIFY(row >= 0);
    QTreeWidgetItem* item = s.form()->checkWindow()->LVCheck->topLevelItem(row);
    Q_EMIT s.form()->checkWindow()->LVCheck->itemDoubleClicked(item, 0);
    if (selected.isEmpty()) {
        QCOMPARE(s.form()->statusBar()->currentMessage(), where.arg(item->text(1)));
    } else if (auto* edit = s.form()->findChild<QPlainTextEdit*>(where)) {
        QCOMPARE(edit->textCursor().selectedText(), selected);
    } else {
        QCOMPARE(s.field(qPrintable(where))->selectedText(), selected);
    }
}

// A replacement made as a separate removal and insertion would need two undos and leave a
// half-changed text after the first. One undo must bring back the old text in a memo and in a
// field alike.
void TstCheckWindow::replaceIsOneUndo() {
    Session s;
    QPlainTextEdit* skills = s.memo("MSkills");
    QTextCursor c(skills->document());
    c.movePosition(QTextCursor::End);
    // The block is typed into the editor and not saved, so finding it shows that the check reads
    // the window's text, not the file's.
    c.insertText(u"\nattackSkillSlot Bahs {\n\tlvl 5\n}"_qs);
    s.form()->NCheckClick();
    auto* marks = s.form()->findChild<NameMarks*>();
    QVERIFY(marks);
    QCOMPARE(marks->marks(skills).size(), 1);
    const NameMarks::Mark m = marks->marks(skills).first();
    QCOMPARE(m.finding.suggestions.value(0), u"Bash"_qs);
    // The mark counts lines and columns from 0, which lets it index the document's blocks
    // directly.
    QCOMPARE(skills->document()->findBlockByNumber(m.line).text().mid(m.column, m.length), u"Bahs"_qs);
    const QString before = skills->toPlainText();
    NameMarks::replace(skills, m, u"Bash"_qs);
    QVERIFY(skills->toPlainText().contains(u"attackSkillSlot Bash {"_qs));
    skills->undo();
    QCOMPARE(skills->toPlainText(), before);
    // The field: one undo too.
    QLineEdit* map = s.field("EMap");
    QCOMPARE(marks->marks(map).size(), 1);
    NameMarks::replace(map, marks->marks(map).first(), u"prt_fild08"_qs);
    QCOMPARE(map->text(), u"prt_fild08"_qs);
    map->undo();
    QCOMPARE(map->text(), u"prt_fild8"_qs);
}

QTEST_MAIN(TstCheckWindow)
#include "tst_checkwindow.moc"
