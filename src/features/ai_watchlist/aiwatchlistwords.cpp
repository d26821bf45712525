/*
 * Hands QML the watchlist's presets, factors, score texts and icon names as strings and lists of
 * maps. Labels, keys and number formats come from the model functions, so a change of wording
 * belongs there; the icon table is the one thing kept here. The calls are static and share no
 * changing state.
 */
#include "features/ai_watchlist/aiwatchlistwords.h"

#include "features/ai_watchlist/aiwatchlistmodels.h"

#include <QHash>

namespace tessaron {

QVariantList AiWatchlistWords::presets()
{
    QVariantList list;
    // The presets are listed by hand, so a new one shows up only once it is added here, while
    // factors() follows watchlistFactors(). The map keys are the names QML reads: a renamed key
    // turns into undefined there, not into an error.
    for (const WatchlistPreset preset :
        {WatchlistPreset::swing, WatchlistPreset::invest, WatchlistPreset::hold, WatchlistPreset::momentum})
        list.append(QVariantMap {{QStringLiteral("key"), watchlistPresetKey(preset)},
            {QStringLiteral("label"), watchlistPresetLabel(preset)},
            {QStringLiteral("tagline"), watchlistPresetTagline(preset)}});
    return list;
}

QVariantList AiWatchlistWords::factors()
{
    QVariantList list;
    for (const WatchlistFactor factor : watchlistFactors())
        list.append(QVariantMap {{QStringLiteral("key"), watchlistFactorKey(factor)},
            {QStringLiteral("label"), watchlistFactorLabel(factor)},
            {QStringLiteral("shortLabel"), watchlistFactorShortLabel(factor)},
            {QStringLiteral("plainLabel"), watchlistFactorPlainLabel(factor)},
            {QStringLiteral("description"), watchlistFactorDescription(factor)}});
    return list;
}

QString AiWatchlistWords::signedPct(double value)
{
    return WatchlistFormat::signedPct(value);
}

QString AiWatchlistWords::scoreLabel(int score)
{
    // The label is chosen from a whole score while scoreColorKey takes the fraction along, so the
    // two can see different numbers for a score such as 69.6.
    return wlScoreLabel(score);
}

QString AiWatchlistWords::scoreColorKey(double score)
{
    return wlScoreColorKey(score);
}

QString AiWatchlistWords::icon(const QString &key)
{
    // The "preset:" prefix keeps presets and factors apart, because momentum is both:
    // "preset:momentum" gives "rocket" and "momentum" gives "trending-up".
    static const QHash<QString, QString> icons {{QStringLiteral("preset:swing"), QStringLiteral("repeat")},
        {QStringLiteral("preset:invest"), QStringLiteral("coins")},
        {QStringLiteral("preset:hold"), QStringLiteral("shield-check")},
        {QStringLiteral("preset:momentum"), QStringLiteral("rocket")},
        {QStringLiteral("momentum"), QStringLiteral("trending-up")},
        {QStringLiteral("value"), QStringLiteral("badge-percent")},
        {QStringLiteral("quality"), QStringLiteral("wallet")}, {QStringLiteral("rsi"), QStringLiteral("gauge")},
        {QStringLiteral("trend"), QStringLiteral("chart-line")},
        {QStringLiteral("volume"), QStringLiteral("bar-chart-3")},
        {QStringLiteral("squeeze"), QStringLiteral("target")},
        {QStringLiteral("warning"), QStringLiteral("alert-triangle")},
        {QStringLiteral("brokers"), QStringLiteral("users")},
        {QStringLiteral("shift"), QStringLiteral("git-compare-arrows")},
        {QStringLiteral("guardOff"), QStringLiteral("shield-off")}, {QStringLiteral("tag"), QStringLiteral("tag")}};
    // The match is exact, case included: "RSI" is not "rsi" and gets the fallback "tag", as does a
    // new preset or factor without an entry above.
    return icons.value(key, QStringLiteral("tag"));
}

} // namespace tessaron

#include "moc_aiwatchlistwords.cpp"
