/*
 * Runs a three-way merge in a dialog: each file is split into chunks, and the user picks a side
 * for every conflict among them. A choice is stored in its chunk inside m_merges, while m_current
 * is a chunk index that has meaning only for the current tab. Whatever changes either one ends in
 * showCurrent, which refills the three side boxes, redraws the current preview and lets
 * updateStatus set the buttons. The previews are for display only; the merged lines are taken from
 * m_merges.
 */
#include "gui/safety/TFMerge.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace nbl {

namespace {

// Backgrounds of the preview lines. kCurrent replaces kConflict on the one conflict the buttons
// act on.
const QColor kOurs(210, 228, 255);
const QColor kTheirs(215, 245, 215);
const QColor kConflict(255, 215, 215);
const QColor kCurrent(255, 185, 120);

// Read-only, since text changes only through the choices. Without wrapping, each line of a side
// takes one row. The parent owns the box.
QPlainTextEdit* textBox(QWidget* parent, const QString& name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return box;
}

} // namespace

TFMerge::TFMerge(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FMerge"));
    auto* layout = new QVBoxLayout(this);
    auto* legend = m_legend = new QLabel(this);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PCFiles"));
    layout->addWidget(tabs, 3);

    auto* conflict = new QGridLayout;
    MBase = textBox(this, QStringLiteral("MBase"));
    MOurs = textBox(this, QStringLiteral("MOurs"));
    MTheirs = textBox(this, QStringLiteral("MTheirs"));
    // Columns run base, ours, theirs; retranslate() lists its captions in the same order.
    const QList<QPlainTextEdit*> boxes = {MBase, MOurs, MTheirs};
    for (int i = 0; i < 3; ++i) {
        m_sideCaptions.append(new QLabel(this));
        conflict->addWidget(m_sideCaptions.last(), 0, i);
        conflict->addWidget(boxes.at(i), 1, i);
    }
    layout->addLayout(conflict, 2);

    auto* actions = new QHBoxLayout;
    BTakeOurs = new QPushButton(this);
    BTakeOurs->setObjectName(QStringLiteral("BTakeOurs"));
    BTakeTheirs = new QPushButton(this);
    BTakeTheirs->setObjectName(QStringLiteral("BTakeTheirs"));
    BTakeBoth = new QPushButton(this);
    BTakeBoth->setObjectName(QStringLiteral("BTakeBoth"));
    BPrevConflict = new QPushButton(this);
    BPrevConflict->setObjectName(QStringLiteral("BPrevConflict"));
    BNextConflict = new QPushButton(this);
    BNextConflict->setObjectName(QStringLiteral("BNextConflict"));
    LStatus = new QLabel(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    for (QPushButton* b : {BTakeOurs, BTakeTheirs, BTakeBoth})
        actions->addWidget(b);
    actions->addSpacing(12);
    actions->addWidget(BPrevConflict);
    actions->addWidget(BNextConflict);
    actions->addSpacing(12);
    actions->addWidget(LStatus, 1);
    layout->addLayout(actions);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BSave = new QPushButton(this);
    BSave->setObjectName(QStringLiteral("BSave"));
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    bottom->addWidget(BSave);
    bottom->addWidget(BCancel);
    layout->addLayout(bottom);

    connect(BTakeOurs, &QPushButton::clicked, this, &TFMerge::BTakeOursClick);
    connect(BTakeTheirs, &QPushButton::clicked, this, &TFMerge::BTakeTheirsClick);
    connect(BTakeBoth, &QPushButton::clicked, this, &TFMerge::BTakeBothClick);
    connect(BPrevConflict, &QPushButton::clicked, this, &TFMerge::BPrevConflictClick);
    connect(BNextConflict, &QPushButton::clicked, this, &TFMerge::BNextConflictClick);
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // m_current is an index into the chunks of one file, so it must be set anew before anything is
    // drawn for another tab.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        const QList<int> conflicts = conflictsOf(tab);
        m_current = conflicts.isEmpty() ? -1 : conflicts.first();
        showCurrent();
    });
    // With no files yet this also empties the side boxes and turns off the choice and step
    // buttons, through showCurrent.
    retranslate();
    resize(960, 680);
}

