/*
 * Lists traders from the reference database and puts the double-clicked row into the
 * configuration. One window serves two modes: a purchase search with filter edits, which appends a
 * block, and a bare list of places, which sets the sell point. attach() supplies the database and
 * the fields to fill, so it has to come before the openers. Each opener closes the window first,
 * which brings back what the sell point mode hid, then sets the mode, fills the list and shows the
 * window.
 */
#include "gui/items/TFDB.h"

#include "core/items/TradeBlocks.h"
#include "core/refdb/TDM.h"
#include "core/text/AllLanguages.h"
#include "gui/common/ConfigFields.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace nbl {

namespace {
struct Column {
    const char* field;
    const char* title;
    int width;
};
// A row's position here is the grid's column index: the handlers hide columns 0, 1, 2 and 5 by
// number, and attach() sizes six columns. Moving or adding a row means changing those numbers too.
const Column kColumns[] = {
    //: tabl2.item
    {"tabl2.item", QT_TRANSLATE_NOOP("TFDB", "Шмотка"), 117},
    //: tabl2.item(Rus)
    {"tabl2.item(Rus)", QT_TRANSLATE_NOOP("TFDB", "Шмотка(Русский)"), 143},
    //: tabl2.Buy_Sell
    {"tabl2.Buy_Sell", QT_TRANSLATE_NOOP("TFDB", "Цена Купить/Продать"), 90},
    //: map
    {"map", QT_TRANSLATE_NOOP("TFDB", "Локация"), 74},
    {"koord", "X Y", 63},
    //: tabl4.trader
    {"tabl4.trader", QT_TRANSLATE_NOOP("TFDB", "Продавец"), 90},
};
} // namespace

