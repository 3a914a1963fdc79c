#include "gui/configurator/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace nbl;

namespace {

// A configurator listens on `name`; a second one asks it to come to the front and is answered.
void checkSecondCallRaisesTheFirst(const QString& name) {
    SingleInstance first;
    QVERIFY(first.listen(name));
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // The second configurator is another process; here a thread, so that the first can answer.
    auto second = std::async(std::launch::async, [name] { return SingleInstance::raiseRunning(name); });
    QTRY_COMPARE(raised.size(), 1);
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
}

} // namespace

class TstSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesFollowTheFolder();
    void secondCallRaisesTheFirst();
    void leftSocketIsTakenOver();
};

void TstSingleInstance::namesFollowTheFolder() {
    QTemporaryDir root;
    QDir(root.path()).mkpath(u"control"_qs);
    QDir(root.path()).mkpath(u"other"_qs);
    const QString name = SingleInstance::serverName(root.path(), root.filePath(u"control"_qs));
    QCOMPARE(SingleInstance::serverName(root.path() + u"/"_qs, root.filePath(u"./control"_qs)), name);
    QVERIFY(SingleInstance::serverName(root.path(), root.filePath(u"other"_qs)) != name);
    QVERIFY(name.size() < 100); // a Unix socket path has ~108 bytes
}

void TstSingleInstance::secondCallRaisesTheFirst() {
    QTemporaryDir root;
    const QString name = SingleInstance::serverName(root.path(), root.filePath(u"control"_qs));
    QVERIFY(!SingleInstance::raiseRunning(name));
    checkSecondCallRaisesTheFirst(name);
}

void TstSingleInstance::leftSocketIsTakenOver() {
#ifdef Q_OS_WIN
    QSKIP("a named pipe leaves no file behind when its server dies");
#else
    QTemporaryDir root;
    const QString name = SingleInstance::serverName(root.path(), root.filePath(u"crashed"_qs));
    // A socket file nobody listens on, as a killed configurator leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(name));
    QVERIFY(!SingleInstance::raiseRunning(name));
    checkSecondCallRaisesTheFirst(name);
#endif
}

QTEST_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"
