#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

namespace nbl {

// The data module of the reference database (not a window).
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("DM")); }

    // The macro outline's pictures, drawn by the macro tab (set when the windows are attached).
    QList<QIcon> ILtreewiev;
};

} // namespace nbl
