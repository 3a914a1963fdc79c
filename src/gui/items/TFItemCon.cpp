/*
 * Edits the records of items_control.txt in a memory table and writes them back on Button2.
 * FormCreate reads the file into m_file, m_table and m_names; the top controls filter and change
 * the table through PutItem, and the bottom controls hold the "all" rule, which PutItem keeps out
 * of the table. m_tableChanged and m_bottomChanged record unsaved user edits, while m_filling
 * marks changes made by the code itself. attach must come before the first load, since FormCreate
 * does nothing without a data module.
 */
#include "gui/items/TFItemCon.h"

#include "core/refdb/TDM.h"
#include "core/safety/Overwrite.h"
#include "core/text/AllLanguages.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"
#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"

#include <QApplication>
#include <QEvent>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace nbl {

namespace {

// An entry's position in the combo is the action's number, which actionOf and setAction rely on.
// NoInsert keeps Enter from adding a typed text as an extra entry.
QComboBox* actionBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(itemActionNames());
    box->setCurrentIndex(0);
    return box;
}

// The action a combo holds: the picked entry while its caption stands unchanged, else the entry whose
// caption was typed, else none.
int actionOf(const QComboBox* box) {
    const QString text = box->currentText();
    // While the user types over an editable combo its index stays on the old entry, so the index
    // counts only when its caption equals the text.
    if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == text) return box->currentIndex();
    return itemActionIndex(text);
}

// The validator limits typing, not setText, so an amount read from the file is shown as it stands.
// It accepts an empty field, which Button1Click turns into "0".
QLineEdit* amountEdit(const char* name, QWidget* parent) {
    QLineEdit* e = edit(name, parent);
    e->setText(QStringLiteral("0"));
    // A blank or a second number would be read by the bot as the next field.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Without an action the text is emptied but the combo's index stays where it was; actionOf
// compares the caption with the text, so that old entry is not taken for the record's action.
void setAction(QComboBox* box, int action) {
    if (action >= 0)
        box->setCurrentIndex(action);
    else
        box->setEditText(QString());
}

// The captions of a combo's entries in the current language; the entry and a typed text stay.
void retranslateActions(QComboBox* box) {
    // The action and the typed text must be taken before the captions change: afterwards the old
    // text would no longer match its entry, and setItemText on the current entry overwrites the
    // line edit. The blockers keep a language switch from looking like an edit.
    const int action = actionOf(box);
    const QString typed = box->currentText();
    const QSignalBlocker blocker(box);
    const QSignalBlocker lineBlocker(box->lineEdit());
    const QStringList names = itemActionNames();
    for (int i = 0; i < names.size(); ++i)
        box->setItemText(i, names.at(i));
    if (action >= 0)
        box->setCurrentIndex(action);
    else
        box->setEditText(typed);
}

} // namespace

