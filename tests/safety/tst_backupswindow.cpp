/*
 * Drives the backups window, its diff model and the configurator's way into it against a throwaway
 * installation on disk. The tests build on the same state: two kept versions of control/config.txt
 * and a third text in the file itself. From there a test changes something on disk or clicks
 * Restore, then compares the list, the comparison, the button and the file's bytes with what it
 * expects. Message boxes are answered by MessageLog, whose answers have to be set before the click
 * or the start that asks. The diff test alone needs no files and feeds DiffModel directly.
 */
#include "../common/Installation.h"
#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/TForm1.h"
#include "gui/safety/DiffView.h"
#include "gui/safety/TFBackups.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Points the global safety net at the test's installation and puts back a default one at the end
// of the scope, so that one test's root does not leak into the next. The tests that restore hold
// one; those that only list or compare do without.
struct NetScope {
    explicit NetScope(const QString& root) { safetyNet().root = root; }
    ~NetScope() { safetyNet() = SafetyNet(); }
};

const QByteArray kFirst = "attackAuto 1\r\nlockMap prt_fild08\r\n";
const QByteArray kSecond = "attackAuto 2\r\nlockMap prt_fild08\r\n";
const QByteArray kNow = "attackAuto 2\r\nlockMap pay_fild01\r\n";

// Two versions of control/config.txt (kFirst, then kSecond) and kNow on disk.
void twoVersions(Installation& inst) {
    // The helpers that use QVERIFY return void because the macro expands to a plain return on
    // failure.
    BackupStore store(inst.root());
    for (const QByteArray& bytes : {kFirst, kSecond}) {
        // The file has to be on disk before keep, which is given only the folder and the file's
        // name, not the bytes.
        inst.write(QStringLiteral("control/config.txt"), bytes);
        QVERIFY(store
                    .keep(inst.path(QStringLiteral("control")), {QStringLiteral("config.txt")},
                          BackupReason::Save)
                    .ok);
    }
    // Written after the last keep, so the text now on disk is in neither version.
    inst.write(QStringLiteral("control/config.txt"), kNow);
}

// Every file and folder below `path` written an hour ago, so that their times vouch for their bytes
// (a time within the file system's clock tick of a reading does not).
void backdate(const QString& path) {
    namespace fs = std::filesystem;
    // An hour is far more than the coarsest clock tick of a usual file system, so these times are
    // clearly older than the reading that follows.
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ec;
    // Going through UTF-16 keeps non-ASCII folder names intact whatever the narrow encoding of the
    // platform is.
    const fs::path top(path.toStdU16String());
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top, ec))
        fs::last_write_time(e.path(), then, ec);
    // The iterator yields what lies below the top folder but not the folder itself, so its time is
    // set separately.
    fs::last_write_time(top, then, ec);
}

// Opening with WriteOnly empties the file first, so shorter bytes leave no old tail. The data
// reaches the disk when f closes at the end of the function, before the caller goes on.
void overwrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name ending in
// _data, if there is one. changedBetweenShowings stands outside the slots section because it takes
// arguments and is called by changesBetweenShowings, not by the framework.
class TestBackupsWindow : public QObject {
    Q_OBJECT
    void changedBetweenShowings(bool settled, const QString& change, const QStringList& sizes,
                                const QStringList& reasons, int added);
private Q_SLOTS:
    void listsVersions();
    void restore_data();
    void restore();
    void changesBetweenShowings_data();
    void changesBetweenShowings();
    void diffModes_data();
    void diffModes();
    void restoreFromTheConfigurator();
    void restoreAfterAFailedLoad_data();
    void restoreAfterAFailedLoad();
};

