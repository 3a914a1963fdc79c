#pragma once

#include <QWidget>

namespace nbl {

// The account manager: the program's default mode.
class TFManager : public QWidget {
    Q_OBJECT
public:
    explicit TFManager(QString root, QWidget* parent = nullptr);

    QString root() const { return m_root; }

private:
    QString m_root;
};

} // namespace nbl
