#pragma once

#include "gui/common/ToolWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace nbl {

class ConfigFields;

class TDM;

// The trader search: purchase blocks for the purchase memo, or the sell point for the sellAuto_npc field.
class TFDB : public ToolWindow {
    Q_OBJECT
public:
    explicit TFDB(QWidget* owner);

    // The data module (created after this window) and the main window's memo and field it fills.
    void attach(TDM* dm, ConfigFields* fields);

    enum class Mode { Purchase, SellPoint };
    Mode mode() const { return m_mode; }
    // The main window's two openers; `anchor` is the main window's frame.
    void openPurchase(const QRect& anchor);
    void openSellPoint(const QRect& anchor);

    void Edit1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void DBGrid1DblClick();
    void FormShow();
    void FormClose();
    // The design's Connection1AfterConnect: once the database is open, at the window's first showing.
    void connectionOpened();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place(const QRect& anchor, int width);
    void retranslate();

    TDM* m_dm = nullptr;
    ConfigFields* m_fields = nullptr;
    Mode m_mode = Mode::Purchase;
    bool m_shownOnce = false;
    bool m_connectPending = false;
    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QLabel* Label1;
    QLabel* Label2;
    QCheckBox* CheckBox2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QTableView* DBGrid1;
};

} // namespace nbl
