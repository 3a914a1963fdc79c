/*
 * Runs batch edits of one config.txt key over several bot profiles and checks the bytes on disk
 * after each step. A test writes profiles into an Installation, takes rows from previewBatch, and
 * hands those rows to applyBatch with the same key and value. Each batch that writes leaves a
 * record, which batchRecords lists newest first and undoBatch uses to put the old bytes back. The
 * preview must come first, because applyBatch relies on it to notice files changed in between. The
 * tests share the global safetyNet(), whose root and clock they set before writing.
 */
#include "core/bots/BatchEdit.h"
#include "core/bots/BatchUndo.h"
#include "core/safety/Overwrite.h"

#include "../common/Installation.h"

#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;

namespace {

// Yields an empty array when the file can't be opened; outcomes() turns that into a skip instead
// of a failure.
QByteArray readShared(const char* relative) {
    QFile f(QStringLiteral(NBL_SHARED_DIR "/openkore/") + QString::fromLatin1(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the bot's own parser holds of a file: "key\tvalue" lines.
QStringList botReading(const QString& path) {
    // Perl missing, a run over 30 seconds or a nonzero exit code all give the single line
    // "<failed>". That line can't hold the key and value outcomes() looks for, so two failed runs
    // don't pass as two equal readings.
    QProcess perl;
    perl.start(u"perl"_qs,
               {QStringLiteral(NBL_SHARED_DIR "/openkore/parser/okparse.pl"), u"config"_qs, path});
    if (!perl.waitForFinished(30000) || perl.exitCode() != 0) return {u"<failed>"_qs};
    return QString::fromUtf8(perl.readAllStandardOutput()).split(u'\n');
}

} // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name plus _data.
class TstBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test and every data row. The clock set in oldRecordsArePruned() refers to a
    // local variable of that test, so it must be dropped before the next test writes anything.
    void cleanup() { safetyNet() = SafetyNet(); }
    void outcomes_data();
    void outcomes();
    void changedSincePreviewIsSkipped();
    void badKeysAndValues_data();
    void badKeysAndValues();
    void undoAsksAboutLaterChanges();
    void oldRecordsArePruned_data();
    void oldRecordsArePruned();
};

// Variants of today's and the classic config.txt: only the line the bot reads changes, and only when
// it lies in the profile's own file.
void TstBatch::outcomes_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("included"); // extra.txt beside it
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    const QByteArray today = readShared("current/control/config.txt");
    const QByteArray classic = readShared("classic-2.0/control/config.txt");
    const int changes = int(BatchRow::Outcome::Changes);
    const QString will = u"изменится"_qs;
    // The replacement expects plain LF in the shared file; a line already ending in CR LF would
    // get a second CR.
    QByteArray crlf = today;
    crlf.replace("\n", "\r\n");
    QTest::newRow("today's, attackAuto")
        << today << QByteArray() << u"attackAuto"_qs << u"1"_qs << changes << will;
    QTest::newRow("today's, an empty value")
        << today << QByteArray() << u"lockMap"_qs << u"prontera"_qs << changes << will;
    // lvl occurs inside blocks, where the bot knows it by a longer name, so the bare name must
    // count as missing and not lead to an edit of some block.
    QTest::newRow("today's, a block member's name is not the key")
        << today << QByteArray() << u"lvl"_qs << u"5"_qs << int(BatchRow::Outcome::Missing)
        << u"нет в config.txt"_qs;
    QTest::newRow("today's, CR LF") << crlf << QByteArray() << u"route_randomWalk"_qs << u"0"_qs << changes
                                    << will;
    QTest::newRow("today's, BOM") << QByteArray("\xEF\xBB\xBF") + today << QByteArray()
                                  << u"sitAuto_hp_lower"_qs << u"33"_qs << changes << will;
    // The file already holds the asked value, so there is nothing to write and no record may
    // appear.
    QTest::newRow("today's, unchanged") << today << QByteArray() << u"XKore"_qs << u"0"_qs
                                        << int(BatchRow::Outcome::Unchanged) << u"без изменений"_qs;
    // The appended line is the one to edit. Changing the earlier attackAuto instead would leave
    // the bot reading 0, and the check for "attackAuto", tab, "1" in its output would fail.
    QTest::newRow("today's, a later duplicate wins")
        << today + "attackAuto 0\n"
        << QByteArray() << u"attackAuto"_qs << u"1"_qs << changes << will;
    // The reverse case: the last attackAuto in the file is commented out, so the earlier live line
    // is the target and the comment stays as it is.
    QTest::newRow("today's, a commented duplicate does not")
        << today + "#attackAuto 0\n"
        << QByteArray() << u"attackAuto"_qs << u"1"_qs << changes << will;
    QTest::newRow("today's, leading blanks")
        << today + "   teleportAuto_hp 10   \n"
        << QByteArray() << u"teleportAuto_hp"_qs << u"20"_qs << changes << will;
    QTest::newRow("today's, key missing") << today << QByteArray() << u"noSuchKey"_qs << u"1"_qs
                                          << int(BatchRow::Outcome::Missing) << u"нет в config.txt"_qs;
    // extra.txt is read after the profile's own attackAuto, so its 2 wins. Editing config.txt
    // would have no effect on the bot; the row names the winning file and line, extra.txt:1, and
    // nothing is written.
    QTest::newRow("today's, the key in an !include")
        << today + "!include extra.txt\n"
        << QByteArray("attackAuto 2\n") << u"attackAuto"_qs << u"1"_qs << int(BatchRow::Outcome::Elsewhere)
        << u"бот читает другую строку: extra.txt:1"_qs;
    // With the same two files but the !include on top, the own line is read last and wins, so it
    // can be edited.
    QTest::newRow("today's, the own line after the !include")
        << "!include extra.txt\n" + today << QByteArray("attackAuto 2\n") << u"attackAuto"_qs << u"1"_qs
        << changes << will;
    QTest::newRow("today's, inside /* */") << today + "/*\nnewKey 1\n*/\n"
                                           << QByteArray() << u"newKey"_qs << u"2"_qs
                                           << int(BatchRow::Outcome::Missing) << u"нет в config.txt"_qs;
    QTest::newRow("today's, a Cyrillic value")
        << today << QByteArray() << u"lockMap"_qs << u"Пронтера"_qs << changes << will;
    QTest::newRow("today's, a password")
        << today << QByteArray() << u"password"_qs << u"s3cret"_qs << changes << will;
    // A block member is addressed by block name, block number and member name. The appended block
    // is expected to be number 1, so this row depends on how many attackSkillSlot blocks the
    // shared file already has.
    QTest::newRow("today's, a block member key")
        << today + "attackSkillSlot Bash {\n\tlvl 5\n}\n"
        << QByteArray() << u"attackSkillSlot_1_lvl"_qs << u"10"_qs << changes << will;
    // The target is the last line and has no LF. Adding one would make the split in outcomes() one
    // element longer and fail the size check.
    QTest::newRow("today's, no line end at the end")
        << today + "dealAuto 1" << QByteArray() << u"dealAuto"_qs << u"2"_qs << changes << will;
    // The key here runs up to the blank and includes the tab, so asking for "tabbed" must not
    // match its first half.
    QTest::newRow("today's, a tab in the key") << today + "tabbed\tkey 1\n"
                                               << QByteArray() << u"tabbed"_qs << u"2"_qs
                                               << int(BatchRow::Outcome::Missing) << u"нет в config.txt"_qs;
    // Two blanks in a row inside the value must reach the bot as typed, not squeezed into one.
    QTest::newRow("today's, value with blanks")
        << today << QByteArray() << u"lockMap"_qs << u"a b  c"_qs << changes << will;
    // Emptying a value is a change like any other: the key stays in the file, and the bot's output
    // must still have its line with nothing after the tab.
    QTest::newRow("today's, a value to empty")
        << today << QByteArray() << u"XKore_exeName"_qs << QString() << changes << will;
    QTest::newRow("classic, CR LF, serverType")
        << classic << QByteArray() << u"serverType"_qs << u"8"_qs << changes << will;
}

// Takes one row through preview, apply, undo and a reading by the bot's parser. Rows that don't
// expect a change stop after checking that nothing was touched.
void TstBatch::outcomes() {
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, included);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    // A size limit, not isEmpty(): several rows append their own lines, so config has a few bytes
    // even when the shared file could not be read.
    if (config.size() < 1000) QSKIP("../shared/openkore is absent");
    Installation inst;
    // Every test here that later undoes or prunes sets the root before its first write, so that
    // the versions kept belong to its own installation.
    safetyNet().root = inst.root();
    inst.write(u"accounts/P/control/config.txt"_qs, config);
    if (!included.isEmpty()) inst.write(u"accounts/P/control/extra.txt"_qs, included);
    const QList<BatchRow> rows = previewBatch(inst.root(), {u"P"_qs}, key, value);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(int(rows[0].outcome), outcome);
    QCOMPARE(outcomeText(rows[0]), text);
    // Called whatever the outcome is. Rows other than Changes must be passed over without even a
    // BatchWrite, so a caller may hand over the whole preview unfiltered.
    const QList<BatchWrite> writes = applyBatch(inst.root(), key, value, rows);
    const QByteArray after = inst.read(u"accounts/P/control/config.txt"_qs);
    if (outcome != int(BatchRow::Outcome::Changes)) {
        QVERIFY(writes.isEmpty());
        QCOMPARE(after, config);
        QVERIFY(batchRecords(inst.root()).isEmpty());
        return;
    }
    QCOMPARE(writes.size(), 1);
    QVERIFY2(writes[0].written, qPrintable(writes[0].problem));
    // Every line but the target one byte for byte.
    const QList<QByteArray> a = config.split('\n');
    // Splitting at LF leaves a CR at the end of its line, so line ends are compared too.
    // BatchRow::line counts from 1, hence the minus one below; the target line itself is judged
    // later through the bot's reading.
    const QList<QByteArray> b = after.split('\n');
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (i != rows[0].line - 1) QCOMPARE(b[i], a[i]);
    // The undo puts back every byte, from the version kept before the write.
    const QList<BatchRecord> records = batchRecords(inst.root());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].profiles(), QStringList{u"P"_qs});
    // Empty means the file still holds exactly what the batch wrote, so the undo may go ahead
    // without the overwrite flag.
    QVERIFY(changedSinceBatch(records[0]).isEmpty());
    const QList<BatchWrite> undone = undoBatch(inst.root(), records[0], false);
    QCOMPARE(undone.size(), 1);
    QVERIFY2(undone[0].written, qPrintable(undone[0].problem));
    QCOMPARE(inst.read(u"accounts/P/control/config.txt"_qs), config);
    // The record is read again from disk: an undo stamps it with a time and keeps it in the list.
    QVERIFY(batchRecords(inst.root())[0].undone.isValid());
    // The undo has just restored the old bytes, so the batch's result is put back for the parser
    // to read.
    inst.write(u"accounts/P/control/config.txt"_qs, after);
    // Without perl the row still passes, as the checks on bytes, record and undo are done by now.
    if (QStandardPaths::findExecutable(u"perl"_qs).isEmpty()) return;
    // The bot reads the new value there and nothing else differently.
    // Beside it, so that its !include finds the same file.
    inst.write(u"accounts/P/control/before.txt"_qs, config);
    QStringList was = botReading(inst.path(u"accounts/P/control/before.txt"_qs));
    QStringList now = botReading(inst.path(u"accounts/P/control/config.txt"_qs));
    // The parser prints key, tab, value. The tab in the prefix keeps longer keys that merely start
    // with the same letters from being removed below.
    const QString prefix = key + u'\t';
    QVERIFY(now.contains(prefix + value));
    was.removeIf([&](const QString& l) { return l.startsWith(prefix); });
    now.removeIf([&](const QString& l) { return l.startsWith(prefix); });
    // With the edited key taken out of both readings, the rest must agree in content and order, so
    // an edit that disturbed another key shows up here.
    QCOMPARE(now, was);
}