TFItemCon::TFItemCon(QWidget* owner)
    : ToolWindow(QStringLiteral("FItemCon"), tr("NBL: items_control"), owner),
      m_table(new ItemControlTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    auto* tl = new QGridLayout(top);
    tl->setContentsMargins(6, 3, 6, 3);
    tl->setVerticalSpacing(1);
    tl->setHorizontalSpacing(4);
    Efind = edit("Efind", top);
    Equant = amountEdit("Equant", top);
    CBother = actionBox("CBother", top);
    QFont bold = font();
    bold.setBold(true);
    Button1 = button("Button1", QStringLiteral("(+)"), top);
    Button1->setFont(bold);
    Button4 = button("Button4", QStringLiteral("(-)"), top);
    Button4->setFont(bold);
    for (QPushButton* b : {Button1, Button4})
        b->setFixedWidth(32);
    Efind->setMinimumWidth(100);
    CBother->setMinimumWidth(120);
    // The labels start empty; retranslate fills them, so it has to run after the last widget is
    // made and before sizeHint is asked.
    Label1 = label(QString(), top, "Label1");
    Label2 = label(QString(), top, "Label2");
    Label3 = label(QString(), top, "Label3");
    tl->addWidget(Label1, 0, 0);
    tl->addWidget(Label2, 0, 1);
    tl->addWidget(Label3, 0, 2);
    tl->addWidget(Efind, 1, 0);
    tl->addWidget(Equant, 1, 1);
    tl->addWidget(CBother, 1, 2);
    tl->addWidget(Button1, 1, 3);
    tl->addWidget(Button4, 1, 4);
    tl->setColumnStretch(0, 5);
    tl->setColumnStretch(1, 2);
    tl->setColumnStretch(2, 4);
    layout->addWidget(top);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->setFixedWidth(12);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(DBGrid1, 1);

    auto* bottom = new QWidget(this);
    auto* bl = new QGridLayout(bottom);
    bl->setContentsMargins(6, 3, 6, 3);
    bl->setVerticalSpacing(1);
    bl->setHorizontalSpacing(4);
    Eitemquant = amountEdit("Eitemquant", bottom);
    CBitemdo = actionBox("CBitemdo", bottom);
    Button2 = button("Button2", QString(), bottom);
    Bcansel = button("Bcansel", QString(), bottom);
    Label4 = label(QString(), bottom, "Label4");
    Label5 = label(QString(), bottom, "Label5");
    Label6 = label(QString(), bottom, "Label6");
    Label7 = label(QString(), bottom, "Label7");
    bl->addWidget(Label4, 0, 0);
    bl->addWidget(Label5, 1, 0);
    bl->addWidget(Label6, 0, 1);
    bl->addWidget(Eitemquant, 1, 1);
    bl->addWidget(Label7, 0, 2);
    bl->addWidget(CBitemdo, 1, 2);
    bl->addWidget(Button2, 1, 3);
    bl->addWidget(Bcansel, 1, 4);
    bl->setColumnStretch(2, 1);
    layout->addWidget(bottom);

    CBitemdo->setMinimumWidth(110);
    for (QPushButton* b : {Button2, Bcansel})
        b->setMinimumWidth(64);
    // The design's size, or wider where this system's fonts need it: no caption may be cut.
    // Wider than the design by the column of the database's names for ids.
    retranslate();
    resize(std::max(477 + 150, sizeHint().width()), 524);

    // textEdited comes from typing and not from setText, so this is where the field stops being a
    // copy of the grid's row and becomes a filter.
    connect(Efind, &QLineEdit::textEdited, this, [this] {
        FilledFromGrid = false;
        EfindChange();
    });
    connect(Efind, &QLineEdit::returnPressed, this, &TFItemCon::Button1Click);
    connect(Equant, &QLineEdit::returnPressed, this, &TFItemCon::Button1Click);
    // Picking or typing an action applies it to the named item at once, without a press of
    // Button1.
    connect(CBother, &QComboBox::activated, this, &TFItemCon::Button1Click);
    connect(CBother->lineEdit(), &QLineEdit::textEdited, this, &TFItemCon::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &TFItemCon::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TFItemCon::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TFItemCon::Button2Click);
    connect(Bcansel, &QPushButton::clicked, this, &TFItemCon::BcanselClick);
    auto bottomEdited = [this] {
        if (!m_filling) m_bottomChanged = true;
    };
    connect(Eitemquant, &QLineEdit::textEdited, this, bottomEdited);
    connect(CBitemdo, &QComboBox::activated, this, bottomEdited);
    connect(CBitemdo->lineEdit(), &QLineEdit::textEdited, this, bottomEdited);
}

