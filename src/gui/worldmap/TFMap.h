#pragma once

#include "gui/common/ToolWindow.h"

class QLabel;
class QScrollArea;

namespace nbl {

class ConfigFields;

class MapCanvas;

// The world map picker: a pick fills the main window's EMap, EStoreCapra or ETPnotp, as
// context().mapPickMode says. Created hidden and bare; the pictures and the controls over them are made at
// the first showing.
class TFMap : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 902;

    // `owner` is the main window, whose fields the picks fill.
    explicit TFMap(QWidget* owner);
    // Where picks go: the main window's place fields.
    void setFields(ConfigFields* fields) { m_fields = fields; }

    // The openers' placement: centred on the main window's screen, at the main window's top, fitted
    // to the screen's free area; then shown.
    void showFrom(QWidget* mainWindow);

    // Shows and hides the hotspots, Kafra buttons and labels for context().mapPickMode.
    void FormShow();
    // A hotspot was clicked: its map goes into EMap (and the picker closes) or onto ETPnotp.
    void Image1Click(QWidget* hotspot);
    // A Kafra button was clicked: its place goes into EStoreCapra and the picker closes.
    void Button1Click(QWidget* button);

    bool isBuilt() const { return m_canvas != nullptr; }
    QScrollArea* scrollBox() const { return m_scroll; }
    // Bytes of the two pictures while they are held; 0 before the first showing.
    qsizetype pictureBytes() const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void build();

    QWidget* m_owner;
    ConfigFields* m_fields = nullptr;
    QScrollArea* m_scroll = nullptr;
    MapCanvas* m_canvas = nullptr;
    QLabel* m_kafraStatus = nullptr; // Kafra mode: the place of the "K" under the pointer
    QString m_hoveredKafra;
    void layoutParts();
    int m_scrollTop;
};

} // namespace nbl
