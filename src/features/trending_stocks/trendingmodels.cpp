/*
 * Turns the trending service's JSON into typed values, builds the query parameters sent to it, and
 * holds the words, icons, colours and thresholds used to show the results. Reading is lenient:
 * numbers may arrive as text, a missing or unreadable number becomes a fallback or an empty
 * optional, and list entries without a symbol are dropped. The enum tables are plain switches, and
 * lookups from a key or a day count search those same tables, so each spelling stands in one
 * place. No state is kept between calls.
 */
#include "features/trending_stocks/trendingmodels.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

namespace tessaron {

namespace trendingjson {

namespace {
std::optional<qint64> roundedWhole(double value)
{
    // Past 2^63 no integer holds it; an infinity is no number at all.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18)
        return std::nullopt;
    return qint64(std::round(value)); // std::round: halves away from zero
}
} // namespace

// Gives a whole number from a JSON number or numeric text, and none for other JSON types such as
// null, booleans and objects. Exact readings are tried before those that pass through a double,
// because a double can't hold every integer above 2^53.
std::optional<qint64> toInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        if (holdsInteger(value))
            return value.toInteger();
        // Fractions are rounded, not cut: 12.5 becomes 13 and -12.5 becomes -13.
        return roundedWhole(value.toDouble());
    }
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    // Reached by text that isn't a plain integer, such as a decimal or one too large for 64 bits;
    // roundedWhole refuses the latter.
    const std::optional<double> real = asDouble(value);
    return real ? roundedWhole(*real) : std::nullopt;
}

std::optional<double> toDouble(const QJsonValue &value)
{
    // Decides on the type before asDouble runs, so a missing key, a null or a boolean gives none,
    // whatever asDouble would make of it.
    if (!value.isDouble() && !value.isString())
        return std::nullopt;
    return asDouble(value);
}

QString string(const QJsonValue &value)
{
    return asString(value);
}

