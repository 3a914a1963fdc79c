/*
 * Lets the user pick one option and one value and writes them to a list of profiles fixed when the
 * window is built. The option's kind decides which of three value controls is shown, and value()
 * turns that control into the text to write. A preview fills m_rows, which the table displays and
 * the apply step passes on to applyBatch(). After an apply the preview is made again, the results
 * are reported, and applied() tells the listener which profiles were written.
 */
#include "gui/manager/TFBatchEdit.h"

#include "core/bots/BatchUndo.h"
#include "core/bots/Redaction.h"
#include "core/config/MemoryOptionControls.h"
#include "core/config/OptionBinding.h"
#include "gui/common/Messages.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nbl {

// The signal of m_key is connected after the three value controls exist, because
// showValueControl() uses them all. retranslate() also needs m_preview, since it sets the headers
// and redraws the rows.
TFBatchEdit::TFBatchEdit(QString root, QStringList profiles, QWidget* parent)
    : QWidget(parent, Qt::Window), m_root(std::move(root)), m_profiles(std::move(profiles)) {
    setObjectName(QStringLiteral("FBatchEdit"));
    setCaption(this, NBL_TR("TFBatchEdit", "NBL: Изменение параметра"));
    auto* layout = new QVBoxLayout(this);
    m_key = new QComboBox(this);
    m_key->setObjectName(QStringLiteral("CBBatchKey"));
    // Names missing from the option table can be typed as well; NoInsert keeps such text out of
    // the drop-down list.
    m_key->setEditable(true);
    m_key->setInsertPolicy(QComboBox::NoInsert);
    QStringList keys;
    for (const OptionRow& row : optionTable())
        keys.append(QString::fromUtf16(row.option));
    // Several rows of the table may carry the same option name, and the list should offer it once.
    keys.removeDuplicates();
    keys.sort(Qt::CaseInsensitive);
    m_key->addItems(keys);
    // Starts with no option chosen, so key() is empty and the plain text field is shown.
    m_key->setCurrentIndex(-1);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("EBatchValue"));
    m_check = check("CBBatchValue", NBL_TR("TFBatchEdit", "включено"), this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("CBBatchChoice"));
    connect(m_key, &QComboBox::currentTextChanged, this, &TFBatchEdit::showValueControl);
    QPushButton* preview = button("BBatchPreview", NBL_TR("TFBatchEdit", "Просмотр"), this);
    QPushButton* apply = button("BBatchApply", NBL_TR("TFBatchEdit", "Применить"), this);
    connect(preview, &QPushButton::clicked, this, &TFBatchEdit::BBatchPreviewClick);
    connect(apply, &QPushButton::clicked, this, &TFBatchEdit::BBatchApplyClick);
    layout->addLayout(
        row({label(NBL_TR("TFBatchEdit", "Параметр"), this), m_key,
             label(NBL_TR("TFBatchEdit", "Значение"), this), m_value, m_check, m_choice, preview}));
    m_preview = new QTableWidget(0, ColumnCount, this);
    m_preview->setObjectName(QStringLiteral("GBatchPreview"));
    m_preview->verticalHeader()->hide();
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_preview);
    layout->addLayout(row({apply}));
    retranslate();
    showValueControl();
    resize(720, 360);
}

namespace {

// Exact, case-sensitive match; the first fitting row wins and a typed name outside the table gives
// nullptr. The result points into optionTable(), so it must not outlive that table.
const OptionRow* rowFor(const QString& key) {
    for (const OptionRow& row : optionTable())
        if (optionName(row) == key && row.kind != OptionKind::EmptyName) return &row;
    return nullptr;
}

} // namespace

