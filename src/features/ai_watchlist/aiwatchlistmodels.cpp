/*
 * Reads the server's watchlist JSON into rows, presets and defaults, and turns them into the
 * request parameters, texts and colours the screens use. Fields that can't be read mostly fall
 * back to a default, while list items without a symbol or key are dropped. The defaults from
 * WatchlistDiscovery seed a WatchlistQuery, copyWith applies the user's changes to a copy, and
 * toQueryParameters writes it out. A row keeps its factor scores by key, and its summary, warnings
 * and strongest factors are worked out from these and the tags on each call.
 */
#include "features/ai_watchlist/aiwatchlistmodels.h"
#include "core/time/figureformat.h"

#include "features/scanner_kit/serverscan.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QString kMinus = QStringLiteral("\u2212");

struct PresetText {
    const char *key, *label, *tagline;
};
// Indexed by the enum's value, so the rows must stay in the order of WatchlistPreset. The key is
// also what the request sends and what the weights are looked up by.
const PresetText kPresetTexts[] = {
    {"swing", "Swing", "Buy dips, sell bounces"},
    {"invest", "Invest", "Good companies at a fair price"},
    {"hold", "Hold", "Steady names to hold for a while"},
    {"momentum", "Momentum", "Stocks breaking out now"},
};

struct FactorText {
    const char *key, *label, *shortLabel, *plain, *description;
};
// Indexed by WatchlistFactor in the same way; the key must equal the one in a row's breakdown, or
// the factor counts as absent.
const FactorText kFactorTexts[] = {
    {"value", "Value", "Val", "Cheap", "How cheap the stock looks next to similar ones. Cheaper scores higher."},
    {"quality", "Quality", "Qual", "Profitable", "How much profit the company makes. More profit scores higher."},
    {"momentum", "Momentum", "Mom", "Rising", "How the price has moved over the last three months."},
    {"rsi", "RSI", "RSI", "Good entry",
        "Whether the timing looks good to buy. Best after a small dip, worse when overbought."},
    {"trend", "Trend", "Trend", "Uptrend", "Whether the price is above or below its recent average."},
    {"volume", "Volume", "Vol", "High volume", "Whether more people are trading it than usual, which backs up a move."},
    {"squeeze", "Squeeze", "Sqz", "Ready to move",
        "Whether the price has gone quiet and could be about to make a bigger move."},
};

const FactorText &factorText(WatchlistFactor factor)
{
    return kFactorTexts[int(factor)];
}

// Keeps trailing zeros: 2 with one decimal gives 2.0.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString watchlistPresetKey(WatchlistPreset preset)
{
    return QLatin1String(kPresetTexts[int(preset)].key);
}

QString watchlistPresetLabel(WatchlistPreset preset)
{
    return QLatin1String(kPresetTexts[int(preset)].label);
}

QString watchlistPresetTagline(WatchlistPreset preset)
{
    return QLatin1String(kPresetTexts[int(preset)].tagline);
}

// Ignores case and outer spaces, so " Invest " gives invest. Swing is left out of the loop because
// it is the answer for anything unknown or empty.
WatchlistPreset watchlistPresetFromKey(const QString &key)
{
    const QString wanted = key.trimmed().toLower();
    for (const WatchlistPreset preset : {WatchlistPreset::invest, WatchlistPreset::hold, WatchlistPreset::momentum})
        if (wanted == watchlistPresetKey(preset))
            return preset;
    return WatchlistPreset::swing;
}

// This order also settles ties in topFactors, so moving an entry can change a row's summary.
const QList<WatchlistFactor> &watchlistFactors()
{
    static const QList<WatchlistFactor> all {WatchlistFactor::value, WatchlistFactor::quality,
        WatchlistFactor::momentum, WatchlistFactor::rsi, WatchlistFactor::trend, WatchlistFactor::volume,
        WatchlistFactor::squeeze};
    return all;
}

QString watchlistFactorKey(WatchlistFactor factor)
{
    return QLatin1String(factorText(factor).key);
}

QString watchlistFactorLabel(WatchlistFactor factor)
{
    return QLatin1String(factorText(factor).label);
}

