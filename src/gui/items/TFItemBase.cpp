/*
 * Searches the item table by name and turns a double-clicked row into a withdrawal block. attach
 * supplies the data module and the configuration fields; until it has run, the handlers return
 * without doing anything. Typing in Edit1 or clicking CheckBox1 leads to Edit1Change, which
 * reopens the query. The grid's selection drives the current row from which DBGrid1DblClick builds
 * its block.
 */
#include "gui/items/TFItemBase.h"

#include "core/items/TradeBlocks.h"
#include "core/refdb/TDM.h"
#include "gui/common/ConfigFields.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace nbl {

TFItemBase::TFItemBase(QWidget* owner)
    : ToolWindow(QStringLiteral("FItemBase"), tr("NBL: Список Вещей"), owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QHBoxLayout(panel);
    pl->setContentsMargins(6, 6, 6, 6);
    Edit1 = edit("Edit1", panel);
    // Checked, the search goes through the Russian names in every language.
    CheckBox1 = check("CheckBox1", QString(), panel);
    Label1 = label(QString(), panel, "Label1");
    pl->addWidget(Label1);
    pl->addWidget(Edit1, 1);
    pl->addWidget(CheckBox1);
    layout->addWidget(panel);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->setFixedWidth(12);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(DBGrid1, 1);
    retranslate();
    resize(355, 618);

    connect(Edit1, &QLineEdit::textChanged, this, &TFItemBase::Edit1Change);
    // The list follows the box at once rather than at the next keystroke.
    connect(CheckBox1, &QCheckBox::clicked, this, &TFItemBase::Edit1Change);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFItemBase::DBGrid1DblClick);
}

void TFItemBase::retranslate() {
    setWindowTitle(tr("NBL: Список Вещей"));
    CheckBox1->setText(tr("Рус"));
    Label1->setText(tr("Поиск вещи"));
}

void TFItemBase::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFItemBase::attach(TDM* dm, ConfigFields* fields) {
    m_dm = dm;
    m_fields = fields;
    DataSource* source = m_dm->DataSource5;
    source->setColumns({QStringLiteral("Item"), QStringLiteral("Item(Rus)")});
    // setModel gives the view a new selection model, so follow has to come after it; the other way
    // round it would track the replaced one.
    DBGrid1->setModel(source);
    source->follow(DBGrid1->selectionModel());
    DBGrid1->setColumnWidth(0, 134);
    DBGrid1->setColumnWidth(1, 178);
    // A database built or opened while the list is shown (an import from this window) fills it.
    connect(m_dm, &TDM::afterConnect, this, [this] {
        if (isVisible()) Edit1Change();
    });
}

void TFItemBase::open(const QRect& anchor) {
    // An anchor at (100, 50) that is 800 wide asks for the position (900, 110): its right edge, 60
    // px below its top.
    placeBeside(this, {anchor.x() + anchor.width(), anchor.y() + 60}, anchor);
    show();
    raise();
}

void TFItemBase::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Showing the window runs the search while no query is open; an open one is kept, so hiding
    // and showing again does not reload the list.
    if (m_dm && m_dm->isOpen() && !m_dm->ADOQItem->isOpen()) Edit1Change();
}

void TFItemBase::Edit1Change() {
    if (!m_dm || !m_dm->isOpen()) return;
    m_dm->openItemSearch(Edit1->text(), CheckBox1->isChecked());
}

void TFItemBase::DBGrid1DblClick() {
    if (!m_dm) return;
    // The item is read from the dataset's current row and not from the clicked index, so this
    // relies on the follow call in attach. A closed query or no current row appends nothing.
    Dataset* data = m_dm->ADOQItem;
    if (!data->isOpen() || data->currentRow() < 0) return;
    if (m_fields)
        m_fields->appendBlock(
            BlockArea::Withdrawal,
            withdrawalBlock(data->field(QStringLiteral("Item")), data->field(QStringLiteral("Item(Rus)"))));
}

} // namespace nbl
