/*
 * Makes a callback that opens, updates and closes one progress dialog, shared by the callbacks
 * through a static pointer.
 */
#include "gui/common/CopyProgressWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

namespace nbl {

CopyProgress copyProgressWindow() {
    return [](qint64 done, qint64 total) {
        static QPointer<QProgressDialog> window;
        if (done >= total) {
            // The QPointer becomes null here, so the next copy opens a new dialog.
            delete window;
            return;
        }
        if (!window) {
            window = new QProgressDialog(
                QCoreApplication::translate("CopyProgressWindow", "Копирование файлов..."), QString(), 0, 0);
            window->setWindowTitle(QApplication::applicationName());
            window->setWindowModality(Qt::ApplicationModal);
            window->setMinimumDuration(700);
            window->setAutoClose(false);
        }
        // The dialog counts in int, so sizes above INT_MAX are capped.
        window->setMaximum(int(std::min<qint64>(total, INT_MAX)));
        window->setValue(int(std::min<qint64>(done, INT_MAX)));
    };
}

} // namespace nbl
