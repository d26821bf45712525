/*
 * Keeps one tab index for the whole process, shared by the instances and the static chosen().
 * Destroying an instance puts it back to 0.
 */
#include "features/stock_detail/deskstockstarttab.h"

#include <algorithm>

namespace tessaron {

namespace {

int startTab = 0;

} // namespace

DeskStockStartTab::DeskStockStartTab(QObject *parent) : QObject(parent) { }

DeskStockStartTab::~DeskStockStartTab()
{
    startTab = 0;
}

int DeskStockStartTab::tab() const
{
    return startTab;
}

void DeskStockStartTab::setTab(int tab)
{
    // Clamped before comparing, so 12 while 9 is kept emits nothing.
    const int kept = std::clamp(tab, 0, 9);
    if (kept == startTab)
        return;
    startTab = kept;
    Q_EMIT tabChanged();
}

int DeskStockStartTab::chosen()
{
    return startTab;
}

} // namespace tessaron

#include "moc_deskstockstarttab.cpp"
