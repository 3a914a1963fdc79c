#pragma once

#include <QObject>

namespace nbl {

// The data module of the reference database (not a window).
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("DM")); }
};

} // namespace nbl
