/*
 * Builds the macro page, an outline tree beside an editor with colouring, completion and a check,
 * and keeps the parts in step with the text. An edit restarts TMacro; when it runs out, the
 * outline is rebuilt from the editor's lines, the tree is brought in line with it and the dangling
 * references go to the check as marks. The way back, from a row to the text, is a double click
 * that searches the document for the row's name. Completion reads the same outline, so its names
 * are those of the last rebuild. Keys, showing and language changes arrive through the event
 * filter.
 */
#include "gui/macros/MacroTab.h"

#include "gui/common/Widgets.h"

#include "core/macros/Completion.h"
#include "core/macros/MacroJump.h"
#include "core/macros/References.h"
#include "gui/macros/CompletionPopup.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroHighlighter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace nbl {

namespace {

// Holds a row's place in its group's model list, written by syncTree before it sorts.
constexpr int kOrderRole = Qt::UserRole + 1;
// The wait between a typed dot and the completion list; typing on within it moves the caret, and
// the list stays closed.
constexpr int kDotPauseMs = 400;

// Orders an outline row by the model's place for it, so that sorting keeps the row and its selection.
class OutlineRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // sortChildren compares rows through this, so the model's order decides and not the alphabet.
    bool operator<(const QTreeWidgetItem& other) const override {
        return data(0, kOrderRole).toInt() < other.data(0, kOrderRole).toInt();
    }
};

QIcon iconOf(const QPixmap& picture) {
    QIcon icon;
    // The same picture when selected, not a tinted one.
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

QPixmap canvas() {
    QPixmap p(16, 16);
    // A new pixmap's contents are undefined until it is filled.
    p.fill(Qt::transparent);
    return p;
}

} // namespace

// The order is a contract with setImages and syncTree: pictures 0 to 3 belong to the rows of the
// group with the same number, and picture 4 to the group headings. A picture put in between would
// shift the others.
QList<QIcon> macroOutlineImages() {
    QList<QIcon> icons;
    { // automacro: a lightning bolt, something that fires by itself
        QPixmap p = canvas();
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        QPainterPath bolt;
        bolt.moveTo(9.5, 1);
        bolt.lineTo(3.5, 9);
        bolt.lineTo(7.5, 9);
        bolt.lineTo(5.5, 15);
        bolt.lineTo(12.5, 6);
        bolt.lineTo(8.5, 6);
        bolt.closeSubpath();
        g.setPen(QPen(QColor(120, 60, 0), 1));
        g.setBrush(QColor(255, 190, 30));
        g.drawPath(bolt);
        icons.append(iconOf(p));
    }
    { // macro: a page of commands
        QPixmap p = canvas();
        QPainter g(&p);
        g.setPen(QColor(30, 60, 140));
        g.setBrush(QColor(235, 242, 255));
        g.drawRect(2, 1, 11, 14);
        g.setPen(QPen(QColor(0, 0, 255), 1));
        // Draws three lines, at 4, 7 and 10; the last is shorter, like the end of a paragraph.
        for (int y = 4; y <= 12; y += 3)
            g.drawLine(4, y, y == 10 ? 8 : 11, y);
        icons.append(iconOf(p));
    }
    { // label: a tag
        QPixmap p = canvas();
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        QPainterPath tag;
        tag.moveTo(1.5, 4.5);
        tag.lineTo(10.5, 4.5);
        tag.lineTo(14.5, 8);
        tag.lineTo(10.5, 11.5);
        tag.lineTo(1.5, 11.5);
        tag.closeSubpath();
        g.setPen(QPen(QColor(150, 40, 150), 1));
        g.setBrush(QColor(255, 128, 255));
        g.drawPath(tag);
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(10.5, 8), 1.3, 1.3);
        icons.append(iconOf(p));
    }
    { // variable: a box holding a value
        QPixmap p = canvas();
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(170, 80, 0), 1));
        g.setBrush(QColor(255, 225, 180));
        g.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the sign inside the 16 pixel picture whatever the screen's
        // resolution.
        f.setPixelSize(11);
        f.setBold(true);
        g.setFont(f);
        g.setPen(QColor(255, 128, 0).darker(120));
        g.drawText(QRect(1, 2, 15, 12), Qt::AlignCenter, QStringLiteral("$"));
        icons.append(iconOf(p));
    }
    { // group: a folder
        QPixmap p = canvas();
        QPainter g(&p);
        g.setPen(QColor(150, 110, 20));
        g.setBrush(QColor(240, 200, 90));
        g.drawRect(1, 3, 6, 2);
        g.setBrush(QColor(250, 215, 110));
        g.drawRect(1, 5, 14, 9);
        icons.append(iconOf(p));
    }
    return icons;
}

