#pragma once

#include "gui/common/ToolWindow.h"

class QPlainTextEdit;
class QRadioButton;

namespace nbl {

// The help panel of the skill blocks: the keys of a block kind beside their explanation, line for line.
class TFHlpSk : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpSk(QWidget* owner);

    void RadioButton1Click() { showPage(0); }
    void RadioButton2Click() { showPage(1); }
    void RadioButton3Click() { showPage(2); }
    void RadioButton4Click() { showPage(3); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void FormCreate();
    void showPage(int index);
    void fitToPages();

    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QRadioButton* m_radios[4];
    int m_page = 0;
};

} // namespace nbl
