#include "../common/Installation.h"

#include "core/console/Console.h"
#include "core/console/Folders.h"
#include "core/console/HandOver.h"
#include "core/platform/RecordingLayer.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace nbl;
using nbl::test::Installation;

class TstConsole : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_os = RecordingLayer();
        setOsLayer(&m_os);
    }
    void typing_data();
    void typing();
    void findChildWindow();
    void copyFolder();
    void deleteFolder();
    void replaceFolderKeepsTheOldOneOnFailure();
    void replaceFolderDeletesOnlyItsOwnFolders();
    void failedRollbackKeepsTheOldFolder();
    void profileNames_data();
    void profileNames();
    void standaloneHandOverOnlyRewritesSettings();
    void badBotLineSignalsNothing();

private:
    RecordingLayer m_os;
};

void TstConsole::typing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");
    const QString shift = QString::number(RecordingLayer::kShift);
    QTest::newRow("capital") << u"A"_qs
                             << QStringList{u"down "_qs + shift, u"down 97"_qs, u"up 97"_qs,
                                            u"up "_qs + shift};
    QTest::newRow("unknown skipped") << u"aЖb"_qs
                                     << QStringList{u"down 97"_qs, u"up 97"_qs, u"down 98"_qs, u"up 98"_qs};
    QTest::newRow("return") << u"\r"_qs << QStringList{u"down 65293"_qs, u"up 65293"_qs};
}

void TstConsole::typing() {
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    TypeText(text);
    QCOMPARE(m_os.events, events);
}

void TstConsole::findChildWindow() {
    TypeText(u"reload all\r"_qs);
    QCOMPARE(m_os.events.filter(u"down"_qs).size(), 11);
    QVERIFY(m_os.events.filter(QString::number(RecordingLayer::kShift)).isEmpty());
    QCOMPARE(m_os.typedText(), u"reload all\r"_qs);

    const WindowId bot = m_os.addWindow(u"OpenKore"_qs);
    const WindowId panel = m_os.addWindow(u"panel"_qs, bot);
    const WindowId button = m_os.addWindow(u"RAll"_qs, panel);
    QStringList messages;
    QCOMPARE(FindChildWindow(bot, u"RAll"_qs, &messages), button);
    QCOMPARE(FindChildWindow(bot, u"rall"_qs, &messages), WindowId(0));
    QCOMPARE(messages, QStringList{botGlitchMessage()});
    m_os.addWindow(u"RAll 2"_qs, bot);
    QCOMPARE(FindChildWindow(bot, u"RAll"_qs, &messages), WindowId(0));
    QCOMPARE(messages.size(), 2);
}

void TstConsole::copyFolder() {
    Installation inst;
    inst.write(u"control/sub/a.txt"_qs, "a");
    inst.write(u"control/.hidden"_qs, "h");
    QDir(inst.root()).mkpath(u"accounts/Default"_qs);
    // Into an existing folder: nested under the source's name.
    QVERIFY(CopyFolder(inst.path(u"control"_qs), inst.path(u"accounts/Default"_qs)));
    QCOMPARE(inst.read(u"accounts/Default/control/sub/a.txt"_qs), QByteArray("a"));
    QCOMPARE(inst.read(u"accounts/Default/control/.hidden"_qs), QByteArray("h"));
    // Into a missing one: it becomes the copy.
    QVERIFY(CopyFolder(inst.path(u"accounts/Default/control"_qs), inst.path(u"accounts/B/control"_qs)));
    QCOMPARE(inst.read(u"accounts/B/control/sub/a.txt"_qs), QByteArray("a"));
    QVERIFY(!QFile::exists(inst.path(u"accounts/B/control/control"_qs)));
    QVERIFY(!CopyFolder(inst.path(u"missing"_qs), inst.path(u"accounts"_qs)));
    // Progress is told file by file and ends with everything done.
    QList<QPair<qint64, qint64>> steps;
    setCopyProgress([&](qint64 done, qint64 total) { steps.append({done, total}); });
    QVERIFY(CopyFolder(inst.path(u"control"_qs), inst.path(u"accounts/C"_qs)));
    setCopyProgress({});
    QCOMPARE(steps.last(), (QPair<qint64, qint64>(4, 4)));
    QCOMPARE(steps.first(), (QPair<qint64, qint64>(1, 4)));
    QVERIFY(!CopyFolder(inst.path(u"control"_qs), inst.path(u"control/sub"_qs)));
}

void TstConsole::deleteFolder() {
    Installation inst;
    inst.write(u"accounts/A/control/x.txt"_qs, "x");
    QVERIFY(!DeleteFolder(inst.path(u"accounts/Nope"_qs)));
    QVERIFY(QFile::exists(inst.path(u"accounts/A/control/x.txt"_qs)));
    QVERIFY(DeleteFolder(inst.path(u"accounts/A"_qs)));
    QVERIFY(!QFile::exists(inst.path(u"accounts/A"_qs)));
    QVERIFY(QFile::exists(inst.path(u"accounts"_qs)));
}

