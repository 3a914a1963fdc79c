/*
 * Checks that BackupStore and the overwrite helpers around it keep the old bytes of control files
 * before new ones land. Each test builds an Installation, calls keep(), keepBeforeOverwrite(),
 * replaceKeeping() or a ConfigDocument save on it, then reads the result back through versions()
 * and from the files on disk. Store tests may pass in a hand-moved clock, which fixes version
 * folder names and ages; helper tests instead point the shared safetyNet() at their installation
 * through NetScope, which has to be alive during the call. MessageLog supplies the answer where a
 * question to the user is expected. Tests that need hard links or tmpfs skip themselves on Windows
 * or where mounting is refused.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"
#include "core/document/ConfigDocument.h"
#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Owner, group and others; the "user" bits only repeat the owner's for the test's own user.
constexpr int kModeBits = 0xF0FF;

// Version folder names are expected to spell this moment, as in 000001-20270102-120000, so
// changing it breaks those comparisons. UTC keeps the expected text independent of the machine's
// time zone.
const QDateTime kStart = QDateTime(QDate(2027, 1, 2), QTime(12, 0), Qt::UTC);

// A clock the test moves by hand.
struct TestClock {
    // Read anew at each clock call, so a test can age versions by assigning here after the store
    // was built.
    QDateTime now = kStart;
    // The returned function holds a pointer to this object, not a copy of the time: the TestClock
    // must outlive every store it was given to and must stay at its address.
    BackupStore::Clock fn() {
        return [this] { return now; };
    }
};

// Keeps the order of the list, so comparing the result checks which versions are left and also
// that they come newest first, e.g. {3, 1} after version 2 was passed over.
QList<int> sequences(const QList<BackupVersion>& list) {
    QList<int> s;
    for (const BackupVersion& v : list)
        s.append(v.sequence);
    return s;
}

// The bot's own "conf KEY VALUE" (OpenKore's writeDataFileIntact): the file truncated and written in place.
bool botWrites(const QString& file, const QString& key, const QString& value) {
    QProcess perl;
    // The arguments go to perl as a list, without a shell, so paths and values with spaces need no
    // quoting.
    perl.start(QStringLiteral("perl"), {nbl::test::sharedPath(QStringLiteral("openkore/parser/okparse.pl")),
                                        QStringLiteral("write-config"), file, key, value});
    // False if perl did not start, ran longer than 60 seconds, crashed or returned a non-zero
    // code; the caller learns only that the write did not succeed.
    return perl.waitForFinished(60000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
}

// Truncating keeps the same file on disk, so any hard link to it shows the new bytes too. That is
// what lets the callers find out whether a version still shares its data with the live file. A
// failed check here marks the test as failed but returns only from this helper, so the caller runs
// on.
void writeInPlace(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The newest version's file `name`: intact and holding `bytes`.
void verifyKept(const QString& root, const QString& name, const QByteArray& bytes) {
    // A newly built store is asked, so the answer cannot come from anything remembered by the
    // object that made the version.
    const QList<BackupVersion> list = BackupStore(root).versions(QStringLiteral("profiles/Default"));
    // Returns before list.first() is touched on an empty list.
    QVERIFY(!list.isEmpty());
    for (const VersionFile& f : list.first().files) {
        if (f.name != name) continue;
        QByteArray kept;
        // state() gives its verdict and also hands out the bytes it read. Both are compared: the
        // verdict shows that the file agrees with the version's own record, the bytes that the
        // record is of the right content.
        QCOMPARE(list.first().state(f, &kept), VersionFileState::Intact);
        QCOMPARE(kept, bytes);
        return;
    }
    // Reached only when the loop met no file of that name; without it a version lacking the file
    // would pass unnoticed.
    QFAIL(qPrintable(name + QStringLiteral(" is no file of the newest version")));
}

// Sets the safety net to `root` for the scope of a test.
struct NetScope {
    // Helpers such as keepBeforeOverwrite() take no store argument, so the root and clock reach
    // them through the shared safetyNet(). A clock that captures locals by reference needs those
    // locals declared before the NetScope, so that they are destroyed after it.
    explicit NetScope(const QString& root, BackupStore::Clock clock = {}) {
        safetyNet().root = root;
        safetyNet().clock = std::move(clock);
    }
    // Puts back a default SafetyNet, not the one found at construction, so scopes must not be
    // nested: the inner one's end would also clear the outer one's root. It runs on early returns
    // from failed checks too, which keeps one test's root out of the next.
    ~NetScope() { safetyNet() = SafetyNet(); }
};

} // namespace

// Qt Test calls the private slots as test functions. A slot with the suffix _data fills the table
// for the function of the same name, which then runs once per row and fetches its columns by name
// and type, so a renamed column has to be renamed in both places.
class TestBackupStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setsOfFolders_data();
    void setsOfFolders();
    void keepsBytesOncePerChange();
    void rotation_data();
    void rotation();
    void twoWriters();
    void unfinishedVersion();
    void settingsFromIni_data();
    void settingsFromIni();
    void alteredVersionFiles();
    void unwritableStore_data();
    void unwritableStore();
    void fullDisk();
    void saveKeepsTheOldBytes();
    void configuratorSave_data();
    void configuratorSave();
    void replacedFileStaysInTheVersion_data();
    void replacedFileStaysInTheVersion();
    void failedRenameLeavesTheVersionItsOwn();
    void writtenDuringTheSave();
    void copyWhereNoLink_data();
    void copyWhereNoLink();
};

// Expected set names by folder: the installation's own control belongs to the profile named in
// data/nimset.cfg, and falls back to the plain set "control" when that name is empty or refused,
// like "..". A folder under accounts takes its own name instead, whatever profile was started. For
// a folder elsewhere only the prefix "folders/" is given, since the rest is derived from the
// folder.
void TestBackupStore::setsOfFolders_data() {
    QTest::addColumn<QByteArray>("profileLine");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("set");
    QTest::newRow("control of the started profile") << QByteArray("Default") << "control"
                                                    << "profiles/Default";
    QTest::newRow("control, no profile") << QByteArray("") << "control"
                                         << "control";
    QTest::newRow("control, a name the rule refuses") << QByteArray("..") << "control"
                                                      << "control";
    QTest::newRow("a profile's control") << QByteArray("Default") << "accounts/Второй/control"
                                         << "profiles/Второй";
    QTest::newRow("a dropped folder elsewhere") << QByteArray("Default") << "elsewhere/control"
                                                << "folders/";
}

void TestBackupStore::setsOfFolders() {
    QFETCH(QByteArray, profileLine);
    QFETCH(QString, folder);
    QFETCH(QString, set);
    Installation inst;
    // The profile name is the fifth line of this file, after two positions, a 0 and an empty line;
    // the lines before it have to stay for the name to be found there.
    inst.write(QStringLiteral("data/nimset.cfg"), "left 390\r\ntop 191\r\n0\r\n\r\n" + profileLine + "\r\n");
    QDir().mkpath(inst.path(folder));
    const QString got = BackupStore(inst.root()).setFor(inst.path(folder));
    // "folders/" is 8 characters and is followed by 16 more, so the whole name has 24. A second
    // folder outside the installation's known places must get another name, or the two would share
    // one history.
    if (set == u"folders/") {
        QVERIFY2(got.startsWith(set) && got.size() == 8 + 16, qPrintable(got));
        QVERIFY(got != BackupStore(inst.root()).setFor(inst.path(QStringLiteral("other/control"))));
    } else {
        QCOMPARE(got, set);
    }
}

void TestBackupStore::keepsBytesOncePerChange() {
    Installation inst;
    // Bytes the text layer must not touch: a byte-order mark, CR-only ends, a NUL, Windows-1251.
    const char raw[] = "\xEF\xBB\xBFlockMap prt\rattackAuto 2\r\0tail\xC0\xE1";
    // The explicit length keeps the NUL in the middle, where a plain conversion from char* would
    // stop; the 1 taken off is the terminator the compiler adds.
    const QByteArray odd(raw, sizeof raw - 1);
    inst.write(QStringLiteral("control/config.txt"), odd);
    // Set before the first keep(), as the kept copy is later compared with the live file's
    // permissions as well as its bytes.
    QFile::setPermissions(inst.path(QStringLiteral("control/config.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    TestClock clock;
    BackupStore store(inst.root(), clock.fn());
    const QString control = inst.path(QStringLiteral("control"));
    // config.txt and macros.txt are there from the start, items_control.txt is not. Naming a
    // missing file is allowed: keep() still succeeds and leaves it out of the version.
    const QStringList names = {QStringLiteral("config.txt"), QStringLiteral("macros.txt"),
                               QStringLiteral("items_control.txt")};

    // ok and version answer different questions: ok says that nothing went wrong, while version is
    // the new folder's path and stays empty when there was nothing new to keep.
    const BackupStore::Kept first = store.keep(control, names, BackupReason::Save, QStringLiteral("-nbc"));
    QVERIFY(first.ok);
    QVERIFY(!first.version.isEmpty());
    // Nothing changed since: no second version.
    QVERIFY(store.keep(control, names, BackupReason::Save).version.isEmpty());
    inst.write(QStringLiteral("control/macros.txt"), "macro a {\n}\n");
    // All three names are passed again, but only macros.txt differs from what version 1 holds, so
    // version 2 stores that file alone.
    const BackupStore::Kept second = store.keep(control, names, BackupReason::ItemsControl);
    QVERIFY(!second.version.isEmpty());

    const QList<BackupVersion> list = store.versions(QStringLiteral("profiles/Default"));
    // Newest first: index 0 is version 2 and index 1 is version 1 in the checks below.
    QCOMPARE(sequences(list), QList<int>({2, 1}));
    QCOMPARE(list.at(1).files.size(), 2); // the missing items_control.txt is no file of it
    QCOMPARE(list.at(0).files.size(), 1); // only the changed macros.txt
    QCOMPARE(list.at(0).files.at(0).name, QStringLiteral("macros.txt"));
    QCOMPARE(list.at(1).reason, BackupReason::Save);
    QCOMPARE(list.at(1).mode, QStringLiteral("-nbc"));
    QCOMPARE(list.at(0).reason, BackupReason::ItemsControl);
    // Six digits of sequence number, then date and time from the store's clock.
    QCOMPARE(QFileInfo(list.at(1).path).fileName(), QStringLiteral("000001-20270102-120000"));
    QFile kept(list.at(1).filePath(QStringLiteral("config.txt")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), odd);
    // Owner, group and others; the "user" bits only repeat the owner's for the test's own user.
    const int bits = 0xF0FF;
    // Only the bits for owner, group and others are compared, as the mask drops the "user" bits.
    QCOMPARE(int(kept.permissions()) & bits,
             int(QFile::permissions(inst.path(QStringLiteral("control/config.txt")))) & bits);
#ifndef Q_OS_WIN
    // Passwords are inside: only the owner enters the store.
    for (const QString& folder :
         {store.folder(), store.folder() + QStringLiteral("/profiles"), list.at(1).path})
        QCOMPARE(int(QFile::permissions(folder)) & bits, 0x7000);
#endif
}

// Three rules decide what stays. A version goes when it is beyond keepCount or older than
// keepDays, but the five newest stay in any case, and so does a version holding the newest copy of
// some file. Version 1 is such a one in every row, being the only one with macros.txt.
void TestBackupStore::rotation_data() {
    QTest::addColumn<int>("keepCount");
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<QList<int>>("dayOfVersion"); // days after the start at which each version is kept
    QTest::addColumn<int>("today");
    QTest::addColumn<QList<int>>("left");
    // Days for n versions, step days apart: days(8, 5) gives 0, 5, 10 up to 35, and days(8, 0)
    // puts all eight on the first day.
    auto days = [](int n, int step) {
        QList<int> d;
        for (int i = 0; i < n; ++i)
            d.append(i * step);
        return d;
    };
    // The count of 3 alone would leave 8, 7 and 6. The five-newest rule adds 5 and 4, macros.txt
    // holds 1, so just 3 and 2 go.
    QTest::newRow("count: newest 3 of 8") << 3 << 90 << days(8, 0) << 0 << QList<int>({8, 7, 6, 5, 4, 1});
    // On day 40 the versions are 40, 35, 30, 25, 20, 15, 10 and 5 days old. Only 7 and 8 are
    // within 10 days; 6, 5 and 4 stay as part of the newest five and 1 for macros.txt.
    QTest::newRow("age: older than 10 days go")
        << 30 << 10 << days(8, 5) << 40 << QList<int>({8, 7, 6, 5, 4, 1});
    QTest::newRow("all young, all within count")
        << 30 << 90 << days(8, 1) << 8 << QList<int>({8, 7, 6, 5, 4, 3, 2, 1});
    // The clock went back: versions made "later" are dated ahead of today, age 0; order stays the
    // sequence's, so the newest are still the highest numbers.
    QTest::newRow("clock back") << 6 << 10 << QList<int>({0, 30, 60, 90, 120, 121, 122, 5}) << 5
                                << QList<int>({8, 7, 6, 5, 4, 3, 1});
    // All eight are 1000 days old against a limit of 1 day, so a clock set wrongly ahead cannot
    // empty the history.
    QTest::newRow("clock forward: five newest stay")
        << 30 << 1 << days(8, 0) << 1000 << QList<int>({8, 7, 6, 5, 4, 1});
}

void TestBackupStore::rotation() {
    QFETCH(int, keepCount);
    QFETCH(int, keepDays);
    QFETCH(QList<int>, dayOfVersion);
    QFETCH(int, today);
    QFETCH(QList<int>, left);
    Installation inst;
    BackupSettings s;
    // Limits far wider than eight versions, so that none can be dropped while they are still being
    // made.
    s.keepCount = 1000;
    s.keepDays = 100000;
    QVERIFY(s.write(inst.root(), nullptr));
    TestClock clock;
    BackupStore store(inst.root(), clock.fn());
    const QString control = inst.path(QStringLiteral("control"));
    // Version 1 holds the only copy of macros.txt: as that file's newest it stays whatever its age.
    inst.write(QStringLiteral("control/macros.txt"), "m");
    for (int i = 0; i < dayOfVersion.size(); ++i) {
        clock.now = kStart.addDays(dayOfVersion.at(i));
        // The loop number as content makes each config.txt differ from the one before; with equal
        // bytes keep() would make no version and the check below would fail.
        inst.write(QStringLiteral("control/config.txt"), QByteArray::number(i));
        // macros.txt is named only in the first round, which is what makes version 1 its sole
        // holder.
        const QStringList names =
            i == 0 ? QStringList{QStringLiteral("config.txt"), QStringLiteral("macros.txt")}
                   : QStringList{QStringLiteral("config.txt")};
        QVERIFY(!store.keep(control, names, BackupReason::Save).version.isEmpty());
    }
    // The row's own limits are written after the store was built, so rotate() has to go by the
    // settings as they are now and not by those from the start.
    s.keepCount = keepCount;
    s.keepDays = keepDays;
    QVERIFY(s.write(inst.root(), nullptr));
    clock.now = kStart.addDays(today);
    store.rotate(QStringLiteral("profiles/Default"));
    QCOMPARE(sequences(store.versions(QStringLiteral("profiles/Default"))), left);
}

void TestBackupStore::twoWriters() {
    Installation inst;
    TestClock clock;
    // Two stores over one root stand for two programs at work on it. They share nothing but the
    // folder and the clock, so the numbering must be settled on disk.
    BackupStore mine(inst.root(), clock.fn());
    BackupStore theirs(inst.root(), clock.fn());
    const QString control = inst.path(QStringLiteral("control"));
    QVERIFY(!mine.keep(control, {QStringLiteral("config.txt")}, BackupReason::Save).version.isEmpty());
    // The other writer has taken number 2 and not finished yet: the next version is number 3, in the same
    // second, and the unfinished one is not listed.
    QVERIFY(QDir().mkpath(mine.folder() + QStringLiteral("/profiles/Default/000002-20270102-120000")));
    // New bytes are needed, or the second keep() would find nothing changed and make no version.
    inst.write(QStringLiteral("control/config.txt"), "attackAuto 1\r\n");
    const BackupStore::Kept kept =
        theirs.keep(control, {QStringLiteral("config.txt")}, BackupReason::Manager);
    QVERIFY(kept.ok);
    QCOMPARE(QFileInfo(kept.version).fileName(), QStringLiteral("000003-20270102-120000"));
    QCOMPARE(sequences(mine.versions(QStringLiteral("profiles/Default"))), QList<int>({3, 1}));
}

void TestBackupStore::unfinishedVersion() {
    Installation inst;
    TestClock clock;
    BackupStore store(inst.root(), clock.fn());
    const QString control = inst.path(QStringLiteral("control"));
    QVERIFY(store.keep(control, {QStringLiteral("config.txt")}, BackupReason::Save).ok);
    // Named as the next version would be, and given part of a file below, as if its writer had
    // stopped midway.
    const QString half = store.folder() + QStringLiteral("/profiles/Default/000002-20270102-120000");
    QVERIFY(QDir().mkpath(half));
    QFile part(half + QStringLiteral("/config.txt"));
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write("attack");
    part.close();
    // A folder with the right name and a file in it is still not listed until its version was
    // finished.
    QCOMPARE(store.versions(QStringLiteral("profiles/Default")).size(), 1);
    // Its age is told by its folder's time against the store's clock.
    const QDateTime made = QFileInfo(half).lastModified().toUTC();
    // The limit is about an hour, 3600 seconds: at 3590 the folder must still stand, at 3602 it
    // must go. The few seconds on either side leave room for rounding of file times.
    clock.now = made.addSecs(3590);
    store.rotate(QStringLiteral("profiles/Default"));
    QVERIFY2(QFileInfo::exists(half), "a writer may still be at work");
    clock.now = made.addSecs(3602);
    store.rotate(QStringLiteral("profiles/Default"));
    QVERIFY(!QFileInfo::exists(half));
    // Clearing the unfinished folder leaves the finished version 1 alone.
    QCOMPARE(store.versions(QStringLiteral("profiles/Default")).size(), 1);
}

// A missing file, a missing section and an unusable value all lead to the same defaults: enabled,
// 30 versions, 90 days, no confirmation. Both LF and CRLF line ends appear among the rows.
void TestBackupStore::settingsFromIni_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("keepCount");
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<bool>("confirmSave");
    QTest::newRow("no file") << QByteArray() << true << 30 << 90 << false;
    QTest::newRow("set") << QByteArray(
                                "[backups]\nenabled=false\nkeepCount=7\nkeepDays=3\nconfirmSave=true\n")
                         << false << 7 << 3 << true;
    // Each of the four values is wrong in its own way: no boolean, a negative count, a word for a
    // number, and nothing at all.
    QTest::newRow("bad values are defaults")
        << QByteArray("[backups]\r\nenabled=maybe\r\nkeepCount=-2\r\nkeepDays=ten\r\nconfirmSave=\r\n")
        << true << 30 << 90 << false;
    QTest::newRow("another section") << QByteArray("[import]\nkeepCount=3\n") << true << 30 << 90 << false;
}

void TestBackupStore::settingsFromIni() {
    QFETCH(QByteArray, ini);
    Installation inst;
    // An empty column means that no ini file is written at all, which differs from writing an
    // empty one.
    if (!ini.isEmpty()) inst.write(QStringLiteral("data/nbl.ini"), ini);
    const BackupSettings s = BackupSettings::read(inst.root());
    QTEST(s.enabled, "enabled");
    QTEST(s.keepCount, "keepCount");
    QTEST(s.keepDays, "keepDays");
    QTEST(s.confirmSave, "confirmSave");
}

void TestBackupStore::alteredVersionFiles() {
    Installation inst;
    inst.write(QStringLiteral("control/macros.txt"), "macro x {\n}\n");
    BackupStore store(inst.root());
    const BackupStore::Kept kept =
        store.keep(inst.path(QStringLiteral("control")),
                   {QStringLiteral("config.txt"), QStringLiteral("macros.txt")}, BackupReason::Save);
    // One file of the version is deleted and the other grows by a byte, to tell the two kinds of
    // damage apart.
    QVERIFY(QFile::remove(kept.version + QStringLiteral("/config.txt")));
    QFile altered(kept.version + QStringLiteral("/macros.txt"));
    QVERIFY(altered.open(QIODevice::Append));
    altered.write("x");
    altered.close();
    const BackupVersion v = store.versions(QStringLiteral("profiles/Default")).first();
    // The deleted config.txt still counts, so the list of files comes from the version's own
    // record and not from what lies in its folder.
    QCOMPARE(v.files.size(), 2);
    for (const VersionFile& f : v.files)
        QCOMPARE(v.state(f), f.name == u"config.txt" ? VersionFileState::Missing : VersionFileState::Damaged);
}

// The answer is an index into the offered choices: 0 is "Сохранить без копии" and 1 is "Отмена".
// Each row is named after the button it presses.
void TestBackupStore::unwritableStore_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Отмена") << 1 << false;
    QTest::newRow("Сохранить без копии") << 0 << true;
}

void TestBackupStore::unwritableStore() {
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    Installation inst;
    // A file where the store's folder belongs: no permission bit helps, not even for root.
    inst.write(QStringLiteral("data/backups"), "not a folder");
    const NetScope net(inst.root());
    MessageLog log;
    log.answers = {answer};
    QString error;
    // True means that the caller may overwrite: either a copy was kept or the user chose to do
    // without one.
    QCOMPARE(keepBeforeOverwrite(inst.path(QStringLiteral("control")), {QStringLiteral("config.txt")},
                                 BackupReason::Save, &error),
             goesOn);
    QCOMPARE(log.questions.size(), 1);
    QVERIFY2(log.questions.first().startsWith(QStringLiteral("Не удалось сохранить резервную копию")),
             qPrintable(log.questions.first()));
    QVERIFY(log.questions.first().endsWith(QStringLiteral("Сохранить без копии?")));
    QCOMPARE(log.choices.first(),
             QStringList({QStringLiteral("Сохранить без копии"), QStringLiteral("Отмена")}));
    // Index 1, "Отмена", is the default, so pressing Enter does not give up the copy.
    QCOMPARE(log.defaults.first(), 1);
    // Going on without a copy is the user's choice and reports no error; cancelling fills in the
    // text.
    QCOMPARE(error.isEmpty(), goesOn);
    QCOMPARE(inst.read(QStringLiteral("data/backups")), QByteArray("not a folder"));
}

void TestBackupStore::fullDisk() {
#ifdef Q_OS_WIN
    QSKIP("no tmpfs on Windows");
#else
    Installation inst;
    const QString backups = inst.path(QStringLiteral("data/backups"));
    // The mount point has to exist before mount is called.
    QVERIFY(QDir().mkpath(backups));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=64k"), QStringLiteral("tmpfs"), backups});
    // Mounting usually needs root, so a refusal skips the test and does not fail it.
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("mounting a 64 KB tmpfs was refused: ") +
                         QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
    // Unmounts on every way out, including the early return of a failed check. Being declared
    // after inst, it is destroyed first, so the file system is gone before the installation's own
    // cleanup.
    struct Unmount {
        QString path;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
    } unmount{backups};
    // 200 KB against a file system of 64 KB, so the copy must run out of room partway.
    QByteArray big(200 * 1024, 'a');
    inst.write(QStringLiteral("control/config.txt"), big);
    BackupStore store(inst.root());
    const BackupStore::Kept kept =
        store.keep(inst.path(QStringLiteral("control")), {QStringLiteral("config.txt")}, BackupReason::Save);
    QVERIFY(!kept.ok);
    QVERIFY(!kept.error.isEmpty());
    // No half version is left behind, and a small file still fits afterwards.
    QCOMPARE(QDir(backups + QStringLiteral("/profiles/Default")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
    // This keep() can succeed only if the failed one gave back the space it had taken.
    inst.write(QStringLiteral("control/config.txt"), "attackAuto 1\r\n");
    QVERIFY(
        store.keep(inst.path(QStringLiteral("control")), {QStringLiteral("config.txt")}, BackupReason::Save)
            .ok);
    QCOMPARE(store.versions(QStringLiteral("profiles/Default")).size(), 1);
#endif
}

void TestBackupStore::saveKeepsTheOldBytes() {
    // The same path a configurator's save takes, with backups off and on: the written bytes are the same.
    for (const bool enabled : {false, true}) {
        Installation inst;
        // CRLF ends and spaces at the end of a line, which would show any tidying of the live
        // file.
        const QByteArray before = "attackAuto 2\r\nlockMap prt_fild08  \r\n";
        inst.write(QStringLiteral("control/config.txt"), before);
        BackupSettings s;
        s.enabled = enabled;
        QVERIFY(s.write(inst.root(), nullptr));
        const NetScope net(inst.root());
        // With backups off the answer is still true, though no version is made: the caller's save
        // must not be held up.
        QVERIFY(keepBeforeOverwrite(inst.path(QStringLiteral("control")), {QStringLiteral("config.txt")},
                                    BackupReason::Save));
        const QList<BackupVersion> list =
            BackupStore(inst.root()).versions(QStringLiteral("profiles/Default"));
        QCOMPARE(list.size(), enabled ? 1 : 0);
        QCOMPARE(inst.read(QStringLiteral("control/config.txt")), before);
    }
}

void TestBackupStore::configuratorSave_data() {
    QTest::addColumn<bool>("storeUnwritable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    // The store works here, so no question is expected. Answer 1 would cancel the save if one came
    // up, and written would then be false.
    QTest::newRow("kept, then written") << false << 1 << true;
    QTest::newRow("unwritable, Отмена: nothing written") << true << 1 << false;
    QTest::newRow("unwritable, without a copy") << true << 0 << true;
}

void TestBackupStore::configuratorSave() {
    QFETCH(bool, storeUnwritable);
    QFETCH(int, answer);
    QFETCH(bool, written);
    Installation inst;
    const QByteArray config = "attackAuto 2\r\n";
    const QByteArray macros = "macro old {\n}\n";
    inst.write(QStringLiteral("control/macros.txt"), macros);
    // A file where the store's folder belongs makes every keep() fail, as in unwritableStore().
    if (storeUnwritable) inst.write(QStringLiteral("data/backups"), "");
    const NetScope net(inst.root());
    MessageLog log;
    log.answers = {answer};
    ConfigDocument doc;
    QString error;
    QVERIFY(doc.load(inst.path(QStringLiteral("control")), &error));
    ConfigEdits shown;
    // Takes the document's present state as what the user sees. setShown() makes it the base
    // against which prepare() judges the edits.
    for (int a = 0; a < 3; ++a)
        shown.memos[a] = memoText(doc.area(BlockArea(a)).memo);
    shown.macroText = doc.macroText();
    doc.setShown(shown);
    ConfigEdits edits = shown;
    // The only difference from what was shown, so prepare() plans to write macros.txt and leaves
    // config.txt out.
    edits.macroText = QStringLiteral("macro new {\n}\n");
    const PendingSave save = doc.prepare(edits);
    QVERIFY(save.writeMacros && !save.writeConfig);
    QCOMPARE(doc.commit(save, edits, &error), written);
    // Both sides are booleans: the old text must still be there exactly when nothing was written.
    QCOMPARE(inst.read(QStringLiteral("control/macros.txt")) == macros, !written);
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), config);
    const QList<BackupVersion> list = BackupStore(inst.root()).versions(QStringLiteral("profiles/Default"));
    QCOMPARE(list.size(), storeUnwritable ? 0 : 1);
    if (!storeUnwritable) {
        // Only the file the save overwrites, as it was.
        QCOMPARE(list.first().files.size(), 1);
        QFile kept(list.first().filePath(QStringLiteral("macros.txt")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), macros);
    }
}

// Two ways of writing in place after a save: through the bot's own code, which needs perl, and
// directly, which also covers machines without it.
void TestBackupStore::replacedFileStaysInTheVersion_data() {
    QTest::addColumn<bool>("byTheBot");
    QTest::newRow("the bot's conf") << true;
    QTest::newRow("truncated and written in place") << false;
}

void TestBackupStore::replacedFileStaysInTheVersion() {
    QFETCH(bool, byTheBot);
    if (byTheBot && QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty())
        QSKIP("perl is missing");
    NBL_SHARED_BYTES(config, QStringLiteral("openkore/current/control/config.txt"));
    Installation inst;
    const QString control = inst.path(QStringLiteral("control"));
    const QString live = inst.path(QStringLiteral("control/config.txt"));
    inst.write(QStringLiteral("control/config.txt"), config);
    QFile::setPermissions(live, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // As the file system holds them (Windows has no group bits).
    const int mode = int(QFile::permissions(live)) & kModeBits;
    const NetScope net(inst.root());
    const QByteArray saved = config + "attackAuto 1\n";
    // Keeps the old file as a version and puts the new bytes in its place, in one call.
    QVERIFY(replaceKeeping(control, {{QStringLiteral("config.txt"), saved}}, BackupReason::Save));
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), saved);
    // The live file is a new one after the replacement, so the mode of the old one has to be
    // carried over to it.
    QCOMPARE(int(QFile::permissions(live)) & kModeBits, mode);
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);

    // The bot writes its config.txt in place: the version must not follow.
    if (byTheBot)
        QVERIFY(botWrites(live, QStringLiteral("lockMap"), QStringLiteral("prt_fild08")));
    else
        writeInPlace(live, "lockMap prt_fild08\n");
    QVERIFY(inst.read(QStringLiteral("control/config.txt")).contains("lockMap prt_fild08"));
    // The same check as before the write. It would fail if the live file and the version were two
    // names of one file.
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);
    const BackupVersion v = BackupStore(inst.root()).versions(QStringLiteral("profiles/Default")).first();
    QCOMPARE(int(QFile::permissions(v.filePath(QStringLiteral("config.txt")))) & kModeBits, mode);
}

void TestBackupStore::failedRenameLeavesTheVersionItsOwn() {
#ifdef Q_OS_WIN
    QSKIP("no second names of files on Windows: the version is a copy kept before the writes");
#else
    Installation inst;
    const QString control = inst.path(QStringLiteral("control"));
    const QByteArray config = "attackAuto 2\r\n";
    const QByteArray macros = "macro old {\n}\n";
    inst.write(QStringLiteral("control/macros.txt"), macros);
    // The clock is read while the version is made, after the new files are written beside the old
    // ones: removing macros.txt's new file there makes its rename fail once the version holds the old.
    const NetScope net(inst.root(), [control] {
        for (const QString& name : QDir(control).entryList({QStringLiteral("macros.txt.*")}, QDir::Files))
            QFile::remove(control + u'/' + name);
        return kStart;
    });
    QString error;
    // Starts at -1 so that a count never filled in is not mistaken for "none written".
    int written = -1;
    // config.txt comes first and its rename succeeds; macros.txt comes second and its new file is
    // gone by then. The call reports failure with one file written, and does not put the old
    // config.txt back.
    QVERIFY(!replaceKeeping(control,
                            {{QStringLiteral("config.txt"), "attackAuto 1\r\n"},
                             {QStringLiteral("macros.txt"), "macro new {\n}\n"}},
                            BackupReason::Save, &error, &written));
    QCOMPARE(written, 1);
    QVERIFY(!error.isEmpty());
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), QByteArray("attackAuto 1\r\n"));
    QCOMPARE(inst.read(QStringLiteral("control/macros.txt")), macros);
    // Just the two real files: no new file written beside them may be left over after the failure.
    QCOMPARE(QDir(control).entryList(QDir::Files),
             QStringList({QStringLiteral("config.txt"), QStringLiteral("macros.txt")}));
    // The version holds the old bytes of both files, including the one whose replacement failed.
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);
    verifyKept(inst.root(), QStringLiteral("macros.txt"), macros);
    // macros.txt stayed in place: its next write in place leaves the version as it was.
    writeInPlace(inst.path(QStringLiteral("control/macros.txt")), "macro bot {\n}\n");
    verifyKept(inst.root(), QStringLiteral("macros.txt"), macros);
#endif
}

void TestBackupStore::writtenDuringTheSave() {
#ifdef Q_OS_WIN
    QSKIP("no second names of files on Windows: the version is a copy kept before the writes");
#else
    Installation inst;
    const QString control = inst.path(QStringLiteral("control"));
    const QString live = inst.path(QStringLiteral("control/config.txt"));
    const QByteArray config = "attackAuto 2\r\n";
    inst.write(QStringLiteral("control/config.txt"), config);
    // Another writer of the file (the bot's conf) between the reading and the link, as the clock is
    // read in between: of another size, so that it shows within one tick of the file system's clock.
    bool wrote = false;
    // The clock may be read more than once, and the flag limits the foreign write to the first
    // time. A later one could land on the file just saved and spoil the check of its content. The
    // sizes are 14 bytes before and 19 after, which gives the change away even if the file's time
    // looks the same.
    const NetScope net(inst.root(), [&] {
        if (!wrote) writeInPlace(live, "lockMap prt_fild08\n");
        wrote = true;
        return kStart;
    });
    QVERIFY(
        replaceKeeping(control, {{QStringLiteral("config.txt"), "attackAuto 1\r\n"}}, BackupReason::Save));
    // Shows that the clock was read at all; otherwise the other writer never acted and the test
    // would prove nothing.
    QVERIFY(wrote);
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), QByteArray("attackAuto 1\r\n"));
    // The version holds what was read and hashed, not the other writer's bytes.
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);
#endif
}

// Two reasons why the version must be a real copy: a hard link cannot cross file systems, and a
// file with another name could still be written through that name after the save.
void TestBackupStore::copyWhereNoLink_data() {
    QTest::addColumn<bool>("otherFileSystem");
    QTest::newRow("the file has a second name") << false;
    QTest::newRow("the store on another file system") << true;
}

void TestBackupStore::copyWhereNoLink() {
#ifdef Q_OS_WIN
    QSKIP("no second names of files on Windows: every version is a copy");
#else
    QFETCH(bool, otherFileSystem);
    Installation inst;
    const QString control = inst.path(QStringLiteral("control"));
    const QByteArray config = "attackAuto 2\r\n";
    // The empty path means nothing was mounted, as in the row with the second name or after a
    // refused mount. It is filled in only once mount has succeeded, so umount is not called for a
    // folder that is no mount point.
    struct Unmount {
        QString path;
        ~Unmount() {
            if (!path.isEmpty()) QProcess::execute(QStringLiteral("umount"), {path});
        }
    } unmount;
    const QString other = inst.path(QStringLiteral("elsewhere/config.txt"));
    if (otherFileSystem) {
        const QString backups = inst.path(QStringLiteral("data/backups"));
        QVERIFY(QDir().mkpath(backups));
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=1m"), QStringLiteral("tmpfs"), backups});
        if (!mount.waitForFinished() || mount.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("mounting a tmpfs was refused: ") +
                             QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
        unmount.path = backups;
    } else {
        // link() does not create folders, so the one for the second name has to be there first.
        QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
        // Gives config.txt's data a second name outside control. After the save the live name
        // leads to the new file, while this one still leads to the old data.
        QVERIFY(::link(QFile::encodeName(inst.path(QStringLiteral("control/config.txt"))).constData(),
                       QFile::encodeName(other).constData()) == 0);
    }
    const NetScope net(inst.root());
    QVERIFY(
        replaceKeeping(control, {{QStringLiteral("config.txt"), "attackAuto 1\r\n"}}, BackupReason::Save));
    QCOMPARE(inst.read(QStringLiteral("control/config.txt")), QByteArray("attackAuto 1\r\n"));
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);
    // The old bytes' other name is written in place: the version is a copy of its own.
    if (!otherFileSystem) writeInPlace(other, "attackAuto 0\r\n");
    // In the row with the second name, a linked version would now read "attackAuto 0"; in the
    // other row nothing was written in between and the check simply repeats.
    verifyKept(inst.root(), QStringLiteral("config.txt"), config);
#endif
}

// Builds a main() with a core application and no GUI, so the tests run without a display. The moc
// file is included below because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backupstore.moc"
