/*
 * Lays out two database grids and a format list side by side in a splitter, under a row that
 * appears while the database is not open. The constructor makes the widgets without data;
 * setDataModule then puts the data module's two sources behind the grids and connects its signals,
 * so that a changed format list refills the third pane and a model reset refits the widths. A
 * double click on a format fetches its lines and hands them to the ConfigFields given by
 * setFields. Both pointers start out null, so the handlers check them before use.
 */
#include "gui/skills/TFSkillConf.h"

#include "gui/common/ConfigFields.h"
#include "gui/common/Language.h"

#include "core/refdb/Facts.h"
#include "core/refdb/TDM.h"
#include "core/skills/SkillBrowser.h"
#include "gui/common/ReferenceDatabase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nbl {

namespace {

// Read-only, with whole rows picked one at a time. The row header is cut to a strip of fixed
// width, which fitPanes adds in again when it works out the pane's width.
QTableView* dataGrid(const char* name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setFixedWidth(12);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setWordWrap(false);
    return grid;
}

// The format names the import stores are translated where they are shown.
QString shownFormat(const QString& stored) {
    // translate() hands the stored text back unchanged when the language has no entry for it, so
    // such a format still shows.
    return QCoreApplication::translate("refdb", stored.toUtf8().constData());
}

} // namespace

TFSkillConf::TFSkillConf(QWidget* owner)
    : ToolWindow(QStringLiteral("FSkillConf"), tr("NBL: База по скиллам"), owner) {
    resize(672, 431);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Why the lists are empty, with a way to build the database.
    auto* stateRow = new QWidget(this);
    stateRow->setObjectName(QStringLiteral("PState"));
    auto* stateLayout = new QHBoxLayout(stateRow);
    stateLayout->setContentsMargins(6, 4, 6, 4);
    m_state = new QLabel(stateRow);
    m_state->setObjectName(QStringLiteral("LState"));
    m_state->setWordWrap(true);
    m_import = new QPushButton(stateRow);
    m_import->setObjectName(QStringLiteral("BImport"));
    stateLayout->addWidget(m_state, 1);
    stateLayout->addWidget(m_import);
    layout->addWidget(stateRow);
    connect(m_import, &QPushButton::clicked, this, [this] {
        if (m_dm) importDatabase(this, m_dm);
    });

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(7);
    m_splitter->setChildrenCollapsible(false);
    DBGrid1 = dataGrid("DBGrid1", m_splitter);
    DBGrid2 = dataGrid("DBGrid2", m_splitter);
    StringGrid1 = new QTableWidget(0, 1, m_splitter);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QString()});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    m_splitter->addWidget(DBGrid1);
    m_splitter->addWidget(DBGrid2);
    m_splitter->addWidget(StringGrid1);
    m_splitter->setStretchFactor(2, 1);
    // The third width is what two panes and two handles of 7 leave of the 672 pixels: 672 - 118 -
    // 235 - 14 = 305.
    m_splitter->setSizes({118, 235, 672 - 118 - 235 - 14});
    layout->addWidget(m_splitter, 1);

    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { Splitter2Moved(); });
    // The table counts rows from 0, StringGrid1DblClick from 1: a double click on the top row
    // arrives there as 1.
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { StringGrid1DblClick(row + 1); });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { StringGrid1Click(); });
    retranslate();
}

// The constructor calls this while m_dm is still null; the column titles then wait for the call at
// the end of setDataModule.
void TFSkillConf::retranslate() {
    setWindowTitle(tr("NBL: База по скиллам"));
    m_import->setText(tr("Построить базу..."));
    if (m_dm) {
        m_dm->DataSource2->setTitle(QStringLiteral("Profession"), tr("Профессия"));
        m_dm->DataSource3->setTitle(QStringLiteral("skills_name(rus)"),
                                    currentLanguage() == u"ru" ? QStringLiteral("Skill (rus)") : tr("Skill"));
        m_dm->DataSource2->reshow();
        m_dm->DataSource3->reshow();
    }
    // In place: the picked format stays picked.
    const QStringList rows = m_dm ? m_dm->formatRows() : QStringList();
    // Bounded by both counts, since the table holds no rows before the first fillFormats and need
    // not match the module's list at this moment.
    for (int r = 0; r < StringGrid1->rowCount() && r < rows.size(); ++r)
        if (QTableWidgetItem* item = StringGrid1->item(r, 0)) item->setText(shownFormat(rows.at(r)));
    showState();
}

