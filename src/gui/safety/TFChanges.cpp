/*
 * Shows what a save would change, one tab per file, either as a window left open beside the work
 * or as a question that must be answered. Both ways in go through setFiles, which drops the old
 * tabs, diffs each file and fills m_files and m_diffs in tab order. A tab's index is therefore
 * also the index into both lists, and retranslate relies on that to rewrite captions and notes
 * without diffing again. The mode controls hold the view state, which is copied into the model of
 * each tab.
 */
#include "gui/safety/TFChanges.h"

#include "gui/safety/DiffView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nbl {

TFChanges::TFChanges(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FChanges"));
    auto* layout = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    RBSideBySide = new QRadioButton(this);
    RBSideBySide->setObjectName(QStringLiteral("RBSideBySide"));
    RBUnified = new QRadioButton(this);
    RBUnified->setObjectName(QStringLiteral("RBUnified"));
    // Checked before the signals are connected, so applyModes does not run while tabs is still
    // unset.
    RBSideBySide->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(RBSideBySide);
    group->addButton(RBUnified);
    CBOnlyChanges = new QCheckBox(this);
    CBOnlyChanges->setObjectName(QStringLiteral("CBOnlyChanges"));
    BPrev = new QPushButton(this);
    BPrev->setObjectName(QStringLiteral("BPrev"));
    BNext = new QPushButton(this);
    BNext->setObjectName(QStringLiteral("BNext"));
    modes->addWidget(RBSideBySide);
    modes->addWidget(RBUnified);
    modes->addSpacing(12);
    modes->addWidget(CBOnlyChanges);
    modes->addStretch(1);
    modes->addWidget(BPrev);
    modes->addWidget(BNext);
    layout->addLayout(modes);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PCFiles"));
    layout->addWidget(tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BSave = new QPushButton(this);
    BSave->setObjectName(QStringLiteral("BSave"));
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BClose = new QPushButton(this);
    BClose->setObjectName(QStringLiteral("BClose"));
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);

    // The group is exclusive, so choosing RBUnified also toggles this button; one connection
    // covers both and applyModes runs once per switch.
    connect(RBSideBySide, &QRadioButton::toggled, this, &TFChanges::applyModes);
    connect(CBOnlyChanges, &QCheckBox::toggled, this, &TFChanges::applyModes);
    // The view is looked up at the click because setFiles replaces the pages. Without tabs the
    // index is -1, view() gives null and nothing happens.
    connect(BPrev, &QPushButton::clicked, this, [this] {
        if (DiffView* v = view(tabs->currentIndex())) v->previousChange();
    });
    connect(BNext, &QPushButton::clicked, this, [this] {
        if (DiffView* v = view(tabs->currentIndex())) v->nextChange();
    });
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    resize(900, 600);
}

void TFChanges::retranslate() {
    setWindowTitle(tr("NBL: Изменения при сохранении"));
    RBSideBySide->setText(tr("Рядом"));
    RBUnified->setText(tr("Одним списком"));
    CBOnlyChanges->setText(tr("Только изменения"));
    BPrev->setText(tr("Предыдущее"));
    BNext->setText(tr("Следующее"));
    BSave->setText(tr("Сохранить"));
    BCancel->setText(tr("Отмена"));
    BClose->setText(tr("Закрыть"));
    // Does nothing when called from the constructor, which has no tabs yet.
    for (int i = 0; i < tabs->count() && i < m_files.size(); ++i) {
        const ChangeFile& file = m_files.at(i);
        tabs->setTabText(i, tabCaption(file, m_diffs.at(i)));
        // Notes given as plain text keep the language they came in; only those with a planned
        // write can be made anew.
        const QList<ChangeNote> notes = file.planned ? changeNotes(*file.planned) : file.notes;
        // Children are listed in the order they were made, so label n belongs to note n. Looking
        // at direct children only keeps out labels nested inside the diff view.
        const QList<QLabel*> labels =
            tabs->widget(i)->findChildren<QLabel*>(QStringLiteral("LNote"), Qt::FindDirectChildrenOnly);
        for (int n = 0; n < labels.size() && n < notes.size(); ++n) {
            labels.at(n)->setText(notes.at(n).text);
            if (notes.at(n).notYours) labels.at(n)->setToolTip(notes.at(n).reason);
        }
    }
}

