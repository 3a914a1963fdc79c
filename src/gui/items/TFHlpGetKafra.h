#pragma once

#include "gui/common/ToolWindow.h"

namespace nbl {

// What each line of a withdrawal block means; shown beside the main window while its "?" is down.
class TFHlpGetKafra : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpGetKafra(QWidget* owner);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace nbl