void TestBackupsWindow::listsVersions() {
    Installation inst;
    // With a folder of its own under accounts, the profile is listed as plain "Default"; without
    // it the label would be "Default (control/)".
    inst.write(QStringLiteral("accounts/Default/control/config.txt"), kNow);
    twoVersions(inst);
    // Another profile, since deleted, and its version.
    inst.write(QStringLiteral("accounts/Old/control/config.txt"), "x\r\n");
    BackupStore(inst.root())
        .keep(inst.path(QStringLiteral("accounts/Old/control")), {QStringLiteral("config.txt")},
              BackupReason::ProfileDelete);
    // Removed only after its version was kept, so "Old" can reach the profile list through the
    // store alone and gets the mark for deleted ones.
    QDir(inst.path(QStringLiteral("accounts/Old"))).removeRecursively();

    TFBackups window(inst.root());
    window.showFor(inst.path(QStringLiteral("control")));
    QCOMPARE(window.windowTitle(), QStringLiteral("NBL: Резервные копии"));
    QCOMPARE(window.CBProfile->count(), 2);
    QCOMPARE(window.CBProfile->itemText(0), QStringLiteral("Default"));
    QCOMPARE(window.CBProfile->itemText(1), QStringLiteral("Old (удалён)"));
    QTreeWidget* list = window.LVVersions;
    // Columns of a row: 0 is the date, 1 the files, 2 the reason, 3 the size or what is wrong with
    // the kept file. Rows run from newest to oldest.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Причина"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("config.txt"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Сохранение"));
    // The newest is shown against the file now: one line differs.
    QCOMPARE(window.diff->diffModel()->diff().added, 1);
    QCOMPARE(window.diff->diffModel()->diff().removed, 1);
    // Changing the index refills the same list widget at once, so the checks below need no event
    // loop.
    window.CBProfile->setCurrentIndex(1);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Удаление профиля"));
}

void TestBackupsWindow::restore_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("versions");
    // Answer 0 confirms and 1 cancels. A confirmed restore first keeps the file it replaces, hence
    // 2 + 1 = 3 versions.
    QTest::newRow("restored, the file now kept") << "" << 0 << kFirst << 3;
    QTest::newRow("Отмена") << "" << 1 << kNow << 2;
    // There is no current file to keep here, so the count stays at 2 although the restore goes
    // through.
    QTest::newRow("target deleted: made anew") << "target deleted" << 0 << kFirst << 2;
    QTest::newRow("version file altered") << "altered" << 0 << kNow << 2;
    QTest::newRow("version file altered, size kept") << "altered, size kept" << 0 << kNow << 2;
    QTest::newRow("version file deleted") << "deleted" << 0 << kNow << 2;
}

void TestBackupsWindow::restore() {
    QFETCH(QString, trouble);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    QFETCH(int, versions);
    Installation inst;
    twoVersions(inst);
    const NetScope net(inst.root());
    // The store lists versions newest first, so last() is the one holding kFirst. Files in
    // control/ are filed under the key profiles/Default.
    const BackupVersion oldest = BackupStore(inst.root()).versions(QStringLiteral("profiles/Default")).last();
    const QString keptFile = oldest.filePath(QStringLiteral("config.txt"));
    if (trouble == u"target deleted") inst.remove(QStringLiteral("control/config.txt"));
    if (trouble == u"deleted") QFile::remove(keptFile);
    if (trouble.startsWith(u"altered")) {
        // The block closes f, so the altered bytes are on disk before the window reads them.
        QFile f(keptFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first form is 14 bytes instead of 34, which the size alone gives away. The second
        // turns "attackAuto 1" into "attackAuto 9" and stays at 34 bytes, so only a check of the
        // content can notice it.
        f.write(trouble == u"altered" ? QByteArray("attackAuto 0\r\n")
                                      : QByteArray(kFirst).replace('1', '9'));
    }
    MessageLog log;
    log.answers = {answer};
    TFBackups window(inst.root());
    window.showFor(inst.path(QStringLiteral("control")));
    // Row 1 is the older version, the one tampered with above.
    window.LVVersions->setCurrentItem(window.LVVersions->topLevelItem(1));
    QCOMPARE(window.BRestore->isEnabled(), trouble.isEmpty() || trouble == u"target deleted");
    if (!trouble.isEmpty() && trouble != u"target deleted") {
        QCOMPARE(window.LVVersions->topLevelItem(1)->text(3),
                 trouble == u"deleted" ? QStringLiteral("файл удалён") : QStringLiteral("файл повреждён"));
        // The handler is called directly, past the disabled button, to show that it refuses by
        // itself: no question is asked and the file stays as it was.
        window.BRestoreClick();
        QVERIFY(log.questions.isEmpty());
    } else {
        window.BRestoreClick();
        QCOMPARE(log.questions.size(), 1);
        QVERIFY2(
            log.questions.first().startsWith(QStringLiteral("Заменить ")) &&
                log.questions.first().endsWith(QStringLiteral("? Текущий файл сохранится как новая версия.")),
            qPrintable(log.questions.first()));
    }
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), after);
    const QList<BackupVersion> list = BackupStore(inst.root()).versions(QStringLiteral("profiles/Default"));
    QCOMPARE(list.size(), versions);
    // Only the confirmed restore over an existing file gets here. The new first version must hold
    // the replaced text, and the open window must list it without another showFor.
    if (versions == 3) {
        QCOMPARE(list.first().reason, BackupReason::Restore);
        QFile replaced(list.first().filePath(QStringLiteral("config.txt")));
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), kNow);
        QCOMPARE(window.LVVersions->topLevelItemCount(), 3);
    }
}

