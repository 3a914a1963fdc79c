#pragma once

#include "core/safety/TextDiff.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>

namespace nbl {

// A comparison as table rows: side by side (old number, old text, new number, new text) or one list
// (old number, new number, text). With `onlyChanges` only the changes and three lines around them.
class DiffModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { MiddleRole = Qt::UserRole + 1 }; // QPoint(start, length) of a changed pair's differing middle
    explicit DiffModel(QObject* parent = nullptr);

    void setDiff(const TextDiff& diff);
    void setSideBySide(bool sideBySide);
    void setOnlyChanges(bool only);
    bool sideBySide() const { return m_sideBySide; }
    const TextDiff& diff() const { return m_diff; }
    // The rows where a run of changes starts.
    QList<int> changeStarts() const { return m_starts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Trailing blanks and tabs made visible: "·", "→".
    static QString shown(const QString& text);

private:
    struct Row {
        int left = -1; // index into the diff's lines; -1 for none
        int right = -1;
        bool gap = false;
    };
    void rebuild();
    bool changedRow(const Row& row) const;

    TextDiff m_diff;
    QList<Row> m_rows;
    QList<int> m_starts;
    bool m_sideBySide = true;
    bool m_only = false;
};

// Paints a changed pair's differing middle darker.
class DiffDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A table on a DiffModel, with moves to the previous and next change.
class DiffView : public QTableView {
    Q_OBJECT
public:
    explicit DiffView(QWidget* parent = nullptr);
    DiffModel* diffModel() const { return m_model; }
    void showDiff(const TextDiff& diff);
    void nextChange();
    void previousChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitColumns();
    DiffModel* m_model;
};

} // namespace nbl
