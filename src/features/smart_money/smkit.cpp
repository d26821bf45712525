/*
 * Builds the wording and the bar fills of the smart-money views, without keeping any state. The
 * period codes offered and the labels given to them both come from the list in
 * accdisttimeframe::apiSupported().
 */
#include "features/smart_money/smkit.h"

#include "features/broker_flow/brokerflow.h"
#include "market/models/accdisttimeframe.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace smkit {

QString brokerLabel(const QString &brokerId, const QString &brokerName)
{
    const QString name = brokerName.trimmed();
    if (!name.isEmpty())
        return brokerflow::shortBrokerName(name);
    const QString id = brokerId.trimmed();
    if (!id.isEmpty())
        return QStringLiteral("Broker ") + id;
    return QStringLiteral("Unknown broker");
}

QString periodLabel(const QString &duration)
{
    // Looked up by the enum's number, so the order here must follow AccDistTimeframe; value()
    // gives an empty text for a number past the end.
    static const QStringList labels {QStringLiteral("1 day"), QStringLiteral("3 days"), QStringLiteral("1 week"),
        QStringLiteral("1 month"), QStringLiteral("3 months"), QStringLiteral("6 months"), QStringLiteral("1 year")};
    const auto &periods = accdisttimeframe::apiSupported();
    for (qsizetype i = 0; i < periods.size(); ++i) {
        if (accdisttimeframe::duration(periods[i]) == duration)
            return labels.value(int(periods[i]));
    }
    return {};
}

QString noMatchText(const QString &query)
{
    return QStringLiteral("No match for \"") + query.trimmed() + QLatin1Char('"');
}

double shareFill(double share, double scale)
{
    // The negated test also catches a NaN scale, and a NaN share would pass through clamp
    // unchanged. A share of 30 on a scale of 40 fills 0.75, and 50 fills 1.
    if (!(scale > 0) || std::isnan(share))
        return 0;
    return std::clamp(share / scale, 0.0, 1.0);
}

} // namespace smkit

QVariantList SmKit::periodOptions(const QStringList &durations)
{
    QVariantList options;
    // A code without a label still becomes an option, with an empty label.
    for (const QString &duration : durations)
        options.append(
            QVariantMap {{QStringLiteral("value"), duration}, {QStringLiteral("label"), smkit::periodLabel(duration)}});
    return options;
}

QStringList SmKit::allPeriods()
{
    QStringList all;
    for (const AccDistTimeframe period : accdisttimeframe::apiSupported())
        all.append(accdisttimeframe::duration(period));
    return all;
}

} // namespace tessaron

#include "moc_smkit.cpp"
