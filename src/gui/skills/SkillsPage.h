#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace nbl {

struct BuilderRow;
class ConfigFields;
class TDM;
class TFHlpSk;
class TFSkillConf;

class TDM;

// The main window's tab "Скиллы" (TabSheet2): the skill editor `Attak` with the memo `MSkills` and the
// entries to the skill browser and help, and the skill constructor `GroupBox2` with one page per block
// kind, built from the builder's row table. The handlers find the tool windows by name in the main
// window, so the tab can be built before they exist.
class SkillsPage : public QObject {
    Q_OBJECT
public:
    // Builds the tab's content into `sheet`, which becomes the parent of this handler object.
    static SkillsPage* build(QWidget* sheet);

    void BSKattackClick() { appendBlock(0); }
    void BSKcomboClick() { appendBlock(1); }
    void BSKselfClick() { appendBlock(2); }
    void BSKpartyClick() { appendBlock(3); }
    void BSkillAddClick();
    // The main window's fields, the data module and the two skill windows this page opens.
    void attach(ConfigFields* fields, TDM* dm, TFSkillConf* browser, TFHlpSk* help);
    void SBHlpSkClick(bool down);
    // The constructor's rows, made when the tab is first shown or here.
    void ensureBuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    explicit SkillsPage(QWidget* sheet);
    struct PageMeasure {
        int checkWidth = 0;
        int unitWidth = 0;
        int lastTop = 0;
    };
    void measureConstructorPage(int index, QWidget* page);
    void buildConstructorPage(int index, QWidget* page);
    void appendBlock(int page);
    QWidget* mainWindow() const;

    QWidget* m_sheet;
    ConfigFields* m_fields = nullptr;
    TDM* m_dm = nullptr;
    TFSkillConf* m_browser = nullptr;
    TFHlpSk* m_help = nullptr;
    QGroupBox* m_editor = nullptr;
    QGroupBox* m_constructor = nullptr;
    QPushButton* m_add = nullptr;
    QTabWidget* m_kinds = nullptr;
    QList<QLabel*> m_skillLabels;
    QList<QPushButton*> m_goButtons;
    QList<QPair<const BuilderRow*, QCheckBox*>> m_rows;
    QList<QPair<const BuilderRow*, QLabel*>> m_units;
    QList<PageMeasure> m_measures;
    QHash<QByteArray, int> m_widths; // while the pages are measured
    bool m_built = false;
};

} // namespace nbl
