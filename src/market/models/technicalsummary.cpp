/*
 * Builds the summary's component list once, at construction, and works out counts and weights from
 * the signals on demand. Both totals go through signalList(), which reads the map again on each
 * call.
 */
#include "market/models/technicalsummary.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

// The map is copied, not moved, into the first argument: the order in which arguments are
// evaluated is not fixed, and the second one still reads from it.
TechnicalSummary::TechnicalSummary(QJsonObject map)
    : TechnicalSummary(map, asMembers(map.value(QLatin1String("components"))))
{
}

TechnicalSummary::TechnicalSummary(QJsonObject map, const OrderedMembers &components) : MapView(std::move(map))
{
    for (const auto &[name, value] : components) {
        if (value.isString())
            m_components.append({name, value.toString()});
    }
}

std::optional<QString> TechnicalSummary::component(const QString &name) const
{
    // A linear search in list order, so the first of two equal names wins.
    for (const auto &[key, lean] : m_components) {
        if (key == name)
            return lean;
    }
    return std::nullopt;
}

int TechnicalSummary::countOf(const QString &lean) const
{
    int count = 0;
    for (const SummarySignal &signal : signalList()) {
        if (signal.lean() == lean)
            ++count;
    }
    return count;
}

double TechnicalSummary::weightOf(const QString &lean) const
{
    double total = 0.0;
    for (const SummarySignal &signal : signalList()) {
        // Bullish signals of weight 2 and 1.5 beside a bearish one of 1 give 3.5 for "bullish".
        if (signal.lean() == lean)
            total += signal.weight();
    }
    return total;
}

QVariantList TechnicalSummary::qmlComponents() const
{
    QVariantList result;
    for (const auto &[name, lean] : m_components)
        result.append(QVariantMap {{QStringLiteral("name"), name}, {QStringLiteral("value"), lean}});
    return result;
}

} // namespace tessaron

#include "moc_technicalsummary.cpp"
