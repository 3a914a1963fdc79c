#include "core/console/Console.h"
#include "x11/X11Layer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "../common/TestWindow.h"

using namespace nbl;
using namespace nbl::test;

class TestX11Layer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display; run through tests/e2e/with-xvfb.sh");
        QVERIFY2(QFileInfo::exists(standInProgram()), qPrintable(standInProgram()));
        setOsLayer(&m_layer);
    }
    void cleanupTestCase() { setOsLayer(nullptr); }

    void findsTopLevelWindowByTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("framed");
        QTest::newRow("other case") << QStringLiteral("X - OpenKore") << QStringLiteral("x - OPENKORE")
                                    << true << false;
        QTest::newRow("launcher's wait title") << QStringLiteral("Not connected - OpenKore")
                                               << QStringLiteral("Not connected - OpenKore") << true << false;
        QTest::newRow("Cyrillic, other case") << QStringLiteral("Бот Ёжик - OpenKore")
                                              << QStringLiteral("БОТ ЁЖИК - openkore") << true << false;
        QTest::newRow("prefix is not the title")
            << QStringLiteral("X - OpenKore") << QStringLiteral("X - Open") << false << false;
        QTest::newRow("client in a window manager's frame")
            << QStringLiteral("Not connected - OpenKore") << QStringLiteral("not connected - openkore")
            << true << true;
    }
    void findsTopLevelWindowByTitle() {
        QFETCH(QString, title);
        QFETCH(QString, query);
        QFETCH(bool, found);
        QFETCH(bool, framed);
        QStringList options{QStringLiteral("--decoys")};
        if (framed) options << QStringLiteral("--framed");
        Bot bot(title, 0, options);
        const WindowId window = bot.waitForWindow();
        QVERIFY(window != 0);

        // Exactly the one window: not the unmapped or the override-redirect one of the same title.
        QTRY_COMPARE_WITH_TIMEOUT(m_layer.findTopLevelWindows(title), QList<WindowId>{window}, kPatience);
        QCOMPARE(m_layer.windowText(window), title);
        QCOMPARE(m_layer.findTopLevelWindows(query).contains(window), found);
    }

    void findsNamedChildWindows_data() {
        QTest::addColumn<int>("buttons");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void findsNamedChildWindows() {
        QFETCH(int, buttons);
        Bot bot(QStringLiteral("Y - OpenKore"), buttons);
        const WindowId window = bot.waitForWindow();
        QVERIFY(window != 0);

        QTRY_COMPARE_WITH_TIMEOUT(findChildWindows(window, QStringLiteral("RAll")).size(), buttons,
                                  kPatience);
        const QList<WindowId> found = findChildWindows(window, QStringLiteral("RAll"));
        QCOMPARE(QSet<WindowId>(found.cbegin(), found.cend()).size(), buttons);
        for (const WindowId child : found) {
            QCOMPARE(m_layer.windowText(child), QStringLiteral("RAll"));
            QVERIFY(m_layer.childWindows(window).contains(child));
        }
    }

    void typesIntoForegroundWindow_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        const QString us = QStringLiteral("us");
        const QString russianFirst = QStringLiteral("ru,us");
        QTest::newRow("command") << us << QStringLiteral("reload all\r") << QStringLiteral("reload all");
        QTest::newRow("capitals and shifted punctuation")
            << us << QStringLiteral("Hello, World! {x}\r") << QStringLiteral("Hello, World! {x}");
        QTest::newRow("character no key produces is skipped")
            << us << QStringLiteral("a\u4E2Db\r") << QStringLiteral("ab");
        QTest::newRow("command while a Russian layout is active")
            << russianFirst << QStringLiteral("reload all\r") << QStringLiteral("reload all");
        QTest::newRow("Cyrillic") << russianFirst << QStringLiteral("Привет, Ёжик!\r")
                                  << QStringLiteral("Привет, Ёжик!");
    }
    void typesIntoForegroundWindow() {
        QFETCH(QString, layout);
        QFETCH(QString, text);
        QFETCH(QString, line);
        const auto setLayout = [](const QString& name) {
            return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), name}) == 0;
        };
        if (!setLayout(layout)) QSKIP("setxkbmap could not set the keyboard layout");
        const auto restoreLayout = qScopeGuard([&] { setLayout(QStringLiteral("us")); });

        // A second window on top shows that the keys follow the focus, not the stacking order.
        Bot target(QStringLiteral("Z - OpenKore"));
        const WindowId window = target.waitForWindow();
        QVERIFY(window != 0);
        Bot other(QStringLiteral("Other - OpenKore"));
        QVERIFY(other.waitForWindow() != 0);

        // The key for a letter of the first group tells which group is active.
        const std::optional<KeyStroke> groupProbe = m_layer.keyForCharacter(QChar(u'ф'));
        QVERIFY(m_layer.setForegroundWindow(window));
        TypeText(text);
        QTRY_COMPARE_WITH_TIMEOUT(target.typed(), line + u'\n', kPatience);
        QCOMPARE(other.typed(), QString());
        QCOMPARE(m_layer.keyForCharacter(QChar(u'ф')), groupProbe);
    }

    void clicksChildWindow_data() {
        QTest::addColumn<bool>("covered");
        QTest::newRow("uncovered") << false;
        QTest::newRow("under another window") << true;
    }
    void clicksChildWindow() {
        QFETCH(bool, covered);
        Bot bot(QStringLiteral("W - OpenKore"), 1);
        const WindowId window = bot.waitForWindow();
        QVERIFY(window != 0);
        std::optional<Bot> cover;
        if (covered) {
            cover.emplace(QStringLiteral("Cover"), 3);
            QVERIFY(cover->waitForWindow() != 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(findChildWindows(window, QStringLiteral("RAll")).size(), 1, kPatience);
        const WindowId button = findChildWindows(window, QStringLiteral("RAll")).constFirst();

        QVERIFY(m_layer.postClick(button));
        QTRY_COMPARE_WITH_TIMEOUT(bot.clicks(), 1, kPatience);
        QVERIFY(m_layer.postClick(button));
        QTRY_COMPARE_WITH_TIMEOUT(bot.clicks(), 2, kPatience);
        if (cover) QCOMPARE(cover->clicks(), 0);
    }

    // The default Xlib error handler would end this process at the first request on a dead window.
    void vanishedWindowIsReportedNotFatal() {
        Bot bot(QStringLiteral("V - OpenKore"), 1);
        const WindowId window = bot.waitForWindow();
        QVERIFY(window != 0);
        QTRY_COMPARE_WITH_TIMEOUT(findChildWindows(window, QStringLiteral("RAll")).size(), 1, kPatience);
        const WindowId button = findChildWindows(window, QStringLiteral("RAll")).constFirst();
        bot.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m_layer.windowExists(window), kPatience);

        QVERIFY(!m_layer.setForegroundWindow(window));
        QVERIFY(!m_layer.postClick(button));
        QVERIFY(!m_layer.postClick(window));
        QCOMPARE(m_layer.windowText(window), QString());
        QVERIFY(m_layer.childWindows(window).isEmpty());
        QVERIFY(!m_layer.findTopLevelWindows(QStringLiteral("V - OpenKore")).contains(window));
    }

    void failsSafelyWithoutServer_data() {
        QTest::addColumn<bool>("serverDies");
        QTest::newRow("no display") << false;
        QTest::newRow("server goes away") << true;
    }
    void failsSafelyWithoutServer() {
        QFETCH(bool, serverDies);
        const QByteArray display = qgetenv("DISPLAY");
        const auto restoreDisplay = qScopeGuard([&] { qputenv("DISPLAY", display); });
        X11Layer layer;
        QProcess server;
        if (serverDies) {
            server.setStandardErrorFile(QProcess::nullDevice());
            server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), kPatience);
            qputenv("DISPLAY", ':' + server.readLine().trimmed());
            QVERIFY(layer.shiftKey() != 0);
            server.kill();
            server.waitForFinished();
        } else {
            qunsetenv("DISPLAY");
        }

        const WindowId someWindow = 0x200000;
        QVERIFY(layer.findTopLevelWindows(QStringLiteral("OpenKore")).isEmpty());
        QVERIFY(!layer.windowExists(someWindow));
        QCOMPARE(layer.windowText(someWindow), QString());
        QVERIFY(layer.childWindows(someWindow).isEmpty());
        QVERIFY(!layer.setForegroundWindow(someWindow));
        QVERIFY(!layer.keyForCharacter(QChar(u'a')));
        QCOMPARE(layer.shiftKey(), 0u);
        layer.sendKey(38, true);
        layer.sendKey(38, false);
        QVERIFY(!layer.postClick(someWindow));
    }

private:
    X11Layer m_layer;
};

QTEST_GUILESS_MAIN(TestX11Layer)
#include "tst_x11layer.moc"