void TestBackupsWindow::changesBetweenShowings_data() {
    // These strings select the branches in changedBetweenShowings. One that matches no branch
    // there would change nothing on disk and run like "none".
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("sizes");   // column "Размер" of each row after the change
    QTest::addColumn<QStringList>("reasons"); // column "Причина"
    QTest::addColumn<int>("added");           // the comparison's added lines
    const QString small = QStringLiteral("34 Б");
    const QString save = QStringLiteral("Сохранение");
    QTest::newRow("none") << "" << QStringList{small, small} << QStringList{save, save} << 1;
    // With its file gone the selected version has nothing to compare, so no line counts as added.
    QTest::newRow("shown version's file deleted")
        << "delete newest" << QStringList{QStringLiteral("файл удалён"), small} << QStringList{save, save}
        << 0;
    // The selected version is untouched, so its comparison with kNow still adds one line.
    QTest::newRow("other version's file deleted")
        << "delete oldest" << QStringList{small, QStringLiteral("файл удалён")} << QStringList{save, save}
        << 1;
    QTest::newRow("shown version's file altered, size kept")
        << "alter newest" << QStringList{QStringLiteral("файл повреждён"), small} << QStringList{save, save}
        << 0;
    QTest::newRow("other version's file cut short")
        << "cut oldest" << QStringList{small, QStringLiteral("файл повреждён")} << QStringList{save, save}
        << 1;
    // The new version holds "attackAuto 3" and a line end, 12 + 2 = 14 bytes. The selection stays
    // on kSecond, so one line is still added.
    QTest::newRow("version kept meanwhile") << "keep" << QStringList{QStringLiteral("14 Б"), small, small}
                                            << QStringList{QStringLiteral("Запуск бота"), save, save} << 1;
    QTest::newRow("version folder deleted by hand")
        << "remove oldest" << QStringList{small} << QStringList{save} << 1;
    // The oldest, shown now, against the file now: both lines differ.
    QTest::newRow("version.ini damaged") << "damage ini" << QStringList{small} << QStringList{save} << 2;
    // The edit touches the time alone, so the version stays listed with its size and reason.
    QTest::newRow("version.ini edited")
        << "edit ini" << QStringList{small, small} << QStringList{save, save} << 1;
    // Deleting the profile's folder leaves its versions alone, since they are stored apart from
    // it.
    QTest::newRow("profile's folder deleted")
        << "delete profile" << QStringList{small, small} << QStringList{save, save} << 1;
    // The file now becomes kSecond, the same text as the selected version, so nothing differs.
    QTest::newRow("file now changed")
        << "edit now" << QStringList{small, small} << QStringList{save, save} << 0;
}

// A second showing after a change on disk shows the change: nothing kept from the first hides it, be
// the files written long before the first showing or just before it.
void TestBackupsWindow::changesBetweenShowings() {
    QFETCH(QString, change);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, reasons);
    QFETCH(int, added);
    for (const bool settled : {true, false})
        changedBetweenShowings(settled, change, sizes, reasons, added);
}