// One stale file must not hold up the others: A changes between preview and apply and is skipped,
// B is written in the same call.
void TstBatch::changedSincePreviewIsSkipped() {
    Installation inst;
    inst.write(u"accounts/A/control/config.txt"_qs, "attackAuto 2\n");
    inst.write(u"accounts/B/control/config.txt"_qs, "attackAuto 2\r\n");
    const QList<BatchRow> rows = previewBatch(inst.root(), {u"A"_qs, u"B"_qs}, u"attackAuto"_qs, u"1"_qs);
    // The bot's own "conf" rewrites A meanwhile.
    inst.write(u"accounts/A/control/config.txt"_qs, "attackAuto 0\n");
    const QList<BatchWrite> writes = applyBatch(inst.root(), u"attackAuto"_qs, u"1"_qs, rows);
    // Unlike a row that had nothing to change, a row skipped at writing time still gets its
    // BatchWrite, with written false and the reason in problem. The writes keep the order of the
    // profiles.
    QCOMPARE(writes.size(), 2);
    QVERIFY(!writes[0].written);
    QCOMPARE(writes[0].problem, u"изменён после просмотра"_qs);
    QVERIFY(writes[1].written);
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), QByteArray("attackAuto 0\n"));
    // B's CR LF survives the edit; only the 2 becomes 1.
    QCOMPARE(inst.read(u"accounts/B/control/config.txt"_qs), QByteArray("attackAuto 1\r\n"));
    // A password is masked wherever a value is shown, while other keys pass through unchanged.
    QCOMPARE(shownValue(u"password"_qs, u"x"_qs), u"••••"_qs);
    QCOMPARE(shownValue(u"attackAuto"_qs, u"1"_qs), u"1"_qs);
}

