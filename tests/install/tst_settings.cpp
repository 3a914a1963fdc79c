/*
 * Checks how the settings file is read and written and how the command line picks the program's
 * mode. A position line is a word, a blank and a number; readPosition and writePosition work on
 * one such line as plain text, while a SettingsFile loads all lines, lets the caller change them
 * in place and saves them. A load comes first, and it refuses a missing or too short file with an
 * error text. The mode tests stand apart and touch no file.
 */
#include "core/install/Mode.h"
#include "core/install/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;

class TstSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readPosition_data();
    void readPosition();
    void writePosition_data();
    void writePosition();
    void fileRoundTripKeepsOtherLines();
    void badFiles_data();
    void badFiles();
    void mode_data();
    void mode();
};

void TstSettings::readPosition_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("word and number") << u"l 1234"_qs << 1234 << true;
    QTest::newRow("negative") << u"l -120"_qs << -120 << true;
    // The number is taken from at most five characters after the blank: "123456" is cut to
    // "12345".
    QTest::newRow("cut to five") << u"left 123456"_qs << 12345 << true;
    QTest::newRow("no blank: first five") << u"12345678"_qs << 12345 << true;
    QTest::newRow("trailing text within five") << u"left 12ab"_qs << 0 << false;
    // The five characters are "390  ", and blanks behind the digits make the number unreadable.
    // Blanks before them do no harm, as the "leading blanks" row shows.
    QTest::newRow("text after five is not seen") << u"left 390  junk"_qs << 0 << false;
    QTest::newRow("extra after cut ignored") << u"left 39012junk"_qs << 39012 << true;
    QTest::newRow("empty value") << u"left "_qs << 0 << false;
    QTest::newRow("leading blanks") << u"left   42"_qs << 42 << true;
    QTest::newRow("garbage") << u"����"_qs << 0 << false;
}

void TstSettings::readPosition() {
    QFETCH(QString, line);
    QFETCH(int, value);
    QFETCH(bool, ok);
    const auto read = SettingsFile::readPosition(line);
    QCOMPARE(read.has_value(), ok);
    // The value column means nothing in the rows that must fail, and an empty optional must not be
    // dereferenced.
    if (ok) QCOMPARE(*read, value);
}

void TstSettings::writePosition_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("replace") << u"left 390"_qs << 412 << u"left 412"_qs;
    QTest::newRow("negative back") << u"l -120"_qs << -120 << u"l -120"_qs;
    // Writing removes the same five characters that reading looks at and appends the new number at
    // the end of the line. From "left 123456" it takes "12345", leaving "left 6", and adds 7:
    // "left 67". Without a blank the cut starts at the first character, so "1234567" becomes "67"
    // and then "679".
    QTest::newRow("longer number cut first") << u"left 123456"_qs << 7 << u"left 67"_qs;
    QTest::newRow("empty value") << u"top "_qs << 191 << u"top 191"_qs;
    QTest::newRow("no blank") << u"1234567"_qs << 9 << u"679"_qs;
}

void TstSettings::writePosition() {
    QFETCH(QString, line);
    QFETCH(int, value);
    QFETCH(QString, result);
    QCOMPARE(SettingsFile::writePosition(line, value), result);
}

void TstSettings::fileRoundTripKeepsOtherLines() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"Data"_qs);
    QFile f(dir.filePath(u"Data/NIMSET.CFG"_qs));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Seven lines, one of them blank and the last without a line end. The blank one counts, as the
    // lines are known by their position.
    f.write("left 390\r\ntop 191\r\n12345\r\n\r\nПрофиль\r\nextra 1\r\nextra 2");
    f.close();
    SettingsFile settings(dir.path());
    QString error;
    QVERIFY2(settings.load(&error), qPrintable(error));
    QCOMPARE(settings.lines().size(), 7);
    QCOMPARE(settings.lines().at(4), u"Профиль"_qs);
    settings.lines()[0] = SettingsFile::writePosition(settings.lines()[0], -5);
    QVERIFY(settings.save(&error));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The changed first line is the one difference in content; the last line also gains its CR LF,
    // and the Cyrillic line stays UTF-8 with no byte order mark at the start of the file.
    QCOMPARE(f.readAll(),
             QByteArray("left -5\r\ntop 191\r\n12345\r\n\r\n\xd0\x9f\xd1\x80\xd0\xbe\xd1\x84\xd0\xb8\xd0"
                        "\xbb\xd1\x8c\r\nextra 1\r\nextra 2\r\n"));
    f.close();
    // Once in the program's own form, a save that changes nothing leaves the file alone.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The file is dated a day back so that a rewrite would show in its time. Without this, a
    // rewrite within the same second could pass unnoticed.
    QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();
    SettingsFile again(dir.path());
    QVERIFY(again.load(&error));
    QVERIFY(again.save(&error));
    // Compared in whole seconds, because a file system may store times more coarsely than
    // QDateTime holds them.
    QCOMPARE(QFileInfo(f.fileName()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

void TstSettings::badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    // Complete line ends, but four lines are too few for a load; the round trip above loads seven.
    QTest::newRow("four lines") << QByteArray("l 1\r\nt 2\r\n0\r\n\r\n") << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void TstSettings::badFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"data"_qs);
    if (exists) {
        // The inner scope closes the file, which puts the bytes on disk before the load below.
        QFile f(dir.filePath(u"data/nimset.cfg"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SettingsFile settings(dir.path());
    QString error;
    QVERIFY(!settings.load(&error));
    QVERIFY(!error.isEmpty());
}

void TstSettings::mode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::newRow("none") << QStringList() << int(Mode::Manager);
    QTest::newRow("-nbc") << QStringList{u"-nbc"_qs} << int(Mode::ConsoleBot);
    QTest::newRow("-nbc1") << QStringList{u"-nbc1"_qs} << int(Mode::WindowedBot);
    QTest::newRow("-cfg with more") << QStringList{u"-cfg"_qs, u"x"_qs} << int(Mode::Standalone);
    // The first argument is compared as a whole and with its case: "-NBC" and "-nbc2" are no
    // switches, and an unknown word gives the manager just like no argument at all.
    QTest::newRow("-NBC is the manager") << QStringList{u"-NBC"_qs} << int(Mode::Manager);
    QTest::newRow("second argument ignored") << QStringList{u"x"_qs, u"-cfg"_qs} << int(Mode::Manager);
    QTest::newRow("-nbc2") << QStringList{u"-nbc2"_qs} << int(Mode::Manager);
    QTest::newRow("-import") << QStringList{u"-import"_qs, u"/srv/bot"_qs} << int(Mode::Import);
    QTest::newRow("-check") << QStringList{u"-check"_qs, u"A"_qs} << int(Mode::Check);
    QTest::newRow("-export") << QStringList{u"-export"_qs, u"A"_qs, u"a.zip"_qs} << int(Mode::Export);
    QTest::newRow("-lint") << QStringList{u"-lint"_qs} << int(Mode::Lint);
}

void TstSettings::mode() {
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    // Compared as int, so a failure prints both numbers.
    QCOMPARE(int(modeFromArguments(arguments)), mode);
}

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
