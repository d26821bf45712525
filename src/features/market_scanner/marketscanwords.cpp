/*
 * Supplies the scanner page's QML with its wording. Kinds arrive as names and are turned into the
 * enum before a title, icon, subtitle or explainer is picked; an unknown name is treated as pivot
 * throughout, so these texts always agree with each other. Most other methods pass straight to
 * scanwords, which keeps QML and C++ texts the same. Only the last two do work of their own: one
 * guards against values that are not numbers, the other finds the selected option in a list of
 * fractions.
 */
#include "features/market_scanner/marketscanwords.h"

#include "features/market_scanner/marketscannermodels.h"
#include "features/market_scanner/marketscannerviews.h"
#include "features/market_scanner/marketscannerwording.h"
#include "market/utils/jsonreaders.h"

#include <cmath>

namespace tessaron {

QString marketScannerSubtitle(const QString &kind)
{
    // The switch has no default, so compilers that check enum coverage can point out a newly added
    // kind here. The empty return after it is reached only by a value outside the four cases.
    switch (marketScannerKindFromName(kind).value_or(MarketScannerKind::pivot)) {
    case MarketScannerKind::pivot: return QStringLiteral("Key price levels");
    case MarketScannerKind::capitalization: return QStringLiteral("Stocks by company size");
    case MarketScannerKind::fibonacci: return QStringLiteral("Stocks near key levels");
    case MarketScannerKind::supportResistance: return QStringLiteral("Price floors & ceilings");
    }
    return {};
}

// Each explainer is one string with a blank line between its paragraphs, so whatever displays it
// has to honour line breaks. A new kind needs a case here as well as in the subtitle.
QString marketScannerExplainer(const QString &kind)
{
    switch (marketScannerKindFromName(kind).value_or(MarketScannerKind::pivot)) {
    case MarketScannerKind::pivot:
        return QStringLiteral(
            "Pivot Points mark the support and resistance prices for the week or month, worked out from the last "
            "period's high, low and close.\n\nUse it to spot stocks resting on a level, or breaking past one. A "
            "breakout pushes above resistance (R1); a breakdown slips below support (S1). Tap any stock to see its "
            "full ladder of levels.");
    case MarketScannerKind::capitalization:
        // The limits of 2,500 and 500 Cr are also spelled out in scanwords::tierHint. The two
        // texts are separate literals, so changing a limit means editing both.
        return QStringLiteral(
            "This groups the market by company size.\n\nLarge is worth Rs 2,500 Cr or more, Medium is Rs 500–2,500 Cr, "
            "and Small is under Rs 500 Cr. Pick the sizes you want and sort by total value, free "
            "float or share count. Only ordinary shares are counted.");
    case MarketScannerKind::fibonacci:
        return QStringLiteral(
            "These are the price levels where a move often pauses or turns around, measured across a recent up or "
            "down move.\n\nIt finds stocks resting right on one of those levels. Pullback looks for prices easing "
            "back inside the move; Breakout looks beyond it. A closer setting means the price has to sit nearer the "
            "level.");
    case MarketScannerKind::supportResistance:
        return QStringLiteral(
            "Support & Resistance are the price levels a stock has bounced off before — the more times it touched, "
            "the stronger the level.\n\nSupport sits below the current price, resistance above. Some levels come "
            "from the 52-week high/low or a recent swing instead of repeat touches. Tap a stock to see its nearest "
            "supports and resistances.");
    }
    return {};
}

QString MarketScanWords::title(const QString &kind) const
{
    return marketScannerTitle(marketScannerKindFromName(kind).value_or(MarketScannerKind::pivot));
}

QString MarketScanWords::icon(const QString &kind) const
{
    return scanviews::kindIcon(marketScannerKindFromName(kind).value_or(MarketScannerKind::pivot));
}

QString MarketScanWords::pct(double fraction) const
{
    // Expects a fraction, not a percentage: 0.02 becomes "2%". fixedPct below takes a value
    // already in percent and does not scale it.
    return scanwords::fractionPct(fraction);
}

QString MarketScanWords::ratio(double value) const
{
    return formatNumber(value);
}

QString MarketScanWords::pivotMethodLabel(const QString &method) const
{
    return scanwords::pivotMethodLabel(method);
}

QString MarketScanWords::periodLabel(const QString &period) const
{
    return scanwords::periodLabel(period);
}

QString MarketScanWords::deskTimeframeLabel(const QString &timeframe) const
{
    return scanwords::deskTimeframeLabel(timeframe);
}

QString MarketScanWords::pivotLevelTone(const QString &key) const
{
    return scanwords::pivotLevelTone(key);
}

QString MarketScanWords::fibModeLabel(const QString &mode) const
{
    return scanwords::fibModeLabel(mode);
}

QString MarketScanWords::deskFibModeLabel(const QString &mode) const
{
    return scanwords::deskFibModeLabel(mode);
}

QString MarketScanWords::swingSizeLabel(const QString &key) const
{
    return scanwords::swingSizeLabel(key);
}

QString MarketScanWords::deskSwingSizeLabel(const QString &key) const
{
    return scanwords::deskSwingSizeLabel(key);
}

QString MarketScanWords::tierLabel(const QString &tier) const
{
    return scanwords::tierLabel(tier);
}

QString MarketScanWords::tierTone(const QString &tier) const
{
    return scanwords::tierTone(tier);
}

QString MarketScanWords::tierHint(const QString &tier) const
{
    return scanwords::tierHint(tier);
}

// Takes a QVariant so that QML can pass a field that may be undefined or null and get a dash back.
// A usable number is formatted as it stands: 12.34 with one decimal gives "12.3%".
QString MarketScanWords::fixedPct(const QVariant &value, int decimals) const
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A successful conversion is not enough, because NaN and infinity are valid doubles and would
    // otherwise be printed as words before the percent sign.
    if (!value.isValid() || value.isNull() || !ok || !std::isfinite(number))
        return QStringLiteral("-");
    return scanwords::fixedPct(number, decimals);
}

// Finds which option to mark as selected by comparing with a tolerance, since fractions that went
// through arithmetic or storage may not be bit-equal.
int MarketScanWords::percentChoice(const QVariantList &fractions, double current) const
{
    for (int i = 0; i < fractions.size(); ++i) {
        // The tolerance is 0.01 of a percentage point, so 0.02 matches 0.02000001 but not 0.0202.
        // The first match wins, so options must lie further apart than this. An entry that is not
        // numeric converts to 0 and can match a current value near 0.
        if (std::abs(fractions.at(i).toDouble() - current) < 0.0001)
            return i;
    }
    return -1;
}

} // namespace tessaron

#include "moc_marketscanwords.cpp"