// Each pair would break the line format if written: a blank ends the key, # starts a comment, {
// opens a block, and a line break in the value would add a second setting, "xKore 1", to the file.
void TstBatch::badKeysAndValues_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("blank in the key") << u"attack Auto"_qs << u"1"_qs;
    QTest::newRow("# in the key") << u"#attackAuto"_qs << u"1"_qs;
    QTest::newRow("{ in the key") << u"a{"_qs << u"1"_qs;
    QTest::newRow("a line break in the value") << u"attackAuto"_qs << u"1\nxKore 1"_qs;
    QTest::newRow("no key") << QString() << u"1"_qs;
}

void TstBatch::badKeysAndValues() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    Installation inst;
    inst.write(u"accounts/A/control/config.txt"_qs, "attackAuto 2\n");
    // The second profile has no config.txt at all, yet the preview still returns a row for it, so
    // rows match the asked profiles one to one.
    const QList<BatchRow> rows = previewBatch(inst.root(), {u"A"_qs, u"Missing"_qs}, key, value);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(int(rows[0].outcome), int(BatchRow::Outcome::Refused));
    QVERIFY(outcomeText(rows[0]).startsWith(u"ошибка: "_qs));
    // Refused rows may be passed to applyBatch too; it writes nothing and reports nothing for
    // them.
    QVERIFY(applyBatch(inst.root(), key, value, rows).isEmpty());
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), QByteArray("attackAuto 2\n"));
}

