#pragma once

#include "core/bots/BatchUndo.h"

#include <QWidget>

class QTableWidget;

namespace nbl {

// The applied batches, newest first; a chosen one is undone as a whole.
class TFBatchUndo : public QWidget {
    Q_OBJECT
public:
    enum Column { Time, Key, Value, Profiles, State, ColumnCount };

    TFBatchUndo(QString root, QWidget* parent = nullptr);

    void refresh();
    void setCurrent(int row);
    void BBatchUndoClick();
    QList<BatchRecord> records() const { return m_records; }

Q_SIGNALS:
    // The profiles whose config.txt was put back.
    void undone(const QStringList& profiles);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_root;
    QTableWidget* m_list = nullptr;
    QList<BatchRecord> m_records;
};

} // namespace nbl