void TFMerge::retranslate() {
    setWindowTitle(tr("NBL: Объединение изменений"));
    m_legend->setText(tr("Синим — правки из окна, зелёным — изменения на диске, красным — конфликты."));
    const QStringList captions = {tr("Было"), tr("В окне"), tr("На диске")};
    for (int i = 0; i < m_sideCaptions.size(); ++i)
        m_sideCaptions.at(i)->setText(captions.at(i));
    BTakeOurs->setText(tr("Из окна"));
    BTakeTheirs->setText(tr("С диска"));
    BTakeBoth->setText(tr("Оба изменения"));
    BPrevConflict->setText(tr("Предыдущий"));
    BNextConflict->setText(tr("Следующий"));
    BSave->setText(tr("Сохранить"));
    BCancel->setText(tr("Отмена"));
    // Undecided conflicts carry translated marker lines in the preview text, so each tab is
    // redrawn and not just the labels.
    for (int i = 0; i < tabs->count(); ++i)
        showFile(i);
    showCurrent();
}

void TFMerge::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFMerge::setFiles(const QList<File>& files) {
    m_merges.clear();
    m_previews.clear();
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        tabs->removeTab(0);
        delete page;
    }
    for (const File& f : files) {
        m_merges.append(mergeLines(f.base, f.ours, f.theirs, f.ignoreTrailingBlanks));
        auto* preview = textBox(tabs, QStringLiteral("MMerged"));
        // The merge and its preview must be in the lists before addTab: the first tab becomes
        // current at once, and the currentChanged handler then draws it by index.
        m_previews.append(preview);
        tabs->addTab(preview, f.name);
    }
    // The signal drew only the first tab; the others get their text here.
    for (int i = 0; i < tabs->count(); ++i)
        showFile(i);
    // With no files the index is -1, conflictsOf returns nothing and m_current becomes -1.
    const QList<int> conflicts = conflictsOf(tabs->currentIndex());
    m_current = conflicts.isEmpty() ? -1 : conflicts.first();
    showCurrent();
}

// The choices are checked again after the dialog is accepted, so true does not rest on the button
// state alone. An empty list of merges counts as decided.
bool TFMerge::run() {
    return exec() == QDialog::Accepted && std::all_of(m_merges.begin(), m_merges.end(),
                                                      [](const TextMerge& m) { return m.undecided() == 0; });
}

// Chunk indexes in ascending order, decided conflicts included, so that the user can step back and
// change a choice. Kinds Stable, Conflict, Ours, Conflict give 1 and 3. An index outside the list,
// -1 included, gives an empty result.
QList<int> TFMerge::conflictsOf(int file) const {
    QList<int> found;
    if (file < 0 || file >= m_merges.size()) return found;
    const QList<MergeChunk>& chunks = m_merges.at(file).chunks;
    for (int i = 0; i < chunks.size(); ++i)
        if (chunks.at(i).kind == MergeChunk::Conflict) found.append(i);
    return found;
}

