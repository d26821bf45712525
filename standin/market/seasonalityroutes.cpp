#include "standin/market/seasonalityroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/bscalendar.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/seasonalitysection.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace tessaron::standin {

namespace {

constexpr int kIndexFirstBsYear = 2065;
constexpr int kEraYears = 5;
const QString kIndexSlug = QStringLiteral("nepse");

struct SeasonTarget {
    QString slug, name, kind;
    int sector = -1; // -1: the market index
};

// A target's daily closes up to the market day, oldest first.
struct SeasonHistory {
    std::vector<double> close;
    std::vector<QDate> days;
};

std::vector<SeasonTarget> seasonTargets(MarketService &market)
{
    std::vector<SeasonTarget> out {{kIndexSlug, QStringLiteral("NEPSE"), QStringLiteral("index")}};
    const auto &sectors = market.data().universe().sectors();
    for (std::size_t s = 0; s < sectors.size(); ++s) {
        if (sectors[s].subIndexId != 0 && !sectors[s].slug.isEmpty())
            out.push_back({sectors[s].slug, sectors[s].name, QStringLiteral("sector"), int(s)});
    }
    return out;
}

const SeasonTarget &targetBySlug(const std::vector<SeasonTarget> &targets, const QString &slug)
{
    for (const SeasonTarget &target : targets) {
        if (target.slug == slug)
            return target;
    }
    throw ApiError(404, QStringLiteral("not_found"));
}

// The index's older years: a walk from the same seed that ends where the
// generated market begins, so only the index reaches before BS 2075.
void prependIndexYears(MarketData &data, SeasonHistory &history)
{
    if (history.close.empty())
        return;
    std::vector<QDate> days;
    const QDate start = bscalendar::toGregorian({kIndexFirstBsYear, 1, 1});
    for (QDate day = start; day < history.days.front(); day = day.addDays(1)) {
        if (MarketData::isTradingDay(day))
            days.push_back(day);
    }
    MarketRandom random(MarketRandom::derive(data.seed(), QStringLiteral("seasonality-index")));
    std::array<double, 12> monthBias {};
    for (double &bias : monthBias)
        bias = random.uniform(-0.0012, 0.0015);
    std::vector<double> close(days.size());
    double value = history.close.front();
    for (std::size_t i = days.size(); i-- > 0;) {
        const int month = bscalendar::fromGregorian(days[i]).month;
        const double move = monthBias[std::size_t(month - 1)] + 0.011 * random.normal();
        value /= std::exp(move);
        close[i] = std::round(value * 100) / 100;
    }
    history.close.insert(history.close.begin(), close.begin(), close.end());
    history.days.insert(history.days.begin(), days.begin(), days.end());
}

SeasonHistory seasonHistory(MarketService &market, const SeasonTarget &target)
{
    MarketData &data = market.data();
    SeasonHistory out;
    for (const IndexSeries &series : data.indices()) {
        const bool match = target.sector < 0 ? series.headline : series.sector == target.sector;
        if (!match)
            continue;
        const QDate marketDay = market.marketDay();
        for (std::size_t d = 0; d < series.close.size() && d < data.days().size(); ++d) {
            if (data.days()[d] > marketDay)
                break;
            out.close.push_back(series.close[d]);
            out.days.push_back(data.days()[d]);
        }
        break;
    }
    if (target.sector < 0)
        prependIndexYears(data, out);
    return out;
}

std::vector<SeasonalMove> movesSince(const SeasonHistory &history, std::optional<int> minBsYear)
{
    std::vector<SeasonalMove> moves = seasonalMoves(history.close, history.days);
    if (minBsYear)
        std::erase_if(moves, [&](const SeasonalMove &move) { return move.bsYear < *minBsYear; });
    return moves;
}

std::array<std::vector<double>, 12> byMonth(const std::vector<SeasonalMove> &moves)
{
    std::array<std::vector<double>, 12> out;
    for (const SeasonalMove &move : moves)
        out[std::size_t(move.bsMonth - 1)].push_back(move.pct);
    return out;
}

double meanOfMoves(const std::vector<double> &values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double hitRateOf(const std::vector<double> &values)
{
    const auto ups = std::count_if(values.begin(), values.end(), [](double move) { return move > 0; });
    return values.empty() ? 0 : 100.0 * double(ups) / double(values.size());
}

std::optional<int> minBsYearParam(const Request &request)
{
    if (!request.hasQuery(QStringLiteral("minBsYear")))
        return std::nullopt;
    return scanparams::whole(request, QStringLiteral("minBsYear"), 0, 2000, 2200);
}

BsDate seasonToday(MarketService &market)
{
    return bscalendar::fromGregorian(market.marketDay());
}

QJsonObject todayJson(const BsDate &today)
{
    return {{QStringLiteral("bsYear"), today.year}, {QStringLiteral("bsMonth"), today.month},
        {QStringLiteral("monthName"), bscalendar::monthName(today.month)}};
}

QJsonObject seasonCaveats()
{
    return {{QStringLiteral("dividends"), QStringLiteral("Index figures are not dividend adjusted.")},
        {QStringLiteral("multipleTests"),
            QStringLiteral("Twelve months are tested per target — a few will look significant by chance.")},
        {QStringLiteral("partialMonth"), QStringLiteral("The month under way is left out until it ends.")}};
}

QJsonObject targetJson(const SeasonTarget &target)
{
    return {{QStringLiteral("slug"), target.slug}, {QStringLiteral("name"), target.name},
        {QStringLiteral("kind"), target.kind}};
}

// Runs of one to three months from every entry month, compounded per year.
QJsonArray seasonWindows(const std::vector<SeasonalMove> &moves)
{
    std::map<std::pair<int, int>, double> pct;
    int firstYear = 0, lastYear = 0;
    for (const SeasonalMove &move : moves) {
        pct[{move.bsYear, move.bsMonth}] = move.pct;
        firstYear = firstYear == 0 ? move.bsYear : std::min(firstYear, move.bsYear);
        lastYear = std::max(lastYear, move.bsYear);
    }
    QJsonArray out;
    for (int span = 1; span <= 3; ++span) {
        for (int entry = 1; entry <= 12; ++entry) {
            std::vector<double> runs;
            for (int year = firstYear; year <= lastYear && firstYear > 0; ++year) {
                double growth = 1;
                bool complete = true;
                for (int k = 0; k < span && complete; ++k) {
                    const int month = (entry - 1 + k) % 12 + 1;
                    const int bsYear = year + (entry - 1 + k) / 12;
                    const auto found = pct.find({bsYear, month});
                    complete = found != pct.end();
                    if (complete)
                        growth *= 1 + found->second / 100;
                }
                if (complete)
                    runs.push_back((growth - 1) * 100);
            }
            if (runs.empty())
                continue;
            const QJsonObject stats = seasonalMonthStats(entry, runs);
            out.append(QJsonObject {
                {QStringLiteral("entryMonthName"), bscalendar::monthName(entry)},
                {QStringLiteral("exitMonthName"), bscalendar::monthName((entry - 1 + span - 1) % 12 + 1)},
                {QStringLiteral("spanMonths"), span},
                {QStringLiteral("years"), int(runs.size())},
                {QStringLiteral("avgPct"), round2dp(meanOfMoves(runs))},
                {QStringLiteral("hitRatePct"), round2dp(hitRateOf(runs))},
                {QStringLiteral("significant"), stats[u"significant"]},
            });
        }
    }
    return out;
}

// Each month's years in eras of five BS years from the first one counted.
QJsonArray seasonDrift(const std::vector<SeasonalMove> &moves)
{
    QJsonArray out;
    if (moves.empty())
        return out;
    int firstYear = moves.front().bsYear, lastYear = moves.front().bsYear;
    for (const SeasonalMove &move : moves) {
        firstYear = std::min(firstYear, move.bsYear);
        lastYear = std::max(lastYear, move.bsYear);
    }
    for (int month = 1; month <= 12; ++month) {
        QJsonArray eras;
        std::vector<double> observed;
        for (int from = firstYear; from <= lastYear; from += kEraYears) {
            const int to = std::min(from + kEraYears - 1, lastYear);
            std::vector<double> values;
            for (const SeasonalMove &move : moves) {
                if (move.bsMonth == month && move.bsYear >= from && move.bsYear <= to)
                    values.push_back(move.pct);
            }
            QJsonObject era {{QStringLiteral("label"), QStringLiteral("BS %1-%2").arg(from).arg(to)},
                {QStringLiteral("years"), int(values.size())}};
            if (!values.empty()) {
                era.insert(QStringLiteral("avgPct"), round2dp(meanOfMoves(values)));
                era.insert(QStringLiteral("hitRatePct"), round2dp(hitRateOf(values)));
                observed.push_back(meanOfMoves(values));
            }
            eras.append(era);
        }
        QJsonObject drift {{QStringLiteral("bsMonth"), month},
            {QStringLiteral("monthName"), bscalendar::monthName(month)}, {QStringLiteral("eras"), eras}};
        if (observed.size() >= 2)
            drift.insert(QStringLiteral("driftPts"), round2dp(observed.back() - observed.front()));
        out.append(drift);
    }
    return out;
}

QString seasonNarrative(const QString &name, const QJsonArray &months, int years)
{
    int best = -1, worst = -1;
    for (int i = 0; i < months.size(); ++i) {
        if (!months[i][u"avgPct"].isDouble())
            continue;
        if (best < 0 || months[i][u"avgPct"].toDouble() > months[best][u"avgPct"].toDouble())
            best = i;
        if (worst < 0 || months[i][u"avgPct"].toDouble() < months[worst][u"avgPct"].toDouble())
            worst = i;
    }
    if (best < 0)
        return {};
    return QStringLiteral("Over %1 Bikram Sambat years %2 did best in %3 (%4%) and worst in %5 (%6%) — most months "
                          "are graded weak, so treat this as background.")
        .arg(years)
        .arg(name, months[best][u"monthName"].toString())
        .arg(months[best][u"avgPct"].toDouble(), 0, 'f', 1)
        .arg(months[worst][u"monthName"].toString())
        .arg(months[worst][u"avgPct"].toDouble(), 0, 'f', 1);
}

QJsonObject seasonReport(MarketService &market, const SeasonTarget &target, std::optional<int> minBsYear)
{
    const SeasonHistory history = seasonHistory(market, target);
    const std::vector<SeasonalMove> moves = movesSince(history, minBsYear);
    const auto months = byMonth(moves);
    QJsonArray monthList;
    for (int month = 1; month <= 12; ++month)
        monthList.append(seasonalMonthStats(month, months[std::size_t(month - 1)]));
    int firstYear = 0, lastYear = 0, tradingDays = 0;
    for (const SeasonalMove &move : moves) {
        firstYear = firstYear == 0 ? move.bsYear : std::min(firstYear, move.bsYear);
        lastYear = std::max(lastYear, move.bsYear);
    }
    for (const QDate &day : history.days) {
        if (firstYear > 0 && bscalendar::fromGregorian(day).year >= firstYear)
            ++tradingDays;
    }
    const int years = firstYear > 0 ? lastYear - firstYear + 1 : 0;
    QJsonObject coverage {{QStringLiteral("tradingDays"), tradingDays}, {QStringLiteral("bsYearsCovered"), years}};
    if (firstYear > 0) {
        coverage.insert(QStringLiteral("firstBsYear"), firstYear);
        coverage.insert(QStringLiteral("lastBsYear"), lastYear);
    }
    return {{QStringLiteral("target"), targetJson(target)},
        {QStringLiteral("summary"),
            QJsonObject {{QStringLiteral("today"), todayJson(seasonToday(market))},
                {QStringLiteral("narrative"), seasonNarrative(target.name, monthList, years)}}},
        {QStringLiteral("months"), monthList}, {QStringLiteral("windows"), seasonWindows(moves)},
        {QStringLiteral("coverage"), coverage}, {QStringLiteral("drift"), seasonDrift(moves)},
        {QStringLiteral("caveats"), seasonCaveats()}};
}

QJsonObject seasonSymbol(MarketService &market, const QString &symbol)
{
    const MarketData &data = market.data();
    const Security &security = data.universe().securities()[std::size_t(scanSecurity(market, symbol))];
    const std::vector<SeasonTarget> targets = seasonTargets(market);
    const SeasonTarget *shown = &targets.front();
    QString why;
    for (const SeasonTarget &target : targets) {
        if (target.sector == security.sector)
            shown = &target;
    }
    if (shown->sector < 0)
        why = QStringLiteral("%1 belongs to a sector without an index of its own, so these are the market index's "
                             "numbers.")
                  .arg(security.symbol);
    QJsonObject report = seasonReport(market, *shown, std::nullopt);
    report.insert(QStringLiteral("resolvedFrom"),
        QJsonObject {{QStringLiteral("symbol"), security.symbol}, {QStringLiteral("sector"), shown->name},
            {QStringLiteral("why"), why}, {QStringLiteral("substituted"), true}});
    return report;
}

// One row per target; its cells for the months asked for, in that order.
QJsonArray seasonRows(MarketService &market, std::optional<int> minBsYear, const std::vector<int> &columns)
{
    QJsonArray rows;
    for (const SeasonTarget &target : seasonTargets(market)) {
        const std::vector<SeasonalMove> moves = movesSince(seasonHistory(market, target), minBsYear);
        const auto months = byMonth(moves);
        QJsonArray cells;
        for (const int month : columns) {
            const QJsonObject stats = seasonalMonthStats(month, months[std::size_t(month - 1)]);
            QJsonObject cell {{QStringLiteral("bsMonth"), month}, {QStringLiteral("monthName"), stats[u"monthName"]},
                {QStringLiteral("significant"), stats[u"significant"].toBool()}};
            for (const char *key : {"avgPct", "hitRatePct"}) {
                if (stats.contains(QLatin1String(key)))
                    cell.insert(QLatin1String(key), stats[QLatin1String(key)]);
            }
            cells.append(cell);
        }
        int years = 0;
        for (const auto &values : months)
            years = std::max(years, int(values.size()));
        rows.append(QJsonObject {{QStringLiteral("name"), target.name}, {QStringLiteral("kind"), target.kind},
            {QStringLiteral("bsYears"), years}, {QStringLiteral("months"), cells}});
    }
    return rows;
}

QJsonArray columnsJson(const std::vector<int> &columns)
{
    QJsonArray out;
    for (const int month : columns)
        out.append(QJsonObject {
            {QStringLiteral("bsMonth"), month}, {QStringLiteral("monthName"), bscalendar::monthName(month)}});
    return out;
}

QJsonObject seasonCompare(MarketService &market, const Request &request)
{
    const std::optional<int> minBsYear = minBsYearParam(request);
    std::vector<int> columns(12);
    std::iota(columns.begin(), columns.end(), 1);
    return {{QStringLiteral("rows"), seasonRows(market, minBsYear, columns)},
        {QStringLiteral("months"), columnsJson(columns)}, {QStringLiteral("today"), todayJson(seasonToday(market))},
        {QStringLiteral("caveats"), seasonCaveats()}};
}

QJsonObject seasonCalendar(MarketService &market, const Request &request)
{
    const int ahead = scanparams::whole(request, QStringLiteral("monthsAhead"), 4, 1, 12);
    const BsDate today = seasonToday(market);
    std::vector<int> columns;
    for (int k = 0; k < ahead; ++k)
        columns.push_back((today.month - 1 + k) % 12 + 1);
    return {{QStringLiteral("rows"), seasonRows(market, std::nullopt, columns)},
        {QStringLiteral("upcoming"), columnsJson(columns)}, {QStringLiteral("today"), todayJson(today)},
        {QStringLiteral("caveats"), seasonCaveats()}};
}

} // namespace

void registerSeasonalityRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/seasonality/list"), [m](const Request &) {
        QJsonArray targets;
        for (const SeasonTarget &target : seasonTargets(*m))
            targets.append(targetJson(target));
        return QJsonObject {{QStringLiteral("targets"), targets}};
    });
    registerScanRoute(
        server, QStringLiteral("/api/seasonality/compare"), [m](const Request &r) { return seasonCompare(*m, r); });
    registerScanRoute(
        server, QStringLiteral("/api/seasonality/calendar"), [m](const Request &r) { return seasonCalendar(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/seasonality/symbol/{symbol}"),
        [m](const Request &r) { return seasonSymbol(*m, r.param(QStringLiteral("symbol"))); });
    registerScanRoute(server, QStringLiteral("/api/seasonality/{slug}"), [m](const Request &r) {
        const std::optional<int> minBsYear = minBsYearParam(r);
        return seasonReport(*m, targetBySlug(seasonTargets(*m), r.param(QStringLiteral("slug"))), minBsYear);
    });
}

} // namespace tessaron::standin
