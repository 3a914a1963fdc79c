/*
 * Builds a fixed macro file as a list of lines and sends single characters to a widget as key
 * events. Benchmarks join the lines with newlines for an editor or pass the list to a linter, then
 * time the typing. Callers address lines by number, so a different line count in either loop moves
 * the lines they edit.
 */
#pragma once

// The macro benchmarks' shared input and typing.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace nbl::bench {

// 1,000 automacros and 1,000 macros with labels, variables, strings and Cyrillic: 20,000 lines.
inline QStringList generated() {
    QStringList lines;
    for (int i = 0; i < 1000; ++i) {
        lines << QStringLiteral("automacro check%1 {").arg(i)
              << QStringLiteral("\tinventory \"Red Potion\" < %1").arg(i % 50)
              << QStringLiteral("\tlocation not prontera") << QStringLiteral("\ttimeout %1").arg(30 + i % 90)
              << QStringLiteral("\tcall restock%1").arg(i) << QStringLiteral("}") << QString();
    }
    // Each pass adds 13 lines after the 7,000 of the first loop (7 a pass), so macro i starts at
    // index 7000 + 13 * i; macro 2 starts at 7026.
    for (int i = 0; i < 1000; ++i) {
        lines << QStringLiteral("macro restock%1 {").arg(i) << QStringLiteral("\t$count%1 = 0").arg(i % 200)
              << QStringLiteral("\t:loop%1").arg(i)
              << QStringLiteral("\tdo move prontera %1 %2").arg(150 + i % 20).arg(180)
              << QStringLiteral("\tlog Покупка зелий: $count%1 из @invamount (Red Potion)").arg(i % 200)
              << QStringLiteral("\tdo talknpc 150 180 c r0 n \"%1\"").arg(i)
              << QStringLiteral("\tif ($count%1 < 3) goto loop%2").arg(i % 200).arg(i)
              << QStringLiteral("\t$count%1++").arg(i % 200) << QStringLiteral("\tpause 1")
              << QStringLiteral("\tdo eval $x =~ s/a//") << QStringLiteral("\trelease check%1").arg(i)
              << QStringLiteral("}") << QString();
    }
    return lines;
}

// The key code is 0, so the character travels only in the event's text. sendEvent returns after
// delivery, so both events can live on the stack; processEvents then runs work left posted, which
// puts it inside the caller's timing.
inline void type(QWidget* target, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
}

} // namespace nbl::bench
