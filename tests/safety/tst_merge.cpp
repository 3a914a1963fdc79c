/*
 * Checks the three-way merge of text lines and what the configurator does when a file changed or
 * vanished on disk after it was loaded. The core part compares mergeLines() with hand-made cases
 * and, over random texts, with the result of gitMergeFile(). The window part lets the file change
 * behind an open configurator, then saves through Form1 with prepared answers and reads the files
 * back. There the order matters: first the configurator loads, then the disk changes, then the
 * save is asked for.
 */
#include "../common/Installation.h"
#include "../common/Shared.h"
#include "core/config/BotReading.h"
#include "core/safety/BackupStore.h"
#include "core/safety/Overwrite.h"
#include "core/safety/TextMerge.h"
#include "core/text/LineText.h"
#include "gui/configurator/Configurator.h"
#include "gui/configurator/TForm1.h"
#include "gui/safety/TFMerge.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace nbl;
using nbl::test::Installation;
using nbl::test::MessageLog;

namespace {

// Turns "a|b|c" into three lines. Empty parts are skipped, so an empty line cannot be written this
// way; the random test covers empty lines with its own word list.
QStringList lines(const char* text) {
    return QString::fromUtf8(text).split(u'|', Qt::SkipEmptyParts);
}

// A file that cannot be opened gives the same empty result as an empty file, so checks that need
// the difference must ask for existence as well.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the file by the rules readAsBot() applies rather than by searching for text. A key that is
// missing or has no value comes back as an empty string.
QString botValue(const QString& path, const QString& key) {
    const BotReading reading = readAsBot(LineText::fromBytes(fileBytes(path)), path);
    return reading.options.value(key).value.value_or(QString());
}

// The bot's own "conf KEY VALUE" write of config.txt (OpenKore's writeDataFileIntact).
bool botWrites(const QString& file, const QStringList& pairs) {
    QProcess perl;
    perl.start(QStringLiteral("perl"),
               QStringList{nbl::test::sharedPath(QStringLiteral("openkore/parser/okparse.pl")),
                           QStringLiteral("write-config"), file} +
                   pairs);
    // False also when perl does not start or takes longer than 60 seconds. The exit status is
    // looked at before the exit code because the code means nothing after a crash.
    return perl.waitForFinished(60000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
}

// safetyNet() is shared by the whole process. The destructor puts it back to its defaults even
// when a failed QVERIFY leaves the test early, so the next test does not inherit this root.
struct NetScope {
    explicit NetScope(const QString& root) { safetyNet().root = root; }
    ~NetScope() { safetyNet() = SafetyNet(); }
};

} // namespace

class TestMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cases_data();
    void cases();
    void randomPairsAgreeWithGit();
    void markerSize();
    void todaysConfigWithTheBotsWrites();
    void statusLineTellsOfTheBotsWrite();
    void deletedOnDisk_data();
    void deletedOnDisk();
};

// Where conflicts is 0, bothPossible stands as false and is not looked at, since the test reads it
// only for conflict chunks.
void TestMerge::cases_data() {
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("ours");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<bool>("ignoreBlanks");
    QTest::addColumn<int>("conflicts");
    QTest::addColumn<bool>("bothPossible");
    // The result with every conflict taken as both changes, or as the window's where both cannot be.
    QTest::addColumn<QStringList>("result");
    QTest::newRow("one side") << lines("a|b|c") << lines("a|B|c") << lines("a|b|c") << false << 0 << false
                              << lines("a|B|c");
    QTest::newRow("other side") << lines("a|b|c") << lines("a|b|c") << lines("a|b|C") << false << 0 << false
                                << lines("a|b|C");
    QTest::newRow("same change") << lines("a|b|c") << lines("a|X|c") << lines("a|X|c") << false << 0 << false
                                 << lines("a|X|c");
    // Three unchanged lines, b, c and d, lie between the two edits, so both go in without a
    // question.
    QTest::newRow("apart") << lines("a|b|c|d|e") << lines("A|b|c|d|e") << lines("a|b|c|d|E") << false << 0
                           << false << lines("A|b|c|d|E");
    // The edits are on different lines, b and c, but no unchanged line separates them, so they
    // form one conflict. Both can be kept, since neither side touched the other's line.
    QTest::newRow("adjacent") << lines("a|b|c|d") << lines("a|B|c|d") << lines("a|b|C|d") << false << 1
                              << true << lines("a|B|C|d");
    QTest::newRow("overlap") << lines("a|b|c") << lines("a|X|c") << lines("a|Y|c") << false << 1 << false
                             << lines("a|X|c");
    // Two insertions at the same place. Neither removes anything, so both can stay, with the
    // window's line before the one from disk.
    QTest::newRow("both append") << lines("a|b") << lines("a|b|ours") << lines("a|b|theirs") << false << 1
                                 << true << lines("a|b|ours|theirs");
    // A line cannot be both gone and edited, so both is not offered. Taking ours leaves the line
    // out.
    QTest::newRow("deleted vs edited")
        << lines("a|b|c") << lines("a|c") << lines("a|B|c") << false << 1 << false << lines("a|c");
    // Theirs only lost the blanks after b, yet that counts as a change of the line ours edited,
    // hence the conflict.
    QTest::newRow("end-of-line blanks count elsewhere")
        << lines("a|b  |c") << lines("a|B|c") << lines("a|b|c") << false << 1 << false << lines("a|B|c");
    // The same texts with blanks ignored: theirs has no change at b, so B goes in. The line c,
    // changed by neither side in this sense, comes out as "c", the spelling of theirs, and not as
    // "c  " from ours.
    QTest::newRow("end-of-line blanks do not count in config.txt")
        << lines("a|b  |c  ") << lines("a|B|c  ") << lines("a|b|c") << true << 0 << false << lines("a|B|c");
}