void TestBackupsWindow::changedBetweenShowings(bool settled, const QString& change, const QStringList& sizes,
                                               const QStringList& reasons, int added) {
    Installation inst;
    // Only this case starts with a folder under accounts, so that there is one to delete between
    // the showings.
    if (change == u"delete profile") inst.write(QStringLiteral("accounts/Default/control/config.txt"), kNow);
    twoVersions(inst);
    // This must come after the files are written and before the first showing. When not settled,
    // the times are fresh and cannot vouch for the bytes.
    if (settled) {
        backdate(inst.path(QStringLiteral("data")));
        backdate(inst.path(QStringLiteral("control")));
    }
    // Read before the change, because the paths are needed to damage files that the store may
    // afterwards no longer list.
    const QList<BackupVersion> versions =
        BackupStore(inst.root()).versions(QStringLiteral("profiles/Default"));
    QCOMPARE(versions.size(), 2);
    TFBackups window(inst.root());
    const QString control = inst.path(QStringLiteral("control"));
    window.showFor(control);
    QCOMPARE(window.LVVersions->topLevelItem(0)->text(3), QStringLiteral("34 Б"));
    // The item itself is remembered, not its row, so that the second showing can be checked for
    // keeping it.
    QTreeWidgetItem* shown = window.LVVersions->currentItem();
    QCOMPARE(window.CBProfile->itemText(0),
             change == u"delete profile" ? QStringLiteral("Default") : QStringLiteral("Default (control/)"));
    QCOMPARE(shown, window.LVVersions->topLevelItem(0));

    const QString newest = versions.first().filePath(QStringLiteral("config.txt"));
    const QString oldest = versions.last().filePath(QStringLiteral("config.txt"));
    const QString newestIni = versions.first().path + QStringLiteral("/version.ini");
    if (change == u"delete newest") QVERIFY(QFile::remove(newest));
    if (change == u"delete oldest") QVERIFY(QFile::remove(oldest));
    // "attackAuto 2" becomes "attackAuto 7", still 34 bytes, so the size does not betray the
    // change.
    if (change == u"alter newest") overwrite(newest, QByteArray(kSecond).replace('2', '7'));
    if (change == u"cut oldest") overwrite(oldest, "attackAuto 1\r\n");
    if (change == u"remove oldest") QVERIFY(QDir(versions.last().path).removeRecursively());
    if (change == u"damage ini" || change == u"edit ini") {
        QFile f(newestIni);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // replace does nothing when its pattern is not found. The edits below therefore rely on a
        // time that begins with 2 and on a reason line ended by a bare newline.
        QByteArray ini = f.readAll();
        f.close();
        // As many bytes: a time a thousand years back, or a reason of no known key.
        if (change == u"edit ini")
            ini.replace("time=2", "time=1");
        else
            ini.replace("reason=save\n", "reason=????\n");
        overwrite(newestIni, ini);
    }
    if (change == u"keep") {
        // The file is changed only for as long as keep needs it. Putting kNow back leaves the
        // comparison's other side as it was, so the new row is the only difference.
        inst.write(QStringLiteral("control/config.txt"), "attackAuto 3\r\n");
        QVERIFY(BackupStore(inst.root())
                    .keep(control, {QStringLiteral("config.txt")}, BackupReason::BotStart)
                    .ok);
        inst.write(QStringLiteral("control/config.txt"), kNow);
    }
    if (change == u"delete profile")
        QVERIFY(QDir(inst.path(QStringLiteral("accounts/Default"))).removeRecursively());
    if (change == u"edit now") overwrite(inst.path(QStringLiteral("control/config.txt")), kSecond);

    window.showFor(control);
    QTreeWidget* list = window.LVVersions;
    QStringList shownSizes;
    QStringList shownReasons;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        shownSizes.append(list->topLevelItem(i)->text(3));
        shownReasons.append(list->topLevelItem(i)->text(2));
    }
    // By now no case has a folder under accounts, so the label is the same for all, including the
    // one that began as plain "Default".
    QCOMPARE(window.CBProfile->itemText(0), QStringLiteral("Default (control/)"));
    QCOMPARE(shownSizes, sizes);
    QCOMPARE(shownReasons, reasons);
    // The version shown stays selected in its own row, wherever that went.
    const int row = change == u"keep" ? 1 : 0;
    QCOMPARE(list->currentItem(), list->topLevelItem(row));
    // The same item must survive the second showing, not merely an equal row. A version with a
    // damaged version.ini drops out of the list, so its item cannot be expected; the old pointer
    // is only compared here, never followed.
    if (change != u"damage ini") QCOMPARE(list->topLevelItem(row), shown);
    if (change == u"edit ini") {
        // Character 6 is the first digit of the year, which follows day and month. The row remains
        // first despite its early date, so the order does not follow the edited time.
        QCOMPARE(list->topLevelItem(0)->text(0).mid(6, 1), QStringLiteral("1"));
        // The older version's date is now later than the newer one's.
        QVERIFY(list->topLevelItem(1)->text(0).startsWith(u"⚠ "));
    }
    QCOMPARE(window.diff->diffModel()->diff().added, added);
    // Only the two changes ending in "newest" spoil the selected version's own file. Damage to the
    // other version must not disable the button.
    QCOMPARE(window.BRestore->isEnabled(), !change.endsWith(u"newest"));
}

