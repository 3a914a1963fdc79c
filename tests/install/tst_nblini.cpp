/*
 * Exercises NblIni with one key, server in section [import], first on bytes in memory and then on
 * disk. Each _data slot fills the rows that Qt Test feeds to the slot of the same name, and the
 * expected text is compared in full, so a change to an unrelated line fails as well. The last slot
 * goes through a temporary folder and reads the resulting file itself, apart from NblIni.
 */
#include "core/install/NblIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nbl;

class TstNblIni : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setKeepsEveryOtherByte_data();
    void setKeepsEveryOtherByte();
    void reads_data();
    void reads();
    void fileOnDisk();
};

void TstNblIni::setKeepsEveryOtherByte_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray() << QByteArray("[import]\nserver=B\n");
    // The replaced line is written as "server=B", so its blanks around '=' and at the end go. The
    // server line under [x] must stay at Z.
    QTest::newRow("key replaced, comments and other keys stay")
        << QByteArray("; mine\n[import]\n# note\nserver = A \nother=1\n[x]\nserver=Z\n")
        << QByteArray("; mine\n[import]\n# note\nserver=B\nother=1\n[x]\nserver=Z\n");
    QTest::newRow("CR LF kept") << QByteArray("[import]\r\nserver=A\r\n[x]\r\nk=1\r\n")
                                << QByteArray("[import]\r\nserver=B\r\n[x]\r\nk=1\r\n");
    QTest::newRow("key added at the section's end, before blank lines")
        << QByteArray("[import]\nother=1\n\n[x]\nk=1\n")
        << QByteArray("[import]\nother=1\nserver=B\n\n[x]\nk=1\n");
    // "k=1" first gets the line end it lacks, then a blank line parts it from the new section.
    QTest::newRow("section added after the last line without end of line")
        << QByteArray("[x]\nk=1") << QByteArray("[x]\nk=1\n\n[import]\nserver=B\n");
    QTest::newRow("last line of the section without end of line")
        << QByteArray("[import]\nother=1") << QByteArray("[import]\nother=1\nserver=B\n");
    QTest::newRow("the last of two is the one read and replaced")
        << QByteArray("[import]\nserver=A\nserver=C\n") << QByteArray("[import]\nserver=A\nserver=B\n");
    QTest::newRow("a commented key is not the key")
        << QByteArray("[import]\n;server=A\n") << QByteArray("[import]\n;server=A\nserver=B\n");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF[import]\nserver=A\n") << QByteArray("\xEF\xBB\xBF[import]\nserver=B\n");
}

void TstNblIni::setKeepsEveryOtherByte() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray written = NblIni::withValue(before, u"import"_qs, u"server"_qs, u"B"_qs);
    QCOMPARE(written, after);
    // Reading back ties both functions to the same line: with two server lines, replacing the
    // first would still read C here.
    QCOMPARE(NblIni::valueIn(written, u"import"_qs, u"server"_qs), u"B"_qs);
}

void TstNblIni::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QByteArray() << u"fallback"_qs;
    QTest::newRow("other section") << QByteArray("[x]\nserver=A\n") << u"fallback"_qs;
    // The first '=' parts key and value, so " server = a=b " gives "a=b".
    QTest::newRow("blanks trimmed, value may hold '='")
        << QByteArray("[import]\n server = a=b \n") << u"a=b"_qs;
    QTest::newRow("UTF-8") << QByteArray("[import]\nserver=Сервер\n") << u"Сервер"_qs;
    QTest::newRow("header with blanks") << QByteArray("[ import ]\r\nserver=A\r\n") << u"A"_qs;
}

void TstNblIni::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QCOMPARE(NblIni::valueIn(bytes, u"import"_qs, u"server"_qs, u"fallback"_qs), value);
}

void TstNblIni::fileOnDisk() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing has been written yet, so the default comes back.
    QCOMPARE(NblIni::value(dir.path(), u"import"_qs, u"server"_qs, u"none"_qs), u"none"_qs);
    // data/ is made when missing.
    QVERIFY(NblIni::setValue(dir.path(), u"import"_qs, u"server"_qs, u"A"_qs));
    QCOMPARE(NblIni::value(dir.path(), u"import"_qs, u"server"_qs), u"A"_qs);
    QFile f(dir.path() + u"/data/nbl.ini"_qs);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A new file starts straight with its section, without a blank line ahead of it.
    QCOMPARE(f.readAll(), QByteArray("[import]\nserver=A\n"));
}

QTEST_GUILESS_MAIN(TstNblIni)
#include "tst_nblini.moc"