void TFItemCon::attach(TDM* dm, std::function<QString()> targetFolder) {
    m_dm = dm;
    m_folder = std::move(targetFolder);
    DBGrid1->setModel(m_table);
    m_table->follow(DBGrid1->selectionModel());
    DBGrid1->setColumnWidth(0, 264);
    DBGrid1->setColumnWidth(1, std::max(93, DBGrid1->horizontalHeader()->sectionSizeHint(1)));
    // The design's 76 px, or the widest action in any language: a switch cuts no caption.
    int actionWidth = 76;
    // A widest caption of 90 px gives 90 + 12 = 102, so the column takes 102 px and the window
    // grows by 26.
    for (int i = 0; i < kItemActionCount; ++i)
        actionWidth =
            std::max(actionWidth,
                     widestInAllLanguages("ItemsControl", itemActionSource(i), [this](const QString& text) {
                         return DBGrid1->fontMetrics().horizontalAdvance(text);
                     }) + 12);
    DBGrid1->setColumnWidth(2, actionWidth);
    // The window grows by as much, so that the names of the database keep their room.
    resize(width() + actionWidth - 76, height());
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &ItemControlTable::currentChanged, this, &TFItemCon::DSit_conDataChange);
    if (m_dm) {
        // Read when the editor is first filled: 26,000 names are no cost the configurator's start should pay.
        auto stale = [this] {
            m_idNamesStale = true;
            if (isVisible()) refreshIdNames();
        };
        // Opening emits both signals; a close only the first.
        connect(m_dm, &TDM::afterConnect, this, stale);
        connect(m_dm, &TDM::stateChanged, this, [this, stale] {
            if (!m_dm->isOpen()) stale();
        });
    }
}

QString TFItemCon::filePath() const {
    // The folder is asked for on each call, so the path follows the main window's current target.
    const QString folder = m_folder ? m_folder() : QString();
    return resolvePath(folder, QStringLiteral("items_control.txt"));
}

void TFItemCon::resetBottom() {
    const QSignalBlocker b1(Eitemquant);
    const QSignalBlocker b2(CBitemdo);
    Eitemquant->setText(QStringLiteral("0"));
    CBitemdo->setCurrentIndex(0);
}

void TFItemCon::refreshIdNames() {
    m_idNamesStale = false;
    m_table->setIdNames(m_dm ? m_dm->itemNamesById() : QHash<QString, QString>());
}

// Throws away the working table and reads the file again. A missing file and an unreadable one
// both leave the table empty but set different states: Button2Click creates the first and refuses
// to overwrite the second. The change flags are cleared after the controls are filled, and the
// error is shown last, when the window is already consistent.
void TFItemCon::FormCreate(bool fromCancel) {
    Q_UNUSED(fromCancel);
    FilledFromGrid = false;
    if (!m_dm) return;
    if (m_idNamesStale) refreshIdNames();
    const QString path = filePath();
    QStringList lines;
    QString error;
    m_text = LineText();
    m_bytes.clear();
    if (!QFileInfo::exists(path)) {
        m_state = FileState::Missing;
    } else {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        // A failed open leaves the file closed, and a read that breaks off sets the error; in both
        // cases the bytes are dropped, so that a partial file is not taken for the whole one.
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            m_state = FileState::Unreadable;
            error = tr("Не удаётся прочитать файл \"%1\": %2").arg(path, file.errorString());
        } else {
            m_state = FileState::Loaded;
            m_text = LineText::fromBytes(bytes);
            m_bytes = bytes;
            lines = m_text.texts();
        }
    }
    m_file.load(lines);
    m_names.clear();
    m_names.reserve(m_file.records().size());
    m_filling = true;
    m_table->setRecords(m_file.records());
    m_filling = false;
    // Maps each key to the record's own spelling, by which the table is searched. If two records
    // share a key, the later one stays in the map.
    for (qsizetype i = 0; i < m_file.records().size(); ++i)
        m_names.insert(m_file.recordKeys().at(i), m_file.records().at(i).item);
    // What an earlier folder left in the bottom controls must not be written into this one's file.
    if (m_state != FileState::Loaded) resetBottom();
    if (m_file.hasAll()) {
        const ItemRecord all = m_file.all();
        PutItem(all.item, all.quant, all.action);
    }
    m_tableChanged = false;
    m_bottomChanged = false;
    refreshGrid();
    if (!error.isEmpty()) showMessage(this, MessageKind::Error, error);
}