void TFBatchEdit::showValueControl() {
    const QString k = key();
    const OptionRow* row = rowFor(k);
    const bool radio = row && row->kind == OptionKind::Radio;
    // Any known kind other than Radio and Text is edited with the check box; an unknown key falls
    // through to the text field.
    const bool flag = row && !radio && row->kind != OptionKind::Text;
    m_check->setVisible(flag);
    m_choice->setVisible(radio);
    m_value->setVisible(!flag && !radio);
    if (radio) {
        // The list is rebuilt for the new option's range: first 3 and last 5 give the entries 3, 4
        // and 5, each also kept as item data for value().
        m_choice->clear();
        for (int i = row->first; i <= row->last; ++i)
            m_choice->addItem(QString::number(i), i);
    }
    // Masked where the key holds a secret.
    m_value->setEchoMode(isSecretKey(k, QStringLiteral("x")) ? QLineEdit::Password : QLineEdit::Normal);
}

QString TFBatchEdit::value() const {
    const OptionRow* row = rowFor(key());
    if (!row || row->kind == OptionKind::Text) return m_value->text();
    // The choice is replayed on in-memory controls so that optionValue() can do the conversion
    // without the configurator's real widgets.
    MemoryOptionControls controls;
    const QStringList names = controlNames(*row);
    if (row->kind == OptionKind::Radio) {
        // Turns the chosen number into a position in names: with first 3, a choice of 5 gives
        // index 2. An index outside names leaves every control unchecked.
        const int index = m_choice->currentData().toInt() - row->first;
        if (index >= 0 && index < names.size()) controls.setChecked(names.at(index), true);
    } else {
        controls.setChecked(names.first(), m_check->isChecked());
    }
    return optionValue(*row, controls).value_or(m_value->text());
}

void TFBatchEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFBatchEdit::retranslate() {
    retranslateTexts(this);
    // The labels must stay in the order of the Column enum, as must the cells in showRows().
    m_preview->setHorizontalHeaderLabels(
        {tr("Учетная запись"), tr("Строка"), tr("Было"), tr("Станет"), tr("Результат")});
    showRows();
}

QString TFBatchEdit::key() const {
    return m_key->currentText().trimmed();
}

void TFBatchEdit::BBatchPreviewClick() {
    m_rows = previewBatch(m_root, m_profiles, key(), value());
    showRows();
}

void TFBatchEdit::showRows() {
    m_preview->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const BatchRow& row = m_rows[r];
        const QString k = key();
        // Line number and old value are filled in for these three outcomes; for others both cells
        // stay blank.
        const bool hasLine = row.outcome == BatchRow::Outcome::Changes ||
                             row.outcome == BatchRow::Outcome::Unchanged ||
                             row.outcome == BatchRow::Outcome::Elsewhere;
        const QStringList cells = {row.profile, hasLine ? QString::number(row.line) : QString(),
                                   hasLine ? shownValue(k, row.before) : QString(), shownValue(k, row.after),
                                   outcomeText(row)};
        // setItem() hands the item to the table, which deletes the one it replaces.
        for (int c = 0; c < ColumnCount; ++c)
            m_preview->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_preview->resizeColumnsToContents();
}

void TFBatchEdit::BBatchApplyClick() {
    // Applying without a preview makes one first, because applyBatch() works from its rows.
    if (m_rows.isEmpty()) BBatchPreviewClick();
    QStringList written;
    QStringList problems;
    for (const BatchWrite& w : applyBatch(m_root, key(), value(), m_rows)) {
        if (w.written)
            written.append(w.profile);
        else
            problems.append(QStringLiteral("%1: %2").arg(w.profile, w.problem));
    }
    // What is written now is the new "before": a second apply changes nothing.
    BBatchPreviewClick();
    if (!problems.isEmpty()) showMessage(this, MessageKind::Warning, problems.join(u'\n'));
    showMessage(this, MessageKind::Plain, tr("Изменено файлов: %n", nullptr, int(written.size())));
    // Emitted last, once the messages are done, and not at all when no file was written.
    if (!written.isEmpty()) Q_EMIT applied(written);
}

} // namespace nbl