QString trimNum(double value)
{
    // Whole values are written as plain digits: 30000000000.0 gives "30000000000", where the
    // shortest form below would give "3e+10". Under 1e15 a double holds whole numbers exactly, so
    // the cast loses nothing. A fraction such as 0.01 takes the shortest form that reads back as
    // the same number.
    if (std::isfinite(value) && value == std::round(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace trendingjson

namespace {

using namespace trendingjson;

int intOr(const QJsonObject &json, QLatin1StringView key, int fallback)
{
    const std::optional<qint64> value = toInt(json.value(key));
    // A number outside int takes the fallback; casting it would give an unrelated value.
    if (!value || *value > std::numeric_limits<int>::max() || *value < std::numeric_limits<int>::min())
        return fallback;
    return int(*value);
}

double doubleOr(const QJsonObject &json, QLatin1StringView key, double fallback)
{
    return toDouble(json.value(key)).value_or(fallback);
}

} // namespace

QStringList trendingFilterKeys()
{
    // Base names only. withRange adds Min or Max to form the keys that are sent.
    return {QStringLiteral("marketCap"), QStringLiteral("paidUpCapital"), QStringLiteral("eps"), QStringLiteral("pe"),
        QStringLiteral("pb"), QStringLiteral("profit")};
}

TrendingQuery TrendingQuery::withRange(const QString &key, std::optional<double> min, std::optional<double> max) const
{
    // Works on a copy, so the query it's called on keeps its filters, and entries under other keys
    // carry over.
    TrendingQuery copy = *this;
    const QString minKey = key + QStringLiteral("Min");
    const QString maxKey = key + QStringLiteral("Max");
    // No value means no limit on that side, so an older bound is removed, not left behind. For
    // "pe" with no minimum and a maximum of 25, peMin goes away and peMax becomes 25.
    if (min)
        copy.filters.insert(minKey, *min);
    else
        copy.filters.remove(minKey);
    if (max)
        copy.filters.insert(maxKey, *max);
    else
        copy.filters.remove(maxKey);
    return copy;
}

QList<QPair<QString, QString>> TrendingQuery::toQueryParameters() const
{
    // A turnover no whole number holds (a NaN, 1e300) goes as it is, for the
    // server to refuse with its own sentence.
    const std::optional<qint64> turnover = roundedWhole(minTurnover);
    QList<QPair<QString, QString>> parameters {{QStringLiteral("windowDays"), QString::number(windowDays)},
        {QStringLiteral("minTurnover"), turnover ? QString::number(*turnover) : trimNum(minTurnover)},
        {QStringLiteral("minTxns"), QString::number(minTxns)}, {QStringLiteral("limit"), QString::number(limit)}};
    // Filter values keep their fractions, unlike the turnover: an epsMin of 0.01 is sent as
    // "0.01", where rounding would turn it into 0.
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        parameters.append({it.key(), trimNum(it.value())});
    return parameters;
}

ScoreComponents ScoreComponents::fromJson(const QJsonObject &json)
{
    // Filled by position, so this order must follow the order of the fields in ScoreComponents.
    // All are doubles, and a swap would compile without complaint.
    return {doubleOr(json, QLatin1StringView("turnover"), 0), doubleOr(json, QLatin1StringView("volume"), 0),
        doubleOr(json, QLatin1StringView("transactions"), 0), doubleOr(json, QLatin1StringView("movement"), 0)};
}

TrendingStock TrendingStock::fromJson(const QJsonObject &json)
{
    TrendingStock stock;
    stock.rank = intOr(json, QLatin1StringView("rank"), 0);
    // Upper case gives one spelling per symbol. An empty symbol is let through here, and
    // TrendingResponse::fromJson drops the stock.
    stock.symbol = string(json.value(QLatin1StringView("symbol"))).toUpper();
    stock.companyName = string(json.value(QLatin1StringView("companyName")));
    stock.sector = string(json.value(QLatin1StringView("sector")));
    // Trading figures fall back to 0 when absent, unlike the company figures further down.
    stock.ltp = doubleOr(json, QLatin1StringView("ltp"), 0);
    stock.changePct = doubleOr(json, QLatin1StringView("changePct"), 0);
    stock.score = doubleOr(json, QLatin1StringView("score"), 0);
    stock.components = ScoreComponents::fromJson(asMap(json.value(QLatin1StringView("components"))));
    stock.turnover = doubleOr(json, QLatin1StringView("turnover"), 0);
    stock.volume = doubleOr(json, QLatin1StringView("volume"), 0);
    // Read as 64 bits, without the int limit that intOr puts on the rank.
    stock.transactions = toInt(json.value(QLatin1StringView("transactions"))).value_or(0);
    // From here on the company figures stay optional, so one that's absent remains distinct from a
    // real zero or a loss.
    stock.marketCap = toDouble(json.value(QLatin1StringView("marketCap")));
    stock.paidUpCapital = toDouble(json.value(QLatin1StringView("paidUpCapital")));
    stock.eps = toDouble(json.value(QLatin1StringView("eps")));
    stock.pe = toDouble(json.value(QLatin1StringView("pe")));
    stock.pb = toDouble(json.value(QLatin1StringView("pb")));
    stock.profit = toDouble(json.value(QLatin1StringView("profit")));
    return stock;
}

QVariantMap TrendingStock::componentsMap() const
{
    // The keys are the ones trendingDriverKey returns, so a driver's key finds its own part in
    // this map. Keep the two in step.
    return {{QStringLiteral("turnover"), components.turnover}, {QStringLiteral("volume"), components.volume},
        {QStringLiteral("transactions"), components.transactions}, {QStringLiteral("movement"), components.movement}};
}

QVariantMap TrendingStock::toVariantMap() const
{
    // Uses the same key names that fromJson reads. The company figures go through their own
    // accessors because the fields are optionals, not plain numbers.
    return {{QStringLiteral("rank"), rank}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName}, {QStringLiteral("sector"), sector}, {QStringLiteral("ltp"), ltp},
        {QStringLiteral("changePct"), changePct}, {QStringLiteral("score"), score},
        {QStringLiteral("components"), componentsMap()}, {QStringLiteral("turnover"), turnover},
        {QStringLiteral("volume"), volume}, {QStringLiteral("transactions"), transactions},
        {QStringLiteral("marketCap"), marketCapValue()}, {QStringLiteral("paidUpCapital"), paidUpCapitalValue()},
        {QStringLiteral("eps"), epsValue()}, {QStringLiteral("pe"), peValue()}, {QStringLiteral("pb"), pbValue()},
        {QStringLiteral("profit"), profitValue()}};
}

TrendingResponse TrendingResponse::fromJson(const QJsonObject &json)
{
    TrendingResponse response;
    // The window falls back to 10, the same number of sessions as in TrendingDefaults::fromJson.
    response.windowDays = intOr(json, QLatin1StringView("windowDays"), 10);
    response.matched = intOr(json, QLatin1StringView("matched"), 0);
    // Read and not kept.
    toInt(json.value(QLatin1StringView("universe")));
    toInt(json.value(QLatin1StringView("eligible")));
    const QJsonValue stocks = json.value(QLatin1StringView("stocks"));
    // Anything but an array leaves the list empty, and the response is still returned with its
    // other fields.
    if (stocks.isArray()) {
        const QJsonArray list = stocks.toArray();
        response.stocks.reserve(list.size());
        for (const QJsonValue &item : list) {
            if (!item.isObject())
                continue;
            TrendingStock stock = TrendingStock::fromJson(item.toObject());
            // A stock with no symbol can't be identified, so it's left out. The matched count is
            // kept as received and isn't lowered, so it may differ from the length of this list.
            if (!stock.symbol.isEmpty())
                response.stocks.append(std::move(stock));
        }
    }
    return response;
}

TrendingDefaults TrendingDefaults::fromJson(const QJsonObject &json)
{
    TrendingDefaults defaults;
    // Each field falls back by itself, so one bad entry doesn't discard the others.
    defaults.windowDays = intOr(json, QLatin1StringView("windowDays"), 10);
    // A default no whole number holds would make every query a refused one.
    const double turnover = doubleOr(json, QLatin1StringView("minTurnover"), 1000000);
    // roundedWhole serves only as a test here. The value is stored with any fraction, and
    // toQueryParameters rounds it on sending.
    defaults.minTurnover = roundedWhole(turnover) ? turnover : 1000000;
    defaults.minTxns = intOr(json, QLatin1StringView("minTxns"), 50);
    defaults.limit = intOr(json, QLatin1StringView("limit"), 30);
    return defaults;
}

TrendingDiscovery TrendingDiscovery::fromJson(const QJsonObject &json)
{
    TrendingDiscovery discovery;
    // toArray gives an empty array for a missing or different value, so the key list is then
    // empty; the built-in keys aren't put in its place.
    for (const QJsonValue &item : json.value(QLatin1StringView("filterKeys")).toArray()) {
        const QString text = asString(item);
        // Trimming is only for the blank test. A kept key retains its text as received,
        // surrounding spaces included.
        if (!text.trimmed().isEmpty())
            discovery.filterKeys.append(item.isString() ? item.toString() : text);
    }
    discovery.defaults = TrendingDefaults::fromJson(asMap(json.value(QLatin1StringView("defaults"))));
    const QJsonObject weights = asMap(json.value(QLatin1StringView("weights")));
    for (auto it = weights.begin(); it != weights.end(); ++it)
        toDouble(it.value()); // read and not kept
    TrendingBounds::fromJson(asMap(json.value(QLatin1StringView("bounds"))));
    return discovery;
}

TrendingDiscovery TrendingDiscovery::builtIn()
{
    // Needs no JSON: the six filter keys known here, with the defaults that TrendingDefaults
    // declares for itself.
    return {trendingFilterKeys(), TrendingDefaults {}};
}

void TrendingBounds::fromJson(const QJsonObject &json)
{
    for (const QLatin1StringView key : {QLatin1StringView("windowDays"), QLatin1StringView("limit")}) {
        const QJsonObject range = asMap(json.value(key));
        intOr(range, QLatin1StringView("min"), 0);
        intOr(range, QLatin1StringView("max"), 0);
    }
}

QList<TrendingSort> trendingSorts()
{
    // trendingSortFromKey searches this list, so a new sort must be added here as well as to the
    // switches, or its key won't be recognised.
    return {TrendingSort::score, TrendingSort::change, TrendingSort::turnover, TrendingSort::volume,
        TrendingSort::transactions};
}

QString trendingSortKey(TrendingSort sort)
{
    // With no default label, a compiler that checks enum switches can point out a member left out.
    // The return after the switch covers a value outside the enum.
    switch (sort) {
    case TrendingSort::score: return QStringLiteral("score");
    case TrendingSort::change: return QStringLiteral("change");
    case TrendingSort::turnover: return QStringLiteral("turnover");
    case TrendingSort::volume: return QStringLiteral("volume");
    case TrendingSort::transactions: return QStringLiteral("transactions");
    }
    return {};
}

std::optional<TrendingSort> trendingSortFromKey(const QString &key)
{
    // Compares against trendingSortKey, so the keys aren't spelled a second time. The match is
    // exact, letter case included.
    for (const TrendingSort sort : trendingSorts()) {
        if (trendingSortKey(sort) == key)
            return sort;
    }
    return std::nullopt;
}

QString trendingSortLabel(TrendingSort sort)
{
    switch (sort) {
    case TrendingSort::score: return QStringLiteral("Activity");
    case TrendingSort::change: return QStringLiteral("Today's move");
    case TrendingSort::turnover: return QStringLiteral("Money traded");
    case TrendingSort::volume: return QStringLiteral("Shares traded");
    case TrendingSort::transactions: return QStringLiteral("Number of trades");
    }
    return {};
}

QString trendingSortIcon(TrendingSort sort)
{
    switch (sort) {
    case TrendingSort::score: return QStringLiteral("flame");
    case TrendingSort::change: return QStringLiteral("trending-up");
    case TrendingSort::turnover: return QStringLiteral("banknote");
    case TrendingSort::volume: return QStringLiteral("bar-chart-3");
    case TrendingSort::transactions: return QStringLiteral("users");
    }
    return {};
}

QList<TrendingPeriod> trendingPeriods()
{
    return {TrendingPeriod::day, TrendingPeriod::week, TrendingPeriod::twoWeeks, TrendingPeriod::month,
        TrendingPeriod::quarter};
}

int trendingPeriodDays(TrendingPeriod period)
{
    // Counted in trading sessions, not calendar days: a week is 5, a month 20 and three months 60.
    switch (period) {
    case TrendingPeriod::day: return 1;
    case TrendingPeriod::week: return 5;
    case TrendingPeriod::twoWeeks: return 10;
    case TrendingPeriod::month: return 20;
    case TrendingPeriod::quarter: return 60;
    }
    return 0;
}

QString trendingPeriodLabel(TrendingPeriod period)
{
    switch (period) {
    case TrendingPeriod::day: return QStringLiteral("1D");
    case TrendingPeriod::week: return QStringLiteral("1W");
    case TrendingPeriod::twoWeeks: return QStringLiteral("2W");
    case TrendingPeriod::month: return QStringLiteral("1M");
    case TrendingPeriod::quarter: return QStringLiteral("3M");
    }
    return {};
}

QString trendingPeriodPhrase(TrendingPeriod period)
{
    // Lower case with an article, so the phrase can stand inside a sentence; trendingPeriodLabel
    // has the short form.
    switch (period) {
    case TrendingPeriod::day: return QStringLiteral("the latest session");
    case TrendingPeriod::week: return QStringLiteral("the last week");
    case TrendingPeriod::twoWeeks: return QStringLiteral("the last 2 weeks");
    case TrendingPeriod::month: return QStringLiteral("the last month");
    case TrendingPeriod::quarter: return QStringLiteral("the last 3 months");
    }
    return {};
}

std::optional<TrendingPeriod> trendingPeriodFromDays(int days)
{
    // Only an exact day count matches: 10 is two weeks, while 15 belongs to no period and gives
    // none.
    for (const TrendingPeriod period : trendingPeriods()) {
        if (trendingPeriodDays(period) == days)
            return period;
    }
    return std::nullopt;
}

QString trendingPeriodPhraseFor(int days)
{
    // A named period wins over a count: 10 gives "the last 2 weeks", while 15 gives "the last 15
    // trading days".
    if (const auto period = trendingPeriodFromDays(days))
        return trendingPeriodPhrase(*period);
    return QStringLiteral("the last %1 trading day%2").arg(days).arg(days == 1 ? QString() : QStringLiteral("s"));
}

TrendingHeat trendingHeatOf(double score)
{
    // Tested from the top down, so the first limit reached decides, and each limit belongs to the
    // hotter side: 60 is on fire, 59.9 is hot, 40 is hot and 24.9 is active. The zones drawn by
    // paintHeatScale repeat these limits.
    if (score >= 60)
        return TrendingHeat::onFire;
    if (score >= 40)
        return TrendingHeat::hot;
    if (score >= 25)
        return TrendingHeat::warm;
    return TrendingHeat::active; // NaN fails every comparison
}

QString trendingHeatKey(TrendingHeat heat)
{
    // TrendingHeatScalePainter accepts these strings in setHeat and returns them from heat(), so
    // QML code depends on their spelling.
    switch (heat) {
    case TrendingHeat::onFire: return QStringLiteral("onFire");
    case TrendingHeat::hot: return QStringLiteral("hot");
    case TrendingHeat::warm: return QStringLiteral("warm");
    case TrendingHeat::active: return QStringLiteral("active");
    }
    return {};
}

QString trendingHeatLabel(TrendingHeat heat)
{
    switch (heat) {
    case TrendingHeat::onFire: return QStringLiteral("On fire");
    case TrendingHeat::hot: return QStringLiteral("Hot");
    case TrendingHeat::warm: return QStringLiteral("Warm");
    case TrendingHeat::active: return QStringLiteral("Active");
    }
    return {};
}

QString trendingHeatIcon(TrendingHeat heat)
{
    switch (heat) {
    case TrendingHeat::onFire:
    case TrendingHeat::hot: return QStringLiteral("flame");
    case TrendingHeat::warm: return QStringLiteral("sun");
    case TrendingHeat::active: return QStringLiteral("activity");
    }
    return {};
}

QColor trendingHeatColor(TrendingHeat heat)
{
    // Written as alpha, red, green, blue; the leading FF makes them opaque. paintHeatScale lowers
    // the alpha itself for the unfilled bars and the glow.
    switch (heat) {
    case TrendingHeat::onFire: return QColor::fromRgba(0xFFF97316);
    case TrendingHeat::hot: return QColor::fromRgba(0xFFF59E0B);
    case TrendingHeat::warm: return QColor::fromRgba(0xFFEAB308);
    case TrendingHeat::active: return QColor::fromRgba(0xFF60A5FA);
    }
    return {};
}

QList<QColor> trendingHeatPalette(TrendingHeat heat)
{
    // Ordered from the first flame to the last, as paintFlameMeter spreads them. With the three
    // colours of onFire, the third flame sits at t = 0.5 and gets exactly the middle one.
    switch (heat) {
    case TrendingHeat::onFire:
        return {QColor::fromRgba(0xFFEAB308), QColor::fromRgba(0xFFF97316), QColor::fromRgba(0xFFEF4444)};
    case TrendingHeat::hot: return {QColor::fromRgba(0xFFEAB308), QColor::fromRgba(0xFFF59E0B)};
    case TrendingHeat::warm: return {QColor::fromRgba(0xFF60A5FA), QColor::fromRgba(0xFFEAB308)};
    case TrendingHeat::active: return {QColor::fromRgba(0xFF3B82F6), QColor::fromRgba(0xFF60A5FA)};
    }
    return {};
}

QList<TrendingDriver> trendingDrivers()
{
    // The order matters beyond display, since trendingDriverOf settles ties by it.
    return {TrendingDriver::turnover, TrendingDriver::volume, TrendingDriver::transactions, TrendingDriver::movement};
}

double trendingDriverValue(TrendingDriver driver, const ScoreComponents &components)
{
    switch (driver) {
    case TrendingDriver::turnover: return components.turnover;
    case TrendingDriver::volume: return components.volume;
    case TrendingDriver::transactions: return components.transactions;
    case TrendingDriver::movement: return components.movement;
    }
    return 0;
}

TrendingDriver trendingDriverOf(const ScoreComponents &components)
{
    // Starting from turnover means there's always an answer, even when all parts are 0. With
    // turnover 50, volume 70 and transactions 70, volume wins, because transactions is equal and
    // not greater.
    TrendingDriver choice = TrendingDriver::turnover;
    for (const TrendingDriver driver : trendingDrivers()) {
        // Strictly greater: ties keep the earlier member, and NaN never wins nor is beaten.
        if (trendingDriverValue(driver, components) > trendingDriverValue(choice, components))
            choice = driver;
    }
    return choice;
}

QString trendingDriverKey(TrendingDriver driver)
{
    switch (driver) {
    case TrendingDriver::turnover: return QStringLiteral("turnover");
    case TrendingDriver::volume: return QStringLiteral("volume");
    case TrendingDriver::transactions: return QStringLiteral("transactions");
    case TrendingDriver::movement: return QStringLiteral("movement");
    }
    return {};
}

QString trendingDriverReason(TrendingDriver driver)
{
    // Short wording for why a stock stands out; trendingDriverLabel names the measure itself.
    switch (driver) {
    case TrendingDriver::turnover: return QStringLiteral("Big money flow");
    case TrendingDriver::volume: return QStringLiteral("Heavy volume");
    case TrendingDriver::transactions: return QStringLiteral("Many traders");
    case TrendingDriver::movement: return QStringLiteral("Big price swings");
    }
    return {};
}

QString trendingDriverLabel(TrendingDriver driver)
{
    // The first three match the wording of trendingSortLabel for the same measures, but they're
    // separate strings, so a rewording has to be made in both.
    switch (driver) {
    case TrendingDriver::turnover: return QStringLiteral("Money traded");
    case TrendingDriver::volume: return QStringLiteral("Shares traded");
    case TrendingDriver::transactions: return QStringLiteral("Number of trades");
    case TrendingDriver::movement: return QStringLiteral("Price swings");
    }
    return {};
}

double trendingDriverWeight(TrendingDriver driver)
{
    // The four weights add up to 1, so parts between 0 and 100 give a weighted sum in that range
    // too: 80, 60, 50 and 20 give 32 + 15 + 10 + 3 = 60.
    switch (driver) {
    case TrendingDriver::turnover: return 0.40;
    case TrendingDriver::volume: return 0.25;
    case TrendingDriver::transactions: return 0.20;
    case TrendingDriver::movement: return 0.15;
    }
    return 0;
}

QString trendingDriverDescription(TrendingDriver driver)
{
    switch (driver) {
    case TrendingDriver::turnover: return QStringLiteral("Total rupee value of all trades in the period.");
    case TrendingDriver::volume: return QStringLiteral("How many shares changed hands.");
    case TrendingDriver::transactions: return QStringLiteral("How many separate deals happened.");
    case TrendingDriver::movement: return QStringLiteral("How much the price moved up and down each day, added up.");
    }
    return {};
}

QString trendingDriverIcon(TrendingDriver driver)
{
    // Turnover, volume and transactions use the same icon names as in trendingSortIcon. Movement
    // has the icon of the active heat.
    switch (driver) {
    case TrendingDriver::turnover: return QStringLiteral("banknote");
    case TrendingDriver::volume: return QStringLiteral("bar-chart-3");
    case TrendingDriver::transactions: return QStringLiteral("users");
    case TrendingDriver::movement: return QStringLiteral("activity");
    }
    return {};
}

QColor trendingDriverColor(TrendingDriver driver)
{
    // Volume and transactions have the same values as the active and hot colours in
    // trendingHeatColor, but as separate literals, so changing one table leaves the other as it
    // is.
    switch (driver) {
    case TrendingDriver::turnover: return QColor::fromRgba(0xFF10B981);
    case TrendingDriver::volume: return QColor::fromRgba(0xFF60A5FA);
    case TrendingDriver::transactions: return QColor::fromRgba(0xFFF59E0B);
    case TrendingDriver::movement: return QColor::fromRgba(0xFFA855F7);
    }
    return {};
}

} // namespace tessaron
