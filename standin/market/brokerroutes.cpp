/*
 * Serves the broker data: firms and sectors, the floor sheet, bulk deals, broker flows and a
 * ranking of brokers by amount. The paged handlers read a day or a window as inclusive indexes
 * into the trading days, filter its trades or flows, count all that match and send just the asked
 * page as JSON. The two flow lists and a single broker's holdings share flowPage(), and
 * analysisWindow() gives it and topBrokers() the same reading of start, end and duration. Optional
 * filters use markers for "not asked": -1 for security and sector indexes, 0 for broker ids.
 */
#include "standin/core/apiroutes.h"
#include "standin/core/server.h"
#include "standin/market/marketroutes.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

QString brokerName(const MarketUniverse &universe, int id)
{
    const BrokerFirm *broker = universe.broker(id);
    return broker ? broker->name : QString();
}

// second counts from the opening: 3600 gives 06:15 UTC, which is 12:00 Nepal time.
QString utcStamp(const QDate &day, int second)
{
    // The session opens at 11:00 Nepal time, 05:15 UTC.
    return QDateTime(day, QTime(5, 15), Qt::UTC).addSecs(second).toString(Qt::ISODate);
}

// Shared by the floor sheet and the bulk deals; bulk changes nothing but the key the time is sent
// under.
QJsonObject tradeRow(const MarketUniverse &universe, const Trade &trade, const QDate &day, bool bulk)
{
    const Security &security = universe.securities()[std::size_t(trade.security)];
    return {{QStringLiteral("contractId"), trade.contractId}, {QStringLiteral("symbol"), security.symbol},
        {QStringLiteral("companyName"), security.companyName}, {QStringLiteral("quantity"), trade.quantity},
        {QStringLiteral("rate"), rupees(trade.rate)}, {QStringLiteral("amount"), round2(trade.amount())},
        {QStringLiteral("buyerMemberId"), trade.buyer},
        {QStringLiteral("buyerBroker"), brokerName(universe, trade.buyer)},
        {QStringLiteral("sellerMemberId"), trade.seller},
        {QStringLiteral("sellerBroker"), brokerName(universe, trade.seller)},
        {bulk ? QStringLiteral("tradedTime") : QStringLiteral("timestamp"), utcStamp(day, trade.second)}};
}

// -1 stands for no symbol asked, as 0 is a valid index. A symbol that is not found throws 404
// rather than dropping the filter, which would answer with every stock.
int optionalSecurity(MarketService &market, const Request &request)
{
    const QString symbol = request.queryValue(QStringLiteral("symbol")).trimmed();
    if (symbol.isEmpty())
        return -1;
    const int index = market.data().universe().indexOfSymbol(symbol);
    if (index < 0)
        throw ApiError(404, QStringLiteral("not_found"));
    return index;
}

// 0 stands for no member asked, and callers test it as false; an empty value counts as absent. The
// bounds given for a real id start at 1, which keeps 0 free as the marker.
int optionalMember(const Request &request, const QString &name)
{
    return request.hasQuery(name) && !request.queryValue(name).isEmpty()
        ? routeparams::integer(request, name, 0, 1, 100000)
        : 0;
}

