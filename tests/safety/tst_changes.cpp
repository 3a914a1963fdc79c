/*
 * Checks what the user is told about a save before it happens: the notes for a planned write, the
 * TFChanges window opened as a preview, and the same window opened as a question. One table-driven
 * test calls changeNotes() directly. The others start a configurator on an Installation directory,
 * change the form or the files, and read the tabs, labels and diff model of the window that Form1
 * hands out. In these tests the configurator is declared after the Installation and the
 * MessageLog, so it is destroyed first and never outlives them.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"
#include "core/safety/BackupStore.h"
#include "core/safety/ChangeNotes.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/TForm1.h"
#include "gui/safety/DiffView.h"
#include "gui/safety/TFChanges.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Drops the notYours flag and keeps the order, so one comparison checks the number, the wording
// and the order of the notes.
QStringList noteTexts(const QList<ChangeNote>& notes) {
    QStringList t;
    for (const ChangeNote& n : notes)
        t.append(n.text);
    return t;
}

// Finds the labels by the object name LNote, which all notes of a tab share. A tab without notes
// gives an empty list. The tab index must exist, since the page is used without a null check.
QStringList tabNotes(TFChanges* window, int tab) {
    QStringList t;
    for (const QLabel* label : window->tabs->widget(tab)->findChildren<QLabel*>(QStringLiteral("LNote")))
        t.append(label->text());
    return t;
}

// Replaces the whole macro text, so the planned macros.txt holds just this text and the line
// counts in its tab can be told in advance.
void editMacros(TForm1* form, const QString& text) {
    form->findChild<QPlainTextEdit*>(QStringLiteral("SynEdit1"))->setPlainText(text);
}

} // namespace

class TestChanges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notes_data();
    void notes();
    void previewOfTodaysConfig();
    void windows1251NotYours();
    void confirmBeforeSave_data();
    void confirmBeforeSave();
};

void TestChanges::notes_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<bool>("changedOnDisk");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no change") << true << false << false << false
                               << QStringList{QStringLiteral("Сохранение не изменит этот файл.")};
    // The empty list is the expectation itself: an ordinary edit of an existing UTF-8 file needs
    // no note.
    QTest::newRow("plain edit") << true << true << false << false << QStringList();
    QTest::newRow("new file") << false << true << false << false
                              << QStringList{QStringLiteral("Файл будет создан.")};
    QTest::newRow("Windows-1251") << true << true << true << false
                                  << QStringList{QStringLiteral(
                                         "Файл в кодировке Windows-1251 будет записан в UTF-8.")};
    // Two notes at once, and the list comparison fixes their order: the change on disk comes
    // before the remark that saving leaves the file alone.
    QTest::newRow("changed on disk, no edit")
        << true << false << false << true
        << QStringList{QStringLiteral("Файл изменён на диске после загрузки."),
                       QStringLiteral("Сохранение не изменит этот файл.")};
}

void TestChanges::notes() {
    QFETCH(bool, exists);
    QFETCH(bool, write);
    QFETCH(bool, converted);
    QFETCH(bool, changedOnDisk);
    QFETCH(QStringList, texts);
    // The four flags fill PlannedWrite by position. All are bool, so swapping two members there
    // would still compile and only show up as wrong notes here.
    const QList<ChangeNote> notes = changeNotes(PlannedWrite{exists, write, converted, changedOnDisk});
    QCOMPARE(noteTexts(notes), texts);
    // Of the notes in the table only the one about Windows-1251 is marked notYours, because the
    // re-encoding does not come from the user's own edit.
    for (const ChangeNote& n : notes)
        QCOMPARE(n.notYours, n.text.contains(u"Windows-1251"));
}

void TestChanges::previewOfTodaysConfig() {
    NBL_SHARED_BYTES(config, QStringLiteral("openkore/current/control/config.txt"));
    Installation inst;
    inst.write(QStringLiteral("control/config.txt"), config);
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // Two lines without a newline at the end, which the tab below counts as +2 −0.
    editMacros(w->Form1, QStringLiteral("macro heal {\n}"));
    w->Form1->NDiffClick();
    TFChanges* window = w->Form1->changesWindow();
    QVERIFY(window->isVisible());
    // A preview has just a button to close it; BSave belongs to the window when it asks before a
    // save, as confirmBeforeSave() expects.
    QVERIFY(window->BClose->isVisible() && !window->BSave->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("NBL: Изменения при сохранении"));
    QCOMPARE(window->tabs->tabText(0), QStringLiteral("config.txt (+0 −0)"));
    QCOMPARE(tabNotes(window, 0), QStringList{QStringLiteral("Сохранение не изменит этот файл.")});
    QCOMPARE(window->tabs->tabText(1), QStringLiteral("macros.txt (+2 −0)"));
    // The window opens on the tab that has changes and passes over config.txt, although that is
    // tab 0.
    QCOMPARE(window->tabs->currentIndex(), 1);
    // In the two-sided layout column 3 holds the new text and column 1 the old. An added line
    // therefore has text and a background at column 3 and no value at column 1.
    const DiffModel* model = window->view(1)->diffModel();
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("macro heal {"));
    QVERIFY(model->index(0, 3).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(0, 1).data().isValid());
    // Switching to one list redraws every tab.
    window->RBUnified->setChecked(true);
    QCOMPARE(window->view(1)->diffModel()->columnCount(), 3);
    // A preview writes nothing.
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), config);
    QCOMPARE(inst.read(QStringLiteral("control/macros.txt")), QByteArray());
    QCOMPARE(log.errors(), QStringList());
}

// The comment line in config.txt is not UTF-8, so saving rewrites its bytes while the text stays
// the same. The tab must show +0 −0 and still carry a note, or the rewrite would go unnoticed.
void TestChanges::windows1251NotYours() {
    Installation inst;
    inst.write(QStringLiteral("control/config.txt"),
               "# \xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC\r\nattackAuto 2\r\n");
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->NDiffClick();
    TFChanges* window = w->Form1->changesWindow();
    QCOMPARE(window->tabs->tabText(0), QStringLiteral("config.txt (+0 −0)"));
    const QList<QLabel*> labels = window->tabs->widget(0)->findChildren<QLabel*>(QStringLiteral("LNote"));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("Файл в кодировке Windows-1251 будет записан в UTF-8."));
    // Such a note stands out by a background colour and a tooltip, unlike a note about the user's
    // own edits.
    QVERIFY(labels.first()->styleSheet().contains(QStringLiteral("background")));
    QVERIFY(labels.first()->toolTip().startsWith(QStringLiteral("без ваших правок")));
}

// The menu column is the object name of the action passed to NSAVEClick(): N3 saves, N2 saves and
// hides the window. The save column is the answer given in the question.
void TestChanges::confirmBeforeSave_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("save");
    QTest::newRow("Сохранить") << "N3" << true;
    QTest::newRow("Отмена") << "N3" << false;
    QTest::newRow("Сохранить и скрыться, Отмена") << "N2" << false;
    QTest::newRow("Сохранить и скрыться") << "N2" << true;
}

void TestChanges::confirmBeforeSave() {
    QFETCH(QString, menu);
    QFETCH(bool, save);
    Installation inst;
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    w->Form1->show();
    QAction* confirm = w->Form1->findChild<QAction*>(QStringLiteral("NConfirmSave"));
    QVERIFY(confirm && confirm->isCheckable() && !confirm->isChecked());
    confirm->setChecked(true);
    // The setting is read back from the installation straight after the switch, so it has to be
    // stored at once and not when the window closes.
    QVERIFY(BackupSettings::read(inst.root()).confirmSave);
    editMacros(w->Form1, QStringLiteral("macro a {\n}"));
    bool shownWhileAsked = false;
    bool asked = false;
    // Set before NSAVEClick(), which returns only after the question is answered. The timer fires
    // in the event loop that runs meanwhile, looks at the window and presses a button. The results
    // go into locals because a failed QVERIFY would leave just the lambda.
    QTimer::singleShot(0, this, [&] {
        TFChanges* window = w->Form1->changesWindow();
        asked = window->isVisible() && window->BSave->isVisible();
        shownWhileAsked = w->Form1->isVisible();
        (save ? window->BSave : window->BCancel)->click();
    });
    const bool saved = w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(menu));
    QVERIFY(asked);
    // "Сохранить и скрыться" hides only after the answer.
    QVERIFY(shownWhileAsked);
    QCOMPARE(saved, save);
    // The editor's "macro a {\n}" is written with CR LF and gets an end to its last line. After a
    // refusal nothing may be written.
    QCOMPARE(inst.read(QStringLiteral("control/macros.txt")),
             save ? QByteArray("macro a {\r\n}\r\n") : QByteArray());
    // The form is hidden in one case of the four, N2 with the answer to save. N2 refused gives
    // !(false && true), so the form stays visible.
    QCOMPARE(w->Form1->isVisible(), !(save && menu == u"N2"));
    QCOMPARE(log.errors(), QStringList());
}

QTEST_MAIN(TestChanges)
#include "tst_changes.moc"