// A file the bot or the user changed after the batch is named before the undo; skipped, it keeps its
// bytes; overwritten, the replaced bytes stay as a version of their own.
void TstBatch::undoAsksAboutLaterChanges() {
    Installation inst;
    safetyNet().root = inst.root();
    inst.write(u"accounts/A/control/config.txt"_qs, "attackAuto 2\npassword old-a\n");
    inst.write(u"accounts/B/control/config.txt"_qs, "attackAuto 2\r\npassword old-b\r\n");
    const QStringList both = {u"A"_qs, u"B"_qs};
    // Preview and apply in one go. A failed check in here returns from the lambda only; Qt Test
    // still records the failure and the test goes on.
    const auto apply = [&](const QString& value) {
        const QList<BatchWrite> w = applyBatch(inst.root(), u"password"_qs, value,
                                               previewBatch(inst.root(), both, u"password"_qs, value));
        QCOMPARE(w.size(), 2);
        QVERIFY(w[0].written && w[1].written);
    };
    apply(u"new-secret"_qs);
    // A second batch over the same files: its undo must not reach back past it.
    apply(u"newer"_qs);
    // Read once and used for all the undos below. records[0] is the "newer" batch and records[1]
    // the "new-secret" one; their masked values look the same, so only the order tells them apart.
    const QList<BatchRecord> records = batchRecords(inst.root());
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].value, u"••••"_qs);
    // Looks at the raw record files, since masking the value in memory would not help if the new
    // or the old password were stored in plain text.
    for (const QString& name : QDir(inst.path(u"data/bots/batches"_qs)).entryList(QDir::Files))
        for (const char* secret : {"new-secret", "newer", "old-a"})
            QVERIFY(!inst.read(u"data/bots/batches/"_qs + name).contains(secret));
    // A's password line still holds what the batch wrote; only attackAuto differs. The file is
    // reported all the same, because the comparison covers the whole file and not just the edited
    // key.
    inst.write(u"accounts/A/control/config.txt"_qs, "attackAuto 0\npassword newer\n");
    QCOMPARE(changedSinceBatch(records[0]), QStringList{u"A"_qs});

    // Without the overwrite flag A is left alone and told about, while B goes back one step only,
    // to new-secret and not to old-b.
    QList<BatchWrite> w = undoBatch(inst.root(), records[0], false);
    QVERIFY(!w[0].written && !w[0].problem.isEmpty());
    QVERIFY(w[1].written);
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), QByteArray("attackAuto 0\npassword newer\n"));
    QCOMPARE(inst.read(u"accounts/B/control/config.txt"_qs),
             QByteArray("attackAuto 2\r\npassword new-secret\r\n"));

    // The same record can be undone again. With the flag set A gets back its whole earlier file,
    // so attackAuto returns to 2 along with the password.
    w = undoBatch(inst.root(), records[0], true);
    QVERIFY(w[0].written);
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs),
             QByteArray("attackAuto 2\npassword new-secret\n"));
    // Versions are listed newest first. The undo saved A's replaced bytes before overwriting them,
    // with the reason Restore, so the later change can still be recovered.
    const BackupStore store(inst.root());
    const QList<BackupVersion> versions = store.versions(u"profiles/A"_qs);
    QCOMPARE(versions.first().reason, BackupReason::Restore);
    QByteArray kept;
    QVERIFY(readFileBytes(versions.first().filePath(u"config.txt"_qs), &kept, nullptr));
    QCOMPARE(kept, QByteArray("attackAuto 0\npassword newer\n"));

    // The older batch then puts back the first bytes; its old bytes' version was kept before either.
    QVERIFY(changedSinceBatch(records[1]).isEmpty());
    // After the first undo both files hold exactly what the older batch wrote, so its undo needs
    // no flag. Undoing newest first is what makes this work.
    w = undoBatch(inst.root(), records[1], false);
    QVERIFY(w[0].written && w[1].written);
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), QByteArray("attackAuto 2\npassword old-a\n"));
    QCOMPARE(inst.read(u"accounts/B/control/config.txt"_qs),
             QByteArray("attackAuto 2\r\npassword old-b\r\n"));
    // The last version is the oldest, kept before the first batch touched B. The later batches and
    // undos must not have displaced it.
    QCOMPARE(BackupStore(inst.root()).versions(u"profiles/B"_qs).last().reason, BackupReason::OptionChange);
}