void TestMerge::cases() {
    QFETCH(QStringList, base);
    QFETCH(QStringList, ours);
    QFETCH(QStringList, theirs);
    QFETCH(bool, ignoreBlanks);
    QFETCH(int, conflicts);
    QFETCH(bool, bothPossible);
    QFETCH(QStringList, result);
    TextMerge merge = mergeLines(base, ours, theirs, ignoreBlanks);
    QCOMPARE(merge.conflicts(), conflicts);
    // Each conflict starts without a choice. The loop below decides them one by one, after which
    // undecided() must be 0 while the conflicts themselves remain in the chunks.
    QCOMPARE(merge.undecided(), conflicts);
    for (MergeChunk& c : merge.chunks)
        if (c.kind == MergeChunk::Conflict) {
            QCOMPARE(c.bothPossible, bothPossible);
            c.choice = c.bothPossible ? MergeChunk::TakeBoth : MergeChunk::TakeOurs;
        }
    QCOMPARE(merge.undecided(), 0);
    QCOMPARE(merge.lines(), result);
}

void TestMerge::randomPairsAgreeWithGit() {
    // Four empty arguments serve as a probe: the answer is not ok when there is no libgit2 to
    // compare with.
    if (!gitMergeFile({}, {}, {}, {}).ok) QSKIP("built without libgit2");
    // A fixed seed makes the rounds the same on every run, so the round number in a failure
    // message is enough to find the case again.
    QRandomGenerator random(20);
    const QStringList words = {QStringLiteral("attackAuto 2"),
                               QStringLiteral("lockMap prt"),
                               QStringLiteral("}"),
                               QStringLiteral(""),
                               QStringLiteral("route 1"),
                               QStringLiteral("x")};
    // Takes the text by value and returns a changed copy, so both sides start from the same base.
    // Up to three edits are made. A position may equal the size, which appends on insertion and
    // does nothing on removal or replacement.
    auto edited = [&](QStringList text) {
        const int edits = int(random.bounded(4));
        for (int e = 0; e < edits; ++e) {
            const int at = int(random.bounded(int(text.size()) + 1));
            // The added digit, 0 to 2, keeps a new line from equalling a base line: "x" becomes
            // "x1", the empty word becomes "1". The two sides can still hit on the same line,
            // which tests equal changes.
            const QString word =
                words.at(int(random.bounded(int(words.size())))) + QString::number(random.bounded(3));
            switch (random.bounded(3)) {
            case 0:
                text.insert(at, word);
                break;
            case 1:
                if (at < text.size()) text.removeAt(at);
                break;
            default:
                if (at < text.size()) text[at] = word;
                break;
            }
        }
        return text;
    };
    for (int round = 0; round < 1000; ++round) {
        QStringList base;
        // From 0 to 11 lines out of six words, so empty bases occur and repeated lines are common.
        // Repeats are the hard part, as a line then has several places it could be matched to.
        const int size = int(random.bounded(12));
        for (int i = 0; i < size; ++i)
            base.append(words.at(int(random.bounded(int(words.size())))));
        const QStringList ours = edited(base);
        const QStringList theirs = edited(base);
        for (const auto& [favor, choice] : {std::pair{QStringLiteral("ours"), MergeChunk::TakeOurs},
                                            std::pair{QStringLiteral("theirs"), MergeChunk::TakeTheirs}}) {
            TextMerge merge = mergeLines(base, ours, theirs);
            // Every chunk gets the choice, conflict or not. A change made by one side alone must
            // still go in, so lines() may let the choice decide conflicts only.
            for (MergeChunk& c : merge.chunks)
                c.choice = choice;
            const GitMerge git = gitMergeFile(base, ours, theirs, favor);
            QVERIFY(git.ok);
            QVERIFY2(merge.lines() == git.lines,
                     qPrintable(QStringLiteral("round %1, %2\nbase %3\nours %4\ntheirs %5\nmine %6\ngit  %7")
                                    .arg(round)
                                    .arg(favor, base.join(u'|'), ours.join(u'|'), theirs.join(u'|'),
                                         merge.lines().join(u'|'), git.lines.join(u'|'))));
        }
        // Nothing is lost but by a choice: with no conflict, every change of either side is in.
        const TextMerge merge = mergeLines(base, ours, theirs);
        // Without a conflict no side needs favouring, so git is asked with an empty favour and has
        // to find the merge automatic too.
        if (merge.conflicts() == 0) {
            const GitMerge git = gitMergeFile(base, ours, theirs, QString());
            QVERIFY(git.automergeable);
            QCOMPARE(merge.lines(), git.lines);
        }
    }
}

