/*
 * Picks the words and small figures for the alpha plan's cards. The free functions in alphawords
 * make the decisions on plain C++ types, and the AlphaWords methods wrap their results in variant
 * maps and lists that QML can read. Percentages that steer a choice or the money split pass
 * through percentWithin() first, so they are finite and within 0 to 100.
 */
#include "features/strategy_lab/strategyalphawords.h"

#include "core/time/figureformat.h"
#include "features/strategy_lab/strategylabmodels.h"
#include "features/strategy_lab/strategyrowdetail.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace alphawords {

namespace {

QString stocks(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"));
}

double percentWithin(double value)
{
    // The finite test must come first: std::clamp() would hand a NaN back unchanged, and later
    // comparisons with it would all be false.
    return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
}

// The value must be set, as it is read without a check; details() tests each one before calling.
QString percent(const std::optional<double> &value, int decimals)
{
    return QString::number(*value, 'f', decimals) + QStringLiteral("%");
}

} // namespace

Today today(qsizetype exits, qsizetype holdings, double cashPct, std::optional<bool> riskOn)
{
    // The order of the cases is their priority. A due sale outranks everything else, then a
    // mostly-cash plan, then a mostly-invested one. With no exits and 3 holdings, 60 percent cash
    // gives "Hold a little, wait with the rest", while 59.9 falls through to the next case.
    if (exits > 0)
        return {QStringLiteral("Time to sell some stocks"),
            QStringLiteral("A deadline is close for ") + stocks(exits)
                + QStringLiteral(". Check the \"Sell these now\" list below.")};
    if (holdings > 0 && percentWithin(cashPct) >= 60)
        return {QStringLiteral("Hold a little, wait with the rest"),
            QStringLiteral("The plan is holding ") + stocks(holdings)
                + QStringLiteral(" and keeping most of the money in cash for now.")};
    // Without a market reading, no sentence says how the market looks.
    if (holdings > 0)
        return {QStringLiteral("Good time to be invested"),
            riskOn ? QStringLiteral("The market looks healthy. The plan is holding ") + stocks(holdings)
                    + QStringLiteral(" below.")
                   : QString()};
    // From here on nothing is due for sale and nothing is held. The headline is the same in all
    // three cases; just the sentence depends on the market reading.
    if (!riskOn)
        return {QStringLiteral("Best to wait today"), {}};
    if (*riskOn)
        return {QStringLiteral("Best to wait today"),
            QStringLiteral("No strong picks right now. The plan is waiting in cash for a better chance.")};
    return {QStringLiteral("Best to wait today"),
        QStringLiteral("The market is weak, so the plan is staying safe in cash. That patience is on purpose.")};
}

Split split(double cashPct)
{
    const double cash = percentWithin(cashPct);
    // The stocks share is derived from the clamped cash, so the two add up to 100: 72.5 gives 72.5
    // and 27.5, and 130 gives 100 and 0.
    return {cash, std::clamp(100 - cash, 0.0, 100.0)};
}

QString change(double changePct)
{
    return strategyformat::dayChange(changePct) + QStringLiteral(" today");
}

QString deadline(qint64 days)
{
    if (days <= 0)
        return QStringLiteral("Deadline today");
    return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"))
        + QStringLiteral(" left to act");
}

QList<std::pair<QString, QString>> details(const AlphaSlot &slot)
{
    // The order of the appends is the order of the rows. A percentage that is present but zero
    // still gets its row, as "0.00%".
    QList<std::pair<QString, QString>> rows;
    if (!slot.sector.isEmpty())
        rows.append({QStringLiteral("Sector"), slot.sector});
    if (slot.totalDividendPct)
        rows.append({QStringLiteral("Total dividend"), percent(slot.totalDividendPct, 2)});
    if (slot.bonusPct)
        rows.append({QStringLiteral("Bonus shares"), percent(slot.bonusPct, 2)});
    if (slot.cashPct)
        rows.append({QStringLiteral("Cash dividend"), percent(slot.cashPct, 2)});
    if (slot.bookClosureDate)
        rows.append({QStringLiteral("Deadline date"), *slot.bookClosureDate});
    if (slot.annVolPct)
        rows.append({QStringLiteral("Price swing (volatility)"), percent(slot.annVolPct, 1)});
    if (slot.avgTurnover20)
        rows.append({QStringLiteral("Daily trading value"), FigureFormat::rupees(*slot.avgTurnover20)});
    return rows;
}

Trend trend(const QList<double> &series)
{
    if (series.size() < 2)
        return {};
    // Only the two ends are compared: 40, 10, 41 counts as rising, and so does a flat series.
    return {true, series.last() >= series.first(), QString::number(series.size()) + QStringLiteral(" days ago")};
}

} // namespace alphawords

QVariantMap AlphaWords::split(double cashPct) const
{
    const alphawords::Split split = alphawords::split(cashPct);
    return {{QStringLiteral("cash"), split.cash}, {QStringLiteral("stocks"), split.stocks}};
}

QString AlphaWords::price(double ltp) const
{
    return FigureFormat::amount(ltp);
}

QVariantList AlphaWords::details(const QVariantMap &slot) const
{
    // The notifier's map carries every field under its reply key, absent ones null.
    QVariantList rows;
    // Going through a JSON object lets the map be read by AlphaSlot::fromJson(), so both forms of
    // a slot share one set of field names.
    for (const auto &[label, value] : alphawords::details(AlphaSlot::fromJson(QJsonObject::fromVariantMap(slot))))
        rows.append(QVariantMap {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    return rows;
}

QVariantMap AlphaWords::trend(const QVariantList &series) const
{
    QList<double> values;
    // An entry that does not convert to a number becomes 0 and keeps its place, so it still counts
    // towards the length.
    for (const QVariant &value : series)
        values.append(value.toDouble());
    const alphawords::Trend trend = alphawords::trend(values);
    return {{QStringLiteral("shown"), trend.shown}, {QStringLiteral("rising"), trend.rising},
        {QStringLiteral("since"), trend.since}};
}

} // namespace tessaron

#include "moc_strategyalphawords.cpp"
