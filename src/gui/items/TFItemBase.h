#pragma once

#include "gui/common/ToolWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace nbl {

class ConfigFields;

class TDM;

// The item list: withdrawal blocks for the withdrawal memo.
class TFItemBase : public ToolWindow {
    Q_OBJECT
public:
    explicit TFItemBase(QWidget* owner);

    void attach(TDM* dm, ConfigFields* fields);
    // The main window's opener; `anchor` is the main window's frame.
    void open(const QRect& anchor);

    void Edit1Change();
    void DBGrid1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    TDM* m_dm = nullptr;
    ConfigFields* m_fields = nullptr;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QLabel* Label1;
    QTableView* DBGrid1;
};

} // namespace nbl
