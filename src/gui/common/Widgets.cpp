/*
 * Creates the widgets and layouts that windows are put together from, with object names set so
 * that they can be found later. The factories come in two sets: those taking a QString show the
 * caption as given, those taking a Text build the control with no caption and pass it to
 * setCaption(), so it follows a switch of language. The radio group factories combine the smaller
 * ones: a fitted box, a column in it, and numbered buttons in the column.
 */
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace nbl {

namespace {
QString n(const char* name) {
    return QString::fromLatin1(name);
}
} // namespace

QWidget* page(const char* name) {
    // Made without a parent, so the caller has to place it in a window or tab widget that will own
    // it.
    auto* w = new QWidget;
    w->setObjectName(n(name));
    return w;
}

QGroupBox* group(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(n(name));
    return box;
}

QGroupBox* fittedGroup(const char* name, const QString& caption, QWidget* parent) {
    QGroupBox* box = group(name, caption, parent);
    // Maximum makes the size hint the upper limit for the height, so spare room in a column goes
    // to its other items instead of stretching the box.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

QVBoxLayout* column(QWidget* box) {
    // The layout installs itself on `box`. A widget takes one layout, so call this once per box
    // and reuse the result.
    auto* l = new QVBoxLayout(box);
    l->setSpacing(3);
    l->setContentsMargins(6, 3, 6, 5);
    return l;
}

QCheckBox* check(const char* name, const QString& caption, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(n(name));
    return c;
}

QLineEdit* edit(const char* name, QWidget* parent, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(n(name));
    // A width of zero or less leaves the size to the layout.
    if (width > 0) e->setFixedWidth(width);
    return e;
}

QLabel* label(const QString& caption, QWidget* parent, const char* name) {
    auto* l = new QLabel(caption, parent);
    // A label without a name can't be looked up by name later; that suits plain text nobody needs
    // to change.
    if (name) l->setObjectName(n(name));
    return l;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(n(name));
    return b;
}

QPlainTextEdit* memo(const char* name, bool wrap, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(n(name));
    m->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The Tab key types a tab into the text instead of moving to the next control.
    m->setTabChangesFocus(false);
    // Tab stops are measured in pixels from the font the editor has now, four spaces wide; a font
    // set later doesn't move them.
    m->setTabStopDistance(4 * m->fontMetrics().horizontalAdvance(u' '));
    // Wrapped lines fit the width, so a horizontal bar has a use only when wrapping is off.
    m->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    return m;
}

QToolButton* helpButton(const char* name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(n(name));
    b->setText(QStringLiteral("?"));
    b->setCheckable(true);
    b->setFixedSize(23, 23);
    return b;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch) {
    // The layout has no parent yet: the caller must add it to another layout or set it on a
    // widget, which then takes in the widgets of the row.
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    for (QWidget* w : widgets)
        l->addWidget(w);
    // The stretch at the end takes up the spare width and keeps the widgets together at the left.
    if (stretch) l->addStretch();
    return l;
}

void radios(const char* prefix, int first, std::initializer_list<QString> captions, QWidget* box,
            QVBoxLayout* layout) {
    int i = first;
    for (const QString& caption : captions) {
        auto* r = new QRadioButton(caption, box);
        // Names are the prefix and a running number: prefix "mode" with first 1 and three captions
        // gives mode1, mode2 and mode3. Reordering the captions therefore changes which button a
        // name finds.
        r->setObjectName(n(prefix) + QString::number(i++));
        layout->addWidget(r);
    }
}

QGroupBox* radioGroup(const char* name, const QString& caption, const char* prefix, int first,
                      std::initializer_list<QString> captions, QWidget* parent) {
    QGroupBox* box = fittedGroup(name, caption, parent);
    // column() runs here, so the box already has its layout when it is returned; further controls
    // go into box->layout().
    radios(prefix, first, captions, box, column(box));
    return box;
}

QString editorText(const QPlainTextEdit* editor) {
    // toPlainText() would turn non-breaking spaces into ordinary ones. The raw text keeps them but
    // marks breaks with Unicode separators, for paragraphs and for lines within one, and both
    // become a newline here.
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void hint(QWidget* widget, const QString& text) {
    widget->setToolTip(text);
    // The copy lets the hint return after a tooltip that explained a disabled control. This form
    // stores no source text, so a language switch doesn't renew it; the Text form does.
    widget->setProperty("nblHint", text);
}

QGroupBox* group(const char* name, Text caption, QWidget* parent) {
    // The cast-free QString() picks the overload above, so the two forms can't drift apart in name
    // and parent; setCaption() then fills in the title.
    QGroupBox* box = group(name, QString(), parent);
    setCaption(box, caption);
    return box;
}

QGroupBox* fittedGroup(const char* name, Text caption, QWidget* parent) {
    QGroupBox* box = fittedGroup(name, QString(), parent);
    setCaption(box, caption);
    return box;
}

QCheckBox* check(const char* name, Text caption, QWidget* parent) {
    QCheckBox* c = check(name, QString(), parent);
    setCaption(c, caption);
    return c;
}

QLabel* label(Text caption, QWidget* parent, const char* name) {
    QLabel* l = label(QString(), parent, name);
    setCaption(l, caption);
    return l;
}

QPushButton* button(const char* name, Text caption, QWidget* parent) {
    QPushButton* b = button(name, QString(), parent);
    setCaption(b, caption);
    return b;
}

void radios(const char* prefix, int first, std::initializer_list<Text> captions, QWidget* box,
            QVBoxLayout* layout) {
    int i = first;
    for (const Text& caption : captions) {
        auto* r = new QRadioButton(box);
        r->setObjectName(n(prefix) + QString::number(i++));
        // Works like the QString form, but each button keeps its own source text and is
        // retranslated by itself.
        setCaption(r, caption);
        layout->addWidget(r);
    }
}

QGroupBox* radioGroup(const char* name, Text caption, const char* prefix, int first,
                      std::initializer_list<Text> captions, QWidget* parent) {
    QGroupBox* box = fittedGroup(name, caption, parent);
    radios(prefix, first, captions, box, column(box));
    return box;
}

void hint(QWidget* widget, Text text) {
    setCaption(widget, text, TextRole::ToolTip);
}

void placeWidget(QWidget* widget, const char* name, int x, int y, int width, int height) {
    widget->setObjectName(n(name));
    // A negative width asks for the widget's own preferred size, and `height` is then ignored. Set
    // the text and font before the call, since the size is taken once.
    if (width < 0) {
        widget->adjustSize();
        widget->move(x, y);
    } else {
        widget->setGeometry(x, y, width, height);
    }
}

} // namespace nbl