void TestBackupsWindow::diffModes_data() {
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<bool>("onlyChanges");
    QTest::addColumn<int>("rows");
    // 20 lines, line 10 changed: a pair side by side, two rows in one list; three lines around it.
    QTest::newRow("side by side") << true << false << 20;
    QTest::newRow("one list") << false << false << 21;
    QTest::newRow("side by side, only changes") << true << true << 7;
    // The same lines, with the change taking two rows: 3 + 2 + 3 = 8.
    QTest::newRow("one list, only changes") << false << true << 8;
}

void TestBackupsWindow::diffModes() {
    QFETCH(bool, sideBySide);
    QFETCH(bool, onlyChanges);
    QFETCH(int, rows);
    QStringList before;
    for (int i = 1; i <= 20; ++i)
        before.append(QStringLiteral("key%1 %1").arg(i));
    QStringList after = before;
    after[9] = QStringLiteral("key10 new\t ");
    DiffModel model;
    model.setSideBySide(sideBySide);
    model.setOnlyChanges(onlyChanges);
    model.setDiff(diffLines(before, after));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.changeStarts().size(), 1);
    // Change starts are rows of the model as shown, not line numbers, so the value can go straight
    // into index() in each mode.
    const int at = model.changeStarts().first();
    if (sideBySide) {
        QCOMPARE(model.index(at, 1).data().toString(), QStringLiteral("key10 10"));
        // Trailing blanks and tabs are made visible; the differing middle of the pair is marked.
        QCOMPARE(model.index(at, 3).data().toString(), QStringLiteral("key10 new→·"));
        // The point holds start and length: both texts share the 6 characters of "key10 ", and the
        // 5 of "new", tab and blank differ.
        QCOMPARE(model.index(at, 3).data(DiffModel::MiddleRole).toPoint(), QPoint(6, 5));
        QVERIFY(model.index(at, 1).data(Qt::BackgroundRole).value<QBrush>().color() !=
                model.index(at, 3).data(Qt::BackgroundRole).value<QBrush>().color());
    } else {
        // In one list the text is in column 2, and the old line comes directly before the new one.
        QCOMPARE(model.index(at, 2).data().toString(), QStringLiteral("− key10 10"));
        QCOMPARE(model.index(at + 1, 2).data().toString(), QStringLiteral("+ key10 new→·"));
    }
    // The first row shown is line 1, or line 7 when only three lines stand around the change.
    QCOMPARE(model.index(0, 0).data().toInt(), onlyChanges ? 7 : 1);
}

