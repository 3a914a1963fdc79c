/*
 * Pins down how ReadOption and WriteOption find and change an option in a plain list of lines.
 * Both tables hold the whole list expected afterwards, so a row also shows which lines must stay
 * as they were. Reading is checked for side effects too, because a read can add a blank to the
 * line it matches. The data methods declare columns that the test methods fetch by the same names
 * and types, so both sides must change together.
 */
#include "core/config/OptionAccess.h"

#include <QTest>

using namespace nbl;

class TstOptionAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void write_data();
    void write();
};

void TstOptionAccess::read_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("after");
    const QStringList pair{u"attackAuto 2"_qs, u"attackAuto_party 1"_qs};
    QTest::newRow("first match") << pair << u"attackAuto"_qs << u"2"_qs << pair;
    const QStringList reversed{u"attackAuto_party 1"_qs, u"attackAuto 2"_qs};
    // The name is compared with the start of a line, not with a whole key, and the first hit wins.
    // Asking for attackAuto therefore stops at "attackAuto_party 1" and yields 1, though an exact
    // line follows.
    QTest::newRow("prefix caught by longer name") << reversed << u"attackAuto"_qs << u"1"_qs << reversed;
    QTest::newRow("name only gets a blank")
        << QStringList{u"follow"_qs} << u"follow"_qs << QString() << QStringList{u"follow "_qs};
    // Only the first blank separates name from value; the second one belongs to the value.
    QTest::newRow("two blanks") << QStringList{u"lockMap  prt_fild08"_qs} << u"lockMap"_qs << u" prt_fild08"_qs
                                << QStringList{u"lockMap  prt_fild08"_qs};
    QTest::newRow("trailing comment") << QStringList{u"attackAuto 2 # all"_qs} << u"attackAuto"_qs
                                      << u"2 # all"_qs << QStringList{u"attackAuto 2 # all"_qs};
    // With no blank in it, the line is treated like a bare name: a blank goes on the end and the
    // value after it is empty.
    QTest::newRow("tab is no separator") << QStringList{u"attackAuto\t2"_qs} << u"attackAuto"_qs << QString()
                                         << QStringList{u"attackAuto\t2 "_qs};
    // A null QString compares equal to an empty one, so these rows do not tell "not found" from
    // "found but empty". Only the untouched list shows that nothing matched.
    QTest::newRow("missing") << QStringList{u"other 1"_qs} << u"attackAuto"_qs << QString()
                             << QStringList{u"other 1"_qs};
    QTest::newRow("comment and indent never match")
        << QStringList{u"#attackAuto 1"_qs, u" attackAuto 1"_qs, u"\tattackAuto 1"_qs, u"attackAuto 3"_qs}
        << u"attackAuto"_qs << u"3"_qs
        << QStringList{u"#attackAuto 1"_qs, u" attackAuto 1"_qs, u"\tattackAuto 1"_qs, u"attackAuto 3"_qs};
    QTest::newRow("case sensitive") << QStringList{u"AttackAuto 1"_qs} << u"attackAuto"_qs << QString()
                                    << QStringList{u"AttackAuto 1"_qs};
    // The line has to start with the name, not the name with the line, so "attack" gets no blank
    // either.
    QTest::newRow("shorter line never matches") << QStringList{u"attack"_qs} << u"attackAuto"_qs << QString()
                                                << QStringList{u"attack"_qs};
    QTest::newRow("value with cyrillic") << QStringList{u"followTarget Вася Пупкин"_qs} << u"followTarget"_qs
                                         << u"Вася Пупкин"_qs << QStringList{u"followTarget Вася Пупкин"_qs};
    // The blank is already there and must not be doubled, or repeated reads would lengthen the
    // line.
    QTest::newRow("empty value after blank") << QStringList{u"lockMap "_qs} << u"lockMap"_qs << QString()
                                             << QStringList{u"lockMap "_qs};
}

void TstOptionAccess::read() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QStringList, after);
    QCOMPARE(ReadOption(lines, name), value);
    QCOMPARE(lines, after);
    // A second read changes nothing more.
    QCOMPARE(ReadOption(lines, name), value);
    QCOMPARE(lines, after);
}

void TstOptionAccess::write_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("first of two") << QStringList{u"attackAuto 2"_qs, u"attackAuto_party 1"_qs} << u"attackAuto"_qs
                                  << u"0"_qs << QStringList{u"attackAuto 0"_qs, u"attackAuto_party 1"_qs};
    // Writing finds its line as reading does. The longer key keeps its own text and only the value
    // after the blank changes, from 1 to 0.
    QTest::newRow("longer name caught") << QStringList{u"attackAuto_party 1"_qs, u"attackAuto 2"_qs}
                                        << u"attackAuto"_qs << u"0"_qs
                                        << QStringList{u"attackAuto_party 0"_qs, u"attackAuto 2"_qs};
    QTest::newRow("name only") << QStringList{u"follow"_qs} << u"follow"_qs << u"5"_qs
                               << QStringList{u"follow 5"_qs};
    QTest::newRow("comment replaced") << QStringList{u"attackAuto 2 # all"_qs} << u"attackAuto"_qs << u"1"_qs
                                      << QStringList{u"attackAuto 1"_qs};
    // The part before the first blank is kept, and here that is the whole line, tab and old 2
    // included.
    QTest::newRow("tab kept, blank appended") << QStringList{u"attackAuto\t2"_qs} << u"attackAuto"_qs << u"1"_qs
                                              << QStringList{u"attackAuto\t2 1"_qs};
    QTest::newRow("empty value") << QStringList{u"lockMap prt"_qs} << u"lockMap"_qs << QString()
                                 << QStringList{u"lockMap "_qs};
    QTest::newRow("missing is not added") << QStringList{u"a 1"_qs} << u"attackAuto"_qs << u"1"_qs
                                          << QStringList{u"a 1"_qs};
    QTest::newRow("value with blanks") << QStringList{u"storageAuto_npc x"_qs} << u"storageAuto_npc"_qs
                                       << u"prontera 146 86"_qs << QStringList{u"storageAuto_npc prontera 146 86"_qs};
    QTest::newRow("indented line skipped") << QStringList{u"\tattackAuto 1"_qs, u"attackAuto 1"_qs}
                                           << u"attackAuto"_qs << u"2"_qs
                                           << QStringList{u"\tattackAuto 1"_qs, u"attackAuto 2"_qs};
}

void TstOptionAccess::write() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QStringList, after);
    WriteOption(lines, name, value);
    QCOMPARE(lines, after);
}

// No widgets are involved, so a core application is enough. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstOptionAccess)
#include "tst_optionaccess.moc"