void TestMerge::markerSize() {
    QCOMPARE(conflictMarkerSize({lines("a|b")}), 7);
    // The markers have to be longer than a run of marker signs that already begins a line in the
    // texts. The longest here is 10, which gives 11.
    QCOMPARE(conflictMarkerSize({lines("a|<<<<<<<<<< x"), lines("=======")}), 11);
    // A run in the middle of a line cannot be taken for a marker, so the usual 7 stays.
    QCOMPARE(conflictMarkerSize({lines("a <<<<<<<<<<<<<<<")}), 7);
}

void TestMerge::todaysConfigWithTheBotsWrites() {
    NBL_SHARED_BYTES(config, QStringLiteral("openkore/current/control/config.txt"));
    if (QStandardPaths::findExecutable(QStringLiteral("perl")).isEmpty()) QSKIP("perl is missing");
    Installation inst;
    inst.write(QStringLiteral("control/config.txt"), config);
    const QString path = inst.path(QStringLiteral("control/config.txt"));
    // Declared before the configurator, so the root is set before the window starts and put back
    // after it is gone.
    const NetScope net(inst.root());
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // The window's edits: attackAuto, lockMap_x, lockMap_y.
    w->Form1->findChild<QRadioButton*>(QStringLiteral("RB1_1"))->setChecked(true);
    w->Form1->findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(QStringLiteral("100"));
    w->Form1->findChild<QLineEdit*>(QStringLiteral("Edit7"))->setText(QStringLiteral("120"));
    // Meanwhile the bot: "conf lockMap prt_fild08", its admin password, the macro plugin's key; its writer
    // drops trailing blanks and writes LF.
    QVERIFY(botWrites(path, {QStringLiteral("lockMap"), QStringLiteral("prt_fild08"),
                             QStringLiteral("adminPassword"), QStringLiteral("s3cret")}));
    // Read after the bot's write, so these bytes, with the line added below, are what the merge
    // finds on disk. They serve later as the expected backup.
    QByteArray bot = fileBytes(path);
    bot += "macro_orphans terminate\n";
    inst.write(QStringLiteral("control/config.txt"), bot);

    // Picks the first choice, "Объединить..", in the question about the changed file. Without an
    // answer prepared here the save could not reach the merge window.
    log.answers = {0};
    int conflicts = -1;
    bool both = false;
    QString status;
    // The merge window runs inside NSAVEClick(), so its buttons are pressed from a timer set
    // beforehand. Its state is copied into locals before a choice is made and checked after the
    // save.
    QTimer::singleShot(0, this, [&] {
        TFMerge* merge = w->Form1->mergeWindow();
        conflicts = merge->merge(0).conflicts();
        both = merge->BTakeBoth->isEnabled();
        status = merge->LStatus->text();
        merge->BTakeBothClick();
        merge->BSave->click();
    });
    QVERIFY(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(QStringLiteral("N3"))));
    QCOMPARE(log.choices.first().first(), QStringLiteral("Объединить.."));
    QCOMPARE(log.defaults.first(), 0);
    QCOMPARE(conflicts, 1); // lockMap beside lockMap_x
    QVERIFY(both);
    QCOMPARE(status, QStringLiteral("Конфликтов: 1, не решено: 1"));
    // All six changes are in, as the bot reads the file.
    const struct {
        // Three keys come from the window and three from the bot. If either side had been taken
        // whole, three of them would be wrong.
        const char* key;
        const char* value;
    } expected[] = {{"attackAuto", "1"},       {"lockMap_x", "100"},        {"lockMap_y", "120"},
                    {"lockMap", "prt_fild08"}, {"adminPassword", "s3cret"}, {"macro_orphans", "terminate"}};
    for (const auto& e : expected)
        QCOMPARE(botValue(path, QString::fromLatin1(e.key)), QString::fromLatin1(e.value));
    // Every other line is the bot's, byte for byte.
    QCOMPARE(fileBytes(path).count('\n'), bot.count('\n'));
    QVERIFY(!fileBytes(path).contains('\r'));
    // The bot's file is kept as a version of its own.
    const QList<BackupVersion> versions =
        BackupStore(inst.root()).versions(QStringLiteral("profiles/Default"));
    QVERIFY(!versions.isEmpty());
    // The merge overwrites a file the user has not seen in that form, so the bytes on disk just
    // before it are kept, under a reason of their own.
    QCOMPARE(versions.first().reason, BackupReason::Merge);
    QCOMPARE(fileBytes(versions.first().filePath(QStringLiteral("config.txt"))), bot);
    // The window shows the merged file and has no edits left.
    QVERIFY(!w->Form1->hasUnsavedChanges());
    QCOMPARE(log.errors(), QStringList());
}

