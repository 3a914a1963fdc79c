/*
 * Fills a sheet with a skill editor and, beside it, a tabbed constructor whose ticked rows are
 * composed into lines and appended to the skills area. The work is split in two: build() makes the
 * frame and measures the constructor pages, while ensureBuilt() creates their rows when the sheet
 * is first shown or a block is first appended. Widths are taken over all languages, so a change of
 * language replaces texts without moving anything. m_measures and m_goButtons are filled in page
 * order and read by page index. attach() hands over the objects that the buttons act on.
 */
#include "gui/skills/SkillsPage.h"

#include "gui/common/ToolWindow.h"

#include "gui/common/ConfigFields.h"

#include "core/refdb/Facts.h"
#include "core/refdb/TDM.h"
#include "core/skills/SkillBuilder.h"
#include "core/text/AllLanguages.h"
#include "gui/common/ReferenceDatabase.h"
#include "gui/common/TabImages.h"
#include "gui/common/Widgets.h"
#include "gui/skills/TFHlpSk.h"
#include "gui/skills/TFSkillConf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace nbl {

namespace {

// Turns the plain char names of the row and page tables into object names; building and lookup
// both use it, so they agree.
QString n(const char* name) {
    return QString::fromLatin1(name);
}

// A group whose caption alone is bold. Painting the caption bold costs nothing at start, where a bold
// font on the group would have to be taken back from every one of its controls.
class BoldCaptionGroup : public QGroupBox {
public:
    BoldCaptionGroup(const char* name, const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
        setObjectName(n(name));
    }

protected:
    // The style sizes the caption from these metrics. With the plain font's metrics the wider bold
    // text would not fit its space.
    void initStyleOption(QStyleOptionGroupBox* option) const override {
        QGroupBox::initStyleOption(option);
        option->fontMetrics = QFontMetrics(boldFont());
    }
    // Replaces the base painting entirely, since that would draw the caption in the plain font.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        painter.setFont(boldFont());
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }

private:
    // Derived from font() on each call, so it follows a later change of the widget's font.
    QFont boldFont() const {
        QFont f = font();
        f.setBold(true);
        return f;
    }
};

// The four combos share one list of the 560 entries.
QStringListModel* entryModel() {
    // Made on the first call, which needs a running application, and owned by it. Each combo still
    // keeps its own current entry.
    static QStringListModel* model = [] {
        QStringList texts;
        for (const BuilderSkill& entry : builderSkills())
            texts.append(entry.text);
        auto* m = new QStringListModel(texts, qApp);
        return m;
    }();
    return model;
}

// Measuring and placing both use this height, which keeps the button below the last row.
constexpr int kRowHeight = 16;

// Puts a unit label's text level with its field's text. The field's trimmed margins put its text below
// the row's middle, by how much depends on the style, and a field knows where it drew its text only
// once it has painted.
class LevelWithField : public QObject {
public:
    // Owned by the label, so it needs no other owner and goes away with it.
    LevelWithField(QLabel* label, QLineEdit* field) : QObject(label), m_label(label), m_field(field) {
        field->installEventFilter(this);
    }
    // Returns false on each path, so the field still gets its paint event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // Its text stays where the first painting put it: once is enough.
        m_field->removeEventFilter(this);
        // The filter runs before the field has painted. The zero timer puts the work off until the
        // event is done, and naming this as context cancels it if the label is gone by then.
        QTimer::singleShot(0, this, [this] {
            const int textMiddle = m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().y();
            // For a field at y 40 with its text middle at 9 and a label 16 high, this gives 40 + 9
            // - 7 = 42.
            const int top = m_field->y() + textMiddle - (m_label->height() - 1) / 2;
            if (m_label->y() != top) m_label->move(m_label->x(), top);
        });
        return false;
    }

private:
    QLabel* m_label;
    QLineEdit* m_field;
};

void keepLevel(QLabel* label, QLineEdit* field) {
    new LevelWithField(label, field);
}
constexpr int kEditWidth = 124;

// Kept as source text and only marked for translation: measuring needs the source to go through
// all languages, and retranslate() looks it up again each time.
const char* const kSkill = QT_TRANSLATE_NOOP("SkillsPage", "Скилл");
const char* const kToEditor = QT_TRANSLATE_NOOP("SkillsPage", "<-- В редактор");

} // namespace