void TestBackupsWindow::restoreFromTheConfigurator() {
    Installation inst;
    twoVersions(inst);
    const NetScope net(inst.root());
    MessageLog log;
    // The configurator loads the installation while it is being created, so the files, the safety
    // net and the log have to be ready before this call.
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // The entries stand together below the saves, above the check, the language and "Выход".
    const QList<QAction*> actions = w->Form1->menuBar()->actions().first()->menu()->actions();
    // Submenus are recorded as "menu"; the other entries go by object name, which ties the check
    // to the order and not to the captions.
    QStringList names;
    for (const QAction* a : actions)
        names.append(a->menu() ? QStringLiteral("menu") : a->objectName());
    QCOMPARE(names, QStringList({QStringLiteral("N3"), QStringLiteral("N2"), QStringLiteral("NDiff"),
                                 QStringLiteral("NConfirmSave"), QStringLiteral("NBackups"),
                                 QStringLiteral("NCheck"), QStringLiteral("menu"), QStringLiteral("N9")}));
    const QAction* entry = w->Form1->findChild<QAction*>(QStringLiteral("NBackups"));
    QCOMPARE(entry->text(), QStringLiteral("Резервные копии.."));

    w->Form1->NBackupsClick();
    TFBackups* window = w->Form1->backupsWindow();
    QVERIFY(window->isVisible());
    // Row 1 is the older version, so the restore brings back kFirst, which differs from kNow in
    // both lines.
    window->LVVersions->setCurrentItem(window->LVVersions->topLevelItem(1));
    log.answers = {0};
    window->BRestoreClick();
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), kFirst);
    // The window shows the restored file.
    QCOMPARE(w->Form1->document().config().texts(),
             QStringList({QStringLiteral("attackAuto 1"), QStringLiteral("lockMap prt_fild08")}));
    // The restore and the reload that follows must not have reported an error on the way.
    QCOMPARE(log.errors(), QStringList());
}

void TestBackupsWindow::restoreAfterAFailedLoad_data() {
    QTest::addColumn<QString>("damage");
    // 0 takes the button offered in the message and opens the backups window; -1 only closes the
    // message.
    QTest::addColumn<int>("offer"); // -1: "OK"
    QTest::newRow("deleted, restored") << u"delete"_qs << 0;
    QTest::newRow("a folder in its place, OK") << u"folder"_qs << -1;
    QTest::newRow("unreadable, restored") << u"unreadable"_qs << 0;
}

void TestBackupsWindow::restoreAfterAFailedLoad() {
    QFETCH(QString, damage);
    QFETCH(int, offer);
    Installation inst;
    twoVersions(inst);
    const QString config = inst.path(u"control/config.txt"_qs);
    if (damage == u"folder") {
        inst.remove(u"control/config.txt"_qs);
        QVERIFY(QDir().mkpath(config));
    } else if (damage == u"unreadable") {
        // Taking away all permissions does not stop a user such as root from reading. The case
        // would then prove nothing, so it is skipped.
        QFile::setPermissions(config, QFileDevice::Permissions());
        if (QFile(config).open(QIODevice::ReadOnly)) QSKIP("the file stays readable (root)");
    } else {
        inst.remove(u"control/config.txt"_qs);
    }
    const NetScope net(inst.root());
    MessageLog log;
    // Set before the configurator is created, because the failed load asks its question during
    // creation.
    log.offerAnswers = {offer};
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QVERIFY(!w->Form1->isLoaded());
    QCOMPARE(log.kinds, QList<MessageKind>{MessageKind::Error});
    QVERIFY2(log.texts.first().startsWith(u"Файл основной конфигурации не найден!"_qs),
             qPrintable(log.texts.first()));
    // One message with one extra button: the way to the backups is offered along with the error.
    QCOMPARE(log.offers, QList<QStringList>{{u"Резервные копии.."_qs}});
    TFBackups* window = w->Form1->backupsWindow();
    // The window has already been opened from the message, without a click in the menu.
    QCOMPARE(window->isVisible(), offer == 0);
    if (offer != 0) return;

    // The newest version, kept before the file went, is the first row.
    QCOMPARE(window->CBProfile->currentText(), u"Default (control/)"_qs);
    // The damage was done without keeping kNow, so the first row is still kSecond.
    window->LVVersions->setCurrentItem(window->LVVersions->topLevelItem(0));
    log.answers = {0};
    window->BRestoreClick();
    QCOMPARE(inst.read(u"control/config.txt"_qs), kSecond);
    // The restore must also make the form load the file, which it could not do at the start.
    QVERIFY(w->Form1->isLoaded());
    QCOMPARE(w->Form1->document().config().texts(),
             QStringList({QStringLiteral("attackAuto 2"), QStringLiteral("lockMap prt_fild08")}));
}

// QTEST_MAIN creates the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a .cpp file, and it must come after that
// definition.
QTEST_MAIN(TestBackupsWindow)
#include "tst_backupswindow.moc"
