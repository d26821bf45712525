/*
 * Turns the volume scanner's replies into typed values and its queries into request parameters and
 * cache keys. A reply object goes through a `fromJson` method, which takes lists through small
 * helpers that check their length and drop entries they cannot use, then fills gaps with defaults
 * or leaves them unset. The scan list has a second route, `read`, which works straight from UTF-8
 * text but builds its rows with the same function, so both routes give a row the same values. Enum
 * modes and quick scans convert to text keys and back through one set of spellings. Failed replies
 * are worded at the end from a single table of codes. The code keeps no mutable state between
 * calls.
 */
#include "features/volume_scanner/volumemodels.h"

#include "core/network/rest/replymessage.h"
#include "market/models/replyrows.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandlist.h"

#include <QHash>
#include <QJsonArray>
#include <QLocale>

#include <array>
#include <cmath>
#include <string_view>

namespace tessaron {

namespace {

// A missing list and one of the wrong type both come out as an empty array, so callers loop over
// nothing instead of failing.
QJsonArray volumeArray(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

// Rows of a list the reply brings: object entries only, refused whole when
// the list is absurdly long.
QList<QJsonObject> volumeObjects(const QJsonValue &value, const QString &list)
{
    const QJsonArray array = volumeArray(value);
    // The check comes before the reserve and the copying, and it counts what was sent, including
    // entries that would be dropped below.
    checkReplyRows(array.size(), list);
    QList<QJsonObject> objects;
    objects.reserve(array.size());
    for (const QJsonValue &entry : array) {
        if (entry.isObject())
            objects.append(entry.toObject());
    }
    return objects;
}

// Entries' text forms, blank ones dropped, kept ones as written.
QStringList volumeTexts(const QJsonValue &value, const QString &list)
{
    const QJsonArray array = volumeArray(value);
    checkReplyRows(array.size(), list);
    QStringList texts;
    for (const QJsonValue &entry : array) {
        // A JSON null is spelled out as "null" here, so it is kept as a text entry and not treated
        // as a blank.
        const QString text = entry.isString() ? entry.toString()
            : entry.isNull()                  ? QStringLiteral("null")
                                              : asString(entry);
        // Trimming serves only the blank test: " Finance " is kept with its spaces, while "   " is
        // dropped.
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    return texts;
}

// A preset member, or the top-level key when the member is absent or null.
QJsonValue volumePresetList(const QJsonObject &object, const QString &member, const QString &topLevel)
{
    const QJsonValue presets = object.value(u"presets");
    const QJsonValue inner = presets.isObject() ? presets.toObject().value(member) : QJsonValue();
    // Only an absent or null member gives way to the top-level key. An empty array inside
    // "presets" still wins: {"presets": {"period": []}, "periodPresets": [7]} yields no period
    // presets.
    return inner.isUndefined() || inner.isNull() ? object.value(topLevel) : inner;
}

// Dates of scans, trends and series all pass through here, so they follow one reading rule;
// callers decide what a missing date means.
std::optional<QDateTime> volumeDate(const QJsonValue &value)
{
    // A value without an offset is Nepal wall time (the market's clock).
    return asDate(value);
}

} // namespace

// The shortest form that reads back as the same double is used, so equal thresholds give equal
// text both in the request and in the cache key. A whole 2 prints as "2" and gains ".0", 2.5 is
// left alone, and so is an exponent form such as "1e+30". The finite test keeps the suffix off
// infinity and NaN.
QString volumeReal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && std::isfinite(value))
        text += QStringLiteral(".0");
    return text;
}

QList<QPair<QString, QString>> VolumeScanQuery::toQueryParameters() const
{
    QList<QPair<QString, QString>> parameters {
        {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("period"), QString::number(period)},
        {QStringLiteral("threshold"), volumeReal(threshold)},
        {QStringLiteral("direction"), direction},
    };
    // An unset sector and an empty one both mean no sector filter, and neither is sent.
    if (sector && !sector->isEmpty())
        parameters.append({QStringLiteral("sector"), *sector});
    return parameters;
}

// Built from the same five fields as the request, in a fixed order. An unset sector and an empty
// one share a key, just as they share a request, although `operator==` tells such queries apart.
QString VolumeScanQuery::cacheKey() const
{
    return QStringList {
        timeframe, QString::number(period), volumeReal(threshold), direction, sector.value_or(QString())}
        .join(u'|');
}

QString volumeViewModeKey(VolumeViewMode mode)
{
    switch (mode) {
    case VolumeViewMode::live: return QStringLiteral("live");
    case VolumeViewMode::timeframe1D: return QStringLiteral("1D");
    case VolumeViewMode::timeframe1W: return QStringLiteral("1W");
    case VolumeViewMode::timeframe1M: return QStringLiteral("1M");
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return QStringLiteral("live");
}

// Looks the key up by spelling each mode with `volumeViewModeKey`, so the two directions cannot
// drift apart. The match is exact: "1d" gives none. A new mode must also join the list here, or
// its key will not be recognised.
std::optional<VolumeViewMode> volumeViewModeFromKey(const QString &key)
{
    for (const auto mode :
        {VolumeViewMode::live, VolumeViewMode::timeframe1D, VolumeViewMode::timeframe1W, VolumeViewMode::timeframe1M}) {
        if (volumeViewModeKey(mode) == key)
            return mode;
    }
    return std::nullopt;
}

QString volumeQuickScanKey(VolumeQuickScan scan)
{
    switch (scan) {
    case VolumeQuickScan::active: return QStringLiteral("active");
    case VolumeQuickScan::big: return QStringLiteral("big");
    case VolumeQuickScan::bullish: return QStringLiteral("bullish");
    case VolumeQuickScan::bearish: return QStringLiteral("bearish");
    }
    return QStringLiteral("active");
}

// The same reverse lookup as for view modes: an exact match against `volumeQuickScanKey`, and a
// new scan has to be added to this list too.
std::optional<VolumeQuickScan> volumeQuickScanFromKey(const QString &key)
{
    for (const auto scan :
        {VolumeQuickScan::active, VolumeQuickScan::big, VolumeQuickScan::bullish, VolumeQuickScan::bearish}) {
        if (volumeQuickScanKey(scan) == key)
            return scan;
    }
    return std::nullopt;
}

// Together with `volumeQuickScanDirection` this defines a scan. The four pairs are (2.0, all),
// (3.0, all), (2.0, bullish) and (2.0, bearish); they must stay distinct for
// `volumeMatchQuickScan` to tell the scans apart.
double volumeQuickScanThreshold(VolumeQuickScan scan)
{
    return scan == VolumeQuickScan::big ? 3.0 : 2.0;
}

QString volumeQuickScanDirection(VolumeQuickScan scan)
{
    switch (scan) {
    case VolumeQuickScan::bullish: return QStringLiteral("bullish");
    case VolumeQuickScan::bearish: return QStringLiteral("bearish");
    default: return QStringLiteral("all");
    }
}

// Timeframe, period and sector are ignored, so changing them leaves the quick scan matched. A
// threshold of 3.0 with "bullish" matches none, because the bullish scan uses 2.0.
std::optional<VolumeQuickScan> volumeMatchQuickScan(const VolumeScanQuery &query)
{
    for (const auto scan :
        {VolumeQuickScan::active, VolumeQuickScan::big, VolumeQuickScan::bullish, VolumeQuickScan::bearish}) {
        // The tolerance lets a threshold that picked up a small rounding error still match; the
        // direction must be equal exactly.
        if (std::abs(volumeQuickScanThreshold(scan) - query.threshold) < 0.0001
            && volumeQuickScanDirection(scan) == query.direction)
            return scan;
    }
    return std::nullopt;
}

// Any key other than the two named ones is labelled "All", including one this code does not know.
QString VolumeDirectionOption::derivedLabel(const QString &key)
{
    if (key == u"bullish")
        return QStringLiteral("Bullish vol");
    if (key == u"bearish")
        return QStringLiteral("Bearish vol");
    return QStringLiteral("All");
}

std::optional<VolumeDirectionOption> VolumeDirectionOption::fromAny(const QJsonValue &value)
{
    if (value.isString()) {
        // A plain text key is trimmed before use, so a blank string gives no option.
        const QString key = value.toString().trimmed();
        if (key.isEmpty())
            return std::nullopt;
        return VolumeDirectionOption {key, derivedLabel(key)};
    }
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QString key = asString(object.value(u"key"));
    if (key.isEmpty())
        return std::nullopt;
    const QString label = asString(object.value(u"label"));
    // The server's label wins when there is one; otherwise the key supplies it, so {"key":
    // "bullish"} reads as "Bullish vol".
    return VolumeDirectionOption {key, label.isEmpty() ? derivedLabel(key) : label};
}

// Each bound falls back by itself to the struct's initial value. With only {"period": {"max": 60}}
// readable, the period runs from 5 to 60 with 20 as default, and the threshold keeps 1.5 to 20.
VolumeBounds VolumeBounds::fromJson(const QJsonObject &object)
{
    const QJsonObject period = asMap(object.value(u"period"));
    const QJsonObject threshold = asMap(object.value(u"threshold"));
    VolumeBounds bounds;
    bounds.periodMin = asInt(period.value(u"min")).value_or(bounds.periodMin);
    bounds.periodMax = asInt(period.value(u"max")).value_or(bounds.periodMax);
    bounds.periodDefault = asInt(period.value(u"default")).value_or(bounds.periodDefault);
    bounds.thresholdMin = asDouble(threshold.value(u"min")).value_or(bounds.thresholdMin);
    bounds.thresholdMax = asDouble(threshold.value(u"max")).value_or(bounds.thresholdMax);
    bounds.thresholdDefault = asDouble(threshold.value(u"default")).value_or(bounds.thresholdDefault);
    return bounds;
}

// Each list is read independently: unreadable entries are skipped, the rest keep the server's
// order, and a list may end up empty. `fallback()` is not consulted here, so filling an empty list
// is left to the caller.
VolumeDiscovery VolumeDiscovery::fromJson(const QJsonObject &object)
{
    VolumeDiscovery discovery;
    discovery.timeframes = volumeTexts(object.value(u"timeframes"), QStringLiteral("timeframes"));
    const QJsonArray directions = volumeArray(object.value(u"directions"));
    checkReplyRows(directions.size(), QStringLiteral("directions"));
    for (const QJsonValue &entry : directions) {
        if (auto option = VolumeDirectionOption::fromAny(entry))
            discovery.directions.append(*option);
    }
    const QJsonArray periods
        = volumeArray(volumePresetList(object, QStringLiteral("period"), QStringLiteral("periodPresets")));
    checkReplyRows(periods.size(), QStringLiteral("presets"));
    for (const QJsonValue &entry : periods) {
        if (auto value = asInt(entry))
            discovery.periodPresets.append(*value);
    }
    const QJsonArray thresholds
        = volumeArray(volumePresetList(object, QStringLiteral("threshold"), QStringLiteral("thresholdPresets")));
    checkReplyRows(thresholds.size(), QStringLiteral("presets"));
    for (const QJsonValue &entry : thresholds) {
        if (auto value = asDouble(entry))
            discovery.thresholdPresets.append(*value);
    }
    discovery.bounds = VolumeBounds::fromJson(asMap(object.value(u"bounds")));
    discovery.sectors = volumeTexts(object.value(u"sectors"), QStringLiteral("sectors"));
    return discovery;
}

// The bounds are not set here, so the initial values of `VolumeBounds` apply.
VolumeDiscovery VolumeDiscovery::fallback()
{
    VolumeDiscovery discovery;
    discovery.timeframes = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
    discovery.directions
        = {{QStringLiteral("all"), QStringLiteral("All")}, {QStringLiteral("bullish"), QStringLiteral("Bullish vol")},
            {QStringLiteral("bearish"), QStringLiteral("Bearish vol")}};
    discovery.periodPresets = {7, 10, 20};
    discovery.thresholdPresets = {2.0, 3.0, 5.0};
    discovery.sectors = {QStringLiteral("Commercial Banks"), QStringLiteral("Development Banks"),
        QStringLiteral("Finance"), QStringLiteral("Microfinance"), QStringLiteral("Hydro Power"),
        QStringLiteral("Hotels And Tourism"), QStringLiteral("Investment"), QStringLiteral("Life Insurance"),
        QStringLiteral("Non Life Insurance"), QStringLiteral("Manufacturing And Processing"),
        QStringLiteral("Mutual Fund"), QStringLiteral("Others"), QStringLiteral("Trading")};
    return discovery;
}

// The guard avoids dividing by zero, which matters because a row without a readable previous close
// stores 0. A close of 205 after 200 gives 5 / 200 * 100 = 2.5.
double VolumeStockResult::changePercent() const
{
    return prevClose > 0 ? (close - prevClose) / prevClose * 100 : 0;
}

VolumeStockResult volumeStockFromTrendRow(const VolumeTrendRow &row)
{
    VolumeStockResult stock;
    stock.symbol = row.symbol;
    stock.companyName = row.companyName;
    stock.sector = row.sector;
    for (const VolumeTrendCell &cell : row.cells) {
        // Tests whether a ratio is present, not its size, so a cell with ratio 0 counts and ends
        // the search.
        if (!cell.ratio)
            continue;
        stock.ratio = *cell.ratio;
        // Taken from the same cell as the ratio, so the two describe the same day. If no cell has
        // a ratio, the stock keeps 0 and "flat".
        stock.direction = cell.direction.value_or(QStringLiteral("flat"));
        break;
    }
    return stock;
}

namespace {

// A row from `member(key)`, the member of a parsed row or of one read from its text.
template <typename Member> VolumeStockResult volumeRow(Member &&member)
{
    // Missing numbers become 0 and a missing direction "flat", so a row is always complete. The
    // symbol is upper-cased here, and an empty one is passed on for the callers to drop.
    VolumeStockResult row;
    row.symbol = asString(member("symbol")).toUpper();
    row.companyName = asString(member("companyName"));
    row.sector = asString(member("sector"));
    row.volume = asDouble(member("volume")).value_or(0);
    row.avgVolume = asDouble(member("avgVolume")).value_or(0);
    row.ratio = asDouble(member("ratio")).value_or(0);
    row.close = asDouble(member("close")).value_or(0);
    row.prevClose = asDouble(member("prevClose")).value_or(0);
    const QString direction = asString(member("direction"));
    row.direction = direction.isEmpty() ? QStringLiteral("flat") : direction;
    return row;
}

} // namespace

VolumeStockResult VolumeStockResult::fromJson(const QJsonObject &object)
{
    // The length is passed explicitly because a `string_view` need not end in a null character.
    // The keys are plain ASCII, so a Latin-1 view reads them correctly without building a string.
    return volumeRow(
        [&](std::string_view key) { return object.value(QLatin1String(key.data(), qsizetype(key.size()))); });
}

VolumeScanResponse VolumeScanResponse::fromJson(const QJsonObject &object)
{
    VolumeScanResponse response;
    response.date = volumeDate(object.value(u"date"));
    response.updatedAt = volumeDate(object.value(u"updatedAt"));
    for (const QJsonObject &entry : volumeObjects(object.value(u"results"), QStringLiteral("results"))) {
        VolumeStockResult row = VolumeStockResult::fromJson(entry);
        // A row needs a symbol to be kept; gaps in its other fields do not exclude it.
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    return response;
}

namespace {

constexpr std::array<std::string_view, 2> volumeListKeys {"date", "updatedAt"};
// These must cover the names `volumeRow` asks for. A field added there belongs here too, with the
// array size raised to match.
constexpr std::array<std::string_view, 9> volumeRowKeys {
    "symbol", "companyName", "sector", "volume", "avgVolume", "ratio", "close", "prevClose", "direction"};

} // namespace

// The callbacks write into `response` as the text is parsed: one appends a row, one empties the
// rows gathered so far, and one sets the dates. A failed parse may therefore leave it partly
// filled, which is why it is returned only on success.
std::optional<VolumeScanResponse> VolumeScanResponse::read(QByteArrayView utf8)
{
    VolumeScanResponse response;
    ondemandjson::NamedMembers reply(volumeListKeys);
    ondemandjson::NamedMembers row(volumeRowKeys);
    const bool read = ondemandjson::readObjectList(
        utf8, reply, "results", maxReplyRows(), row,
        [&](const auto &members) {
            // Uses the same row builder and symbol test as `fromJson`, so a reply gives the same
            // rows whichever route reads it.
            VolumeStockResult result = volumeRow([&](std::string_view key) { return members.value(key); });
            if (!result.symbol.isEmpty())
                response.results.append(std::move(result));
        },
        [&] { response.results.clear(); },
        [&](const auto &members) {
            response.date = volumeDate(members.value("date"));
            response.updatedAt = volumeDate(members.value("updatedAt"));
        });
    if (!read)
        return std::nullopt;
    return response;
}

VolumeTrendResponse VolumeTrendResponse::fromJson(const QJsonObject &object)
{
    VolumeTrendResponse response;
    const QJsonArray days = volumeArray(object.value(u"days"));
    checkReplyRows(days.size(), QStringLiteral("days"));
    for (const QJsonValue &day : days) {
        // Unreadable days are dropped, whereas a cell with an unreadable date is kept below. A
        // cell's position in its row therefore need not match a position in `days`.
        if (auto date = volumeDate(day))
            response.days.append(*date);
    }
    for (const QJsonObject &entry : volumeObjects(object.value(u"results"), QStringLiteral("results"))) {
        VolumeTrendRow row;
        row.symbol = asString(entry.value(u"symbol")).toUpper();
        // Skips the row before its cells are read, so their length is not checked either.
        if (row.symbol.isEmpty())
            continue;
        row.companyName = asString(entry.value(u"companyName"));
        row.sector = asString(entry.value(u"sector"));
        row.daysSeen = asInt(entry.value(u"daysSeen")).value_or(0);
        row.totalRatio = asDouble(entry.value(u"totalRatio")).value_or(0);
        for (const QJsonObject &cell : volumeObjects(entry.value(u"cells"), QStringLiteral("cells"))) {
            const QJsonValue direction = cell.value(u"direction");
            const QString text = asString(direction);
            // A missing date, ratio or direction stays unset here instead of becoming 0 or "flat";
            // `volumeStockFromTrendRow` relies on that to find the first cell with a ratio.
            row.cells.append({volumeDate(cell.value(u"date")), asDouble(cell.value(u"ratio")),
                text.isEmpty() ? std::nullopt : std::optional(text)});
        }
        response.results.append(std::move(row));
    }
    return response;
}

VolumeSeriesResponse VolumeSeriesResponse::fromJson(const QJsonObject &object)
{
    VolumeSeriesResponse response;
    const QJsonObject params = asMap(object.value(u"params"));
    response.symbol = asString(object.value(u"symbol")).toUpper();
    response.timeframe = asString(params.value(u"timeframe"));
    response.period = asInt(params.value(u"period")).value_or(20);
    for (const QJsonObject &entry : volumeObjects(object.value(u"series"), QStringLiteral("series"))) {
        const auto date = volumeDate(entry.value(u"date"));
        // A point must have a date, so an undated one is dropped. Missing volumes stay unset,
        // which keeps "no reading" distinct from a volume of 0.
        if (!date)
            continue;
        const QString direction = asString(entry.value(u"direction"));
        response.series.append({*date, asDouble(entry.value(u"volume")), asDouble(entry.value(u"avgVolume")),
            direction.isEmpty() ? QStringLiteral("flat") : direction});
    }
    return response;
}

VolumeSymbolSnapshot VolumeSymbolSnapshot::fromJson(const QJsonObject &object)
{
    const QJsonObject params = asMap(object.value(u"params"));
    const QJsonValue evaluation = object.value(u"evaluation");
    // The readings come from "evaluation" when it is an object and from the top level otherwise.
    // The symbol is read from the top level in both cases.
    const QJsonObject e = evaluation.isObject() ? evaluation.toObject() : object;
    VolumeSymbolSnapshot snapshot;
    snapshot.symbol = asString(object.value(u"symbol")).toUpper();
    const QString timeframe = asString(params.value(u"timeframe"));
    snapshot.timeframe = timeframe.isEmpty() ? asString(object.value(u"timeframe")) : timeframe;
    const auto period = asInt(params.value(u"period"));
    // "params" is tried first, then the top level, then 20. The timeframe and threshold follow the
    // same order.
    snapshot.period = period ? *period : asInt(object.value(u"period")).value_or(20);
    auto threshold = asDouble(params.value(u"threshold"));
    if (!threshold)
        threshold = asDouble(object.value(u"threshold"));
    // The default goes only into the snapshot; `threshold` itself stays unset so that the spike
    // test below can tell a sent threshold from an assumed one.
    snapshot.threshold = threshold.value_or(2.0);
    snapshot.volume = asDouble(e.value(u"volume"));
    snapshot.avgVolume = asDouble(e.value(u"avgVolume"));
    snapshot.ratio = asDouble(e.value(u"ratio"));
    snapshot.close = asDouble(e.value(u"close"));
    // Only a JSON true counts as the server's flag; 1 or "true" does not. Without it the ratio
    // decides, and equality is enough: 2.0 against a sent threshold of 2.0 is a spike. A ratio of
    // 2.5 with no threshold sent is not, even though the snapshot shows 2.0.
    if (e.value(u"isSpiking") == QJsonValue(true) || e.value(u"spiking") == QJsonValue(true))
        snapshot.isSpiking = true;
    else
        snapshot.isSpiking = snapshot.ratio && threshold && *snapshot.ratio >= *threshold;
    return snapshot;
}

namespace {

const ReplyMessageRule &volumeReplies()
{
    // Built once on first use and kept for the life of the program, so returning a reference is
    // valid. The limits in these sentences are fixed text and do not follow bounds read by
    // `VolumeBounds::fromJson`; a change to the ranges has to be made here as well.
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose 1D, 1W, or 1M.")},
            {QStringLiteral("invalid_period"), QStringLiteral("Period must be between 5 and 100.")},
            {QStringLiteral("invalid_threshold"),
                QStringLiteral("Spike multiplier must be between 1.5\u00d7 and 20\u00d7.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Direction must be All, Bullish, or Bearish.")},
            {QStringLiteral("invalid_sector"), QStringLiteral("Please pick a valid sector.")},
            {QStringLiteral("invalid_min_avg_volume"), QStringLiteral("Minimum average volume is not valid.")},
            {QStringLiteral("invalid_minavgvolume"), QStringLiteral("Minimum average volume is not valid.")},
            {QStringLiteral("invalid_minAvgVolume"), QStringLiteral("Minimum average volume is not valid.")},
            {QStringLiteral("invalid_days"), QStringLiteral("Trend window must be between 1 and 20 days.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

QString volumeFriendlyMessage(const QString &text)
{
    return volumeReplies().sentence(text);
}

// Uses the same table as `volumeFriendlyMessage`, so a code gets the same sentence whether it
// arrives alone or inside a reply body.
std::optional<QString> volumeMessageFromBody(const QJsonValue &body)
{
    return replyMessage(body, volumeReplies());
}

} // namespace tessaron

#include "moc_volumemodels.cpp"
