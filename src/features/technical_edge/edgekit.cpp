#include "features/technical_edge/edgekit.h"

#include "features/dow_theory/dowkit.h"
#include "features/dow_theory/dowsignals.h"
#include "features/dow_theory/dowwords.h"
#include "features/technical_edge/edgewords.h"
#include "market/models/fixeddecimals.h"

#include <QJSEngine>
#include <QVariantMap>

namespace tessaron {

namespace {

// A row of the document's dowRows(), or any row QML holds.
DowSignal edgeRowOf(const QVariant &row)
{
    if (row.metaType() == QMetaType::fromType<DowRow>())
        return DowSignal(row.value<DowRow>());
    return dowRowOf(row);
}

} // namespace

EdgeKit *EdgeKit::create(QQmlEngine *, QJSEngine *)
{
    static EdgeKit kit;
    QJSEngine::setObjectOwnership(&kit, QJSEngine::CppOwnership);
    return &kit;
}

QString EdgeKit::rs(double price) const
{
    return edgeRs(price);
}

QString EdgeKit::signedPct(double value) const
{
    return edgeSignedPct(value);
}

QString EdgeKit::dateLabel(const QString &day) const
{
    return edgeDateLabel(day);
}

QString EdgeKit::dowTitle(const QString &kind) const
{
    const std::optional<DowKind> k = dowKindFromName(kind);
    return k ? edgeDowTitle(*k) : kind;
}

QString EdgeKit::dowLabel(const QString &code) const
{
    return edgeDowLabel(code);
}

bool EdgeKit::dowBullish(const QString &code) const
{
    return dowIsBullish(code);
}

QVariantList EdgeKit::dowMetrics(const QString &kind, const QVariant &row) const
{
    const std::optional<DowKind> k = dowKindFromName(kind);
    QVariantList list;
    if (!k)
        return list;
    for (const DowMetric &metric : edgeDowMetrics(*k, edgeRowOf(row)))
        list.append(QVariantMap {{QStringLiteral("label"), metric.label}, {QStringLiteral("value"), metric.value}});
    return list;
}

QVariantList EdgeKit::dowTargets(const QString &kind, const QVariant &row) const
{
    QVariantList list;
    if (dowKindFromName(kind) != DowKind::swing)
        return list;
    for (const DowTarget &target : edgeRowOf(row).targets())
        list.append(QVariantMap {{QStringLiteral("label"), target.label},
            {QStringLiteral("price"), edgeRs(target.price)},
            {QStringLiteral("upside"), QStringLiteral("+") + fixedDecimals(target.upsidePct, 1) + QLatin1Char('%')}});
    return list;
}

} // namespace tessaron

#include "moc_edgekit.cpp"
