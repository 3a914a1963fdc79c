#pragma once

class QWidget;

namespace nbl {

// The four option tabs and the trade tab's option groups, with the design's control names.
void buildMainPage(QWidget* page);
void buildPartyPage(QWidget* page);
// `blocks` is the trade tab's page control with the two block memos; it goes below the groups.
void buildTradePage(QWidget* page, QWidget* blocks);
void buildTeleportPage(QWidget* page);

} // namespace nbl
