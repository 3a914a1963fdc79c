#pragma once

#include "core/check/Finding.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace nbl {

struct CheckRow {
    QString file; // "config.txt", "macros.txt"
    Finding finding;
};

// "NBL: Проверка файлов": every finding of the bot's files, filtered by kind; a double click asks to be
// taken to the finding's place.
class TFCheck : public QWidget {
    Q_OBJECT
public:
    explicit TFCheck(QWidget* parent = nullptr);

    QTreeWidget* LVCheck = nullptr;
    QCheckBox* CBErrors = nullptr;
    QCheckBox* CBWarnings = nullptr;
    QCheckBox* CBHints = nullptr;
    QPushButton* BRecheck = nullptr;
    QPushButton* BCloseCheck = nullptr;

    void setRows(std::vector<CheckRow> rows);
    const std::vector<CheckRow>& rows() const { return m_rows; }

Q_SIGNALS:
    void recheckRequested();
    void jumpRequested(const nbl::CheckRow& row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void filter();
    std::vector<CheckRow> m_rows;
};

} // namespace nbl
