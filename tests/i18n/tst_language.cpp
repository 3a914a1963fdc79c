/*
 * Checks how the interface language is chosen, stored and shown. A pick is a language code or the
 * word "system": storedLanguagePick() reads it from data/nbl.ini, chooseLanguage() turns it and
 * the system's list into one of ru, en and pt_BR, and pickLanguage() stores a new one and switches
 * the running process. The menu and Qt's own buttons are then checked against that state. The
 * language belongs to the process and outlives a test, so cleanup() sets it back to Russian, while
 * the files lie in an Installation made anew for each run.
 */
#include "../common/Installation.h"

#include "core/i18n/Language.h"
#include "gui/common/Language.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace nbl;
using namespace nbl::test;

class TstLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row too, not just after each function, so no row starts in the language
    // the one before it left.
    void cleanup() { applyLanguage(QStringLiteral("ru")); }
    void choice_data();
    void choice();
    void storedPick_data();
    void storedPick();
    void pickKeepsEveryOtherByte();
    void pickThatCannotBeStored();
    void menuChecksThePick_data();
    void menuChecksThePick();
    void qtButtonsFollow_data();
    void qtButtonsFollow();
};

// The order of choice: a known pick wins whatever the system says; otherwise the first system
// language that is ours; otherwise Russian.
void TstLanguage::choice_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("shown");
    const QStringList none;
    QTest::newRow("stored pick wins") << u"en"_qs << QStringList{u"ru-RU"_qs} << u"en"_qs;
    QTest::newRow("stored Portuguese") << u"pt_BR"_qs << QStringList{u"en-US"_qs} << u"pt_BR"_qs;
    QTest::newRow("stored Russian") << u"ru"_qs << QStringList{u"pt-BR"_qs} << u"ru"_qs;
    // The system's order counts, not the closeness of the match: de-DE is passed over, then pt-PT
    // gives pt_BR although an exact "en" follows.
    QTest::newRow("system: first that is ours")
        << u"system"_qs << QStringList{u"de-DE"_qs, u"pt-PT"_qs, u"en"_qs} << u"pt_BR"_qs;
    // Only the leading language part decides; the script and region after it are ignored.
    QTest::newRow("system English") << u"system"_qs << QStringList{u"en-Latn-US"_qs, u"ru"_qs} << u"en"_qs;
    QTest::newRow("system Russian") << u"system"_qs << QStringList{u"ru-RU"_qs} << u"ru"_qs;
    QTest::newRow("any Portuguese is Brazilian") << u"system"_qs << QStringList{u"pt_AO"_qs} << u"pt_BR"_qs;
    QTest::newRow("none of ours") << u"system"_qs << QStringList{u"de"_qs, u"fr-FR"_qs} << u"ru"_qs;
    QTest::newRow("C locale") << u"system"_qs << QStringList{u"C"_qs} << u"ru"_qs;
    QTest::newRow("no UI language") << u"system"_qs << none << u"ru"_qs;
    // Picks must match to the letter: "PT-br" is not pt_BR, so it counts as "system" and the list
    // gives en.
    QTest::newRow("bad pick is system") << u"PT-br"_qs << QStringList{u"en"_qs} << u"en"_qs;
    QTest::newRow("unknown pick") << u"xx"_qs << none << u"ru"_qs;
    QTest::newRow("empty pick") << u""_qs << QStringList{u"pt"_qs} << u"pt_BR"_qs;
}

void TstLanguage::choice() {
    QFETCH(QString, pick);
    QFETCH(QStringList, system);
    QFETCH(QString, shown);
    QCOMPARE(chooseLanguage(pick, system), shown);
}

void TstLanguage::storedPick_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("pick");
    // A null array means that no file is written, which differs from an empty file.
    QTest::newRow("no file") << QByteArray() << u"system"_qs;
    QTest::newRow("pick") << QByteArray("[import]\nserver=A\n[ui]\nlanguage=pt_BR\n") << u"pt_BR"_qs;
    QTest::newRow("blanks around") << QByteArray("[ui]\r\n language = en \r\n") << u"en"_qs;
    QTest::newRow("other section") << QByteArray("[import]\nlanguage=en\n") << u"system"_qs;
    QTest::newRow("empty value") << QByteArray("[ui]\nlanguage=\n") << u"system"_qs;
    QTest::newRow("wrong case") << QByteArray("[ui]\nlanguage=PT-br\n") << u"system"_qs;
    QTest::newRow("unknown") << QByteArray("[ui]\nlanguage=xx\n") << u"system"_qs;
    QTest::newRow("10,000 characters") << QByteArray("[ui]\nlanguage=") + QByteArray(10000, 'e') + "\n"
                                       << u"system"_qs;
    // The length is given because the first byte is NUL: without it the array would end there and
    // be empty. The 21 bytes run up to the last line break.
    QTest::newRow("binary") << QByteArray("\0\xff\xfe[ui]\x01\nlanguage=\x80\x81\n", 21) << u"system"_qs;
}

void TstLanguage::storedPick() {
    QFETCH(QByteArray, file);
    QFETCH(QString, pick);
    Installation inst;
    if (!file.isNull()) inst.write(QStringLiteral("data/nbl.ini"), file);
    const QByteArray nimset = inst.read(QStringLiteral("data/nimset.cfg"));
    QCOMPARE(storedLanguagePick(inst.root()), pick);
    // Reading writes nothing.
    QCOMPARE(inst.read(QStringLiteral("data/nbl.ini")), file);
    QCOMPARE(inst.read(QStringLiteral("data/nimset.cfg")), nimset);
}