void TFChanges::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// A file "a.txt" with 3 lines added and 1 removed gives "a.txt (+3 −1)".
QString TFChanges::tabCaption(const ChangeFile& file, const TextDiff& diff) {
    return tr("%1 (+%2 −%3)").arg(file.name).arg(diff.added).arg(diff.removed);
}

// Null for an index without a page, such as the -1 of an empty tab widget.
DiffView* TFChanges::view(int tab) const {
    QWidget* page = tabs->widget(tab);
    return page ? page->findChild<DiffView*>() : nullptr;
}

void TFChanges::setFiles(const QList<ChangeFile>& files) {
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        // removeTab only takes the page out of the widget, so it is deleted by hand. The rest move
        // down, which is why the index stays 0.
        tabs->removeTab(0);
        delete page;
    }
    m_files = files;
    m_diffs.clear();
    int firstChanged = -1;
    for (const ChangeFile& file : files) {
        auto* page = new QWidget(tabs);
        auto* layout = new QVBoxLayout(page);
        for (const ChangeNote& n : file.planned ? changeNotes(*file.planned) : file.notes) {
            auto* label = new QLabel(n.text, page);
            label->setObjectName(QStringLiteral("LNote"));
            label->setWordWrap(true);
            if (n.notYours) {
                label->setStyleSheet(QStringLiteral("background: #fff3a0; padding: 3px;"));
                label->setToolTip(n.reason);
            }
            layout->addWidget(label);
        }
        auto* view = new DiffView(page);
        view->setObjectName(QStringLiteral("TVDiff"));
        const TextDiff diff = diffLines(file.before, file.after);
        m_diffs.append(diff);
        // applyModes runs only on a toggle, so a new view has to pick up the current modes here.
        view->diffModel()->setSideBySide(RBSideBySide->isChecked());
        view->diffModel()->setOnlyChanges(CBOnlyChanges->isChecked());
        view->showDiff(diff);
        layout->addWidget(view, 1);
        tabs->addTab(page, tabCaption(file, diff));
        // The tab is already added, so its index is the count less one: the third tab gives 2.
        if (firstChanged < 0 && diff.changed()) firstChanged = tabs->count() - 1;
    }
    // When no file differs, the first tab stays current.
    if (firstChanged >= 0) tabs->setCurrentIndex(firstChanged);
}

// Writes both modes to every tab, whichever control was toggled. Each page made by setFiles holds
// a DiffView, so the result of view() is used unchecked.
void TFChanges::applyModes() {
    for (int i = 0; i < tabs->count(); ++i) {
        DiffView* v = view(i);
        v->diffModel()->setSideBySide(RBSideBySide->isChecked());
        v->diffModel()->setOnlyChanges(CBOnlyChanges->isChecked());
    }
}

// Returns at once and leaves the window open. The same dialog may have served confirm() before, so
// the buttons are set each time.
void TFChanges::preview(const QList<ChangeFile>& files) {
    setFiles(files);
    BSave->hide();
    BCancel->hide();
    BClose->show();
    BClose->setDefault(true);
    setModal(false);
    show();
    // show() does nothing for a window already open, which may lie behind others.
    raise();
    activateWindow();
}

// Blocks in exec() until the user answers. Escape and closing the window reject the dialog, so
// they count as not saving.
bool TFChanges::confirm(const QList<ChangeFile>& files) {
    setFiles(files);
    BSave->show();
    BCancel->show();
    BClose->hide();
    BSave->setDefault(true);
    return exec() == QDialog::Accepted;
}

} // namespace nbl