MacroTab::MacroTab(QWidget* page) : QObject(page) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    Splitter1 = new QSplitter(Qt::Horizontal, page);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);

    TreeView1 = new QTreeWidget(Splitter1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setMinimumWidth(60);
    // Long names scroll sideways rather than being cut short.
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The headings are made once and stay for the tab's life; syncTree changes just the rows below
    // them, so a heading the user has folded stays folded.
    for (int g = 0; g < OutlineModel::kGroupCount; ++g) {
        m_groups[g] = new QTreeWidgetItem(TreeView1, {OutlineModel::shownCaption(g)});
        m_groups[g]->setExpanded(true);
    }

    SynEdit1 = new QPlainTextEdit(Splitter1);
    SynEdit1->setObjectName(QStringLiteral("SynEdit1"));
    SynEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    SynEdit1->setTabChangesFocus(false);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    SynEdit1->setFont(mono);
    // Measured after setFont, because the tab width is four spaces of the font in use.
    SynEdit1->setTabStopDistance(4 * SynEdit1->fontMetrics().horizontalAdvance(u' '));
    // The colouring rules' own black on white, whatever the desktop's colours.
    QPalette palette = SynEdit1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    SynEdit1->setPalette(palette);

    Splitter1->addWidget(TreeView1);
    Splitter1->addWidget(SynEdit1);
    Splitter1->setSizes({113, 530});
    Splitter1->setStretchFactor(1, 1);
    layout->addWidget(Splitter1);
    // Has to follow the adding of both widgets to Splitter1: the check looks up the editor's place
    // there and puts its own splitter, with the editor inside, in that place.
    m_check = new MacroCheck(Splitter1, SynEdit1);

    // Created without a document; attachHighlighter gives it one when the editor is first shown,
    // so text loaded into a hidden tab is not coloured yet.
    SynUniSyn1 = new MacroHighlighter(this);
    SCPauto_macro = new CompletionPopup(SynEdit1);
    SCPauto_macro->setItems(completionItems(CompletionList::TopLevel));

    TMacro = new QTimer(this);
    TMacro->setObjectName(QStringLiteral("TMacro"));
    TMacro->setSingleShot(true);
    TMacro->setInterval(1000);
    connect(TMacro, &QTimer::timeout, this, &MacroTab::TMacroTimer);
    m_dotTimer = new QTimer(this);
    m_dotTimer->setSingleShot(true);
    m_dotTimer->setInterval(kDotPauseMs);
    connect(m_dotTimer, &QTimer::timeout, this, &MacroTab::dotTyped);

    // textChanged also comes when the colouring changes; only added or removed characters count.
    connect(SynEdit1->document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed > 0 || added > 0) SynEdit1Change();
    });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1DblClick(); });
    SynEdit1->installEventFilter(this);
    page->installEventFilter(this);
    m_page = page;
    // Gives the first outline after a second even if nothing is edited.
    TMacro->start();
}

// Gives the pictures to the headings and to the rows already there; rows made later take theirs
// from m_images in syncTree. A list that is too short leaves an empty icon.
void MacroTab::setImages(const QList<QIcon>& images) {
    m_images = images;
    auto image = [&](int i) { return i < m_images.size() ? m_images.at(i) : QIcon(); };
    for (int g = 0; g < OutlineModel::kGroupCount; ++g) {
        m_groups[g]->setIcon(0, image(4));
        for (int i = 0; i < m_groups[g]->childCount(); ++i)
            m_groups[g]->child(i)->setIcon(0, image(g));
    }
}

bool MacroTab::isModified() const {
    return SynEdit1->document()->isModified();
}

