/*
 * Ranks the stocks of one sector by how near their figures are to a given stock's, and lists the
 * day's largest gainers and losers with what each list has in common. For the first, figures are
 * rounded, compared pair by pair and averaged over the pairs that exist. For the second, one pass
 * over the universe builds rows and splits them by the sign of the change; each half is then
 * ranked, cut to the asked count and matched against a rule table. The rows carry two helper flags
 * that the rules read and the reply leaves out.
 */
#include "standin/market/fundamentalroutes.h"

#include "core/base/rankedorder.h"
#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

namespace tessaron::standin {

namespace {

// The six figures a peer is compared on, with the scanner's key of each.
const std::pair<const char *, const char *> kPeerMetrics[]
    = {{"eps", "eps"}, {"pe", "pe"}, {"bv", "bvps"}, {"pb", "pb"}, {"mcap", "mcap"}, {"publicShares", "floatedShares"}};

QJsonValue peerValue(const std::optional<double> &value)
{
    // A figure that does not exist goes out as null, so a reader cannot take it for a real zero.
    return value ? QJsonValue(round2dp(*value)) : QJsonValue(QJsonValue::Null);
}

// Builds the same set of fields for the target and for each peer, so the two can be shown side by
// side.
QJsonObject peerFigures(MarketData &data, int security, const StockFundamentals &figures)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    QJsonObject json {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("ltp"), figures.price}};
    // The first name of a pair is the key in the reply, the second the one fundamentalMetric is
    // asked for: "bv" is filled from "bvps".
    for (const auto &[key, metric] : kPeerMetrics)
        json.insert(QLatin1String(key), peerValue(fundamentalMetric(figures, QLatin1String(metric))));
    return json;
}

// How close two figures are: 1 for equal, falling to 0 as one grows to any
// multiple of the other; 0 when their signs differ.
double closeness(double a, double b)
{
    // Tested first because two zeros would otherwise end in 0 / 0 below.
    if (a == b)
        return 1;
    // Zero counts as not negative here: 0 against 5 passes and gets 0 / 5 = 0 below, while 0
    // against -5 stops here with the same result.
    if ((a < 0) != (b < 0))
        return 0;
    // 12 against 16 gives 0.75, and so does 16 against 12; -2 against -8 gives 0.25.
    return std::min(std::abs(a), std::abs(b)) / std::max(std::abs(a), std::abs(b));
}