TFDB::TFDB(QWidget* owner) : ToolWindow(QStringLiteral("FDB"), tr("NBL: База по NPC торговцам"), owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QGridLayout(Panel1);
    pl->setContentsMargins(4, 2, 4, 2);
    pl->setVerticalSpacing(1);
    CheckBox2 = check("CheckBox2", QStringLiteral("Rus"), Panel1);
    CheckBox1 = check("CheckBox1", QString(), Panel1);
    Edit1 = edit("Edit1", Panel1);
    Edit2 = edit("Edit2", Panel1);
    auto* what = new QHBoxLayout;
    what->setSpacing(6);
    Label1 = label(QString(), Panel1, "Label1");
    what->addWidget(Label1);
    what->addWidget(CheckBox2);
    what->addStretch();
    pl->setHorizontalSpacing(4);
    pl->addLayout(what, 0, 0);
    Label2 = label(QString(), Panel1, "Label2");
    pl->addWidget(Label2, 0, 1, 1, 2);
    pl->addWidget(Edit1, 1, 0);
    pl->addWidget(Edit2, 1, 1);
    pl->addWidget(CheckBox1, 1, 2);
    Edit1->setMinimumWidth(60);
    Edit2->setMinimumWidth(50);
    pl->setColumnStretch(0, 3);
    pl->setColumnStretch(1, 2);
    layout->addWidget(Panel1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->setFixedWidth(12);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(DBGrid1, 1);
    retranslate();
    resize(653, 498);

    // Both edits share one handler, since a search takes both texts. The boxes use clicked, which
    // setChecked() does not emit, so code that changes a box must call the handler itself.
    connect(Edit1, &QLineEdit::textChanged, this, &TFDB::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFDB::Edit1Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFDB::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFDB::CheckBox2Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFDB::DBGrid1DblClick);
}

void TFDB::attach(TDM* dm, ConfigFields* configFields) {
    m_dm = dm;
    m_fields = configFields;
    DataSource* source = m_dm->DataSource1;
    QStringList fields;
    for (const Column& c : kColumns)
        fields.append(QString::fromUtf8(c.field));
    source->setColumns(fields);
    // The importer's word for a trader the facts do not know is translated where it is shown.
    source->setShown(QStringLiteral("tabl4.trader"), [](int, const QString& value) {
        return QCoreApplication::translate("refdb", value.toUtf8().constData());
    });
    DBGrid1->setModel(source);
    retranslate();
    // setModel() gives the view a new selection model, so follow() has to come after it.
    source->follow(DBGrid1->selectionModel());
    // The design's widths, or the widest title in any language.
    const QFontMetrics fm = DBGrid1->horizontalHeader()->fontMetrics();
    // The columns exist only once the model is set, so the widths come after it. In the map
    // column, 74 wide, a widest title of 70 pixels gives 86, while one of 50 gives 66 and the
    // column stays at 74.
    for (int i = 0; i < 6; ++i)
        DBGrid1->setColumnWidth(
            i, std::max(kColumns[i].width,
                        widestInAllLanguages("TFDB", kColumns[i].title, [&fm](const QString& t) {
                            return fm.horizontalAdvance(t);
                        }) + 16));
    connect(m_dm, &TDM::afterConnect, this, &TFDB::connectionOpened);
    // A connection opened before this call has already sent its signal, so it is noted here for
    // showEvent to act on.
    m_connectPending = m_dm->isOpen();
}

void TFDB::retranslate() {
    setWindowTitle(tr("NBL: База по NPC торговцам"));
    CheckBox1->setText(tr("Все поля"));
    Label1->setText(tr("Что ищем?"));
    Label2->setText(tr("На какой лоации?"));
    // The constructor calls this before attach() has set the data module; attach() calls it again
    // to title the columns.
    if (!m_dm) return;
    for (const Column& c : kColumns)
        m_dm->DataSource1->setTitle(QString::fromUtf8(c.field), QCoreApplication::translate("TFDB", c.title));
    m_dm->DataSource1->reshow();
}

void TFDB::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFDB::connectionOpened() {
    if (!m_shownOnce) {
        m_connectPending = true;
        return;
    }
    m_connectPending = false;
    Edit1Change();
    CheckBox1Click();
}

void TFDB::place(const QRect& anchor, int width) {
    // Brings the layout's minimum size up to date after Panel1 was shown or hidden; a stale, wider
    // minimum could keep resize() from reaching the narrow width.
    layout()->activate();
    resize(width, height());
    placeBeside(this, {anchor.x() + anchor.width(), anchor.y() + 60}, anchor);
}

void TFDB::openPurchase(const QRect& anchor) {
    close();
    m_mode = Mode::Purchase;
    // Text left in the edits is searched at once, so the list matches what the edits show.
    Edit1Change();
    place(anchor, 319);
    show();
    raise();
    activateWindow();
    Edit1->setFocus();
}

void TFDB::openSellPoint(const QRect& anchor) {
    close();
    m_mode = Mode::SellPoint;
    // Hidden before show(), because FormShow reads this state and then hides columns 1, 2 and 5;
    // with column 0 hidden below, only the map and X Y columns remain.
    Panel1->hide();
    if (m_dm && m_dm->isOpen()) m_dm->openTraderPlaces();
    DBGrid1->setColumnHidden(0, true);
    place(anchor, 185);
    show();
    raise();
}

void TFDB::Edit1Change() {
    if (!m_dm || !m_dm->isOpen() || m_mode != Mode::Purchase) return;
    m_dm->openTraderSearch(Edit1->text(), CheckBox2->isChecked(), Edit2->text());
}

void TFDB::CheckBox1Click() {
    // isHidden() reports an explicit hide even while the window is off screen, when isVisible()
    // would be false in both modes. With the strip present and only CheckBox1 ticked, columns 2
    // and 5 show and column 1 stays hidden.
    const bool strip = !Panel1->isHidden();
    DBGrid1->setColumnHidden(1, !(CheckBox2->isChecked() && strip));
    DBGrid1->setColumnHidden(2, !(CheckBox1->isChecked() && strip));
    DBGrid1->setColumnHidden(5, !(CheckBox1->isChecked() && strip));
}

void TFDB::CheckBox2Click() {
    DBGrid1->setColumnHidden(1, !(CheckBox2->isChecked() && !Panel1->isHidden()));
    Edit1->setFocus();
    // The list follows the box at once rather than at the next keystroke.
    Edit1Change();
}

void TFDB::DBGrid1DblClick() {
    if (!m_dm) return;
    Dataset* data = m_dm->Query1;
    if (!data->isOpen() || data->currentRow() < 0) return;
    const QString map = data->field(QStringLiteral("map"));
    const QString koord = data->field(QStringLiteral("koord"));
    if (!m_fields) return;
    // A purchase leaves the window open for more rows; the sell point closes it, but only when
    // setPlace() returns true.
    if (m_mode == Mode::Purchase) {
        m_fields->appendBlock(BlockArea::Purchase,
                              purchaseBlock(data->field(QStringLiteral("tabl2.item")),
                                            data->field(QStringLiteral("tabl2.item(Rus)")), map, koord));
    } else if (m_fields->setPlace(PlaceField::SellPoint, traderPlace(map, koord))) {
        close();
    }
}

void TFDB::FormShow() {
    CheckBox1Click();
}

// Undoes what openSellPoint hid, so the next opening starts with the strip and column 0 in place.
void TFDB::FormClose() {
    Panel1->show();
    DBGrid1->setColumnHidden(0, false);
}

void TFDB::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    FormShow();
    if (!m_shownOnce) {
        // Set first, or connectionOpened() would take the window as not yet shown and only note
        // the connection again.
        m_shownOnce = true;
        if (m_connectPending) connectionOpened();
    }
}

void TFDB::closeEvent(QCloseEvent* event) {
    FormClose();
    ToolWindow::closeEvent(event);
}

} // namespace nbl
