/*
 * Checks the text helpers against fixed inputs: splitting text into lines, decoding bytes, writing
 * and reading files of lines, strict integers and path lookup that forgives case. Qt Test runs a
 * slot once for each row of its _data partner, and the slot fetches the columns by name, so names
 * and types must agree in both. The tests that touch the disk each make a temporary directory,
 * which goes away with the test.
 */
#include "core/text/Numbers.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

using namespace nbl;

class TstText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitting_data();
    void splitting();
    void decoding_data();
    void decoding();
    void everyByteSurvivesWindows1251();
    void writeIsUtf8CrLfAndRoundTrips();
    void writeFailureKeepsOldFile();
    void strictInt_data();
    void strictInt();
    void resolver();
};

// A break ends a line and does not open a new one, so a final break adds no empty entry and empty
// text gives no lines at all.
void TstText::splitting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("crlf") << u"a\r\nb\r\n"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("no final break") << u"a\r\nb"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lone cr") << u"a\rb\r"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lone lf") << u"a\nb"_qs << QStringList{u"a"_qs, u"b"_qs};
    // CR LF ends "a", the lone CR ends an empty line, the first LF ends "b", the second LF ends
    // another empty line, and "c" runs to the end: five lines.
    QTest::newRow("mixed") << u"a\r\n\rb\n\nc"_qs << QStringList{u"a"_qs, u""_qs, u"b"_qs, u""_qs, u"c"_qs};
    QTest::newRow("lf cr is two breaks") << u"a\n\rb"_qs << QStringList{u"a"_qs, u""_qs, u"b"_qs};
    QTest::newRow("only breaks") << u"\r\n\r\n"_qs << QStringList{u""_qs, u""_qs};
    QTest::newRow("nul ends text") << QString(u"ab\nc"_qs + QChar(0) + u"d\ne"_qs)
                                   << QStringList{u"ab"_qs, u"c"_qs};
    // The CR has already ended "a", so the NUL right after it must not add an empty second line.
    QTest::newRow("cr before nul") << QString(u"a\r"_qs + QChar(0) + u"\nb"_qs) << QStringList{u"a"_qs};
    QTest::newRow("tabs and blanks kept") << u" \ta \r\n"_qs << QStringList{u" \ta "_qs};
}

void TstText::splitting() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

// The choice of encoding covers the whole input: valid UTF-8 is read as such, and one bad sequence
// turns everything into Windows-1251.
void TstText::decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << u"abc"_qs;
    QTest::newRow("utf8 cyrillic") << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8") << u"При"_qs;
    QTest::newRow("bom dropped") << QByteArray("\xEF\xBB\xBFx") << u"x"_qs;
    QTest::newRow("only a bom") << QByteArray("\xEF\xBB\xBF") << QString();
    // Found by fuzzing: a kept second mark was dropped by the next save's read, so saves differed.
    QTest::newRow("every leading bom dropped") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"x"_qs;
    QTest::newRow("bom inside kept") << QByteArray("x\xEF\xBB\xBFy")
                                     << QString(u"x"_qs + QChar(0xFEFF) + u"y"_qs);
    // A mark before Windows-1251 text is not part of the first line ("master" must stay "master").
    QTest::newRow("bom before cp1251")
        << QByteArray("\xEF\xBB\xBFmaster \xCF\xF0\xE8\xE2\xE5\xF2") << u"master Привет"_qs;
    QTest::newRow("1251 cyrillic") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xa8") << u"Привет Ё"_qs;
    // D0 9F alone would be one UTF-8 letter, but FF cannot occur in UTF-8, so each byte is read by
    // itself: D0 gives Р, 9F gives џ, FF gives я.
    QTest::newRow("invalid utf8 is 1251 as a whole") << QByteArray("\xd0\x9f \xff") << QString(u"Рџ я"_qs);
    QTest::newRow("accents in utf8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << u"café €"_qs;
    // E2 announces three bytes and only two are there, so the text falls back to Windows-1251,
    // where E2 is в and 82 is a low quote.
    QTest::newRow("truncated utf8 sequence") << QByteArray("a\xe2\x82") << QString(u"aв‚"_qs);
}

void TstText::decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TstText::everyByteSurvivesWindows1251() {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    // From 0x80 on, the bytes in this order are not valid UTF-8, which forces the Windows-1251
    // path for the whole array.
    const QString decoded = decodeText(all);
    QCOMPARE(decoded.size(), all.size());
    // A set drops duplicates, so equal sizes prove that no two bytes share a character. That
    // includes 0x98, to which Windows-1251 assigns none.
    QCOMPARE(QSet<QChar>(decoded.begin(), decoded.end()).size(), decoded.size());
}

