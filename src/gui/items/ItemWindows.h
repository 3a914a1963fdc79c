#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nbl {

class ConfigFields;
class TDM;
class TFDB;
class TFHlpGetKafra;
class TFHlpNPC;
class TFItemBase;
class TFItemCon;

struct ItemWindows {
    TDM* DM = nullptr;
    TFDB* FDB = nullptr;
    TFItemBase* FItemBase = nullptr;
    TFHlpNPC* FHlpNPC = nullptr;
    TFHlpGetKafra* FHlpGetKafra = nullptr;
    TFItemCon* FItemCon = nullptr;
};

// Binds the main window's openers ("Контроль вещей..", both "Добавить запрос..", "Выбрать.." beside
// the sell point) and memos to the item windows; `targetFolder` names the folder items_control.txt
// is read from and written to.
void attachItemWindows(QWidget* form1, ConfigFields* fields, const ItemWindows& windows,
                       std::function<QString()> targetFolder);

} // namespace nbl