QString MacroTab::text() const {
    return editorText(SynEdit1);
}

void MacroTab::setUnmodified() {
    SynEdit1->document()->setModified(false);
}

void MacroTab::attachHighlighter() {
    // The editor may be shown many times. Setting the document again would colour the whole text
    // anew, hence the test.
    if (!SynUniSyn1->document()) SynUniSyn1->setDocument(SynEdit1->document());
}

void MacroTab::SynEdit1Change() {
    // Starting a running timer sets it back, so the outline is rebuilt once the typing has paused
    // for a second.
    TMacro->start();
}

// Entry n is the text of block n, so line numbers found in this list can be used directly with
// findBlockByNumber. An empty document gives one empty line.
QStringList MacroTab::editorLines() const {
    // One pass over the raw text is several times quicker than asking every block for its text.
    return SynEdit1->document()->toRawText().split(QChar::ParagraphSeparator);
}

void MacroTab::TMacroTimer() {
    TMacro->stop();
    const QStringList lines = editorLines();
    // The tree is touched just when rebuild returns true. The references are searched either way,
    // as an edit can break one without changing the outline.
    if (m_outline.rebuild(lines)) syncTree();
    markDanglingReferences(lines);
}

// The lines must be the document's present ones, because the ranges found in them are turned into
// document positions without further checks.
void MacroTab::markDanglingReferences(const QStringList& lines) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat wave;
    wave.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wave.setUnderlineColor(Qt::red);
    const QTextDocument* doc = SynEdit1->document();
    for (const TextRange& r : danglingReferences(lines, m_outline)) {
        const QTextBlock block = doc->findBlockByNumber(r.line);
        QTextCursor c(block);
        c.setPosition(block.position() + r.column);
        c.setPosition(block.position() + r.column + r.length, QTextCursor::KeepAnchor);
        marks.append({c, wave});
    }
    // Passed through the check, since setting them on the editor directly would wipe out the
    // check's underlines.
    m_check->setOtherMarks(marks);
}

// Matches rows to outline items by id instead of refilling the tree, so that surviving rows keep
// their selection and the view its place. Rows whose id is gone are deleted first, then new ones
// are made and changed texts set, and last each group is sorted.
void MacroTab::syncTree() {
    QSet<quint64> alive;
    for (int g = 0; g < OutlineModel::kGroupCount; ++g)
        for (const OutlineModel::Item& item : m_outline.items(g))
            alive.insert(item.id);
    for (auto it = m_treeItems.begin(); it != m_treeItems.end();) {
        if (alive.contains(it.key())) {
            ++it;
        } else {
            // Deleting a row also takes it out of its heading, so no separate removal is needed.
            delete it.value();
            it = m_treeItems.erase(it);
        }
    }
    for (int g = 0; g < OutlineModel::kGroupCount; ++g) {
        const auto& items = m_outline.items(g);
        QList<QTreeWidgetItem*> added; // put in at once: one insertion for the view, not one per row
        for (int i = 0; i < int(items.size()); ++i) {
            // A reference into the map: an unknown id gets a null entry here, and assigning the
            // new row below stores it under that id.
            QTreeWidgetItem*& row = m_treeItems[items[i].id];
            if (!row) {
                row = new OutlineRow(QStringList{items[i].text});
                if (g < m_images.size()) row->setIcon(0, m_images.at(g));
                added.append(row);
            } else if (row->text(0) != items[i].text) {
                row->setText(0, items[i].text);
            }
            // Every row gets its place, the old ones too. If an item moves from place 2 to 0, its
            // row gets 0 and the two before it get 1 and 2, and the sort then moves the existing
            // rows.
            row->setData(0, kOrderRole, i);
        }
        // New rows go in at the end whatever their place; the sort that follows puts them right.
        m_groups[g]->addChildren(added);
        m_groups[g]->sortChildren(0, Qt::AscendingOrder);
    }
}