void TFItemCon::retranslate() {
    setWindowTitle(tr("NBL: items_control"));
    Button1->setToolTip(tr("Добавить/Изменить запись"));
    Button4->setToolTip(tr("Удалить запись"));
    Label1->setText(tr("Найти/Добавить Вещь"));
    Label2->setText(tr("Оставить (кол-во)"));
    Label3->setText(tr("Остальное"));
    Label4->setText(tr("Не вошедшее  в"));
    Label5->setText(tr("этот список"));
    Label6->setText(tr("Оставить себе (кол-во)"));
    Label7->setText(tr("Остальное"));
    Button2->setText(tr("Готово"));
    Bcansel->setText(tr("Отмена"));
    retranslateActions(CBother);
    retranslateActions(CBitemdo);
    m_table->retranslate();
}

void TFItemCon::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// Reads the file on first use, be it a show or a click. A missing or unreadable file also ends the
// NotRead state, so it is not tried again here; BcanselClick does that.
void TFItemCon::ensureLoaded() {
    if (m_state == FileState::NotRead) FormCreate();
}

void TFItemCon::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    ensureLoaded();
}

// Applies m_filter and, if asked, selects the record whose name equals `current` exactly.
// m_filling silences the row changes that filtering causes; the top controls are then brought up
// to date once at the end.
void TFItemCon::refreshGrid(const QString& current) {
    if (!m_dm) return;
    m_filling = true;
    m_table->setFilter(m_filter);
    m_filling = false;
    if (!current.isEmpty()) {
        for (int row = 0; row < m_table->shownCount(); ++row) {
            if (m_table->shown(row).item == current) {
                m_table->setCurrentRow(row);
                DBGrid1->scrollTo(DBGrid1->model()->index(row, 0));
                break;
            }
        }
    }
    DSit_conDataChange();
}

// Stores one record, found by its key. "all" goes to the bottom controls, where a negative action
// leaves the combo alone. A known key keeps the spelling the table already has, and a new one is
// appended and entered in m_names, which must stay in step with the table. Only calls with byUser
// count as unsaved changes.
void TFItemCon::PutItem(const QString& name, const QString& amount, int action, bool byUser) {
    const QString key = itemKey(name);
    if (key == u"all") {
        m_filling = true;
        Eitemquant->setText(amount);
        if (action >= 0) CBitemdo->setCurrentIndex(action);
        m_filling = false;
        if (byUser) m_bottomChanged = true;
        return;
    }
    if (!m_dm) return;
    const auto known = m_names.constFind(key);
    if (known != m_names.cend()) {
        const auto row = m_table->find(*known);
        // Entering the values a record already has returns before the flag is set, so it does not
        // lead to a question about saving.
        if (row && row->quant == amount && row->action == action) return;
        m_table->update({*known, amount, action});
    } else {
        m_table->append({name, amount, action});
        m_names.insert(key, name);
    }
    if (byUser) m_tableChanged = true;
}

void TFItemCon::Button1Click() {
    ensureLoaded();
    const QString name = Efind->text();
    if (name.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString key = itemKey(name);
    // The name check applies to new names. A record that came from the file can be changed even if
    // its name would be refused now.
    if (key != u"all" && !m_names.contains(key)) {
        const QString problem = newItemNameProblem(name);
        if (!problem.isEmpty()) {
            showMessage(this, MessageKind::Warning, tr("Вещь \"%1\" не добавлена.\n%2").arg(name, problem));
            return;
        }
    }
    const QString amount = Equant->text().isEmpty() ? QStringLiteral("0") : Equant->text();
    PutItem(name, amount, actionOf(CBother), true);
    // The table's spelling is passed on, since refreshGrid compares names exactly and the typed
    // one may differ while having the same key.
    if (key != u"all") refreshGrid(m_names.value(key));
}

void TFItemCon::Button4Click() {
    ensureLoaded();
    if (!m_dm) return;
    const QString key = itemKey(Efind->text());
    const auto known = m_names.constFind(key);
    if (known == m_names.cend()) return;
    // The table entry goes first: `known` points into m_names and is no longer valid once the key
    // is removed.
    m_table->remove(*known);
    m_names.remove(key);
    m_tableChanged = true;
    refreshGrid();
}

void TFItemCon::EfindChange() {
    if (FilledFromGrid) return;
    ensureLoaded();
    m_filter = Efind->text();
    refreshGrid();
}

// Copies the grid's current record into the top controls. It holds back while one of them has the
// focus, because filtering moves the current row and would replace what the user is typing.
// FilledFromGrid then tells EfindChange that the name is not a filter.
void TFItemCon::DSit_conDataChange() {
    if (m_filling || !m_dm) return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == Efind || focus == Equant || focus == CBother || focus == CBother->lineEdit()))
        return;
    const int current = m_table->currentRow();
    if (current < 0) return;
    const ItemRecord record = m_table->shown(current);
    FilledFromGrid = true;
    const QSignalBlocker b1(Efind);
    const QSignalBlocker b2(Equant);
    const QSignalBlocker b3(CBother);
    const QSignalBlocker b4(CBother->lineEdit());
    Efind->setText(record.item);
    Equant->setText(record.quant);
    setAction(CBother, record.action);
}