void TstLanguage::pickKeepsEveryOtherByte() {
    Installation inst;
    // The comment, the other section, the key after the pick and the CRLF line ends are there to
    // catch a writer that rebuilds the file instead of replacing the one value.
    const QByteArray before("; mine\r\n[import]\r\nserver=Demo\r\n[ui]\r\nlanguage=en\r\nother=1\r\n");
    inst.write(QStringLiteral("data/nbl.ini"), before);
    const QByteArray nimset = inst.read(QStringLiteral("data/nimset.cfg"));
    MessageLog log;
    pickLanguage(inst.root(), QStringLiteral("pt_BR"), nullptr);
    // "=en" stands once in the text, so the replacement touches only the pick. It works on a copy,
    // as replace() changes its array in place.
    QCOMPARE(inst.read(QStringLiteral("data/nbl.ini")), QByteArray(before).replace("=en", "=pt_BR"));
    QCOMPARE(inst.read(QStringLiteral("data/nimset.cfg")), nimset);
    QCOMPARE(currentLanguage(), QStringLiteral("pt_BR"));
    QVERIFY(log.texts.isEmpty());
    // Back to the system's: the key stays, with the word for it.
    pickLanguage(inst.root(), QStringLiteral("system"), nullptr);
    QCOMPARE(storedLanguagePick(inst.root()), QStringLiteral("system"));
    QVERIFY(inst.read(QStringLiteral("data/nbl.ini")).contains("language=system\r\nother=1\r\n"));
}

void TstLanguage::pickThatCannotBeStored() {
    // data/nbl.ini is a folder: the pick is not kept, yet this run shows the language, and says so.
    Installation inst;
    // A folder under the file's name makes the write fail for any user, root included, which
    // taking away permissions would not.
    QVERIFY(QDir(inst.root()).mkpath(QStringLiteral("data/nbl.ini")));
    MessageLog log;
    pickLanguage(inst.root(), QStringLiteral("en"), nullptr);
    QCOMPARE(currentLanguage(), QStringLiteral("en"));
    QCOMPARE(currentLanguagePick(), QStringLiteral("en"));
    QCOMPARE(log.texts.size(), 1);
    // The message is in English although the test began in Russian: the switch has to come before
    // the message is put together.
    QVERIFY2(log.texts.first().startsWith(u"Could not save the language choice: "_qs),
             qPrintable(log.texts.first()));
    // Nothing was stored, so reading the pick again gives "system" while the process still shows
    // English.
    QCOMPARE(storedLanguagePick(inst.root()), QStringLiteral("system"));
}

void TstLanguage::menuChecksThePick_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked");
    QTest::newRow("none") << QByteArray() << u"NLangSystem"_qs;
    QTest::newRow("ru") << QByteArray("[ui]\nlanguage=ru\n") << u"NLangRu"_qs;
    QTest::newRow("en") << QByteArray("[ui]\nlanguage=en\n") << u"NLangEn"_qs;
    QTest::newRow("pt_BR") << QByteArray("[ui]\nlanguage=pt_BR\n") << u"NLangPtBR"_qs;
    QTest::newRow("bad") << QByteArray("[ui]\nlanguage=de\n") << u"NLangSystem"_qs;
}

void TstLanguage::menuChecksThePick() {
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);
    Installation inst;
    if (!file.isNull()) inst.write(QStringLiteral("data/nbl.ini"), file);
    installLanguage(inst.root());
    QWidget owner;
    QMenu* menu = languageMenu(inst.root(), &owner);
    QStringList names;
    for (QAction* a : menu->actions()) {
        names.append(a->objectName());
        QVERIFY(a->isCheckable());
        // The four names differ and `checked` is one of them, so exactly one action may be
        // checked.
        QCOMPARE(a->isChecked(), a->objectName() == checked);
    }
    QCOMPARE(names, (QStringList{u"NLangSystem"_qs, u"NLangRu"_qs, u"NLangEn"_qs, u"NLangPtBR"_qs}));
    // A pick elsewhere in the process moves the check when the menu opens.
    MessageLog log;
    pickLanguage(inst.root(), QStringLiteral("en"), nullptr);
    // Emitted by hand, so the check is updated without opening a popup. The posted events are
    // delivered next, before the title is read.
    Q_EMIT menu->aboutToShow();
    QCoreApplication::sendPostedEvents();
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("NLangEn"))->isChecked());
    QCOMPARE(menu->title(), QStringLiteral("Language"));
    // Each language is named in itself: with English shown, the title becomes "Language" but this
    // entry stays Russian.
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("NLangRu"))->text(), QStringLiteral("Русский"));
}

void TstLanguage::qtButtonsFollow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("ru") << u"ru"_qs << u"Отмена"_qs;
    QTest::newRow("en") << u"en"_qs << u"Cancel"_qs;
    QTest::newRow("pt_BR") << u"pt_BR"_qs << u"Cancelar"_qs;
}

void TstLanguage::qtButtonsFollow() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    applyLanguage(language);
    // Built after the switch. The Cancel caption is not set here but comes with the standard
    // button, so a switch that reached only the program's own texts would fail.
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
}

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
