#include "market/models/technicalsummary.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

QMap<QString, QString> TechnicalSummary::components() const
{
    QMap<QString, QString> result;
    const QJsonObject map = asMap(at(QStringLiteral("components")));
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().isString())
            result.insert(it.key(), it.value().toString());
    }
    return result;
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
        if (signal.lean() == lean)
            total += signal.weight();
    }
    return total;
}

QVariantMap TechnicalSummary::qmlComponents() const
{
    QVariantMap result;
    const auto map = components();
    for (auto it = map.begin(); it != map.end(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

} // namespace tessaron

#include "moc_technicalsummary.cpp"
