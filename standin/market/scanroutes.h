#pragma once

#include "standin/core/request.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace tessaron::standin {

class MarketData;
class MarketService;
class Server;
struct BarsAsOf;
struct Quote;

// What the level and swing scan routes share: their refusals, query
// reading, the trading day asked for and the columns every row carries.

// A scan route: the handler's object with 200; an ApiError as
// {"error": its message} with its status, the machine code the app maps.
void registerScanRoute(Server &server, const QString &path, std::function<QJsonObject(const Request &)> handler);

// Query values; anything unreadable or out of bounds is 400 {"error": "invalid_<name>"}.
namespace scanparams {

QString choice(const Request &request, const QString &name, const QStringList &allowed, const QString &fallback);
int whole(const Request &request, const QString &name, int fallback, int low, int high);
double number(const Request &request, const QString &name, double fallback, double low, double high);
// The index of the sector a slug names, -1 for all sectors (no slug, "all").
int sector(const MarketData &data, const Request &request);
// The same for a slug or a sector's name, as the stock rows carry it.
int sectorByValue(const MarketData &data, const Request &request);
// "1", "true" or "0", "false"; fallback when absent.
bool flag(const Request &request, const QString &name, bool fallback);

} // namespace scanparams

// The trading day a scan reads: the market day unless "date" asks for
// another, and for a day without trading (a Friday, a holiday) the trading
// day before it. A day after the market day reads the market day.
struct ScanDay {
    int index = 0; // into MarketData::days()
    QDate date;
    bool latest = true; // the market day, whose bar may be the session so far
};
ScanDay scanDay(MarketService &market, const Request &request);
ScanDay marketScanDay(MarketService &market);

// A security's bars as of the scan day: barsAsOf() for the market day, the
// whole days up to it for an earlier one.
BarsAsOf barsOnDay(MarketService &market, int security, const ScanDay &day);

// The security a path names; 404 {"error": "not_found"} for none.
int scanSecurity(MarketService &market, const QString &symbol);

// {"symbol", "companyName", "sector", "ltp", "prevClose", "changePct"}
QJsonObject scanRowBase(const MarketData &data, int security, const Quote &quote);

// {"slug", "displayName"} of every sector a scan can filter by.
QJsonArray scanSectors(const MarketData &data);
// The names of those sectors.
QJsonArray scanSectorNames(const MarketData &data);
// Whether a scan reads the security: it is of a sector those offer, and of
// `sector` unless that is -1 (all of them).
bool inScanSector(const MarketData &data, int security, int sector);

// The rows from offset, at most limit of them.
QJsonArray scanPage(const std::vector<QJsonObject> &rows, int offset, int limit);

} // namespace tessaron::standin
