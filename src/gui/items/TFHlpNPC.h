#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

// What each line of a purchase block means; shown beside the main window while its "?" is down.
class TFHlpNPC : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpNPC(QWidget* owner);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace nbl
