#pragma once

#include <QItemSelectionModel>
#include <QList>
#include <QPointer>

#include <functional>

class QAbstractItemModel;

namespace nbl {

// A model's current row kept in step with the views that show it, both ways: a row a view makes
// current is passed on, and the model's current row is made current in every view.
class RowSelections {
public:
    // `picked` gets each row a view makes current (not the ones `show` makes).
    void follow(QAbstractItemModel* model, QItemSelectionModel* selection,
                std::function<void(int row)> picked);
    // Makes `row` current in every view; -1 clears them.
    void show(const QAbstractItemModel* model, int row);

private:
    QList<QPointer<QItemSelectionModel>> m_selections;
    bool m_syncing = false;
};

} // namespace nbl