QJsonObject comparable(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int target = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const int limit = scanparams::whole(request, QStringLiteral("limit"), 10, 1, 50);
    const QDate day = data.days().back();
    // Prices a stock's figures at its present quote on the last day of the history. Target and
    // peers both go through here, so they are measured on the same basis.
    const auto figuresOf
        = [&](int security) { return stockFundamentals(data, security, market.quote(security).ltp, day); };
    const StockFundamentals own = figuresOf(target);
    // Without a filing the target has nothing to compare, so the request ends in a 404. A peer
    // without one is just passed over in the loop below.
    if (!own.filed)
        throw ApiError(404, QStringLiteral("symbol_not_found_or_no_data"));
    const int sector = data.universe().securities()[std::size_t(target)].sector;
    struct Peer {
        QJsonObject json;
        double similarity;
    };
    std::vector<Peer> peers;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (security == target || data.universe().securities()[std::size_t(security)].sector != sector)
            continue;
        const StockFundamentals theirs = figuresOf(security);
        if (!theirs.filed)
            continue;
        // One entry per metric, in the order of kPeerMetrics, also for metrics that could not be
        // compared. A reader can therefore line up the lists of different peers.
        QJsonArray metrics;
        double sum = 0;
        int compared = 0;
        for (const auto &[key, metric] : kPeerMetrics) {
            const std::optional<double> a = fundamentalMetric(own, QLatin1String(metric));
            const std::optional<double> b = fundamentalMetric(theirs, QLatin1String(metric));
            // These two values stay when either side lacks the figure. The closeness of 0 is then
            // shown but not added to the sum, so a missing figure does not lower the similarity.
            QString direction = QStringLiteral("na");
            double close = 0;
            if (a && b) {
                // Read from the figures as shown, so a reader can check them.
                const double ra = round2dp(*a), rb = round2dp(*b);
                close = closeness(ra, rb);
                sum += close;
                ++compared;
                // Seen from the peer: "higher" means that the peer's figure is above the target's.
                direction = rb > ra ? QStringLiteral("higher")
                    : rb < ra       ? QStringLiteral("lower")
                                    : QStringLiteral("equal");
            }
            metrics.append(QJsonObject {{QStringLiteral("key"), QLatin1String(key)},
                {QStringLiteral("direction"), direction}, {QStringLiteral("closeness"), round4dp(close)},
                {QStringLiteral("peer"), peerValue(b)}, {QStringLiteral("target"), peerValue(a)}});
        }
        // The mean over the compared metrics, as a percentage: closeness of 1, 0.5 and 0.75 with
        // three metrics missing gives 2.25 / 3 * 100 = 75. With nothing compared it is 0, which
        // also avoids a division by zero.
        const double similarity = compared > 0 ? round2dp(sum / compared * 100) : 0;
        QJsonObject json = peerFigures(data, security, theirs);
        json.insert(QStringLiteral("similarity"), similarity);
        json.insert(QStringLiteral("metricsCompared"), compared);
        json.insert(QStringLiteral("metrics"), metrics);
        peers.push_back({json, similarity});
    }
    // The similarity is already rounded to two places, so ties do happen; the symbol then settles
    // the order.
    std::stable_sort(peers.begin(), peers.end(), [](const Peer &a, const Peer &b) {
        if (a.similarity != b.similarity)
            return a.similarity > b.similarity;
        return a.json[QLatin1String("symbol")].toString() < b.json[QLatin1String("symbol")].toString();
    });
    QJsonArray out;
    for (std::size_t i = 0; i < peers.size() && out.size() < limit; ++i)
        out.append(peers[i].json);
    // The limit has cut the list by now, so "count" below is the number of peers sent, not the
    // number found.
    const QJsonObject targetJson = peerFigures(data, target, own);
    return {{QStringLiteral("symbol"), targetJson[QLatin1String("symbol")]},
        {QStringLiteral("sector"), targetJson[QLatin1String("sector")]}, {QStringLiteral("target"), targetJson},
        {QStringLiteral("peers"), out}, {QStringLiteral("count"), out.size()},
        {QStringLiteral("asOfDate"), day.toString(Qt::ISODate)}};
}

// What a side of the movers may have in common.
struct MoverPatternRule {
    // The texts are handed over through QLatin1String, so they have to stay within Latin-1. The
    // label also appears in lower case in the summary sentence.
    const char *key, *label, *description;
    bool (*matches)(const QJsonObject &mover, bool gainers);
};
// The rules read fields that movers() puts into its rows, so a renamed field must change in both
// places. The order matters too: patterns with equal matches are shown in the order of this table.
const MoverPatternRule kMoverPatterns[] = {
    {"heavy_volume", "Heavy volume", "Traded at least 1.5 times their 20-day average volume, so the move had backing.",
        [](const QJsonObject &m, bool) { return m[QLatin1String("volumeConfirmed")].toBool(); }},
    {"small_cap", "Small caps", "Market value under 8 arba: smaller companies move further on less money.",
        [](const QJsonObject &m, bool) { return m[QLatin1String("mcap")].toDouble() < 8e9; }},
    {"rich_valuation", "Rich valuations", "Price above 30 times earnings.",
        [](const QJsonObject &m, bool) {
            // A null pe fails the first test, and a pe of exactly 30 does not match.
            return m[QLatin1String("pe")].isDouble() && m[QLatin1String("pe")].toDouble() > 30;
        }},
    {"year_extreme", "Near the 52-week extreme",
        "Gainers within 5 % of their 52-week high, losers within 5 % of their 52-week low.",
        [](const QJsonObject &m, bool) { return m[QLatin1String("nearYearExtreme")].toBool(); }},
};

