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

// Figures set against the one money and number style, one entry per figure
// ("Rs. in \"Rs. 500\""): the "Rs." mark, thousands grouped three by three
// ("236,220.00", where lakh grouping reads "2,36,220.00"), a thousand unit
// under one thousand ("0.7 K") and an amount with decimals or a currency mark
// whose whole part has four or more digits and no grouping ("1487.14"; a
// percentage or a bare count may be a year or an id and is left alone). An
// input's example ("e.g. 1234.50") is what to type and is left alone too.
QStringList numberStyleFaults(const QStringList &texts);

// The number formats found in the texts, so that a mix on one page shows:
// grouped and ungrouped figures, the currency marks "Rs", "Rs." and "NPR",
// the compact units K, L and Cr (and how many are set without a space), signed
// and unsigned percentages and the count of decimals, as
// "grouped 3, ungrouped 1, Rs 2, Rs. 1, Cr 1, signed % 2, decimals 0:1 2:4";
// "none" when the texts hold no figure.
QString formatCensus(const QStringList &texts);

} // namespace tessaron
