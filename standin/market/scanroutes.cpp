/*
 * Gives scan routes their common ground: registration with JSON errors, checked query parameters,
 * the day to scan, and the rows, sector lists and pages of the answer. The parameter readers throw
 * ApiError on a bad value, and registerScanRoute turns that into the response, so a handler can
 * read its parameters straight through without checking for failure. Sectors and securities are
 * passed on as indexes into the universe, with -1 standing for no sector filter.
 */
#include "standin/market/scanroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Marked noreturn so that readers such as flag and sectorByValue can end in this call without a
// return value.
[[noreturn]] void refuseParam(const QString &name)
{
    throw ApiError(400, QStringLiteral("invalid_") + name);
}

} // namespace

// The handler is moved into the route's own closure, so it lives as long as the route does.
// ApiError is the one exception caught here; others pass on to the caller. A refused date is
// answered with status 400 and {"error": "invalid_date"}.
void registerScanRoute(Server &server, const QString &path, std::function<QJsonObject(const Request &)> handler)
{
    server.addRoute(QStringLiteral("GET"), path, [handler = std::move(handler)](const Request &request) {
        try {
            return Response::json(handler(request));
        } catch (const ApiError &error) {
            return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
        }
    });
}

namespace scanparams {

// The comparison is case-sensitive. A parameter that is present but blank does not get the
// fallback: it is refused unless the allowed list holds an empty string. The fallback itself is
// not checked.
QString choice(const Request &request, const QString &name, const QStringList &allowed, const QString &fallback)
{
    if (!request.hasQuery(name))
        return fallback;
    const QString value = request.queryValue(name).trimmed();
    if (!allowed.contains(value))
        refuseParam(name);
    return value;
}

int whole(const Request &request, const QString &name, int fallback, int low, int high)
{
    if (!request.hasQuery(name))
        return fallback;
    bool ok = false;
    const int value = request.queryValue(name).trimmed().toInt(&ok);
    // Both bounds are inclusive, and a value outside them is refused, not clamped. Text such as
    // "12abc" or a number too large for int clears ok.
    if (!ok || value < low || value > high)
        refuseParam(name);
    return value;
}

double number(const Request &request, const QString &name, double fallback, double low, double high)
{
    if (!request.hasQuery(name))
        return fallback;
    bool ok = false;
    const double value = request.queryValue(name).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        refuseParam(name);
    return value;
}

// Takes the slug alone; a blank value counts as missing here and means no filter.
int sector(const MarketData &data, const Request &request)
{
    const QString slug = request.queryValue(QStringLiteral("sector")).trimmed();
    if (slug.isEmpty() || slug == QLatin1String("all"))
        return -1;
    const int index = data.universe().sectorBySlug(slug);
    if (index < 0)
        refuseParam(QStringLiteral("sector"));
    return index;
}

int sectorByValue(const MarketData &data, const Request &request)
{
    const QString value = request.queryValue(QStringLiteral("sector")).trimmed();
    if (value.isEmpty() || value == QLatin1String("all"))
        return -1;
    const std::vector<MarketSector> &sectors = data.universe().sectors();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // Takes the slug or the display name, as scanSectors and scanSectorNames list them. A
        // sector without a slug is passed over, so asking for it by name is refused.
        if (!sectors[i].slug.isEmpty() && (sectors[i].slug == value || sectors[i].name == value))
            return int(i);
    }
    refuseParam(QStringLiteral("sector"));
}

bool flag(const Request &request, const QString &name, bool fallback)
{
    if (!request.hasQuery(name))
        return fallback;
    const QString value = request.queryValue(name).trimmed().toLower();
    // Unlike in choice, case does not matter; a blank value or a word such as "yes" is refused.
    if (value == QLatin1String("1") || value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("0") || value == QLatin1String("false"))
        return false;
    refuseParam(name);
}

} // namespace scanparams

ScanDay marketScanDay(MarketService &market)
{
    MarketData &data = market.data();
    return {data.lastDayIndex(), data.days().back(), true};
}

ScanDay scanDay(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    ScanDay day = marketScanDay(market);
    const QString text = request.queryValue(QStringLiteral("date")).trimmed();
    if (text.isEmpty())
        return day;
    const QDate asked = QDate::fromString(text, Qt::ISODate);
    // Refusing dates before the first trading day also keeps the index below from becoming -1.
    if (!asked.isValid() || asked < data.days().front())
        refuseParam(QStringLiteral("date"));
    // Finds the first trading day after the date and steps back one, which needs the days in
    // ascending order. If Friday has index 4, a Saturday finds index 5 and so gives Friday. A date
    // beyond the last day gives the last day.
    const auto after = std::upper_bound(data.days().begin(), data.days().end(), asked);
    day.index = int(after - data.days().begin()) - 1;
    day.date = data.days()[std::size_t(day.index)];
    day.latest = day.index == data.lastDayIndex();
    return day;
}

BarsAsOf barsOnDay(MarketService &market, int security, const ScanDay &day)
{
    // The latest day comes from the market service as of now; earlier days are cut from the stored
    // history.
    if (day.latest)
        return market.barsAsOf(security);
    const std::vector<DailyBar> &history = market.data().bars(security);
    // The end is exclusive, hence the + 1: index 3 copies four bars, the scan day's own last.
    return BarsAsOf {std::vector<DailyBar>(history.begin(), history.begin() + day.index + 1)};
}

// An unknown symbol is answered with 404, not with the 400 of a bad parameter.
int scanSecurity(MarketService &market, const QString &symbol)
{
    const int index = market.data().universe().indexOfSymbol(symbol.trimmed());
    if (index < 0)
        throw ApiError(404, QStringLiteral("not_found"));
    return index;
}

// The index is used unchecked, so it must be a valid one, as scanSecurity returns. Just the
// percentage is rounded here; the prices go out as the quote holds them.
QJsonObject scanRowBase(const MarketData &data, int security, const Quote &quote)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    return {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("ltp"), quote.ltp},
        {QStringLiteral("prevClose"), quote.previousClose},
        {QStringLiteral("changePct"), round2dp(quote.percentChange())}};
}

// Sectors without a slug are left out, in line with inScanSector, which rejects their securities.
QJsonArray scanSectors(const MarketData &data)
{
    QJsonArray sectors;
    for (const MarketSector &sector : data.universe().sectors()) {
        if (!sector.slug.isEmpty())
            sectors.append(
                QJsonObject {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("displayName"), sector.name}});
    }
    return sectors;
}

// These names suit sectorByValue; the reader named sector looks up slugs.
QJsonArray scanSectorNames(const MarketData &data)
{
    QJsonArray names;
    for (const MarketSector &sector : data.universe().sectors()) {
        if (!sector.slug.isEmpty())
            names.append(sector.name);
    }
    return names;
}

// The slug test applies even when sector is -1, so "all" means every sector that has a slug.
bool inScanSector(const MarketData &data, int security, int sector)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    // Debentures are in no sector a scan offers: a coupon paper's price is not
    // read as a share crossing, breaking or trending.
    return !data.universe().sectorOf(info).slug.isEmpty() && (sector < 0 || info.sector == sector);
}

QJsonArray scanPage(const std::vector<QJsonObject> &rows, int offset, int limit)
{
    QJsonArray page;
    // With 45 rows, offset 40 and limit 20 give the last five. An offset past the end, or a limit
    // of 0, gives an empty page.
    for (std::size_t i = std::size_t(offset); i < rows.size() && page.size() < limit; ++i)
        page.append(rows[i]);
    return page;
}

} // namespace tessaron::standin