// Turns one ranked list into its part of the reply: the rows, the patterns found among them and a
// sentence on the strongest pattern. An empty list gives empty arrays and an empty sentence.
QJsonObject moversSide(const std::vector<QJsonObject> &movers, bool gainers)
{
    QJsonArray list, patterns;
    for (const QJsonObject &mover : movers) {
        // The flags are removed from a copy, because the rules below still read them from movers.
        QJsonObject shown = mover;
        shown.remove(QStringLiteral("volumeConfirmed"));
        shown.remove(QStringLiteral("nearYearExtreme"));
        list.append(shown);
    }
    std::vector<QJsonObject> found;
    for (const MoverPatternRule &rule : kMoverPatterns) {
        QJsonArray symbols;
        for (const QJsonObject &mover : movers) {
            if (rule.matches(mover, gainers))
                symbols.append(mover[QLatin1String("symbol")]);
        }
        // Besides hiding patterns without a match, this keeps the division below from meeting an
        // empty list: with no movers there are no symbols either.
        if (symbols.isEmpty())
            continue;
        const double total = double(movers.size());
        found.push_back({{QStringLiteral("key"), QLatin1String(rule.key)},
            {QStringLiteral("label"), QLatin1String(rule.label)}, {QStringLiteral("total"), qsizetype(movers.size())},
            {QStringLiteral("matched"), symbols.size()}, {QStringLiteral("fraction"), round4dp(symbols.size() / total)},
            {QStringLiteral("description"), QLatin1String(rule.description)}, {QStringLiteral("symbols"), symbols}});
    }
    // The sector most of the list shares, when two or more do.
    std::map<QString, QJsonArray> bySector;
    // Collects the symbols under their sector. The map keeps sectors sorted by name, which decides
    // ties in the next step.
    for (const QJsonObject &mover : movers)
        bySector[mover[QLatin1String("sector")].toString()].append(mover[QLatin1String("symbol")]);
    // Of several sectors with the same largest count, max_element returns the first, so the name
    // that sorts first wins. With no movers it returns end(), hence the check before top is read.
    const auto top = std::max_element(bySector.begin(), bySector.end(),
        [](const auto &a, const auto &b) { return a.second.size() < b.second.size(); });
    if (top != bySector.end() && top->second.size() >= 2) {
        found.push_back({{QStringLiteral("key"), QStringLiteral("one_sector")},
            {QStringLiteral("label"), QStringLiteral("Mostly ") + top->first},
            {QStringLiteral("total"), qsizetype(movers.size())}, {QStringLiteral("matched"), top->second.size()},
            {QStringLiteral("fraction"), round4dp(double(top->second.size()) / double(movers.size()))},
            {QStringLiteral("description"), QStringLiteral("Several of the list come from one sector.")},
            {QStringLiteral("symbols"), top->second}});
    }
    // Most matches first. The sort is stable, so ties keep the order of the rule table, with the
    // sector pattern after them.
    std::stable_sort(found.begin(), found.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a[QLatin1String("matched")].toInt() > b[QLatin1String("matched")].toInt();
    });
    for (const QJsonObject &pattern : found)
        patterns.append(pattern);
    QString read;
    if (!found.empty()) {
        // Reads, for example, "6 of the 10 gainers: heavy volume." The last arg call fills %3 and
        // %4 together, so a percent sign in one text is not taken for a place marker.
        const QJsonObject &first = found.front();
        read = QStringLiteral("%1 of the %2 %3: %4.")
                   .arg(first[QLatin1String("matched")].toInt())
                   .arg(movers.size())
                   .arg(gainers ? QStringLiteral("gainers") : QStringLiteral("losers"),
                       first[QLatin1String("label")].toString().toLower());
    }
    return {{QStringLiteral("movers"), list}, {QStringLiteral("patterns"), patterns}, {QStringLiteral("read"), read}};
}