QList<ItemRecord> TFItemCon::tableRecords() {
    return m_table->records();
}

// Builds the new bytes, has them confirmed, writes them and hides the window. A refusal or a
// failed write returns before the flags and the stored copy of the file are touched, so the edits
// stay unsaved and can be tried again.
bool TFItemCon::Button2Click() {
    ensureLoaded();
    if (!m_dm) return false;
    const QString path = filePath();
    if (m_state == FileState::Unreadable) {
        showMessage(this, MessageKind::Error,
                    tr("Файл \"%1\" не удалось прочитать, поэтому он не перезаписан. "
                       "Проверьте файл и нажмите \"Отмена\", чтобы загрузить его снова.")
                        .arg(path));
        return false;
    }
    m_filter.clear();
    refreshGrid();
    const QList<ItemRecord> records = tableRecords();
    const AllRule all{Eitemquant->text(), actionOf(CBitemdo)};
    // A new file gets the "all" rule in any case. An existing one gets it only if the bottom
    // controls were edited; otherwise a null pointer is passed, and values that were merely
    // displayed are not written.
    const QStringList lines = m_state == FileState::Missing
                                  ? ItemsControlFile::freshFile(records, all)
                                  : m_file.write(records, m_bottomChanged ? &all : nullptr);
    // Only the changed records' lines change; every other byte stays, line ends included.
    LineText text = m_state == FileState::Missing ? LineText::fromLines(lines) : m_text;
    if (m_state != FileState::Missing) text.setTexts(lines);
    const QByteArray bytes = text.toBytes();
    QString error;
    // An existing file with the same bytes is neither confirmed nor written, but a missing one is
    // created even if the table is empty.
    const bool writes = m_state == FileState::Missing || bytes != m_bytes;
    if (writes && confirmWrite && !confirmWrite(m_bytes, bytes, m_state != FileState::Missing)) return false;
    if (writes && !replaceKeeping(QFileInfo(path).absolutePath(), {{QFileInfo(path).fileName(), bytes}},
                                  BackupReason::ItemsControl, &error)) {
        showMessage(this, MessageKind::Error, error);
        return false;
    }
    // Unchanged bytes: the file's model already describes them.
    if (m_state != FileState::Loaded || bytes != m_bytes) {
        m_text = text;
        m_bytes = bytes;
        m_file.load(lines);
    }
    m_state = FileState::Loaded;
    m_tableChanged = false;
    m_bottomChanged = false;
    hide();
    return true;
}

void TFItemCon::BcanselClick() {
    // Reloading drops the edits, and it also retries a file that could not be read, as the error
    // in Button2Click tells the user.
    hide();
    FormCreate(true);
}

bool TFItemCon::confirmDiscard() {
    if (!hasUnsavedChanges()) return true;
    const QString question = tr("Изменения в списке вещей (items_control.txt) не сохранены. Сохранить их?");
    const int answer = askQuestion(this, question, {tr("Сохранить"), tr("Не сохранять"), tr("Отмена")}, 2);
    // Saving can fail or be declined in the preview; Button2Click then returns false, and the
    // caller must not go on. Answer 1 drops the changes, and anything else counts as cancel.
    if (answer == 0) return Button2Click();
    return answer == 1;
}

} // namespace nbl
