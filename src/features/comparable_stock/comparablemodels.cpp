/*
 * Reads the server's answers on comparable stocks and top movers. The fromJson functions split an
 * answer into its parts, and the MapView-based types look their fields up by key when asked. The
 * wording and tone of a metric are derived here from its key and direction, with both resting on
 * isValuation so that they agree.
 */
#include "features/comparable_stock/comparablemodels.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>

namespace tessaron {

// These strings are also the JSON field names that StockFundamentals::metric looks up, so renaming
// one breaks the lookup.
const QStringList &comparableMetricKeys()
{
    static const QStringList keys {QStringLiteral("eps"), QStringLiteral("pe"), QStringLiteral("bv"),
        QStringLiteral("pb"), QStringLiteral("mcap"), QStringLiteral("publicShares")};
    return keys;
}

// Matching is case-sensitive: "pb" gives "P/B", but "PB" falls through to the last line and stays
// "PB".
QString comparableMetricLabel(const QString &key)
{
    if (key == QLatin1String("eps"))
        return QStringLiteral("EPS");
    if (key == QLatin1String("pe"))
        return QStringLiteral("PE");
    if (key == QLatin1String("bv"))
        return QStringLiteral("BV");
    if (key == QLatin1String("pb"))
        return QStringLiteral("P/B");
    if (key == QLatin1String("mcap"))
        return QStringLiteral("Cap");
    if (key == QLatin1String("publicShares"))
        return QStringLiteral("Float");
    return key.toUpper();
}

bool ComparableMetric::isValuation() const
{
    const QString k = key();
    return k == QLatin1String("pe") || k == QLatin1String("pb");
}

// For "pe", "lower" gives "cheaper"; for "eps" it gives "lower". With an empty direction both
// tests are false, so "pe" reads "richer" and "eps" reads "lower".
std::optional<QString> ComparableMetric::caption() const
{
    const QString d = direction();
    if (d == QLatin1String("na") || d == QLatin1String("equal"))
        return std::nullopt;
    if (isValuation())
        return isLower() ? QStringLiteral("cheaper") : QStringLiteral("richer");
    return isHigher() ? QStringLiteral("higher") : QStringLiteral("lower");
}

// Tied to caption, so a metric has both or neither. "pb" with "higher" is "richer" and "loss",
// while "eps" with "higher" is "gain".
std::optional<QString> ComparableMetric::captionTone() const
{
    if (!caption())
        return std::nullopt;
    const bool better = isValuation() ? isLower() : isHigher();
    return better ? QStringLiteral("gain") : QStringLiteral("loss");
}

QVariantMap ComparableMetric::toVariant() const
{
    return {{QStringLiteral("key"), key()}, {QStringLiteral("label"), comparableMetricLabel(key())},
        {QStringLiteral("direction"), direction()}, {QStringLiteral("closeness"), closeness()},
        {QStringLiteral("caption"), caption().value_or(QString())},
        {QStringLiteral("tone"), captionTone().value_or(QString())}};
}

// The key check keeps other fields, such as "ltp", from being read as a metric.
std::optional<double> StockFundamentals::metric(const QString &key) const
{
    if (!comparableMetricKeys().contains(key))
        return std::nullopt;
    return number(key);
}

std::optional<ComparableMetric> ComparablePeer::metricFor(const QString &key) const
{
    for (const ComparableMetric &metric : metrics()) {
        if (metric.key() == key)
            return metric;
    }
    return std::nullopt;
}

QVariantList ComparablePeer::metricsValue() const
{
    QVariantList list;
    for (const ComparableMetric &metric : metrics())
        list.append(metric.toVariant());
    return list;
}

ComparableResult ComparableResult::fromJson(const QJsonObject &json)
{
    // The values follow the order in which the struct declares its members; reorder both together.
    return {asString(json.value(QLatin1String("sector"))),
        StockFundamentals(asMap(json.value(QLatin1String("target")))),
        MapView::viewsOf<ComparablePeer>(json.value(QLatin1String("peers")))};
}

// Anything but an array gives an empty list, so such a pattern matches no mover.
QStringList MoverPattern::symbols() const
{
    QStringList list;
    const QJsonValue value = at(QStringLiteral("symbols"));
    if (!value.isArray())
        return list;
    for (const QJsonValue &item : value.toArray()) {
        const QString symbol = asString(item);
        if (!symbol.isEmpty())
            list.append(symbol);
    }
    return list;
}

MoversSide MoversSide::fromJson(const QJsonObject &json)
{
    return {MapView::viewsOf<Mover>(json.value(QLatin1String("movers"))),
        MapView::viewsOf<MoverPattern>(json.value(QLatin1String("patterns"))),
        asString(json.value(QLatin1String("read")))};
}

// The symbol is compared as given, with no trimming or change of case.
QList<MoverPattern> MoversSide::patternsOf(const QString &symbol) const
{
    QList<MoverPattern> kept;
    for (const MoverPattern &pattern : patterns) {
        if (pattern.symbols().contains(symbol))
            kept.append(pattern);
    }
    return kept;
}

MoversResult MoversResult::fromJson(const QJsonObject &json)
{
    // A missing count becomes 0, whatever the lists hold.
    return {asString(json.value(QLatin1String("asOfDate"))), asInt(json.value(QLatin1String("count"))).value_or(0),
        MoversSide::fromJson(asMap(json.value(QLatin1String("gainers")))),
        MoversSide::fromJson(asMap(json.value(QLatin1String("losers"))))};
}

} // namespace tessaron

#include "moc_comparablemodels.cpp"
