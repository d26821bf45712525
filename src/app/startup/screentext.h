#pragma once

#include <QStringList>

class QQuickItem;

namespace tessaron {

// The texts a page shows: every visible text, text field and text area under
// the item, in order; the router's placeholder page is left out (the runner
// lists it on its own).
QStringList shownTexts(const QQuickItem &root);

// What a user must never read on a page, one entry per text that shows it
// ("NaN in \"Rs NaN\""): "NaN", "undefined", "null", "[object" and a raw page
// name ("StockDetailPage"). Empty for a clean page.
QStringList textFaults(const QStringList &texts);

// The number formats found in the texts, so that a mix on one page shows:
// grouped and ungrouped figures, the currency marks "Rs", "Rs." and "NPR",
// the compact units K, L and Cr (and how many are set without a space), signed
// and unsigned percentages and the count of decimals, as
// "grouped 3, ungrouped 1, Rs 2, Rs. 1, Cr 1, signed % 2, decimals 0:1 2:4";
// "none" when the texts hold no figure.
QString formatCensus(const QStringList &texts);

} // namespace tessaron
