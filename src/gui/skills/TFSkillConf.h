#pragma once

#include "gui/common/ToolWindow.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QTableWidget;

namespace nbl {

class ConfigFields;

class TDM;

// The skill browser: professions, their skills, and the block formats of the chosen skill from the
// reference database; a double click on a format appends its block to the skill memo.
class TFSkillConf : public ToolWindow {
    Q_OBJECT
public:
    explicit TFSkillConf(QWidget* owner);

    // Binds the grids to the data module; until then (and while the database is not open) the window
    // shows why it is empty.
    void setDataModule(TDM* dm);
    // Where a chosen block goes: the main window's skill memo.
    void setFields(ConfigFields* fields) { m_fields = fields; }

    void Splitter2Moved();
    void StringGrid1DblClick(int row);
    void StringGrid1Click() {}

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillFormats();
    void showState();
    void fitPanes();

    TDM* m_dm = nullptr;
    ConfigFields* m_fields = nullptr;
    QLabel* m_state;
    QPushButton* m_import;
    QSplitter* m_splitter;
    QTableView* DBGrid1;
    QTableView* DBGrid2;
    QTableWidget* StringGrid1;
};

} // namespace nbl