QJsonObject floorSheetPage(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int page = routeparams::integer(request, QStringLiteral("page"), 1, 1, 1000000);
    const int size = routeparams::integer(request, QStringLiteral("size"), 100, 1, 500);
    const QString dateText = request.queryValue(QStringLiteral("date"));
    // A day without trading (a holiday, a Saturday) is an empty page.
    const QDate asked = QDate::fromString(dateText.trimmed(), Qt::ISODate);
    // Just a well-formed date that is not a trading day ends here; text that is no date goes on to
    // routeparams::day(). Symbol, members and sort have not been read yet, so they have no say in
    // this answer.
    if (!dateText.isEmpty() && asked.isValid() && data.dayIndex(asked) < 0) {
        return {{QStringLiteral("content"), QJsonArray {}},
            {QStringLiteral("pagination"), routeparams::pagination(page, size, 0)},
            {QStringLiteral("summary"),
                QJsonObject {{QStringLiteral("totalAmount"), 0.0}, {QStringLiteral("totalQuantity"), 0},
                    {QStringLiteral("totalTrades"), 0}}},
            {QStringLiteral("date"), asked.toString(Qt::ISODate)}};
    }
    const int day = dateText.isEmpty() ? data.lastDayIndex() : routeparams::day(data, dateText);
    const int security = optionalSecurity(market, request);
    const int buyer = optionalMember(request, QStringLiteral("buyerMemberId"));
    const int seller = optionalMember(request, QStringLiteral("sellerMemberId"));
    const QString sortBy = request.queryValue(QStringLiteral("sortBy"));
    // Whatever is not exactly "desc" sorts upward, a missing value included.
    const bool descending = request.queryValue(QStringLiteral("sortOrder")) == QLatin1String("desc");
    // The empty string is a valid key and means the sheet's own order; without it a request with
    // no sortBy would be refused.
    static const QStringList sortKeys = {QString(), QStringLiteral("symbol"), QStringLiteral("buyerMemberId"),
        QStringLiteral("sellerMemberId"), QStringLiteral("quantity"), QStringLiteral("rate"), QStringLiteral("amount")};
    if (!sortKeys.contains(sortBy))
        throw ApiError(400, QStringLiteral("unknown sort key"));

    const MarketUniverse &universe = data.universe();
    // Holds pointers into the floor sheet, so sorting moves no trades; the sheet must stay in
    // place until the page's rows are made.
    std::vector<const Trade *> matches;
    qint64 amountTenths = 0; // summed exactly, as the quotes' turnover is
    qint64 quantity = 0;
    for (const Trade &trade : market.floorSheet(day)) {
        if ((security >= 0 && trade.security != security) || (buyer && trade.buyer != buyer)
            || (seller && trade.seller != seller))
            continue;
        matches.push_back(&trade);
        // Rates are in tenths of a rupee: 100 units at 4567 add 456700, which the summary sends as
        // 45670 rupees. The quantity is widened before the multiplication, so the product is
        // worked out in 64 bits.
        amountTenths += qint64(trade.quantity) * trade.rate;
        quantity += trade.quantity;
    }
    if (!sortBy.isEmpty()) {
        const auto key = [&](const Trade *t) -> double {
            if (sortBy == QLatin1String("buyerMemberId"))
                return t->buyer;
            if (sortBy == QLatin1String("sellerMemberId"))
                return t->seller;
            if (sortBy == QLatin1String("quantity"))
                return t->quantity;
            if (sortBy == QLatin1String("rate"))
                return t->rate;
            // What is left is amount: the key was checked above, and symbol is compared as text in
            // the sort below without coming here.
            return t->amount();
        };
        std::stable_sort(matches.begin(), matches.end(), [&](const Trade *a, const Trade *b) {
            if (sortBy == QLatin1String("symbol")) {
                const QString &x = universe.securities()[std::size_t(a->security)].symbol;
                const QString &y = universe.securities()[std::size_t(b->security)].symbol;
                // Descending swaps the operands instead of negating the result: equal keys then
                // stay equal, as the sort requires, and keep their sheet order in both directions.
                return descending ? y < x : x < y;
            }
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
    }
    const QDate date = data.days()[std::size_t(day)];
    QJsonArray content;
    // The sums above cover all matches, while just this slice becomes JSON. Page 3 at size 100 of
    // 250 trades takes 200 to 249, and a page past the end is empty.
    for (qint64 i = qint64(page - 1) * size; i < std::min<qint64>(qint64(matches.size()), qint64(page) * size); ++i)
        content.append(tradeRow(universe, *matches[std::size_t(i)], date, false));
    return {{QStringLiteral("content"), content},
        {QStringLiteral("pagination"), routeparams::pagination(page, size, qint64(matches.size()))},
        {QStringLiteral("summary"),
            QJsonObject {{QStringLiteral("totalAmount"), round2(double(amountTenths) / 10.0)},
                {QStringLiteral("totalQuantity"), quantity}, {QStringLiteral("totalTrades"), qint64(matches.size())}}},
        {QStringLiteral("date"), date.toString(Qt::ISODate)}};
}

QJsonObject bulkPage(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int page = routeparams::integer(request, QStringLiteral("page"), 1, 1, 1000000);
    const int size = routeparams::integer(request, QStringLiteral("size"), 20, 1, 500);
    const QString dateText = request.queryValue(QStringLiteral("date"));
    const int security = optionalSecurity(market, request);
    // One day, or a year of one security's deals, newest first.
    int first = dateText.isEmpty() ? data.lastDayIndex() : routeparams::day(data, dateText);
    const int last = first;
    // The window is 250 trading days with the last one included: last 1000 gives 751 to 1000,
    // while last 100 is held at 0 and gives 101 days. A given date keeps the list to that day,
    // also for one security.
    if (dateText.isEmpty() && security >= 0)
        first = std::max(0, last - 249);
    QJsonArray content;
    double amount = 0;
    qint64 quantity = 0, total = 0;
    const qint64 from = qint64(page - 1) * size;
    // A running session's deals are those done so far.
    const int done = market.isOpen() ? market.sessionSecondsDone() : MarketData::SessionMinutes * 60;
    // Days and the deals within a day both run backwards; newest first thus rests on bulkTrades()
    // listing a day's deals in time order.
    for (int day = last; day >= first; --day) {
        const std::vector<Trade> trades = tradebook::bulkTrades(data, day, security);
        for (auto it = trades.rbegin(); it != trades.rend(); ++it) {
            // The cut at done concerns the last day alone, as the sessions before it are complete.
            // A deal at second 600 shows once 601 seconds are done.
            if ((security >= 0 && it->security != security) || (day == data.lastDayIndex() && it->second >= done))
                continue;
            // total is the number of matches before this one, so it must be raised after the test:
            // page 2 at size 20 takes those with total 20 to 39. Counting and summing go on past
            // the page, because summary and pagination cover the whole list.
            if (total >= from && total < from + size)
                content.append(tradeRow(data.universe(), *it, data.days()[std::size_t(day)], true));
            ++total;
            amount += it->amount();
            quantity += it->quantity;
        }
    }
    return {{QStringLiteral("content"), content},
        {QStringLiteral("pagination"), routeparams::pagination(page, size, total)},
        {QStringLiteral("summary"),
            QJsonObject {{QStringLiteral("totalAmount"), round2(amount)}, {QStringLiteral("totalQuantity"), quantity},
                {QStringLiteral("totalTrades"), total}}},
        {QStringLiteral("date"), data.days()[std::size_t(last)].toString(Qt::ISODate)}};
}

QString dateRange(const MarketData &data, int first, int last)
{
    return data.days()[std::size_t(first)].toString(Qt::ISODate) + QStringLiteral(" to ")
        + data.days()[std::size_t(last)].toString(Qt::ISODate);
}

std::pair<int, int> analysisWindow(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    // A start wins over duration, which is then not looked at, and a start without an end is a
    // single day. The pair returned is inclusive at both ends.
    if (request.hasQuery(QStringLiteral("start"))) {
        const int first = routeparams::day(data, request.queryValue(QStringLiteral("start")));
        const int last = routeparams::day(
            data, request.queryValue(QStringLiteral("end"), request.queryValue(QStringLiteral("start"))));
        if (last < first)
            throw ApiError(400, QStringLiteral("\"end\" is before \"start\""));
        return {first, last};
    }
    return routeparams::window(data, request.queryValue(QStringLiteral("duration"), QStringLiteral("1D")));
}

// The net keeps its sign on either list: a broker that bought 300 and sold 500 is sent with -200,
// also among the distributors.
QJsonObject flowRow(const MarketUniverse &universe, const BrokerFlow &flow)
{
    return {{QStringLiteral("brokerId"), QString::number(flow.broker)},
        {QStringLiteral("brokerName"), brokerName(universe, flow.broker)},
        {QStringLiteral("symbol"), universe.securities()[std::size_t(flow.security)].symbol},
        {QStringLiteral("buyQuantity"), flow.buyQuantity}, {QStringLiteral("buyAmount"), round2(flow.buyAmount)},
        {QStringLiteral("sellQuantity"), flow.sellQuantity}, {QStringLiteral("sellAmount"), round2(flow.sellAmount)},
        {QStringLiteral("netQuantity"), flow.net()}};
}

// Accumulators (net buyers) or distributors (net sellers), largest net first.
// Asked for one stock or for days by date, either list holds every broker
// that traded there, buyers and sellers alike: the device splits them.
QJsonObject flowPage(MarketService &market, const Request &request, bool accumulation, int broker)
{
    // broker 0 means all brokers. A single broker's holdings stay one-sided even with a symbol or
    // a start, because that route picks its side through sort.
    const bool bothSides = broker == 0
        && (!request.queryValue(QStringLiteral("symbol")).trimmed().isEmpty()
            || request.hasQuery(QStringLiteral("start")));
    MarketData &data = market.data();
    const auto [first, last] = analysisWindow(market, request);
    const int page = routeparams::integer(request, QStringLiteral("page"), 1, 1, 1000000);
    const int size = routeparams::integer(request, QStringLiteral("size"), 100, 1, 500);
    const int security = optionalSecurity(market, request);
    int sector = -1;
    if (const QString slug = request.queryValue(QStringLiteral("sector")); !slug.isEmpty()) {
        sector = data.universe().sectorBySlug(slug);
        if (sector < 0)
            throw ApiError(400, QStringLiteral("unknown sector"));
    }
    // Both limits are in net units on the asked side, and a two-sided list passes over them.
    const int minQty = routeparams::integer(request, QStringLiteral("minAccQty"), 0, 0, 2000000000);
    const int maxQty = routeparams::integer(request, QStringLiteral("maxAccQty"), 2000000000, 0, 2000000000);
    std::vector<const BrokerFlow *> rows;
    for (const BrokerFlow &flow : market.flows(first, last)) {
        // Turned so that the asked side is positive: a net of -500 counts as 500 for distribution
        // and passes a minAccQty of 400, but drops out of accumulation. A net of 0 is in neither,
        // yet shows in a two-sided list if the broker traded.
        const qint64 net = accumulation ? flow.net() : -flow.net();
        const bool onThisSide
            = bothSides ? flow.buyQuantity > 0 || flow.sellQuantity > 0 : net > 0 && net >= minQty && net <= maxQty;
        if (!onThisSide || (broker && flow.broker != broker) || (security >= 0 && flow.security != security)
            || (sector >= 0 && data.universe().securities()[std::size_t(flow.security)].sector != sector))
            continue;
        rows.push_back(&flow);
    }
    // On a two-sided list this puts the other side at the end: nets of 500, -200 and 0 run 500, 0,
    // -200 for accumulation and -200, 0, 500 for distribution.
    std::stable_sort(rows.begin(), rows.end(), [accumulation](const BrokerFlow *a, const BrokerFlow *b) {
        return accumulation ? a->net() > b->net() : a->net() < b->net();
    });
    QJsonArray content;
    for (qint64 i = qint64(page - 1) * size; i < std::min<qint64>(qint64(rows.size()), qint64(page) * size); ++i)
        content.append(flowRow(data.universe(), *rows[std::size_t(i)]));
    const QJsonObject paging = routeparams::pagination(page, size, qint64(rows.size()));
    return {{QStringLiteral("content"), content}, {QStringLiteral("pagination"), paging},
        {QStringLiteral("summary"), QJsonObject {{QStringLiteral("totalRows"), qint64(rows.size())}}},
        {QStringLiteral("dateRange"), dateRange(data, first, last)}};
}

QJsonObject topBrokers(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const auto [first, last] = analysisWindow(market, request);
    const QString side = request.queryValue(QStringLiteral("side"), QStringLiteral("buy"));
    if (side != QLatin1String("buy") && side != QLatin1String("sell"))
        throw ApiError(400, QStringLiteral("\"side\" must be buy or sell"));
    const int limit = routeparams::integer(request, QStringLiteral("limit"), 10, 1, 200);
    std::map<int, double> amounts;
    // Sums over all stocks of the window. A broker with flows but no amount on the asked side
    // stays in with 0 and ranks behind those that have one.
    for (const BrokerFlow &flow : market.flows(first, last))
        amounts[flow.broker] += side == QLatin1String("buy") ? flow.buyAmount : flow.sellAmount;
    // Copied out of the map, which cannot be ordered by amount. The copy starts in id order and
    // the stable sort keeps that for ties, so the lower id goes first.
    std::vector<std::pair<int, double>> ranked(amounts.begin(), amounts.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QJsonArray content;
    for (std::size_t i = 0; i < ranked.size() && int(i) < limit; ++i)
        content.append(QJsonObject {{QStringLiteral("brokerId"), QString::number(ranked[i].first)},
            {QStringLiteral("brokerName"), brokerName(data.universe(), ranked[i].first)},
            {QStringLiteral("amount"), round2(ranked[i].second)}});
    return {{QStringLiteral("content"), content}, {QStringLiteral("dateRange"), dateRange(data, first, last)}};
}

QJsonObject brokerHouses(MarketService &market)
{
    QJsonArray brokers;
    // Inactive firms are sent too, told apart by isActive. The tmsUrl pads the id to two digits, 7
    // as 07, while the websiteUrl takes it as it is.
    for (const BrokerFirm &broker : market.data().universe().brokers())
        brokers.append(QJsonObject {{QStringLiteral("id"), broker.id}, {QStringLiteral("name"), broker.name},
            {QStringLiteral("shortName"), broker.shortName}, {QStringLiteral("logoUrl"), QJsonValue::Null},
            {QStringLiteral("websiteUrl"), QStringLiteral("https://broker%1.example.com").arg(broker.id)},
            {QStringLiteral("phone"), broker.phone},
            {QStringLiteral("tmsUrl"),
                QStringLiteral("https://tms%1.example.com").arg(broker.id, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("contactPerson"), broker.contactPerson}, {QStringLiteral("isActive"), broker.active}});
    return {{QStringLiteral("brokers"), brokers}};
}

QJsonObject sectors(MarketService &market)
{
    QJsonArray content;
    for (const MarketSector &sector : market.data().universe().sectors()) {
        // The slug is what the sector filter of the flow lists looks up, so a sector without one
        // could not be asked for and is left out.
        if (!sector.slug.isEmpty())
            content.append(QJsonObject {{QStringLiteral("slug"), sector.slug},
                {QStringLiteral("displayName"), sector.name}, {QStringLiteral("name"), sector.name}});
    }
    return {{QStringLiteral("content"), content}};
}

} // namespace

void registerBrokerRoutes(Server &server, MarketService &market)
{
    // The handlers capture this pointer by value and run after this function has returned, so the
    // market service must outlive them.
    MarketService *m = &market;
    const QString get = QStringLiteral("GET");
    registerApiRoute(
        server, get, QStringLiteral("/api/broker-houses"), [m](const Request &) { return brokerHouses(*m); });
    registerApiRoute(
        server, get, QStringLiteral("/api/floor-sheet"), [m](const Request &r) { return floorSheetPage(*m, r); });
    registerApiRoute(
        server, get, QStringLiteral("/api/bulk-transactions"), [m](const Request &r) { return bulkPage(*m, r); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-analysis/accumulation"),
        [m](const Request &r) { return flowPage(*m, r, true, 0); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-analysis/distribution"),
        [m](const Request &r) { return flowPage(*m, r, false, 0); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-analysis/brokers/{id}/holdings"), [m](const Request &r) {
        bool ok = false;
        const int id = r.param(QStringLiteral("id")).toInt(&ok);
        // Checked before flowPage() gets the id, so that an unknown broker is a 404 and not an
        // empty list. A path value that is no number is answered alike.
        if (!ok || !m->data().universe().broker(id))
            throw ApiError(404, QStringLiteral("not_found"));
        // sort picks the side, not just the order: acc lists the stocks the broker is a net buyer
        // of, dist those it is a net seller of.
        const QString sort = r.queryValue(QStringLiteral("sort"), QStringLiteral("acc"));
        if (sort != QLatin1String("acc") && sort != QLatin1String("dist"))
            throw ApiError(400, QStringLiteral("\"sort\" must be acc or dist"));
        return flowPage(*m, r, sort == QLatin1String("acc"), id);
    });
    registerApiRoute(server, get, QStringLiteral("/api/broker-analysis/top-brokers"),
        [m](const Request &r) { return topBrokers(*m, r); });
    registerApiRoute(
        server, get, QStringLiteral("/api/broker-analysis/sectors"), [m](const Request &) { return sectors(*m); });
}

} // namespace tessaron::standin
