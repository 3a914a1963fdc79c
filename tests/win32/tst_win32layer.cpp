// The Win32 layer's own calls, as a Windows program under Wine: windows found as FindWindow finds them,
// titles read whole, the start's failure in the system's words, and the folder calls' semantics.
#include "../common/Installation.h"

#include "core/console/Folders.h"
#include "win32/Win32Layer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <cstring>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace nbl;
using nbl::test::Installation;

namespace {
const wchar_t* wide(const QString& s) {
    return reinterpret_cast<const wchar_t*>(s.utf16());
}

// A junction at `link` (an empty folder) to the folder `target`, as mklink /J makes it; false with the
// system's error code when the file system takes none.
bool makeJunction(const QString& link, const QString& target) {
    const QString substitute = u"\\??\\"_qs + target;
    struct {
        DWORD ReparseTag;
        WORD ReparseDataLength;
        WORD Reserved;
        WORD SubstituteNameOffset;
        WORD SubstituteNameLength;
        WORD PrintNameOffset;
        WORD PrintNameLength;
        wchar_t PathBuffer[1024];
    } data{};
    const WORD substituteBytes = WORD(substitute.size() * 2);
    const WORD printBytes = WORD(target.size() * 2);
    memcpy(data.PathBuffer, substitute.utf16(), substituteBytes);
    memcpy(reinterpret_cast<char*>(data.PathBuffer) + substituteBytes + 2, target.utf16(), printBytes);
    data.ReparseTag = IO_REPARSE_TAG_MOUNT_POINT;
    data.SubstituteNameLength = substituteBytes;
    data.PrintNameOffset = WORD(substituteBytes + 2);
    data.PrintNameLength = printBytes;
    data.ReparseDataLength = WORD(8 + substituteBytes + 2 + printBytes + 2);
    if (!CreateDirectoryW(wide(link), nullptr)) return false;
    HANDLE folder = CreateFileW(wide(link), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    const bool made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, &data, data.ReparseDataLength + 8,
                                      nullptr, 0, &returned, nullptr);
    const DWORD code = GetLastError();
    CloseHandle(folder);
    SetLastError(code);
    return made;
}
} // namespace

class TstWin32Layer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setOsLayer(&m_layer); }
    void cleanupTestCase() { setOsLayer(nullptr); }
    void windowsByTitle();
    void missingProgramIsToldNotShown();
    void copyKeepsAttributesAndOverwritesReadOnly();
    void deleteTakesReadOnlyFiles();
    void heldFileIsNamed();
    void junctionIsRemovedNotEntered();

private:
    Win32Layer m_layer;
};

void TstWin32Layer::windowsByTitle() {
    // Case ignored as FindWindow ignores it, Cyrillic included; a title past 255 characters read whole
    // (a console's title is the full path of start.exe, which may be longer).
    QWidget w;
    const QString title = u"NBL Окно "_qs + QString(300, u'x') + u" конец"_qs;
    w.setWindowTitle(title);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const WindowId id = WindowId(quint32(quintptr(w.winId())));
    QCOMPARE(m_layer.findTopLevelWindows(title.toUpper()), QList<WindowId>{id});
    QCOMPARE(m_layer.windowText(id), title);
    QVERIFY(m_layer.windowExists(id));
    QVERIFY(m_layer.topLevelWindows().contains(id));
    QVERIFY(!m_layer.isConsoleWindow(id));
    QVERIFY(!m_layer.runsWithHigherRights(id));
    // A handle line read back names the same window, signed or not.
    QCOMPARE(windowHandle(QString::number(qint32(quint32(id)))), std::optional<WindowId>(id));
}

void TstWin32Layer::missingProgramIsToldNotShown() {
    Installation inst;
    StartCommand command = botStartCommand(BotKind::Console, inst.root());
    QVERIFY(command.program.endsWith(u"\\start.exe"_qs));
    QString error;
    QVERIFY(!m_layer.startDetached(command, &error));
    QVERIFY2(error.startsWith(command.program + u": "_qs), qPrintable(error));
    QVERIFY2(error.contains(Win32Layer::systemMessage(ERROR_FILE_NOT_FOUND)), qPrintable(error));
}