// The result so far: each run coloured by where it comes from, an undecided conflict as its three sides.
void TFMerge::showFile(int file) {
    QPlainTextEdit* preview = m_previews.at(file);
    QStringList lines;
    // Runs parallel to lines, one colour for each line.
    QList<QColor> colours;
    int currentLine = -1;
    int firstChange = -1;
    const QList<MergeChunk>& chunks = m_merges.at(file).chunks;
    for (int i = 0; i < chunks.size(); ++i) {
        const MergeChunk& c = chunks.at(i);
        // m_current belongs to the current tab; the same chunk index in another file must not be
        // marked.
        const bool current = file == tabs->currentIndex() && i == m_current;
        // Taken before the chunk's lines are added, so it is the number of its first line, counted
        // from 0: after a stable run of 5 lines it is 5.
        if (current) currentLine = int(lines.size());
        if (firstChange < 0 && c.kind != MergeChunk::Stable) firstChange = int(lines.size());
        // Left invalid for a stable chunk, which the marking loop below reads as no background.
        QColor colour;
        if (c.kind == MergeChunk::Ours) colour = kOurs;
        if (c.kind == MergeChunk::Theirs || c.kind == MergeChunk::Same) colour = kTheirs;
        if (c.kind == MergeChunk::Conflict) colour = current ? kCurrent : kConflict;
        QStringList shown = c.result();
        if (c.kind == MergeChunk::Conflict && c.choice == MergeChunk::Undecided) {
            // The marker lines exist only in the preview. Two lines from the window and one from
            // the disk show as six: three markers and three lines.
            shown = QStringList{tr("——— в окне:")} + c.ours + QStringList{tr("——— на диске:")} + c.theirs +
                    QStringList{QStringLiteral("———")};
        }
        for (const QString& l : shown) {
            lines.append(l);
            colours.append(colour);
        }
    }
    preview->setPlainText(lines.join(u'\n'));
    QList<QTextEdit::ExtraSelection> marks;
    // The blocks are fetched after setPlainText, which replaces the old ones. Block i is line i,
    // so blocks and colours advance together.
    QTextBlock block = preview->document()->firstBlock();
    for (int i = 0; i < colours.size() && block.isValid(); ++i, block = block.next()) {
        if (!colours.at(i).isValid()) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(colours.at(i));
        // The cursor selects no text, so without this property nothing would be coloured.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    preview->setExtraSelections(marks);
    // The current conflict, or else the first change, in view.
    const int shownLine = currentLine >= 0 ? currentLine : firstChange;
    // A negative value means a file with nothing changed; its view is left alone.
    if (shownLine >= 0) {
        QTextCursor at(preview->document()->findBlockByNumber(std::max(0, shownLine - 3)));
        preview->setTextCursor(at);
        preview->centerCursor();
    }
}

// Brings all widgets in line with m_current. Without a conflict c is null, which empties the side
// boxes and turns off the three choice buttons.
void TFMerge::showCurrent() {
    const int file = tabs->currentIndex();
    const bool has = file >= 0 && m_current >= 0;
    const MergeChunk* c = has ? &m_merges.at(file).chunks.at(m_current) : nullptr;
    MBase->setPlainText(c ? c->base.join(u'\n') : QString());
    MOurs->setPlainText(c ? c->ours.join(u'\n') : QString());
    MTheirs->setPlainText(c ? c->theirs.join(u'\n') : QString());
    BTakeOurs->setEnabled(c);
    BTakeTheirs->setEnabled(c);
    BTakeBoth->setEnabled(c && c->bothPossible);
    BTakeBoth->setToolTip(c && !c->bothPossible ? tr("Обе стороны меняют одну и ту же строку.") : QString());
    // Only this tab is redrawn, as a choice or a step changes no other file.
    if (file >= 0) showFile(file);
    updateStatus();
}

// The counts cover all files, but the step buttons look only at the current tab.
void TFMerge::updateStatus() {
    int conflicts = 0;
    int undecided = 0;
    for (const TextMerge& m : std::as_const(m_merges)) {
        conflicts += m.conflicts();
        undecided += m.undecided();
    }
    LStatus->setText(tr("Конфликтов: %1, не решено: %2").arg(conflicts).arg(undecided));
    const QList<int> here = conflictsOf(tabs->currentIndex());
    // The position among this tab's conflicts: with 1, 4 and 7 and m_current 4 it is 1, so both
    // directions are open. An m_current of -1 is not found and closes both.
    const qsizetype at = here.indexOf(m_current);
    BPrevConflict->setEnabled(at > 0);
    BNextConflict->setEnabled(at >= 0 && at + 1 < here.size());
    // One open conflict in another tab is enough to keep saving off.
    BSave->setEnabled(undecided == 0);
}

void TFMerge::choose(MergeChunk::Choice choice) {
    const int file = tabs->currentIndex();
    if (file < 0 || m_current < 0) return;
    MergeChunk& c = m_merges[file].chunks[m_current];
    // The click handlers are public and can be called while the button is disabled, so the
    // condition is tested here too.
    if (choice == MergeChunk::TakeBoth && !c.bothPossible) return;
    c.choice = choice;
    // On to the next conflict still open, in this file or the next.
    const QList<int> here = conflictsOf(file);
    // The scan starts at the top of this file: with conflicts 1, 4 and 7 and 1 left open, deciding
    // 4 goes to 1. When none is open m_current stays, and the choice just made can still be
    // changed.
    for (int i : here)
        if (m_merges.at(file).chunks.at(i).choice == MergeChunk::Undecided) {
            m_current = i;
            break;
        }
    showCurrent();
}

void TFMerge::BTakeOursClick() {
    choose(MergeChunk::TakeOurs);
}

void TFMerge::BTakeTheirsClick() {
    choose(MergeChunk::TakeTheirs);
}

void TFMerge::BTakeBothClick() {
    choose(MergeChunk::TakeBoth);
}

// Steps through decided conflicts as well as open ones, and stays put at the first.
void TFMerge::BPrevConflictClick() {
    const QList<int> here = conflictsOf(tabs->currentIndex());
    const qsizetype at = here.indexOf(m_current);
    if (at > 0) m_current = here.at(at - 1);
    showCurrent();
}

void TFMerge::BNextConflictClick() {
    const QList<int> here = conflictsOf(tabs->currentIndex());
    const qsizetype at = here.indexOf(m_current);
    // At the last conflict, or with none, m_current is kept.
    if (at >= 0 && at + 1 < here.size()) m_current = here.at(at + 1);
    showCurrent();
}

} // namespace nbl
