#pragma once

#include <QDialog>

namespace nbl {

class TFabout : public QDialog {
    Q_OBJECT
public:
    explicit TFabout(QWidget* owner);
};

} // namespace nbl
