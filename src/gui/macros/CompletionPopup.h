#pragma once

#include "core/macros/Completion.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

class QPlainTextEdit;

namespace nbl {

// The prepared completion lists, filtered by the word left of the caret. A row gives its shown text
// (DisplayRole) and its insert text (Qt::UserRole).
class CompletionModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setItems(const CompletionItems& items);
    const CompletionItems& items() const { return m_items; }
    // Shows the rows whose insert text starts with the word, ignoring case.
    void setFilter(const QString& word);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CompletionItems m_items;
    QString m_filter;
    QList<int> m_rows;
};

// Draws a shown text's markup: "\column{}" starts the next column, "\style{+B}" and "\style{-B}" switch
// bold on and off. A text without markup is drawn as it stands.
class CompletionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Piece {
        QString text;
        bool bold = false;
        int column = 0;
    };
    static QList<Piece> parse(const QString& shown);

    using QStyledItemDelegate::QStyledItemDelegate;
    // Width of the first column (the category) of texts that have a second one.
    void setCategoryWidth(int width) { m_categoryWidth = width; }
    int categoryWidth() const { return m_categoryWidth; }
    static int categoryWidthFor(const QStringList& shown, const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_categoryWidth = 0;
};

// The completion list of the macro editor: it pops up under the caret, filters as the user types on
// and replaces the word left of the caret by the chosen row's insert text.
class CompletionPopup : public QListView {
    Q_OBJECT
public:
    explicit CompletionPopup(QPlainTextEdit* editor);

    CompletionModel* completionModel() const { return m_model; }
    CompletionDelegate* completionDelegate() const { return m_delegate; }
    // Shown anew at once when open (a change of language): the categories' column fits them.
    void setItems(const CompletionItems& items);
    const CompletionItems& items() const { return m_model->items(); }

    // Shows the rows that fit the word left of the caret; shows nothing when none does.
    bool popup();
    // Puts the current row's insert text in place of the word, as one undo step, and closes.
    void complete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString wordLeftOfCaret() const;
    void refilter();
    // Sizes the list to its rows and puts it under the caret, or above it near the screen's bottom.
    void place();

    QPlainTextEdit* m_editor;
    CompletionModel* m_model;
    CompletionDelegate* m_delegate;
    int m_block = -1;
    int m_wordStart = 0;
};

} // namespace nbl