SkillsPage::SkillsPage(QWidget* sheet) : QObject(sheet), m_sheet(sheet) {
    setObjectName(QStringLiteral("SkillsPage"));
}

// The returned object is a child of the sheet, which owns it.
SkillsPage* SkillsPage::build(QWidget* sheet) {
    auto* handlers = new SkillsPage(sheet);
    auto* layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    QGroupBox* editor = new BoldCaptionGroup("Attak", QString(), sheet);
    handlers->m_editor = editor;
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(6, 4, 6, 6);
    QPlainTextEdit* skills = memo("MSkills", false, editor);
    skills->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    skills->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editorLayout->addWidget(skills);
    QPushButton* add = button("BSkillAdd", QString(), editor);
    handlers->m_add = add;
    QToolButton* help = helpButton("SBHlpSk", editor);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(pictureLabel(8, 24, editor));
    buttons->addWidget(help);
    editorLayout->addLayout(buttons);
    layout->addWidget(editor, 1);

    QGroupBox* constructor = new BoldCaptionGroup("GroupBox2", QString(), sheet);
    handlers->m_constructor = constructor;
    auto* constructorLayout = new QVBoxLayout(constructor);
    constructorLayout->setContentsMargins(4, 4, 4, 4);
    auto* kinds = new QTabWidget(constructor);
    kinds->setObjectName(QStringLiteral("BSKskills"));
    handlers->m_kinds = kinds;
    kinds->setDocumentMode(true);
    const auto pages = builderPages();
    for (int i = 0; i < int(pages.size()); ++i) {
        QWidget* p = page(pages[i].sheet);
        // Pages must be measured in index order, as each call appends to m_measures and
        // m_goButtons.
        handlers->measureConstructorPage(i, p);
        kinds->addTab(p, QString());
    }
    // The cache serves only the loop above.
    handlers->m_widths.clear();
    kinds->setCurrentIndex(0);
    constructorLayout->addWidget(kinds);
    layout->addWidget(constructor, 0);

    // Titles, tab captions and button texts have been left blank or in the source language until
    // here; the rows do not exist yet.
    handlers->retranslate();
    sheet->installEventFilter(handlers);
    connect(add, &QPushButton::clicked, handlers, &SkillsPage::BSkillAddClick);
    connect(help, &QToolButton::toggled, handlers, &SkillsPage::SBHlpSkClick);
    return handlers;
}

// Works out the page's column widths and minimum size and makes its button, all without creating
// the rows. To be called once per page.
void SkillsPage::measureConstructorPage(int index, QWidget* p) {
    const QFontMetrics fm(p->font());
    // The four pages share most captions: each is measured once.
    auto widest = [&fm, this](const char* context, const char* source) {
        // The zero byte keeps the pairs apart: "ab" with "c" and "a" with "bc" would otherwise
        // share a key.
        const QByteArray key = QByteArray(context) + '\0' + source;
        if (const auto known = m_widths.constFind(key); known != m_widths.constEnd()) return *known;
        const int width = widestInAllLanguages(context, source,
                                               [&fm](const QString& t) { return fm.horizontalAdvance(t); });
        m_widths.insert(key, width);
        return width;
    };
    // The edits stand right of the page's widest check box in any language. One box measures every
    // caption: the page's rows are made when the tab is first shown, its size is needed at once.
    PageMeasure m;
    // A child of the page, so that it is measured in the page's font. Being a local, it leaves the
    // page on return and is not met by the later loops over its children.
    QCheckBox probe(p);
    for (const BuilderRow& r : builderRows()) {
        if (r.page != index) continue;
        // A separate key, because this entry holds what a check box needs besides its text, not a
        // text width.
        const QByteArray key = QByteArray("box") + '\0' + r.caption;
        auto extra = m_widths.constFind(key);
        if (extra == m_widths.constEnd()) {
            probe.setText(QString::fromUtf8(r.caption));
            // A hint of 90 for a text of 70 leaves 20 for the indicator and gaps; a widest
            // translation of 110 then needs 130.
            extra = m_widths.insert(key, probe.sizeHint().width() - fm.horizontalAdvance(probe.text()));
        }
        m.checkWidth = std::max(m.checkWidth, *extra + widest("SkillBuilder", r.caption));
        m.lastTop = std::max(m.lastTop, r.top);
        if (r.unit) m.unitWidth = std::max(m.unitWidth, widest("SkillBuilder", r.unit));
    }
    // buildConstructorPage() repeats this sum, and the two must stay equal or the edits would
    // outgrow the minimum size.
    const int editX = 6 + m.checkWidth + 4;
    const BuilderPage& info = builderPages()[index];
    QPushButton* go = button(info.button, QString::fromUtf8(kToEditor), p);
    m_goButtons.append(go);
    // The button's width without its text, plus the widest translation of that text.
    const int goWidth = go->sizeHint().width() - go->fontMetrics().horizontalAdvance(go->text()) +
                        widest("SkillsPage", kToEditor);
    // With the last row at 200 the button starts at 200 + 16 + 10 = 226.
    go->setGeometry(6, m.lastTop + kRowHeight + 10, goWidth + 12, go->sizeHint().height());
    // A check width of 130 puts the edits at 140; with units 20 wide the page needs 140 + 124 + 6
    // + 20 + 6 = 296.
    p->setMinimumSize(editX + kEditWidth + 6 + m.unitWidth + 6, go->geometry().bottom() + 6);
    connect(go, &QPushButton::clicked, this, [this, index] { appendBlock(index); });
    m_measures.append(m);
}