void MacroTab::TreeView1DblClick() {
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    // A group heading has no parent and names nothing in the text, so a double click on it does
    // not jump.
    if (selected.isEmpty() || !selected.first()->parent()) return;
    const QString text = selected.first()->text(0);
    const QTextDocument* doc = SynEdit1->document();
    // Lines are fetched as the search asks for them, which spares copying the whole document. The
    // caret's line is passed too, so the target can depend on where the user is.
    const auto target = findJumpTarget(
        doc->blockCount(), [doc](int line) { return doc->findBlockByNumber(line).text(); },
        SynEdit1->textCursor().blockNumber(), text);
    if (!target) return;
    const QTextBlock block = doc->findBlockByNumber(target->line);
    QTextCursor c(block);
    c.setPosition(block.position() + target->column);
    c.setPosition(block.position() + target->column + int(text.size()), QTextCursor::KeepAnchor);
    SynEdit1->setFocus();
    SynEdit1->setTextCursor(c);
    SynEdit1->ensureCursorVisible();
}

// Chooses the lists by what surrounds the caret. If there are none for that place, the popup keeps
// its earlier lists. The status names are asked for just where they are needed, and a callback
// that is not set counts as an empty list.
void MacroTab::prepareCompletion() {
    const QTextCursor c = SynEdit1->textCursor();
    const QTextDocument* doc = SynEdit1->document();
    const CompletionContext context =
        completionContext([doc](int line) { return doc->findBlockByNumber(line).text(); }, c.blockNumber(),
                          c.positionInBlock());
    const QStringList statusNames =
        context == CompletionContext::StatusNames && m_statusNames ? m_statusNames() : QStringList();
    if (auto items = completionItems(context, m_outline, statusNames)) {
        SCPauto_macro->setItems(*items);
        // Has to change together with the popup's lists, because retranslate builds them again
        // from this context.
        m_listsContext = context;
    }
}

void MacroTab::retranslate() {
    for (int g = 0; g < OutlineModel::kGroupCount; ++g)
        m_groups[g]->setText(0, OutlineModel::shownCaption(g));
    // The lists as they were, in the new language, with the same entry current.
    const QStringList statusNames =
        m_listsContext == CompletionContext::StatusNames && m_statusNames ? m_statusNames() : QStringList();
    // Read before setItems replaces the rows, and set again afterwards by number.
    const int current = SCPauto_macro->currentIndex().row();
    if (auto items = completionItems(m_listsContext, m_outline, statusNames)) {
        SCPauto_macro->setItems(*items);
        if (current >= 0) SCPauto_macro->setCurrentIndex(SCPauto_macro->model()->index(current, 0));
    }
}

// True means the key is used up and does not reach the editor, so no space is inserted.
bool MacroTab::SynEdit1KeyDown(QKeyEvent* key) {
    if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::ControlModifier)) {
        prepareCompletion();
        // The keypad flag is ignored. With a further modifier, such as Ctrl+Shift+Space, the lists
        // are prepared but the popup is not opened here and the key goes on.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            SCPauto_macro->popup();
            return true;
        }
        return false;
    }
    if (key->text() == u".") {
        const QTextCursor c = SynEdit1->textCursor();
        // The filter sees the key before the editor inserts it, so this is where the caret will
        // be. With the caret at 12 it is 13, and also with 12 to 18 selected, as the dot replaces
        // the selection.
        m_dotCaret = c.selectionStart() + 1;
        m_dotTimer->start();
    }
    return false;
}

// Opens the list if the caret is still right behind the dot after the pause. The popup shows the
// lists it was last given, since the dot does not call prepareCompletion.
void MacroTab::dotTyped() {
    const QTextCursor c = SynEdit1->textCursor();
    if (c.hasSelection() || c.position() != m_dotCaret || SCPauto_macro->isVisible()) return;
    // The caret can stand at the expected place without a dot before it, for instance when the
    // text has changed in the meantime. The position is at least 1 here, so the index is not
    // negative.
    if (SynEdit1->document()->characterAt(c.position() - 1) != u'.') return;
    SCPauto_macro->popup();
}

bool MacroTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && event->type() == QEvent::LanguageChange) retranslate();
    if (watched == SynEdit1) {
        if (event->type() == QEvent::KeyPress && SynEdit1KeyDown(static_cast<QKeyEvent*>(event))) return true;
        // The event is not used up, so the editor still handles its own showing.
        if (event->type() == QEvent::Show) attachHighlighter();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nbl
