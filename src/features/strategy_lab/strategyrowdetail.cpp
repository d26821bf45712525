/*
 * Formats a row's figures as label and value texts for the stock sheet, and offers the list of
 * kinds to QML. strategyRowDetails walks the row's optional fields in display order, and
 * strategyRowSheetMap wraps that list with the price and the day's change.
 */
#include "features/strategy_lab/strategyrowdetail.h"

#include "core/time/figureformat.h"

#include <QLocale>

namespace tessaron {

namespace strategyformat {

QString rupees(double value)
{
    return FigureFormat::amount(value);
}

// The minus sign comes from the number itself, so only the plus is added here. An unchanged price
// reads "+0.00%".
QString dayChange(double changePct)
{
    // A figure that is not a number reads as a fall, as its colour does.
    const bool up = changePct >= 0;
    return (up ? QStringLiteral("+") : QString()) + QString::number(changePct, 'f', 2) + QStringLiteral("%");
}

} // namespace strategyformat

namespace {

// The value must be set, as it is dereferenced without a check. The fixed US locale groups
// thousands whatever the system's settings: 1234.5 gives "1,234.50%".
QString pct(const std::optional<double> &value, bool withSign = false)
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    QString text = locale.toString(*value, 'f', 2);
    // A small negative such as -0.004 rounds to "-0.00". The reset has to come before the sign
    // test, so that with a sign it becomes "+0.00%".
    if (text == QLatin1StringView("-0.00"))
        text = QStringLiteral("0.00");
    if (withSign && !text.startsWith(u'-'))
        text.prepend(u'+');
    return text + u'%';
}

} // namespace

// The order of the checks is the order on the sheet. A field without a value adds no line, so the
// list's length differs from row to row.
QList<RowDetail> strategyRowDetails(StrategyKind kind, const StrategyRow &row)
{
    using strategyformat::rupees;
    QList<RowDetail> details;
    const auto add = [&details](const char *label, const QString &value) {
        details.append({QLatin1String(label), value});
    };
    if (!row.sector.isEmpty())
        add("Sector", row.sector);
    if (row.annVolPct)
        add("Price swing (volatility)", pct(row.annVolPct));
    if (row.dailyVolPct)
        add("Daily swing", pct(row.dailyVolPct));
    if (row.momPct)
        add("12-month momentum", pct(row.momPct, true));
    if (row.divYieldPct)
        add("Dividend yield", pct(row.divYieldPct));
    if (row.avgTurnover20)
        add("Daily trading value", FigureFormat::rupees(*row.avgTurnover20));
    if (row.totalDividendPct)
        add("Total dividend", pct(row.totalDividendPct));
    if (row.bonusPct)
        add("Bonus shares", pct(row.bonusPct));
    if (row.cashPct)
        add("Cash dividend", pct(row.cashPct));
    if (row.bookClosureDate)
        add("Deadline date", *row.bookClosureDate);
    if (row.ma)
        add("Trend line price", rupees(*row.ma));
    if (row.distanceToMaPct)
        add("Distance from line", pct(row.distanceToMaPct, true));
    // Depends on the kind and not on a field, so the rule is listed even when the row has no trend
    // line price.
    if (kind == StrategyKind::trendPullback)
        add("When to sell", QStringLiteral("If it closes below the trend line"));
    if (row.support)
        add("Support floor", rupees(*row.support));
    if (row.touches)
        add("Times it held", QString::number(*row.touches));
    if (row.candle)
        add("Candle signal", *row.candle);
    if (row.stop)
        add("Stop-loss", rupees(*row.stop));
    if (row.target)
        add("Target price", rupees(*row.target));
    return details;
}

// Price and change are present for each row; details may be an empty list.
QVariantMap strategyRowSheetMap(StrategyKind kind, const StrategyRow &row)
{
    QVariantList details;
    for (const RowDetail &detail : strategyRowDetails(kind, row))
        details.append(QVariantMap {{QStringLiteral("label"), detail.label}, {QStringLiteral("value"), detail.value}});
    return {{QStringLiteral("priceText"), strategyformat::rupees(row.ltp)},
        {QStringLiteral("changeText"), strategyformat::dayChange(row.changePct)}, {QStringLiteral("details"), details}};
}

QVariantList StrategyLabKit::kinds()
{
    QVariantList list;
    for (StrategyKind kind : strategyKinds())
        list.append(strategyKindMap(kind));
    return list;
}

QVariantMap StrategyLabKit::kind(const QString &key)
{
    return strategyKindMap(strategyKindFromKey(key));
}

} // namespace tessaron

#include "moc_strategyrowdetail.cpp"
