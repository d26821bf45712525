/*
 * Changes the shared opening tab and signals it, ignoring values outside 0 to 9.
 */
#include "features/stock_detail/deskstocktabs.h"

namespace tessaron {

void DeskStockTabs::setOpeningTab(int tab)
{
    if (tab < 0 || tab > 9 || tab == s_openingTab)
        return;
    s_openingTab = tab;
    Q_EMIT openingTabChanged();
}

} // namespace tessaron
