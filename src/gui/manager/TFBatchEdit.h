#pragma once

#include "core/bots/BatchEdit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace nbl {

// One option set in the config.txt of the ticked profiles: a preview per profile, then the writes.
class TFBatchEdit : public QWidget {
    Q_OBJECT
public:
    enum Column { Profile, Line, Before, After, Outcome, ColumnCount };

    TFBatchEdit(QString root, QStringList profiles, QWidget* parent = nullptr);

    void BBatchPreviewClick();
    void BBatchApplyClick();
    QList<BatchRow> rows() const { return m_rows; }

Q_SIGNALS:
    // The profiles whose config.txt was written.
    void applied(const QStringList& profiles);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showRows();
    QString key() const;

    QString m_root;
    QStringList m_profiles;
    QComboBox* m_key = nullptr;
    QLineEdit* m_value = nullptr;
    QTableWidget* m_preview = nullptr;
    QList<BatchRow> m_rows;
};

} // namespace nbl
