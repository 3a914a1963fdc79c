#pragma once

#include "core/bots/BatchEdit.h"

#include <QWidget>

class QCheckBox;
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
    QString valueToWrite() const { return value(); }

Q_SIGNALS:
    // The profiles whose config.txt was written.
    void applied(const QStringList& profiles);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showRows();
    QString key() const;
    // The value as the configurator's save writes it for the chosen option's control, or the typed line.
    QString value() const;
    void showValueControl();

    QString m_root;
    QStringList m_profiles;
    QComboBox* m_key = nullptr;
    QLineEdit* m_value = nullptr;
    QCheckBox* m_check = nullptr;  // for a check box option
    QComboBox* m_choice = nullptr; // for a radio group option
    QTableWidget* m_preview = nullptr;
    QList<BatchRow> m_rows;
};

} // namespace nbl
