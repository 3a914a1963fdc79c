#pragma once

// For tests that drive the program's real windows, shown by other processes on the same display.
#include "core/platform/OsLayer.h"
#include "gui/configurator/Configurator.h"

#include <QCheckBox>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

namespace nbl::test {

// The first top-level window whose title `match` accepts; 0 when none showed within `patience` ms.
inline WindowId waitForTitle(const std::function<bool(const QString&)>& match, int patience) {
    WindowId found = 0;
    [[maybe_unused]] const bool seen = QTest::qWaitFor(
        [&] {
            for (WindowId w : osLayer().topLevelWindows())
                if (match(osLayer().windowText(w))) {
                    found = w;
                    return true;
                }
            return false;
        },
        patience);
    return found;
}

inline bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Where the check box sits in the configurator's window: this process lays out the same window on
// the same display, so the fonts and the layout are the ones the other process has.
inline QPoint checkBoxInWindow(const QString& root, const QString& name) {
    auto w = createConfigurator(root, Mode::Standalone);
    w->Form1->setAttribute(Qt::WA_DontShowOnScreen);
    w->Form1->show();
    auto* box = w->Form1->findChild<QCheckBox*>(name);
    return box->mapTo(w->Form1, QPoint(8, box->height() / 2));
}

} // namespace nbl::test