QString watchlistFactorShortLabel(WatchlistFactor factor)
{
    return QLatin1String(factorText(factor).shortLabel);
}

QString watchlistFactorPlainLabel(WatchlistFactor factor)
{
    return QLatin1String(factorText(factor).plain);
}

QString watchlistFactorDescription(WatchlistFactor factor)
{
    return QLatin1String(factorText(factor).description);
}

// A missing figure shows as a dash, never as 0. Examples: volume 1.5 gives 1.50×, squeeze 72 gives
// 72/100.
QString watchlistFormatRaw(WatchlistFactor factor, std::optional<double> raw)
{
    if (!raw)
        return QStringLiteral("\u2014");
    switch (factor) {
    case WatchlistFactor::value: return QStringLiteral("PE ") + fixed(*raw, 1);
    case WatchlistFactor::quality: return FigureFormat::rupees(*raw);
    case WatchlistFactor::momentum:
    case WatchlistFactor::trend: return WatchlistFormat::signedPct(*raw);
    case WatchlistFactor::rsi: return fixed(*raw, 1);
    case WatchlistFactor::volume: return fixed(*raw, 2) + QStringLiteral("\u00d7");
    case WatchlistFactor::squeeze: return fixed(*raw, 0) + QStringLiteral("/100");
    }
    // Reached only by a value outside the enum.
    return {};
}

namespace watchlistread {

QString text(const QJsonValue &value)
{
    return asString(value);
}

std::optional<double> real(const QJsonValue &value)
{
    return asDouble(value);
}

std::optional<qint64> whole(const QJsonValue &value)
{
    // Only numbers with a fraction are rounded here: 72.5 gives 73 and -72.5 gives -73. The rest
    // is left to asInt.
    if (value.isDouble() && !holdsInteger(value)) {
        const double number = value.toDouble();
        // qint64 ends near 9.22e18, and converting a double beyond its range is undefined, so such
        // numbers count as unreadable.
        if (!std::isfinite(number) || std::abs(number) > 9e18)
            return std::nullopt;
        return qint64(std::round(number)); // std::round takes halves away from zero
    }
    return asInt(value);
}

} // namespace watchlistread

namespace {

// Clamps while the value is still 64 bits wide, so a huge number can't wrap in the cast to int.
// 140 gives 100, an unreadable score 0.
int clampedScore(const QJsonValue &value)
{
    return int(std::clamp<qint64>(watchlistread::whole(value).value_or(0), 0, 100));
}

} // namespace