// Batches are numbered from 0, and batch i writes the value i + 1. "1A" in lost therefore means
// the version of profile A kept by the batch that wrote 2.
void TstBatch::oldRecordsArePruned_data() {
    QTest::addColumn<int>("batches"); // over A and B, an hour apart, oldest first
    QTest::addColumn<int>("keepCount");
    QTest::addColumn<int>("keepDays");
    // Age alone doesn't remove the five newest records. With 7 batches, keepDays 10 and ageDays 11
    // all seven are too old, but C's record and batches 6, 5, 4 and 3 are the five newest, so only
    // 0, 1 and 2 go.
    QTest::addColumn<int>("ageDays");      // of the last of them, when a batch over C prunes
    QTest::addColumn<QStringList>("lost"); // versions deleted: batch and profile
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("within limits") << 3 << 30 << 90 << 0 << QStringList{} << QList<int>{0, 1, 2};
    QTest::newRow("every version of one gone")
        << 3 << 30 << 90 << 0 << QStringList{u"1A"_qs, u"1B"_qs} << QList<int>{0, 2};
    // Being the newest of the three doesn't protect a record whose versions are all gone.
    QTest::newRow("the newest, every version gone")
        << 3 << 30 << 90 << 0 << QStringList{u"2A"_qs, u"2B"_qs} << QList<int>{0, 1};
    // B can still be restored from batch 1, so its record must stay.
    QTest::newRow("one version of two gone")
        << 3 << 30 << 90 << 0 << QStringList{u"1A"_qs} << QList<int>{0, 1, 2};
    // C's batch is one of the five newest.
    QTest::newRow("older than keepDays, past the five newest")
        << 7 << 30 << 10 << 11 << QStringList{} << QList<int>{3, 4, 5, 6};
    // C's batch makes eight records. The six newest are C's and batches 6 down to 2, so 0 and 1
    // go.
    QTest::newRow("beyond keepCount") << 7 << 6 << 90 << 0 << QStringList{} << QList<int>{2, 3, 4, 5, 6};
    // Three batches and C's make four records, all within the five newest, so 30 days against a
    // limit of 1 removes none.
    QTest::newRow("old, but among the five newest")
        << 3 << 30 << 1 << 30 << QStringList{} << QList<int>{0, 1, 2};
}

