/*
 * Links several selection models to one current row. A row picked in a view goes out through
 * `picked`, and show() writes the row back to each selection still alive, with m_syncing stopping
 * that write from being reported as another pick.
 */
#include "core/refdb/RowSelections.h"

#include <QAbstractItemModel>

namespace nbl {

void RowSelections::follow(QAbstractItemModel* model, QItemSelectionModel* selection,
                           std::function<void(int row)> picked) {
    m_selections.append(selection);
    // The lambda keeps `this`, so this object must outlive the model or the selection.
    QObject::connect(selection, &QItemSelectionModel::currentRowChanged, model,
                     [this, picked = std::move(picked)](const QModelIndex& current) {
                         if (m_syncing || !current.isValid()) return;
                         picked(current.row());
                     });
}

void RowSelections::show(const QAbstractItemModel* model, int row) {
    if (m_syncing) return;
    m_syncing = true;
    for (const auto& selection : std::as_const(m_selections)) {
        if (!selection) continue;
        if (row < 0)
            selection->clear();
        else if (selection->currentIndex().row() != row)
            selection->setCurrentIndex(model->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_syncing = false;
}

} // namespace nbl
