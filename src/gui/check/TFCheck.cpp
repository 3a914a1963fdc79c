/*
 * Shows findings as rows of a tree and reports the user's wishes by signals, without checking
 * files or moving to a place itself. setRows stores the rows and builds one item for each, with
 * the row's index and severity kept in the item's data. filter hides items by severity, and a
 * double click uses the index to find the row in m_rows again, so items and m_rows must be
 * replaced together. A recheck is only asked for here; its result has to come back through
 * setRows.
 */
#include "gui/check/TFCheck.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nbl {

namespace {

// Index into m_rows; Qt::UserRole itself holds the severity that filter reads.
constexpr int kRowRole = Qt::UserRole + 1;

} // namespace

TFCheck::TFCheck(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FCheck"));
    auto* layout = new QVBoxLayout(this);
    LVCheck = new QTreeWidget(this);
    LVCheck->setObjectName(QStringLiteral("LVCheck"));
    LVCheck->setRootIsDecorated(false);
    LVCheck->setUniformRowHeights(true);
    // The columns before their resize modes: the header mishandles modes of columns still to come.
    LVCheck->setColumnCount(5);
    LVCheck->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    LVCheck->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    LVCheck->setColumnWidth(2, 360);
    LVCheck->setColumnWidth(3, 260);
    layout->addWidget(LVCheck);
    auto* bottom = new QHBoxLayout;
    const auto box = [&](const char* name) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QString::fromLatin1(name));
        // Checked before the connection is made, so building the box does not run filter.
        b->setChecked(true);
        connect(b, &QCheckBox::toggled, this, &TFCheck::filter);
        bottom->addWidget(b);
        return b;
    };
    CBErrors = box("CBErrors");
    CBWarnings = box("CBWarnings");
    CBHints = box("CBHints");
    bottom->addStretch();
    BRecheck = new QPushButton(this);
    BRecheck->setObjectName(QStringLiteral("BRecheck"));
    BCloseCheck = new QPushButton(this);
    BCloseCheck->setObjectName(QStringLiteral("BCloseCheck"));
    bottom->addWidget(BRecheck);
    bottom->addWidget(BCloseCheck);
    layout->addLayout(bottom);
    connect(BRecheck, &QPushButton::clicked, this, &TFCheck::recheckRequested);
    connect(BCloseCheck, &QPushButton::clicked, this, &QWidget::close);
    connect(LVCheck, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int i = item->data(0, kRowRole).toInt();
        // The signal carries a reference into m_rows, so a directly connected slot that leads to
        // setRows must copy what it needs first.
        if (i >= 0 && i < int(m_rows.size())) Q_EMIT jumpRequested(m_rows[i]);
    });
    resize(900, 360);
    retranslate();
}

void TFCheck::retranslate() {
    setWindowTitle(tr("NBL: Проверка файлов"));
    // The order of the labels is that of the strings setRows gives each item.
    LVCheck->setHeaderLabels({tr("Файл"), tr("Строка"), tr("Сообщение"), tr("Бот пишет"), tr("Варианты")});
    CBErrors->setText(tr("Ошибки"));
    CBWarnings->setText(tr("Предупреждения"));
    CBHints->setText(tr("Подсказки"));
    BRecheck->setText(tr("Проверить снова"));
    BCloseCheck->setText(tr("Закрыть"));
}

void TFCheck::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The findings' texts are made in the language in force.
        if (!m_rows.empty()) Q_EMIT recheckRequested();
    }
}

void TFCheck::setRows(std::vector<CheckRow> rows) {
    m_rows = std::move(rows);
    LVCheck->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Finding& f = m_rows[i].finding;
        auto* item = new QTreeWidgetItem({m_rows[i].file, QString::number(f.line + 1), f.message, f.bot,
                                          f.suggestions.join(QStringLiteral("; "))});
        item->setData(0, kRowRole, i);
        item->setData(0, Qt::UserRole, int(f.severity));
        item->setToolTip(2, f.message);
        item->setToolTip(3, f.bot);
        if (f.severity == Severity::Error) item->setForeground(2, Qt::red);
        items.append(item);
    }
    LVCheck->addTopLevelItems(items);
    // New items start visible, so the check boxes have to be applied again.
    filter();
}

// Items are hidden, not removed, so ticking a box brings them back without a recheck. A severity
// other than Error or Warning goes by the hints box.
void TFCheck::filter() {
    for (int i = 0; i < LVCheck->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LVCheck->topLevelItem(i);
        const auto severity = Severity(item->data(0, Qt::UserRole).toInt());
        const bool shown = severity == Severity::Error     ? CBErrors->isChecked()
                           : severity == Severity::Warning ? CBWarnings->isChecked()
                                                           : CBHints->isChecked();
        item->setHidden(!shown);
    }
}

} // namespace nbl