QJsonObject movers(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int count = scanparams::whole(request, QStringLiteral("count"), 10, 1, 50);
    const QDate day = data.days().back();
    std::vector<QJsonObject> up, down;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        // The quote is taken from these same bars, so the price and the history in a row belong to
        // one reading of the market.
        const BarsAsOf asOf = market.barsAsOf(security);
        const Quote quote = asOf.quote();
        // Left out are stocks without trades, those with fewer than 21 bars (the day itself and 20
        // before it) and those with no change, which belong to neither list.
        if (quote.volume == 0 || asOf.bars.size() < 21 || quote.change() == 0)
            continue;
        const SignalSeries series(asOf.bars, data.days());
        const StockFundamentals figures = stockFundamentals(data, security, quote.ltp, day);
        QJsonObject row = scanRowBase(data, security, quote);
        row.remove(QStringLiteral("prevClose"));
        row.insert(QStringLiteral("volume"), double(quote.volume));
        row.insert(QStringLiteral("mcap"), round2dp(figures.marketCap));
        // eps is a plain number, so the filed flag decides whether it is shown; pe is optional and
        // brings its own answer.
        row.insert(
            QStringLiteral("eps"), figures.filed ? QJsonValue(round2dp(figures.eps)) : QJsonValue(QJsonValue::Null));
        row.insert(QStringLiteral("pe"), peerValue(figures.pe));
        // Days since its first traded session in the history.
        std::size_t first = 0;
        // Bars and days share their index, so the first bar with volume also gives the day.
        // Earlier bars without volume do not count towards the age.
        while (first < asOf.bars.size() && asOf.bars[first].volume == 0)
            ++first;
        row.insert(QStringLiteral("listingAgeDays"), qint64(data.days()[first].daysTo(day)));
        // The row is built on an empty base just to read this flag. It uses pvaRow's default
        // settings, on which the wording of the heavy_volume rule therefore depends.
        row.insert(QStringLiteral("volumeConfirmed"),
            pvaRow(series, {}, asOf).value(QLatin1String("volumeConfirmed")).toBool());
        // The last 250 bars, or the whole history when it is shorter.
        const std::size_t from = series.size() > 250 ? series.size() - 250 : 0;
        const double high = *std::max_element(series.high.begin() + long(from), series.high.end());
        const double low = *std::min_element(series.low.begin() + long(from), series.low.end());
        const bool gainer = quote.change() > 0;
        // With a high of 200 a gainer qualifies from 190 upwards; with a low of 100 a loser
        // qualifies up to 105.
        row.insert(QStringLiteral("nearYearExtreme"), gainer ? quote.ltp >= high * 0.95 : quote.ltp <= low * 1.05);
        (gainer ? up : down).push_back(row);
    }
    // Orders one side, keeps at most count rows and numbers them. Keys and symbols are filled in
    // the order of rows, because the positions that rankedOrder returns are used to index rows.
    const auto rank = [count](std::vector<QJsonObject> &rows, bool gainers) {
        QList<QVariant> keys;
        QStringList symbols;
        for (const QJsonObject &row : rows) {
            keys.append(row[QLatin1String("changePct")].toDouble());
            symbols.append(row[QLatin1String("symbol")].toString());
        }
        std::vector<QJsonObject> ranked;
        for (int at : rankedOrder(keys, !gainers, symbols)) {
            if (ranked.size() == std::size_t(count))
                break;
            ranked.push_back(rows[std::size_t(at)]);
            // Set after the push, so the size is already the rank and the first row gets 1.
            ranked.back().insert(QStringLiteral("rank"), qint64(ranked.size()));
        }
        return moversSide(ranked, gainers);
    };
    // "count" repeats the number asked for; either list can be shorter.
    return {{QStringLiteral("asOfDate"), day.toString(Qt::ISODate)}, {QStringLiteral("count"), count},
        {QStringLiteral("live"), market.isOpen()}, {QStringLiteral("gainers"), rank(up, true)},
        {QStringLiteral("losers"), rank(down, false)}, {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

} // namespace

void registerPeerRoutes(Server &server, MarketService &market)
{
    // The handlers keep this pointer, so the service has to outlive the routes registered on the
    // server.
    MarketService *m = &market;
    registerScanRoute(
        server, QStringLiteral("/api/comparable/{symbol}"), [m](const Request &r) { return comparable(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/movers"), [m](const Request &r) { return movers(*m, r); });
}

} // namespace tessaron::standin