void TstText::writeIsUtf8CrLfAndRoundTrips() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"config.txt"_qs);
    const QStringList lines{u"# Комментарий"_qs, QString(), u"attackAuto 2"_qs, u"tab\there"_qs};
    QString error;
    QVERIFY2(writeLines(path, lines, &error), qPrintable(error));
    // The raw bytes are compared before readLines is used, since a writer and a reader with
    // matching errors would still agree with each other.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The last line gets its CR LF too, the empty second line shows as two breaks in a row, and no
    // byte order mark comes first.
    QCOMPARE(bytes,
             QByteArray(
                 "# \xd0\x9a\xd0\xbe\xd0\xbc\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd0\xb0\xd1\x80\xd0\xb8\xd0\xb9"
                 "\r\n\r\nattackAuto 2\r\ntab\there\r\n"));
    const ReadResult back = readLines(path);
    QVERIFY(back.ok());
    QCOMPARE(back.lines, lines);
    QVERIFY(!readLines(dir.filePath(u"missing.txt"_qs)).ok());
}

void TstText::writeFailureKeepsOldFile() {
#ifdef Q_OS_WIN
    QSKIP("a file size limit is POSIX; Windows has none to cut a write short");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(u"config.txt"_qs);
    QVERIFY(writeLines(path, {u"old"_qs}));
    // A disk that fills up part way: the file size limit cuts the write short.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored because its default action would end the process; with that, a write past
    // the limit returns an error instead.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. Without privileges a process can raise it again up to the
    // hard limit, so the restore below works.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool written = writeLines(path, {QString(100000, u'x')}, &error);
    // Restored before the first check: a failing QVERIFY returns at once and would leave the later
    // tests under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readLines(path).lines, QStringList{u"old"_qs});
    // The failed write must not leave a partial file beside the old one either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"config.txt"_qs});
#endif
}

// In rows that expect failure the value column is only a filler, as strictInt() compares values
// just where ok is true.
void TstText::strictInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << u"1234"_qs << 1234 << true;
    QTest::newRow("negative") << u"-120"_qs << -120 << true;
    QTest::newRow("plus") << u"+7"_qs << 7 << true;
    QTest::newRow("leading blanks") << u"  42"_qs << 42 << true;
    QTest::newRow("empty") << QString() << 0 << false;
    QTest::newRow("blank only") << u" "_qs << 0 << false;
    QTest::newRow("sign only") << u"-"_qs << 0 << false;
    QTest::newRow("trailing blank") << u"42 "_qs << 0 << false;
    QTest::newRow("trailing text") << u"12ab"_qs << 0 << false;
    QTest::newRow("text") << u"abc"_qs << 0 << false;
    QTest::newRow("max") << u"2147483647"_qs << 2147483647 << true;
    // 2147483648 does not fit an int, so the smallest value is built from two steps that do.
    QTest::newRow("min") << u"-2147483648"_qs << int(-2147483647 - 1) << true;
    QTest::newRow("overflow") << u"2147483648"_qs << 0 << false;
    QTest::newRow("huge") << u"99999999999999999999"_qs << 0 << false;
    QTest::newRow("arabic-indic digits") << u"١٢"_qs << 0 << false;
}

void TstText::strictInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, ok);
    // The qualifier is needed: inside the class, the slot of the same name hides the function
    // under test.
    const auto result = nbl::strictInt(text);
    QCOMPARE(result.has_value(), ok);
    if (ok) QCOMPARE(*result, value);
}

void TstText::resolver() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"Data/Sub"_qs));
    QFile f(dir.filePath(u"Data/Sub/rodb.db"_qs));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Windows' file system finds any spelling itself: there the path names the same file in any case.
    const auto check = [](const QString& got, const QString& expected) {
#ifdef Q_OS_WIN
        // A failed check returns from the lambda only, so the calls after it still run.
        QVERIFY2(got.compare(expected, Qt::CaseInsensitive) == 0, qPrintable(got));
#else
        QCOMPARE(got, expected);
#endif
    };
    // Backslashes separate parts like slashes, and each part takes the spelling on disk: data
    // becomes Data, sub becomes Sub, RODB.DB becomes rodb.db.
    check(resolvePath(dir.path(), u"data\\sub\\RODB.DB"_qs), dir.filePath(u"Data/Sub/rodb.db"_qs));
    check(resolvePath(dir.path(), u"Data/Sub/rodb.db"_qs), dir.filePath(u"Data/Sub/rodb.db"_qs));
    // Missing parts keep the spelling asked for, below the part that was found.
    check(resolvePath(dir.path(), u"DATA/new/nimset.cfg"_qs), dir.filePath(u"Data/new/nimset.cfg"_qs));
    // A slash at the end of the root must not show up doubled in the result.
    check(resolvePath(dir.path() + u"/"_qs, u"control"_qs), dir.filePath(u"control"_qs));
}

QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