// Creates the combo and rows at the positions measured before, so the page does not change size
// when it is first shown.
void SkillsPage::buildConstructorPage(int index, QWidget* p) {
    const BuilderPage& info = builderPages()[index];
    const PageMeasure& m = m_measures.at(index);
    const QFontMetrics fm(p->font());
    auto widest = [&fm](const char* context, const char* source) {
        return widestInAllLanguages(context, source,
                                    [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    };
    const int editX = 6 + m.checkWidth + 4;

    QLabel* skillLabel = placed(new QLabel(p), nullptr, 6, 15);
    m_skillLabels.append(skillLabel);
    // The label is still empty, so its hint holds only the space around a text.
    skillLabel->resize(skillLabel->sizeHint().width() + widest("SkillsPage", kSkill), skillLabel->height());
    auto* combo = new QComboBox(p);
    combo->setObjectName(n(info.combo));
    combo->setEditable(true);
    // The model is shared, so text typed into one combo must not become an entry in the others.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(24);
    combo->setModel(entryModel());
    // Setting a model selects its first entry; this and the next line leave the combo blank.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    const int comboX = 6 + skillLabel->width() + 6;
    // Ends level with the edits: with editX 140 and comboX 52 the width is 212, and both end at
    // 264.
    combo->setGeometry(comboX, 11, editX + kEditWidth - comboX, combo->sizeHint().height());

    for (const BuilderRow& r : builderRows()) {
        if (r.page != index) continue;
        auto* box = new QCheckBox(QString::fromUtf8(r.caption), p);
        box->setObjectName(n(r.check));
        // Keeps the address of the table row, from which retranslate() reads the caption later, so
        // the table must stay in place.
        m_rows.append({&r, box});
        box->setGeometry(6, r.top, m.checkWidth, kRowHeight);
        box->setChecked(r.on);
        box->setEnabled(!r.disabled);
        if (!r.edit) continue;
        auto* e = new QLineEdit(QString::fromUtf16(r.text), p);
        e->setObjectName(n(r.edit));
        e->setTextMargins(0, -2, 0, -2);
        e->setGeometry(editX, r.top, kEditWidth, kRowHeight);
        // Shows the start of a text too long for the field.
        e->setCursorPosition(0);
        if (r.unit) {
            QLabel* unit = placed(new QLabel(p), nullptr, editX + kEditWidth + 4, r.top,
                                  widest("SkillBuilder", r.unit) + 2, kRowHeight);
            m_units.append({&r, unit});
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            keepLevel(unit, e);
        }
    }
    // Made after the go button, the rows go first in the page's tab order as they did.
    QWidget* previous = nullptr;
    // Children come in the order they were made, so each is chained to the one before. The button,
    // made first, is left out here and linked at the end.
    for (QObject* child : p->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->focusPolicy() == Qt::NoFocus || w == m_goButtons.at(index)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    if (previous) QWidget::setTabOrder(previous, m_goButtons.at(index));
    // Made while the page is being shown, after Qt has shown its children.
    for (QObject* child : p->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isHidden()) w->show();
}

void SkillsPage::ensureBuilt() {
    if (m_built) return;
    // Set before the work, so that a show event arriving meanwhile cannot build the rows twice.
    m_built = true;
    const auto pages = builderPages();
    for (int i = 0; i < int(pages.size()); ++i)
        buildConstructorPage(i, m_kinds->widget(i));
    // The rows were made with source captions and the labels without text.
    retranslate();
}

// Also runs before the rows exist; their lists are then empty and the loops do nothing.
void SkillsPage::retranslate() {
    m_editor->setTitle(tr("Редактор Скиллов"));
    m_add->setText(tr("Добавить из базы..."));
    m_constructor->setTitle(tr("Конструктор Скиллов"));
    const auto pages = builderPages();
    for (int i = 0; i < int(pages.size()); ++i)
        m_kinds->setTabText(i, builderText(pages[i].caption));
    for (QLabel* label : std::as_const(m_skillLabels))
        label->setText(QCoreApplication::translate("SkillsPage", kSkill));
    for (QPushButton* go : std::as_const(m_goButtons))
        go->setText(QCoreApplication::translate("SkillsPage", kToEditor));
    for (const auto& [row, box] : std::as_const(m_rows))
        box->setText(builderText(row->caption));
    for (const auto& [row, unit] : std::as_const(m_units))
        unit->setText(builderText(row->unit));
}

// Only watches the sheet; the events still reach it.
bool SkillsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sheet && event->type() == QEvent::LanguageChange) retranslate();
    if (watched == m_sheet && event->type() == QEvent::Show) ensureBuilt();
    return QObject::eventFilter(watched, event);
}

QWidget* SkillsPage::mainWindow() const {
    return m_sheet->window();
}

void SkillsPage::attach(ConfigFields* fields, TDM* dm, TFSkillConf* browser, TFHlpSk* help) {
    m_fields = fields;
    m_dm = dm;
    m_browser = browser;
    m_help = help;
}

void SkillsPage::appendBlock(int index) {
    // A block can be asked for before the sheet was ever shown, and the lookups below need the
    // combo and the rows.
    ensureBuilt();
    const BuilderPage& info = builderPages()[index];
    auto* combo = m_sheet->findChild<QComboBox*>(n(info.combo));
    const QString text = combo->currentText();
    // The combo can be edited, so both the text and the chosen index are passed on to find the
    // entry.
    const QString name = blockSkillName(text, builderEntryId(text, combo->currentIndex()), m_dm);
    const QStringList lines = composeBlock(index, name, [this](const BuilderRow& r) {
        BuilderRowState state;
        // Found by object name across the whole sheet, so the names in the row table must be
        // unique there.
        auto* box = m_sheet->findChild<QCheckBox*>(n(r.check));
        Q_ASSERT_X(box, "builder row", r.check);
        // In a release build the assertion is gone, and a row without its box counts as unchecked.
        state.checked = box && box->isChecked();
        if (r.edit) {
            auto* e = m_sheet->findChild<QLineEdit*>(n(r.edit));
            Q_ASSERT_X(e, "builder row", r.edit);
            if (e) state.text = e->text();
        }
        return state;
    });
    if (m_fields) m_fields->appendBlock(BlockArea::Skills, lines);
}

void SkillsPage::BSkillAddClick() {
    TFSkillConf* browser = m_browser;
    if (!browser) return;
    const QRect main = mainWindow()->frameGeometry();
    // For a main window at 100, 50 and 800 wide the wanted corner is 900, 110: at its right edge,
    // 60 below its top.
    placeBeside(browser, {main.x() + main.width(), main.y() + 60}, main);
    browser->show();
    browser->raise();
}

// Follows the button's state: pressed opens the help, released closes it.
void SkillsPage::SBHlpSkClick(bool down) {
    TFHlpSk* help = m_help;
    if (!help) return;
    if (!down) {
        help->close();
        return;
    }
    const QRect main = mainWindow()->frameGeometry();
    placeBeside(help, {main.x() + main.width(), main.y() + 60}, main);
    help->show();
    // Showing the help may make it the active window; this gives the keyboard back to the main
    // window.
    mainWindow()->activateWindow();
}

} // namespace nbl