void TFSkillConf::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// Uses dm at once, so it must not be null. Each call adds its connections anew: a second one with
// the same module would make fillFormats and showState run twice per signal.
void TFSkillConf::setDataModule(TDM* dm) {
    m_dm = dm;
    DataSource* professions = dm->DataSource2;
    professions->setColumns({QStringLiteral("Profession")});
    // Outside Russian the bot's English names, by id.
    professions->setShown(QStringLiteral("Profession"), [professions](int row, const QString& value) {
        return shownJobName(professions->dataSet()->value(row, QStringLiteral("код")), value,
                            currentLanguage() == u"ru");
    });
    // setModel() gives the view a new selection model, so follow() has to come after it. The
    // column width waits as well, because without a model there is no column to size.
    DBGrid1->setModel(professions);
    professions->follow(DBGrid1->selectionModel());
    DBGrid1->setColumnWidth(0, 85);

    DataSource* skills = dm->DataSource3;
    skills->setColumns({QStringLiteral("skills_name(rus)"), QStringLiteral("skills_name")});
    skills->setTitle(QStringLiteral("skills_name"), QStringLiteral("Skill (eng)"));
    skills->setShown(QStringLiteral("skills_name(rus)"), [skills](int row, const QString& value) {
        return shownSkillName(skills->dataSet()->value(row, QStringLiteral("skills_kod")), value,
                              currentLanguage() == u"ru");
    });
    DBGrid2->setModel(skills);
    skills->follow(DBGrid2->selectionModel());
    DBGrid2->setColumnWidth(0, 100);
    DBGrid2->setColumnWidth(1, 100);

    connect(professions, &QAbstractItemModel::modelReset, this, &TFSkillConf::fitPanes);
    connect(skills, &QAbstractItemModel::modelReset, this, &TFSkillConf::fitPanes);
    connect(dm, &TDM::formatListChanged, this, &TFSkillConf::fillFormats);
    // Asked once, when the browser is first shown without its database; the button stays for later.
    offerImportWhenShown(this, dm);
    connect(dm, &TDM::stateChanged, this, &TFSkillConf::showState);
    // Takes over by hand what the module already holds, since the signals connected above report
    // later changes only; retranslate ends in showState.
    fillFormats();
    retranslate();
}

void TFSkillConf::showState() {
    // No module counts as not open: the row then shows with an empty text and without the button.
    const bool open = m_dm && m_dm->isOpen();
    m_state->parentWidget()->setVisible(!open);
    m_state->setText(m_dm ? m_dm->stateText() : QString());
    m_import->setVisible(m_dm != nullptr);
}

// The design's widths (professions 85, skills 100 each), wider where a name would be cut; the panes and
// the window grow with them.
void TFSkillConf::fitPanes() {
    // A reset that arrives while the window is hidden is not lost, because showEvent calls this
    // again.
    if (!isVisible()) return;
    // What a grid needs beside its columns: the row header, room for a vertical scroll bar whether
    // or not one shows, both frame edges and 2 pixels more.
    auto chrome = [](QTableView* grid) {
        return grid->verticalHeader()->width() + grid->verticalScrollBar()->sizeHint().width() +
               2 * grid->frameWidth() + 2;
    };
    DBGrid1->resizeColumnToContents(0);
    DBGrid1->setColumnWidth(0, std::max(85, DBGrid1->columnWidth(0)));
    int skillsWidth = 0;
    for (int c = 0; c < 2; ++c) {
        DBGrid2->resizeColumnToContents(c);
        // A column that needs 60 pixels gets 100 and one that needs 260 is held at 200, so the two
        // together take between 200 and 400.
        DBGrid2->setColumnWidth(c, std::clamp(DBGrid2->columnWidth(c), 100, 200));
        skillsWidth += DBGrid2->columnWidth(c);
    }
    QList<int> sizes = m_splitter->sizes();
    // Panes only grow here, so one that the user has dragged wider keeps its width.
    sizes[0] = std::max(sizes[0], DBGrid1->columnWidth(0) + chrome(DBGrid1));
    sizes[1] = std::max(sizes[1], skillsWidth + chrome(DBGrid2));
    // The format pane keeps at least 150. With panes of 118 and 450 the need is 118 + 450 + 150 +
    // 14 = 732, so a window 672 wide grows to 732; with 118 and 235 it is 517 and the window
    // stays.
    const int needed = sizes[0] + sizes[1] + 150 + 2 * m_splitter->handleWidth();
    if (width() < needed) resize(needed, height());
    sizes[2] = std::max(150, m_splitter->width() - sizes[0] - sizes[1] - 2 * m_splitter->handleWidth());
    m_splitter->setSizes(sizes);
}

void TFSkillConf::fillFormats() {
    const QStringList rows = m_dm ? m_dm->formatRows() : QStringList();
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        StringGrid1->setItem(r, 0, new QTableWidgetItem(shownFormat(rows.at(r))));
    Splitter2Moved();
}

void TFSkillConf::Splitter2Moved() {
    // A grid 305 wide gets a column of 279. At 26 or less nothing would be left, and the column
    // then keeps its old width.
    const int wanted = StringGrid1->width() - 26;
    if (StringGrid1->columnWidth(0) != wanted && wanted > 0) StringGrid1->setColumnWidth(0, wanted);
}

void TFSkillConf::StringGrid1DblClick(int row) {
    if (!m_dm) return;
    // An empty result means there is nothing to append, and the memo stays untouched.
    const QStringList lines = chosenSkillBlock(m_dm, row);
    if (lines.isEmpty()) return;
    if (m_fields) m_fields->appendBlock(BlockArea::Skills, lines);
}

void TFSkillConf::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // The window already counts as visible here, so fitPanes does its work. The format column is
    // set afterwards by hand, because setSizes() sends no splitterMoved.
    fitPanes();
    Splitter2Moved();
}

void TFSkillConf::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    Splitter2Moved();
}

} // namespace nbl