void TstWin32Layer::copyKeepsAttributesAndOverwritesReadOnly() {
    Installation inst;
    inst.write(u"a/config.txt"_qs, "new");
    inst.write(u"b/config.txt"_qs, "old");
    const QString from = QDir::toNativeSeparators(inst.path(u"a/config.txt"_qs));
    const QString to = QDir::toNativeSeparators(inst.path(u"b/config.txt"_qs));
    SetFileAttributesW(wide(from), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    SetFileAttributesW(wide(to), FILE_ATTRIBUTE_READONLY);
    QString error;
    QVERIFY2(m_layer.copyFile(inst.path(u"a/config.txt"_qs), inst.path(u"b/config.txt"_qs), &error),
             qPrintable(error));
    QCOMPARE(inst.read(u"b/config.txt"_qs), QByteArray("new"));
    QVERIFY(GetFileAttributesW(wide(to)) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW(wide(from), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesW(wide(to), FILE_ATTRIBUTE_NORMAL);
}

void TstWin32Layer::deleteTakesReadOnlyFiles() {
    Installation inst;
    inst.write(u"accounts/Bot/control/config.txt"_qs, "x");
    inst.write(u"accounts/Bot/control/sub/deep.txt"_qs, "y");
    SetFileAttributesW(wide(QDir::toNativeSeparators(inst.path(u"accounts/Bot/control/config.txt"_qs))),
                       FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW(wide(QDir::toNativeSeparators(inst.path(u"accounts/Bot/control/sub"_qs))),
                       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
    QString error;
    QVERIFY2(DeleteFolder(inst.path(u"accounts/Bot"_qs), &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(inst.path(u"accounts/Bot"_qs)));
}

void TstWin32Layer::heldFileIsNamed() {
    // A file another program holds open without sharing stops the delete, and the message names it.
    Installation inst;
    inst.write(u"accounts/Bot/control/config.txt"_qs, "x");
    const QString held = QDir::toNativeSeparators(inst.path(u"accounts/Bot/control/config.txt"_qs));
    HANDLE holder = CreateFileW(wide(held), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    QString error;
    const bool deleted = DeleteFolder(inst.path(u"accounts/Bot"_qs), &error);
    CloseHandle(holder);
    QVERIFY(!deleted);
    QVERIFY2(error.startsWith(held + u": "_qs), qPrintable(error));
    QCOMPARE(inst.read(u"accounts/Bot/control/config.txt"_qs), QByteArray("x"));
}

void TstWin32Layer::junctionIsRemovedNotEntered() {
    // A profile's folder link goes as itself; the folder it names keeps its files.
    Installation inst;
    inst.write(u"accounts/Bot/control/config.txt"_qs, "x");
    inst.write(u"shared logs/keep.txt"_qs, "k");
    const QString link = QDir::toNativeSeparators(inst.path(u"accounts/Bot/logs"_qs));
    if (!makeJunction(link, QDir::toNativeSeparators(inst.path(u"shared logs"_qs))))
        QSKIP(qPrintable(u"no junction made here: "_qs + Win32Layer::systemMessage(GetLastError())));
    QVERIFY(GetFileAttributesW(wide(link)) & FILE_ATTRIBUTE_REPARSE_POINT);
    QCOMPARE(inst.read(u"accounts/Bot/logs/keep.txt"_qs), QByteArray("k"));
    QString error;
    QVERIFY2(DeleteFolder(inst.path(u"accounts/Bot"_qs), &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(inst.path(u"accounts/Bot"_qs)));
    QCOMPARE(inst.read(u"shared logs/keep.txt"_qs), QByteArray("k"));
}

QTEST_MAIN(TstWin32Layer)
#include "tst_win32layer.moc"