// A record goes once it can restore nothing or falls out of the store's limits; damaged records, and
// anything that is not a plain file of the folder, stay.
void TstBatch::oldRecordsArePruned() {
    QFETCH(int, batches);
    QFETCH(int, keepCount);
    QFETCH(int, keepDays);
    QFETCH(int, ageDays);
    QFETCH(QStringList, lost);
    QFETCH(QList<int>, kept);
    Installation inst;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    safetyNet().root = inst.root();
    // The clock reads now by reference, so moving the variable forward moves the time the batches
    // see.
    safetyNet().clock = [&now] { return now; };
    for (const char* p : {"A", "B", "C"})
        inst.write(u"accounts/%1/control/config.txt"_qs.arg(QLatin1String(p)), "attackAuto 0\n");
    const auto apply = [&](const QStringList& profiles, const QString& value) {
        const QList<BatchWrite> w = applyBatch(inst.root(), u"attackAuto"_qs, value,
                                               previewBatch(inst.root(), profiles, u"attackAuto"_qs, value));
        QCOMPARE(w.size(), profiles.size());
        for (const BatchWrite& one : w)
            QVERIFY2(one.written, qPrintable(one.problem));
    };
    for (int i = 0; i < batches; ++i) {
        // The files start at 0 and each batch writes a value not used before, so every batch is a
        // real change and leaves a record.
        apply({u"A"_qs, u"B"_qs}, QString::number(i + 1));
        now = now.addSecs(3600);
    }
    QCOMPARE(batchRecords(inst.root()).size(), batches);
    const QString store = BackupStore(inst.root()).folder();
    // Finds the batch number from the written value, then deletes the version folder the record
    // names for that profile.
    for (const BatchRecord& r : batchRecords(inst.root()))
        for (const BatchRecord::File& f : r.files)
            if (lost.contains(QString::number(r.value.toInt() - 1) + f.profile))
                QVERIFY(QDir(store + u'/' + f.version).removeRecursively());

    const QString folder = inst.path(u"data/bots/batches"_qs);
    // Cut off in the middle, so it can't be parsed; such a file must be listed as damaged and left
    // in place.
    inst.write(u"data/bots/batches/broken.json"_qs, "{\"time\": ");
    // Sound but for a version outside the store: damaged, not a record that restores nothing.
    const QByteArray outside = R"({"time": "2020-01-01T00:00:00.000Z", "key": "attackAuto", "value": "9",
        "files": [{"profile": "A", "path": "x", "version": "../../accounts/A", "old": "ab", "new": "cd"}]})";
    inst.write(u"data/bots/batches/outside.json"_qs, outside);
    // This one is well formed, but its version doesn't exist, so as a plain file in the folder it
    // would be pruned. It lies outside and is reached only through the link below, which pruning
    // must leave alone.
    const QByteArray gone = R"({"time": "2020-01-01T00:00:00.000Z", "key": "attackAuto", "value": "9",
        "files": [{"profile": "A", "path": "x", "version": "profiles/A/none", "old": "ab", "new": "cd"}]})";
    inst.write(u"elsewhere.json"_qs, gone);
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(inst.path(u"elsewhere.json"_qs), folder + u"/linked.json"_qs));
#endif
    // Written only after the batches, so that the limits of the row first take effect with C's
    // batch, which does the pruning.
    BackupSettings settings;
    settings.keepCount = keepCount;
    settings.keepDays = keepDays;
    QString error;
    QVERIFY2(settings.write(inst.root(), &error), qPrintable(error));
    now = now.addSecs(qint64(ageDays) * 86400);
    apply({u"C"_qs}, u"7"_qs);

    QSet<int> survivors;
    QStringList damaged;
    // C's own batch is told apart by profile and not by value: it writes 7, just as batch 6 does.
    // The value 9 belongs to the handmade records, which are not batches of this test.
    for (const BatchRecord& r : batchRecords(inst.root())) {
        if (!r.damage.isEmpty())
            damaged.append(QFileInfo(r.path).fileName());
        else if (r.profiles() != QStringList{u"C"_qs} && r.value != u"9"_qs)
            survivors.insert(r.value.toInt() - 1);
    }
    QCOMPARE(survivors, QSet<int>(kept.begin(), kept.end()));
    damaged.sort();
    QCOMPARE(damaged, (QStringList{u"broken.json"_qs, u"outside.json"_qs}));
    // Neither the link nor the file it points to may be removed.
    QCOMPARE(inst.read(u"elsewhere.json"_qs), gone);
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(folder + u"/linked.json"_qs).isSymLink());
#endif
    // The version path in outside.json leads to this folder; it must survive the pruning.
    QVERIFY(QFileInfo::exists(inst.path(u"accounts/A"_qs)));
}

// Builds a main() without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TstBatch)
#include "tst_batch.moc"
