#pragma once

#include "desktop/shell/desktools.h"

#include <QList>
#include <QString>

namespace tessaron {

struct StockModel;

// What a palette row does when chosen.
struct DeskPaletteChoice {
    enum class Kind { stock, destination, page, tool, action };
    Kind kind = Kind::action;
    // The stock's symbol, the destination's id, the page's location, the
    // tool's title or the action's id ("theme" or "sidebar").
    QString value;
    int stockIndex = -1; // into the stock list, for stocks
    int toolIndex = -1; // into the tool search's results, for tools
    bool operator==(const DeskPaletteChoice &) const = default;
};

struct DeskPaletteRow {
    QString section; // "Stocks", "Go to", "Tools" or "Actions"
    QString title;
    QString subtitle;
    QString icon; // icon name; empty for stocks and icon-less tools
    QString tag; // shown at the right of rows without a stock
    DeskPaletteChoice choice;
    bool operator==(const DeskPaletteRow &) const = default;
};

// The palette's rows for a query: matching stocks (at most 8, symbol prefix
// matches first, shorter symbols first), the destinations and account pages,
// matching tools (at most 8) and the actions. An empty query lists the
// destinations, account pages and actions only.
QList<DeskPaletteRow> deskPaletteRows(
    const QList<StockModel> &stocks, const QString &query, const QList<DeskTool> &tools);
// The tools the palette offers for a query: the catalogue's search, or none
// for a blank query.
QList<DeskTool> deskPaletteTools(const DeskToolCatalogue &catalogue, const QString &query);

// The palette's keyboard: moving wraps around; nothing moves without rows.
int deskPaletteStep(int selected, int delta, int count);
// The selection kept within the rows (0 without rows).
int deskPaletteKeptSelection(int selected, int count);

// The list's scroll offset that brings the selected row into view, rows
// taken as 46 high (section headers not counted), with 90 of margin below.
double deskPaletteScrollFor(int selected, double offset, double visibleHeight, double maxOffset);

inline constexpr double deskPaletteRowHeight = 46;

} // namespace tessaron
