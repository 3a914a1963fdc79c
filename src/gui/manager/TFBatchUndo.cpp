/*
 * Lists the recorded batch changes with their state and puts the files of a chosen one back.
 * refresh() reads the records into m_records and draws them in the same order, so a table row
 * number is also an index into m_records. The undo click relies on that, checks whether the record
 * can still be undone, asks about files changed since, and then calls undoBatch(). Afterwards the
 * list is read again and undone() names the restored profiles.
 */
#include "gui/manager/TFBatchUndo.h"

#include "gui/common/Messages.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nbl {

// The table must exist before retranslate(), which also loads the records through refresh(), so
// the window is filled once built.
TFBatchUndo::TFBatchUndo(QString root, QWidget* parent)
    : QWidget(parent, Qt::Window), m_root(std::move(root)) {
    setObjectName(QStringLiteral("FBatchUndo"));
    setCaption(this, NBL_TR("TFBatchUndo", "NBL: Отмена изменения параметра"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QTableWidget(0, ColumnCount, this);
    m_list->setObjectName(QStringLiteral("GBatchUndo"));
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the undo works on the current row alone.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_list);
    QPushButton* undo = button("BBatchUndo", NBL_TR("TFBatchUndo", "Отменить изменение"), this);
    connect(undo, &QPushButton::clicked, this, &TFBatchUndo::BBatchUndoClick);
    layout->addLayout(row({undo}));
    retranslate();
    resize(720, 320);
}

void TFBatchUndo::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFBatchUndo::retranslate() {
    retranslateTexts(this);
    m_list->setHorizontalHeaderLabels(
        {tr("Время"), tr("Параметр"), tr("Значение"), tr("Учетные записи"), tr("Состояние")});
    // The state texts are translated while the rows are built, so a language change has to rebuild
    // them.
    refresh();
}

void TFBatchUndo::refresh() {
    // Remembered by position and selected again at the end if that row still exists.
    const int current = m_list->currentRow();
    m_records = batchRecords(m_root);
    m_list->setRowCount(int(m_records.size()));
    for (int r = 0; r < m_records.size(); ++r) {
        const BatchRecord& record = m_records[r];
        QString state;
        // The first matching case decides the text: a damaged record, then one already undone,
        // then missing backup copies. If none applies, the state stays blank and the batch can be
        // undone.
        if (!record.damage.isEmpty()) {
            state = tr("запись %1: %2").arg(QFileInfo(record.path).fileName(), record.damage);
        } else if (record.undone.isValid()) {
            state = tr("отменено %1")
                        .arg(record.undone.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        } else {
            const QStringList lost = lostVersions(m_root, record);
            // With three files and three lost versions nothing can be restored; with one lost, the
            // message names just that one. A record without files also counts as wholly lost, as 0
            // equals 0.
            if (lost.size() == record.files.size())
                state = tr("не восстановить: резервных копий больше нет");
            else if (!lost.isEmpty())
                state = tr("не восстановить для %1: резервных копий больше нет")
                            .arg(lost.join(QStringLiteral(", ")));
        }
        const QStringList cells = {record.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                   record.key, record.value, record.profiles().join(QStringLiteral(", ")),
                                   state};
        for (int c = 0; c < ColumnCount; ++c)
            m_list->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_list->resizeColumnsToContents();
    if (current >= 0 && current < m_list->rowCount()) m_list->selectRow(current);
}

void TFBatchUndo::setCurrent(int row) {
    // selectRow() also moves the current row, which is what BBatchUndoClick() reads.
    m_list->selectRow(row);
}

void TFBatchUndo::BBatchUndoClick() {
    const int r = m_list->currentRow();
    // currentRow() is -1 when nothing is selected.
    if (r < 0 || r >= m_records.size()) {
        showMessage(this, MessageKind::Error, tr("Выберите изменение для отмены."));
        return;
    }
    // A copy, because refresh() replaces m_records while this record is still being worked with.
    const BatchRecord record = m_records[r];
    if (!record.damage.isEmpty()) {
        showMessage(this, MessageKind::Error,
                    tr("Запись %1 повреждена или не читается: это изменение не отменить.")
                        .arg(QDir::toNativeSeparators(record.path)));
        return;
    }
    // Said plainly instead of one failure per file.
    if (lostVersions(m_root, record).size() == record.files.size()) {
        showMessage(this, MessageKind::Plain,
                    tr("Резервных копий этого изменения больше нет (их убрали по числу или сроку хранения): "
                       "его не восстановить."));
        return;
    }
    // Stays false unless the user picks the second answer, index 1; undoBatch() is then told to
    // overwrite the changed files too.
    bool overwrite = false;
    const QStringList changed = changedSinceBatch(record);
    if (!changed.isEmpty())
        overwrite = askQuestion(this,
                                tr("Изменены после этого изменения: %1. Пропустить их или перезаписать?")
                                    .arg(changed.join(QStringLiteral(", "))),
                                {tr("Пропустить"), tr("Перезаписать")}, 0, 0) == 1;
    QStringList restored;
    QStringList problems;
    for (const BatchWrite& w : undoBatch(m_root, record, overwrite)) {
        if (w.written)
            restored.append(w.profile);
        else if (!w.problem.isEmpty())
            problems.append(QStringLiteral("%1: %2").arg(w.profile, w.problem));
    }
    // Redrawn before the messages, so the table behind them already shows the new state.
    refresh();
    if (!problems.isEmpty()) showMessage(this, MessageKind::Warning, problems.join(u'\n'));
    showMessage(this, MessageKind::Plain, tr("Восстановлено файлов: %n", nullptr, int(restored.size())));
    if (!restored.isEmpty()) Q_EMIT undone(restored);
}

} // namespace nbl
