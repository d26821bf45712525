/*
 * Bridges QML and the technical edge functions: the methods unpack a QVariant or a key into a
 * model type, call the matching edge, Dow or chart function and pack the result into maps and
 * lists that QML reads by key. Most wording is decided in those functions, while verdict() puts a
 * whole card together here. The object keeps no state and its methods are const, so they can be
 * called in any order. A renamed map key breaks its QML reader without a compile error.
 */
#include "features/technical_edge/edgekit.h"

#include "core/base/fixeddecimals.h"
#include "core/ui/chartaxis.h"
#include "features/dow_theory/dowkit.h"
#include "features/dow_theory/dowsignals.h"
#include "features/dow_theory/dowwords.h"
#include "features/technical_edge/edgelevels.h"
#include "features/technical_edge/edgelive.h"
#include "features/technical_edge/edgeodds.h"
#include "features/technical_edge/edgeproof.h"
#include "features/technical_edge/edgeseason.h"
#include "features/technical_edge/edgeverdict.h"
#include "features/technical_edge/edgewords.h"
#include "market/models/candlepredict.h"
#include "market/models/liveread.h"
#include "market/models/seasonalitybrief.h"
#include "market/models/stocksignals.h"
#include "market/models/technicalsummary.h"

#include <QJSEngine>

#include <QVariantMap>
#include <algorithm>

namespace tessaron {

namespace {

// A row of the document's dowRows(), or any row QML holds.
DowSignal edgeRowOf(const QVariant &row)
{
    // The test is for the exact type: a variant that is merely convertible to DowRow takes the
    // dowRowOf() path below.
    if (row.metaType() == QMetaType::fromType<DowRow>())
        return DowSignal(row.value<DowRow>());
    return dowRowOf(row);
}

} // namespace

EdgeKit *EdgeKit::create(QQmlEngine *, QJSEngine *)
{
    // Built on the first call and shared by every engine in the process; the private constructor
    // keeps QML from making a second one.
    static EdgeKit kit;
    // The engine would otherwise take ownership of the returned object and could delete a static
    // that was never allocated with new.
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
    // An unknown key comes back unchanged, so the tile shows the key itself and not a blank title.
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
    // An unknown key gives an empty optional, which is unequal to swing, so it leaves here too and
    // needs no check of its own.
    if (dowKindFromName(kind) != DowKind::swing)
        return list;
    for (const DowTarget &target : edgeRowOf(row).targets())
        list.append(QVariantMap {{QStringLiteral("label"), target.label},
            {QStringLiteral("price"), edgeRs(target.price)},
            {QStringLiteral("upside"), QStringLiteral("+") + fixedDecimals(target.upsidePct, 1) + QLatin1Char('%')}});
    return list;
}

QVariantMap EdgeKit::verdict(const QVariant &summary) const
{
    // A variant of another type unpacks to a default TechnicalSummary, so the full set of keys is
    // returned either way. odds(), live(), seasonality(), levels() and proofLevels() unpack their
    // argument the same way.
    const TechnicalSummary view = summary.value<TechnicalSummary>();
    const EdgeTug tug = edgeTug(view.bullWeight(), view.bearWeight());
    QVariantList votes;
    // The weight is held to 0..1 while weightText prints it as it came: a weight of 1.4 gives 1.0
    // and "1.4".
    for (const SummarySignal &signal : view.signalList())
        votes.append(QVariantMap {{QStringLiteral("label"), signal.label()},
            {QStringLiteral("lean"), edgeBiasTone(signal.lean())},
            {QStringLiteral("weight"), std::clamp(signal.weight(), 0.0, 1.0)},
            {QStringLiteral("weightText"), fixedDecimals(signal.weight(), 1)}});
    // Raises the first letter and keeps the rest, so "bullish" becomes "Bullish".
    const auto title = [](const QString &text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); };
    QVariantList components;
    for (const auto &[name, lean] : view.components()) {
        // Compares the raw lower-case lean, before title() changes it. "high" shares the loss tone
        // with "bearish"; a lean that is none of the three gets an empty tone.
        const QString tone = lean == QLatin1String("bullish")                   ? QStringLiteral("gain")
            : lean == QLatin1String("bearish") || lean == QLatin1String("high") ? QStringLiteral("loss")
                                                                                : QString();
        components.append(QVariantMap {{QStringLiteral("name"), title(name)}, {QStringLiteral("value"), title(lean)},
            {QStringLiteral("tone"), tone}});
    }
    const auto position = view.weekPosition();
    // A missing bound becomes an empty text, which keeps it apart from a real 0.
    const auto whole = [](std::optional<double> v) { return v ? fixedDecimals(*v, 0) : QString(); };
    // Missing figures become empty texts or 0, so the keys are there in every case. rangePct is
    // held to 0..100, so 104 gives 100, and its 0 can mean the low end, an unknown percentage or
    // no week position. One of ATR and week position is enough for hasContext, so the other's
    // texts may still be empty.
    return {{QStringLiteral("score"), view.score()}, {QStringLiteral("sweep"), edgeDialSweep(view.score())},
        {QStringLiteral("tone"), edgeBiasTone(view.bias())}, {QStringLiteral("word"), edgeBiasWord(view.biasLabel())},
        {QStringLiteral("sentence"), edgeVerdictSentence(view.bias(), view.contributingCount())},
        {QStringLiteral("confidence"), edgeConfidenceLine(view.contributingCount())},
        {QStringLiteral("bullCount"), view.bullCount()}, {QStringLiteral("bearCount"), view.bearCount()},
        {QStringLiteral("tugBull"), tug.bull}, {QStringLiteral("tugBear"), tug.bear}, {QStringLiteral("votes"), votes},
        {QStringLiteral("components"), components},
        {QStringLiteral("hasContext"), view.atr().has_value() || position.has_value()},
        {QStringLiteral("rangeText"), edgeRangeText(view).value_or(QString())},
        {QStringLiteral("rangePct"), position ? std::clamp(position->percentOfRange().value_or(0), 0.0, 100.0) : 0.0},
        {QStringLiteral("low"), position ? whole(position->low()) : QString()},
        {QStringLiteral("high"), position ? whole(position->high()) : QString()},
        {QStringLiteral("swingText"), edgeSwingText(view).value_or(QString())}};
}

QVariantList EdgeKit::proofLevels(const QVariant &document) const
{
    QVariantList list;
    // The raw price goes out beside its short text, so a chart can place the level without parsing
    // the label.
    for (const EdgeProofLevel &level : edgeProofLevels(document.value<StockSignals>()))
        list.append(QVariantMap {{QStringLiteral("price"), level.price}, {QStringLiteral("label"), level.label},
            {QStringLiteral("tone"), level.tone}, {QStringLiteral("short"), chartShortPrice(level.price)}});
    return list;
}

QVariantMap EdgeKit::odds(const QVariant &candlePredict) const
{
    return edgeOdds(candlePredict.value<CandlePredict>());
}

QVariantMap EdgeKit::live(const QVariant &live) const
{
    return edgeLive(live.value<LiveRead>());
}

QVariantMap EdgeKit::seasonality(const QVariant &brief) const
{
    return edgeSeasonality(brief.value<SeasonalityBrief>());
}

QVariantMap EdgeKit::levels(const QVariant &document) const
{
    return edgeLevels(document.value<StockSignals>());
}

QString EdgeKit::shortPrice(double value) const
{
    return chartShortPrice(value);
}

} // namespace tessaron

#include "moc_edgekit.cpp"