AiWatchlistRow AiWatchlistRow::fromJson(const QJsonObject &json)
{
    using namespace watchlistread;
    AiWatchlistRow row;
    row.symbol = text(json.value(QStringLiteral("symbol")));
    row.companyName = text(json.value(QStringLiteral("companyName")));
    row.sector = text(json.value(QStringLiteral("sector")));
    row.ltp = real(json.value(QStringLiteral("ltp"))).value_or(0);
    row.changePct = real(json.value(QStringLiteral("changePct"))).value_or(0);
    row.score = clampedScore(json.value(QStringLiteral("score")));
    row.baseScore = clampedScore(json.value(QStringLiteral("baseScore")));
    row.preset = text(json.value(QStringLiteral("preset")));
    const QJsonObject breakdown = asMap(json.value(QStringLiteral("breakdown")));
    for (auto it = breakdown.begin(); it != breakdown.end(); ++it) {
        // Skipped rather than stored as 0, so that factor() can tell an absent factor from a poor
        // one.
        if (!it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        // raw stays optional: a factor can have a score without the figure behind it.
        row.breakdown.insert(it.key(),
            FactorScore {clampedScore(entry.value(QStringLiteral("score"))), real(entry.value(QStringLiteral("raw")))});
    }
    const QJsonObject bonuses = asMap(json.value(QStringLiteral("bonuses")));
    row.structureBonus = real(bonuses.value(QStringLiteral("structure"))).value_or(0);
    row.accumulationBonus = real(bonuses.value(QStringLiteral("accumulation"))).value_or(0);
    row.tags = asStringList(json.value(QStringLiteral("tags")));
    return row;
}

std::optional<FactorScore> AiWatchlistRow::factor(WatchlistFactor factor) const
{
    const auto found = breakdown.constFind(watchlistFactorKey(factor));
    return found == breakdown.constEnd() ? std::nullopt : std::optional(*found);
}

// Factors scoring 70 or more, best first; 70 is also where wlScoreLabel starts to say Strong.
QList<WatchlistFactor> AiWatchlistRow::topFactors() const
{
    QList<WatchlistFactor> strong;
    for (const WatchlistFactor f : watchlistFactors())
        if (factor(f).value_or(FactorScore {}).score >= 70)
            strong.append(f);
    // The sort is stable, so equal scores keep the order of watchlistFactors: value 80, quality 90
    // and trend 80 give quality, value, trend.
    std::stable_sort(strong.begin(), strong.end(),
        [this](WatchlistFactor a, WatchlistFactor b) { return factor(a)->score > factor(b)->score; });
    return strong;
}

QStringList AiWatchlistRow::topFactorKeys() const
{
    QStringList keys;
    for (const WatchlistFactor f : topFactors())
        keys.append(watchlistFactorKey(f));
    return keys;
}

// Looks for the words anywhere in the tag, in any case: "RSI Overbought" is a warning.
bool AiWatchlistRow::tagIsWarning(const QString &tag)
{
    const QString lower = tag.toLower();
    for (const char *word : {"overbought", "oversold", "caution", "bearish"})
        if (lower.contains(QLatin1String(word)))
            return true;
    return false;
}

QString AiWatchlistRow::shortWarning(const QString &tag)
{
    const QString lower = tag.toLower();
    if (lower.contains(QLatin1String("overbought")))
        return QStringLiteral("Overbought, be careful");
    if (lower.contains(QLatin1String("oversold")))
        return QStringLiteral("Oversold");
    if (lower.contains(QLatin1String("bearish")))
        return QStringLiteral("Bearish signal");
    // A tag that warns only by "caution" has no short form and is shown as it came.
    return tag;
}

bool AiWatchlistRow::hasWarning() const
{
    return std::any_of(tags.begin(), tags.end(), tagIsWarning);
}

// Tries the most pressing text first: a warning, then up to two strong factors, then the first
// tag, then a fixed phrase. Without warnings, value 90 and trend 75 give "Cheap · Uptrend".
QString AiWatchlistRow::plainSummary() const
{
    for (const QString &tag : tags)
        if (tagIsWarning(tag))
            return shortWarning(tag);
    const QList<WatchlistFactor> strong = topFactors();
    if (!strong.isEmpty()) {
        QStringList words;
        for (qsizetype i = 0; i < strong.size() && i < 2; ++i)
            words.append(watchlistFactorPlainLabel(strong[i]));
        return words.join(QStringLiteral(" \u00b7 "));
    }
    // The loop above has returned on a warning, so this tag is none.
    if (!tags.isEmpty())
        return tags.first();
    return QStringLiteral("Mixed signals");
}

// Holds an entry for each factor, even an absent one, so QML can read any key directly; "present"
// tells a real score of 0 from a missing one.
QVariantMap AiWatchlistRow::breakdownMap() const
{
    QVariantMap map;
    for (const WatchlistFactor f : watchlistFactors()) {
        const std::optional<FactorScore> entry = factor(f);
        const std::optional<double> raw = entry ? entry->raw : std::nullopt;
        map.insert(watchlistFactorKey(f),
            QVariantMap {{QStringLiteral("present"), entry.has_value()},
                {QStringLiteral("score"), entry ? entry->score : 0},
                {QStringLiteral("raw"), raw ? QVariant(*raw) : QVariant()},
                {QStringLiteral("rawText"), watchlistFormatRaw(f, raw)}});
    }
    return map;
}

WatchlistResponse WatchlistResponse::fromJson(const QJsonObject &json)
{
    WatchlistResponse response;
    const QJsonObject meta = asMap(json.value(QStringLiteral("meta")));
    // Taken from the server as it stands, not recounted after rows are dropped below, so it may
    // differ from the size of results.
    response.meta.returned = int(watchlistread::whole(meta.value(QStringLiteral("returned"))).value_or(0));
    response.meta.asOfDate = watchlistread::text(meta.value(QStringLiteral("asOfDate")));
    for (const QJsonValue &item : json.value(QStringLiteral("results")).toArray()) {
        if (!item.isObject())
            continue;
        AiWatchlistRow row = AiWatchlistRow::fromJson(item.toObject());
        // The symbol identifies the stock, so a row without one is dropped.
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    return response;
}

WatchlistDiscovery WatchlistDiscovery::fromJson(const QJsonObject &json)
{
    WatchlistDiscovery discovery;
    for (const QJsonValue &item : json.value(QStringLiteral("presets")).toArray()) {
        const QJsonObject preset = asMap(item);
        const QString key = watchlistread::text(preset.value(QStringLiteral("key")));
        if (key.isEmpty())
            continue;
        QMap<QString, double> weights;
        const QJsonObject given = asMap(preset.value(QStringLiteral("weights")));
        // A weight that isn't readable as a number is left out, not stored as 0.
        for (auto it = given.begin(); it != given.end(); ++it)
            if (const std::optional<double> weight = watchlistread::real(it.value()))
                weights.insert(it.key(), *weight);
        // A later preset with the same key replaces the earlier one.
        discovery.weightsByPreset.insert(key, weights);
    }
    for (const ScanSector &sector : ScanSector::listOf(json.value(QStringLiteral("sectors"))))
        discovery.sectors.append({sector.slug, sector.displayName});
    discovery.defaults = asMap(json.value(QStringLiteral("defaults")));
    return discovery;
}

// Gives an empty map for a preset the server didn't list.
QMap<QString, double> WatchlistDiscovery::weightsFor(WatchlistPreset preset) const
{
    return weightsByPreset.value(watchlistPresetKey(preset));
}

WatchlistQuery WatchlistQuery::fromDiscovery(const WatchlistDiscovery &discovery)
{
    const QJsonObject &defaults = discovery.defaults;
    WatchlistQuery query;
    query.preset = watchlistPresetFromKey(watchlistread::text(defaults.value(QStringLiteral("preset"))));
    const QJsonValue guard = defaults.value(QStringLiteral("guard"));
    // Only a real JSON boolean can switch the guard off; a missing or differently typed value
    // leaves it on.
    query.guard = guard.isBool() ? guard.toBool() : true;
    query.minPrice = watchlistread::real(defaults.value(QStringLiteral("minPrice"))).value_or(20);
    // In rupees: 500000 is 5 lakhs.
    query.minTurnover = watchlistread::real(defaults.value(QStringLiteral("minTurnover"))).value_or(500000);
    return query;
}

WatchlistQuery WatchlistQuery::copyWith(const Changes &changes) const
{
    WatchlistQuery query = *this;
    if (changes.preset)
        query.preset = *changes.preset;
    if (changes.sector)
        query.sector = changes.sector;
    // An unset sector in the changes means "keep it", so removing one needs this flag. Tested
    // after the sector, it wins when both are given.
    if (changes.clearSector)
        query.sector.reset();
    if (changes.guard)
        query.guard = *changes.guard;
    if (changes.minPrice)
        query.minPrice = *changes.minPrice;
    if (changes.minTurnover)
        query.minTurnover = *changes.minTurnover;
    // Each change goes back to the first page of five, since an offset into the old results means
    // nothing under new filters.
    query.limit = 5;
    query.offset = 0;
    return query;
}

QList<QPair<QString, QString>> WatchlistQuery::toQueryParameters() const
{
    QList<QPair<QString, QString>> parameters {{QStringLiteral("preset"), watchlistPresetKey(preset)}};
    // Without a sector the parameter is left out altogether, not sent empty.
    if (sector)
        parameters.append({QStringLiteral("sector"), *sector});
    parameters.append({QStringLiteral("guard"), guard ? QStringLiteral("true") : QStringLiteral("false")});
    parameters.append({QStringLiteral("minPrice"), scanParameterReal(minPrice)});
    parameters.append({QStringLiteral("minTurnover"), scanParameterReal(minTurnover)});
    parameters.append({QStringLiteral("limit"), QString::number(limit)});
    parameters.append({QStringLiteral("offset"), QString::number(offset)});
    return parameters;
}

namespace WatchlistFormat {

QString signedPct(double value)
{
    // The sign is put on by hand to get the typographic minus, hence the absolute value below:
    // -2.5 gives −2.5%, and 0 has no sign.
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? kMinus : QString();
    return sign + fixed(std::abs(value), 1) + u'%';
}

} // namespace WatchlistFormat

// The cutoffs are tested from the top, each being the lowest score of its word: 85 is Elite, 84
// Strong.
QString wlScoreLabel(int score)
{
    const int s = std::clamp(score, 0, 100);
    if (s >= 85)
        return QStringLiteral("Elite");
    if (s >= 70)
        return QStringLiteral("Strong");
    if (s >= 55)
        return QStringLiteral("Solid");
    if (s >= 40)
        return QStringLiteral("Neutral");
    return QStringLiteral("Weak");
}

// Returns either a colour name, gain or loss, or a literal #AARRGGBB value, so the caller has to
// handle both. It uses the cutoffs of wlScoreLabel but takes a fraction: 84.6 still falls in the
// second band.
QString wlScoreColorKey(double score)
{
    const double s = std::clamp(score, 0.0, 100.0);
    if (s >= 85)
        return QStringLiteral("gain");
    if (s >= 70)
        return QStringLiteral("#ff3fb37f");
    if (s >= 55)
        return QStringLiteral("#ffe0a93b");
    if (s >= 40)
        return QStringLiteral("#ffe08a3b");
    return QStringLiteral("loss");
}

QString watchlistScoreSentence(const AiWatchlistRow &row)
{
    // A preset that isn't recognised reads as swing.
    const QString word = watchlistPresetLabel(watchlistPresetFromKey(row.preset)).toLower();
    // For a whole score the same as 85 or more, so the sentence changes where the label does.
    if (row.score > 84)
        return QStringLiteral("One of the best names right now for ") + word + u'.';
    if (row.score >= 70)
        return QStringLiteral("A strong fit for ") + word + u'.';
    if (row.score >= 55)
        return QStringLiteral("A decent option for ") + word + u'.';
    if (row.score >= 40)
        return QStringLiteral("An average pick for ") + word + u'.';
    return QStringLiteral("A weak fit for ") + word + QStringLiteral(" today.");
}

// 1.5 gives +1.5 and -2 gives -2.0, whose minus comes from the number itself.
QString watchlistBoostText(double boost)
{
    if (boost > 0)
        return u'+' + fixed(boost, 1);
    if (boost < 0)
        return fixed(boost, 1);
    return QStringLiteral("None");
}

// The first match decides, so the order of the tests matters: "Bearish trend" is styled as a
// warning, and "Volume above average" as volume although "above" would match further down.
QVariantMap watchlistTagStyle(const QString &tag)
{
    const QString lower = tag.toLower();
    // The tag is compared in lower case, so words in these lists must be written in lower case to
    // match.
    const auto has = [&lower](std::initializer_list<const char *> words) {
        return std::any_of(
            words.begin(), words.end(), [&lower](const char *w) { return lower.contains(QLatin1String(w)); });
    };
    const auto style = [](const char *color, const char *icon) {
        return QVariantMap {
            {QStringLiteral("color"), QLatin1String(color)}, {QStringLiteral("icon"), QLatin1String(icon)}};
    };
    if (AiWatchlistRow::tagIsWarning(tag))
        return style("loss", "warning");
    if (has({"accumulation", "institutional"}))
        return style("gain", "brokers");
    if (has({"bullish", "choch", "bos"}))
        return style("gain", "shift");
    if (has({"volume"}))
        return style("#ff4c8dff", "volume");
    if (has({"trend", "above"}))
        return style("gain", "momentum");
    if (has({"squeeze"}))
        return style("#ff9b7bff", "squeeze");
    if (has({"undervalued", "cheap"}))
        return style("#ff3fb37f", "value");
    // Tags that match nothing still get a colour and an icon.
    return style("#ff009e72", "tag");
}

} // namespace tessaron

#include "moc_aiwatchlistmodels.cpp"