void TstConsole::replaceFolderKeepsTheOldOneOnFailure() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    QString error;
    QVERIFY(!ReplaceFolder(inst.path(u"nothing"_qs), inst.path(u"accounts/A/control"_qs), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(inst.read(u"accounts/A/control/old.txt"_qs), QByteArray("old"));
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error));
    QVERIFY(!QFile::exists(inst.path(u"accounts/A/control/old.txt"_qs)));
    QCOMPARE(inst.read(u"accounts/A/control/config.txt"_qs), inst.read(u"control/config.txt"_qs));
    QCOMPARE(QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"control"_qs});
    // A profile folder that does not exist yet is created with its control inside.
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/New/control"_qs), &error));
    QVERIFY(QFile::exists(inst.path(u"accounts/New/control/config.txt"_qs)));
}

void TstConsole::replaceFolderDeletesOnlyItsOwnFolders() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    // Left by another NBL (or a crash): neither is this call's to delete.
    inst.write(u"accounts/A/control.nbl-old/keep.txt"_qs, "a");
    inst.write(u"accounts/A/control.nbl-new/keep.txt"_qs, "b");
    QStringList renames;
    QString error;
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error,
                          [&](const QString& from, const QString& to) {
                              renames.append(QFileInfo(to).fileName());
                              return QDir().rename(from, to);
                          }));
    QCOMPARE(inst.read(u"accounts/A/control.nbl-old/keep.txt"_qs), QByteArray("a"));
    QCOMPARE(inst.read(u"accounts/A/control.nbl-new/keep.txt"_qs), QByteArray("b"));
    QCOMPARE(renames.size(), 2);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QVERIFY2(renames.first().startsWith(u"control.nbl-old-"_qs + pid + u'-'), qPrintable(renames.first()));
    QCOMPARE(renames.last(), u"control"_qs);
    QCOMPARE(QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{u"control"_qs, u"control.nbl-new"_qs, u"control.nbl-old"_qs}));
}

void TstConsole::failedRollbackKeepsTheOldFolder() {
    Installation inst;
    inst.write(u"accounts/A/control/old.txt"_qs, "old");
    int calls = 0;
    QString error;
    // The outgoing folder moves aside, then neither the copy nor it can take the place.
    QVERIFY(!ReplaceFolder(
        inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error,
        [&](const QString& from, const QString& to) { return ++calls == 1 && QDir().rename(from, to); }));
    QCOMPARE(calls, 3);
    const QStringList left =
        QDir(inst.path(u"accounts/A"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().startsWith(u"control.nbl-old-"_qs));
    QCOMPARE(inst.read(u"accounts/A/"_qs + left.first() + u"/old.txt"_qs), QByteArray("old"));
    QVERIFY2(error.contains(inst.path(u"accounts/A/control"_qs)) &&
                 error.contains(inst.path(u"accounts/A/"_qs + left.first())),
             qPrintable(error));
    // The next replace leaves it alone.
    QVERIFY(ReplaceFolder(inst.path(u"control"_qs), inst.path(u"accounts/A/control"_qs), &error));
    QCOMPARE(inst.read(u"accounts/A/"_qs + left.first() + u"/old.txt"_qs), QByteArray("old"));
}

void TstConsole::profileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << u"Default"_qs << true;
    QTest::newRow("cyrillic and blanks") << u"Мой бот 2"_qs << true;
    QTest::newRow("dots inside") << u"a..b"_qs << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow(".") << u"."_qs << false;
    QTest::newRow("..") << u".."_qs << false;
    QTest::newRow("slash") << u"a/b"_qs << false;
    QTest::newRow("backslash") << u"a\\b"_qs << false;
    QTest::newRow("nul") << QString(u"a"_qs + QChar(0)) << false;
}

void TstConsole::profileNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidProfileName(name), valid);
}

void TstConsole::standaloneHandOverOnlyRewritesSettings() {
    Installation inst;
    inst.write(u"data/nimset.cfg"_qs, "left 1\ntop 2\n77\n\nDefault");
    const HandOverResult r = SyncProfileAndSignalBot(inst.root(), Mode::Standalone);
    QVERIFY(r.completed);
    QVERIFY(r.messages.isEmpty());
    QVERIFY(m_os.events.isEmpty());
    QVERIFY(!QFile::exists(inst.path(u"accounts"_qs)));
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), QByteArray("left 1\r\ntop 2\r\n77\r\n\r\nDefault\r\n"));
}

void TstConsole::badBotLineSignalsNothing() {
    // The damage was reported when the window opened; the save still reaches the profile, signals no
    // window, and writes the mended file.
    Installation inst;
    inst.write(u"data/nimset.cfg"_qs, "left 1\r\ntop 2\r\nabc\r\n\r\nDefault\r\n");
    const HandOverResult r = SyncProfileAndSignalBot(inst.root(), Mode::ConsoleBot);
    QVERIFY(r.completed);
    QVERIFY(r.messages.isEmpty());
    QVERIFY(m_os.events.isEmpty());
    QVERIFY(QFile::exists(inst.path(u"accounts/Default/control/config.txt"_qs)));
    QCOMPARE(inst.read(u"data/nimset.cfg"_qs), QByteArray("left 1\r\ntop 2\r\n0\r\n\r\nDefault\r\n"));
    // Without the file there is no profile to write back to.
    inst.remove(u"data/nimset.cfg"_qs);
    QVERIFY(!SyncProfileAndSignalBot(inst.root(), Mode::ConsoleBot).completed);
}

QTEST_GUILESS_MAIN(TstConsole)
#include "tst_console.moc"