void TestMerge::statusLineTellsOfTheBotsWrite() {
    Installation inst;
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    QStatusBar* status = w->Form1->statusBar();
    // Twice: the first write replaces the file the watcher held.
    for (const QByteArray& bytes : {QByteArray("attackAuto 1\n"), QByteArray("attackAuto 0\n")}) {
        // Clears the message of the round before; otherwise the wait below would end at once on
        // the old text and prove nothing about the second write.
        status->clearMessage();
        // QSaveFile writes a temporary file and renames it over the target on commit. To a file
        // watcher that is a different file under the old path, so watching has to be taken up
        // again for the second round to pass.
        QSaveFile file(inst.path(QStringLiteral("control/config.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
        QTRY_VERIFY_WITH_TIMEOUT(
            status->currentMessage().startsWith(QStringLiteral("config.txt изменён на диске в ")), 10000);
    }
}

void TestMerge::deletedOnDisk_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::newRow("no edit, Создать заново") << false << 0;
    QTest::newRow("edit, Создать заново") << true << 0;
    QTest::newRow("Отмена") << true << 1;
}

void TestMerge::deletedOnDisk() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    Installation inst;
    MessageLog log;
    auto w = createConfigurator(inst.root(), Mode::Standalone);
    // RB1_1 stands for attackAuto 1. Without this edit the window holds the loaded value, 2, as
    // the last check shows.
    if (edited) w->Form1->findChild<QRadioButton*>(QStringLiteral("RB1_1"))->setChecked(true);
    // Removed only after the configurator has loaded it, so the save meets a file that existed
    // before and is now gone.
    inst.remove(QStringLiteral("control/config.txt"));
    log.answers = {answer};
    QCOMPARE(w->Form1->NSAVEClick(w->Form1->findChild<QAction*>(QStringLiteral("N3"))), answer == 0);
    QCOMPARE(log.questions, QStringList{QStringLiteral("config.txt удалён на диске после загрузки.")});
    QCOMPARE(log.choices.first(), QStringList({QStringLiteral("Создать заново"), QStringLiteral("Отмена")}));
    // The default is index 1, "Отмена": pressing Enter without reading must not bring back a file
    // that somebody deleted.
    QCOMPARE(log.defaults.first(), 1);
    // Made anew with what the window holds, or left deleted.
    QCOMPARE(QFile::exists(inst.path(QStringLiteral("control/config.txt"))), answer == 0);
    if (answer == 0)
        QCOMPARE(inst.read(QStringLiteral("control/config.txt")),
                 edited ? QByteArray("attackAuto 1\r\n") : QByteArray("attackAuto 2\r\n"));
}

QTEST_MAIN(TestMerge)
#include "tst_merge.moc"
