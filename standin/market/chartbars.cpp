/*
 * Builds the price bars that the chart routes send, for securities and for indices. Daily rows are
 * folded into day, week or month bars by addChartDay, while intraday bars are cut from the minute
 * values of the market day's session. An index has no price path of its own: its values are the
 * weighted sum of its members' paths or quotes, times the index's scale. udfHistory and priceChart
 * read the request, pick one of these sources, trim the bars and write the JSON.
 */
#include "standin/market/chartbars.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"
#include "standin/market/signalseries.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Two days belong to the same bar when their keys are equal. Qt numbers Monday 1 to Sunday 7, so
// the remainder by 7 is the number of days since Sunday: a Wednesday goes back 3 days, a Sunday
// none. Month keys include the year, so the same month of two years stays apart.
QDate periodKey(QDate day, ChartPeriod period)
{
    switch (period) {
    case ChartPeriod::Day: return day;
    case ChartPeriod::Week: return day.addDays(-(day.dayOfWeek() % 7));
    case ChartPeriod::Month: return QDate(day.year(), day.month(), 1);
    }
    return day;
}

} // namespace

// Only the last bar is compared, so days must be added in date order; an earlier day added late
// would open a second bar for its period. A merged bar keeps the date and open of its first day,
// takes the close of the latest and sums the volumes.
void addChartDay(std::vector<ChartBar> &bars, const ChartBar &day, ChartPeriod period)
{
    if (!bars.empty() && periodKey(bars.back().day, period) == periodKey(day.day, period)) {
        ChartBar &bar = bars.back();
        bar.high = std::max(bar.high, day.high);
        bar.low = std::min(bar.low, day.low);
        bar.close = day.close;
        bar.volume += day.volume;
    } else {
        bars.push_back(day);
    }
}

namespace {

// Daily bars are stamped at UTC midnight of their day, as the history feed does.
qint64 dayStamp(QDate day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

// A missing or empty parameter gives no value, which callers can tell from a sent 0. Text that is
// not a whole number ends the request with a 400.
std::optional<qint64> secondsParam(const Request &request, const QString &name)
{
    const QString text = request.queryValue(name);
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        throw ApiError(400, QStringLiteral("\"%1\" must be whole seconds").arg(name));
    return value;
}

// Parallel arrays in which one index means the same bar throughout. add() appends to all six at
// once, which keeps their lengths equal.
struct Columns {
    QJsonArray t, o, h, l, c, v;
    void add(qint64 time, double open, double high, double low, double close, qint64 volume)
    {
        t.append(time);
        o.append(open);
        h.append(high);
        l.append(low);
        c.append(close);
        v.append(volume);
    }
    QJsonObject reply() const
    {
        // Without bars the reply is the status alone, with no empty arrays.
        if (t.isEmpty())
            return {{QStringLiteral("s"), QStringLiteral("no_data")}};
        return {{QStringLiteral("s"), QStringLiteral("ok")}, {QStringLiteral("t"), t}, {QStringLiteral("o"), o},
            {QStringLiteral("h"), h}, {QStringLiteral("l"), l}, {QStringLiteral("c"), c}, {QStringLiteral("v"), v}};
    }
};

// Drops case, spaces and punctuation, so that "nepse_index" and "Nepse Index" both become
// "NEPSEINDEX".
QString normalisedKey(const QString &text)
{
    QString key;
    for (const QChar c : text.toUpper()) {
        if (c.isLetterOrNumber())
            key.append(c);
    }
    return key;
}

// The last minute of the session shown: forced closed mid-session, the day is whole.
int shownMinute(MarketService &market)
{
    return market.isOpen() ? market.sessionMinute() : MarketData::SessionMinutes - 1;
}

// The value at every minute of the session up to the one shown.
std::vector<double> securityMinutes(MarketService &market, int security)
{
    const std::vector<std::int32_t> &path = market.sessionPath(security);
    // The shown minute is an index from 0 and is itself included, hence the + 1. The path must
    // reach at least that far.
    std::vector<double> values(std::size_t(shownMinute(market) + 1));
    for (std::size_t m = 0; m < values.size(); ++m)
        values[m] = rupees(path[m]);
    return values;
}

// The session's bars of the given length from its minute values, each with
// the volume its minutes traded (none for an index); while the session runs,
// the forming bar ends at `now`, the value the stream shows.
std::vector<std::pair<qint64, ChartBar>> sessionBars(
    MarketService &market, const std::vector<double> &minutes, int step, double now, const SessionTape *tape)
{
    const int upto = int(minutes.size()) - 1;
    // The session opens at 11:00 by Nepal's fixed offset, so the stamps do not depend on the time
    // zone of the machine.
    const qint64 open
        = QDateTime(market.marketDay(), QTime(11, 0), Qt::OffsetFromUTC, kNepalOffsetSeconds).toSecsSinceEpoch();
    std::vector<std::pair<qint64, ChartBar>> bars;
    for (int m = 0; m <= upto; m += step) {
        // The last bar may be shorter than the others: 12 minutes in steps of 5 give bars of
        // minutes 0-4, 5-9 and 10-11, stamped with their first minute.
        const int end = std::min(upto + 1, m + step);
        const auto [low, high] = std::minmax_element(minutes.begin() + m, minutes.begin() + end);
        ChartBar bar {market.marketDay(), minutes[std::size_t(m)], *high, *low, minutes[std::size_t(end - 1)], 0};
        // The tape's volume is a running total, so a bar's share is a difference: minutes 5-9 take
        // volume[9] - volume[4]. The first bar has nothing to subtract.
        if (tape)
            bar.volume = tape->volume[std::size_t(end - 1)] - (m > 0 ? tape->volume[std::size_t(m - 1)] : 0);
        bars.emplace_back(open + qint64(m) * 60, bar);
    }
    if (market.isOpen() && !bars.empty()) {
        ChartBar &last = bars.back().second;
        last.close = now;
        // The live value may lie outside the minutes seen so far, so high and low are widened to
        // keep the close between them.
        last.high = std::max(last.high, now);
        last.low = std::min(last.low, now);
    }
    return bars;
}

// An index's daily bars; the market day's bar is its session path (so far).
std::vector<ChartBar> indexBars(MarketService &market, const IndexSeries &series, ChartPeriod period)
{
    MarketData &data = market.data();
    const int lastDay = data.lastDayIndex();
    std::vector<ChartBar> bars;
    for (int d = 0; d <= lastDay; ++d) {
        const auto at = std::size_t(d);
        const ChartBar day {
            data.days()[at], series.open[at], series.high[at], series.low[at], series.close[at], series.volume[at]};
        // The stored row of the last day gives way to the session bar, also inside a week or
        // month, so that daily and longer bars agree on that day.
        addChartDay(bars, d == lastDay ? indexSessionBar(market, series) : day, period);
    }
    return bars;
}

} // namespace

const IndexSeries *indexFor(MarketData &data, const QString &key)
{
    QString wanted = normalisedKey(key);
    // The bare "nepse" is an alias; the other keys must equal a whole index name once both are
    // normalised.
    if (wanted == QLatin1String("NEPSE"))
        wanted = QStringLiteral("NEPSEINDEX");
    for (const IndexSeries &series : data.indices()) {
        if (normalisedKey(series.name) == wanted)
            return &series;
    }
    return nullptr;
}

// Member prices are summed by weight first, then scaled and rounded once per minute, so rounding
// errors do not add up over the members. Weights 2 and 1 with prices 100 and 50 give 250, and a
// scale of 0.4 makes that 100. `upto` is included and must lie within each member's path.
std::vector<double> indexMinutes(MarketService &market, const IndexSeries &series, int upto)
{
    std::vector<double> values(std::size_t(upto + 1), 0.0);
    for (const auto &[member, weight] : series.members) {
        const std::vector<std::int32_t> &path = market.sessionPath(member);
        for (std::size_t m = 0; m < values.size(); ++m)
            values[m] += weight * rupees(path[m]);
    }
    for (double &value : values)
        value = round2(value * series.scale);
    return values;
}

// Uses the same weights, scale and rounding as indexMinutes, on quotes instead of paths. A change
// to one formula must be made in both, or the live value will jump away from the drawn line.
double currentIndexValue(MarketService &market, const IndexSeries &series)
{
    double weighted = 0;
    for (const auto &[member, weight] : series.members)
        weighted += weight * market.quote(member).ltp;
    return round2(weighted * series.scale);
}

ChartBar indexSessionBar(MarketService &market, const IndexSeries &series)
{
    const auto last = std::size_t(market.data().lastDayIndex());
    const std::vector<double> minutes = indexMinutes(market, series, shownMinute(market));
    const auto [low, high] = std::minmax_element(minutes.begin(), minutes.end());
    // The quotes can differ from the path's last minute, so the current value takes part in the
    // high and low as well as being the close.
    const double now = currentIndexValue(market, series);
    return {market.marketDay(), minutes.front(), std::max(*high, now), std::min(*low, now), now, series.volume[last]};
}

std::vector<ChartBar> chartBars(const SignalSeries &series, ChartPeriod period)
{
    std::vector<ChartBar> bars;
    for (std::size_t d = 0; d < series.size(); ++d) {
        addChartDay(bars,
            {series.days[d], series.open[d], series.high[d], series.low[d], series.close[d], qint64(series.volume[d])},
            period);
    }
    return bars;
}

std::vector<ChartBar> chartBars(MarketService &market, int security, ChartPeriod period)
{
    // The temporary series lives until the inner call has returned, and the bars come back by
    // value, so nothing refers to it afterwards.
    return chartBars(SignalSeries(market.barsAsOf(security).bars, market.data().days()), period);
}

QJsonObject udfHistory(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const QString symbol = request.queryValue(QStringLiteral("symbol"));
    const int security = data.universe().indexOfSymbol(symbol);
    // Securities are looked up first, so a symbol that matches both is charted as the security. A
    // symbol matching neither gets a "no_data" reply, not an error.
    const IndexSeries *index = security < 0 ? indexFor(data, symbol) : nullptr;
    if (security < 0 && !index)
        return {{QStringLiteral("s"), QStringLiteral("no_data")}};
    const QString resolution = request.queryValue(QStringLiteral("resolution"), QStringLiteral("D"));
    const bool counted = !request.queryValue(QStringLiteral("countback")).isEmpty();
    const int countback = routeparams::integer(request, QStringLiteral("countback"), 5000, 1, 5000);
    // With a countback, "from" is not even parsed, so malformed text there raises no error.
    // Without one, the default of 5000 still caps the number of bars.
    const std::optional<qint64> from = counted ? std::nullopt : secondsParam(request, QStringLiteral("from"));
    // "to" is not applied: the history ends at the market day, whose session
    // (forced open at any hour, or forced closed and whole) is the stand-in's now.

    std::vector<std::pair<qint64, ChartBar>> bars;
    if (resolution == QLatin1String("D") || resolution == QLatin1String("1D") || resolution == QLatin1String("W")
        || resolution == QLatin1String("1W")) {
        const ChartPeriod period = resolution.endsWith(QLatin1Char('W')) ? ChartPeriod::Week : ChartPeriod::Day;
        // A weekly bar carries the stamp of its first trading day, which need not be a Sunday.
        for (const ChartBar &bar : index ? indexBars(market, *index, period) : chartBars(market, security, period))
            bars.emplace_back(dayStamp(bar.day), bar);
    } else {
        bool ok = false;
        const int step = resolution.toInt(&ok);
        // A bar is at least one minute and at most the whole session; text that is not a number is
        // refused here too.
        if (!ok || step < 1 || step > MarketData::SessionMinutes)
            throw ApiError(400, QStringLiteral("unknown resolution"));
        if (index) {
            bars = sessionBars(market, indexMinutes(market, *index, shownMinute(market)), step,
                currentIndexValue(market, *index), nullptr);
        } else {
            bars = sessionBars(market, securityMinutes(market, security), step, market.quote(security).ltp,
                &market.sessionTape(security));
        }
    }

    Columns columns;
    const auto inRange = [&](qint64 time) { return !from || time >= *from; };
    const auto kept = std::count_if(bars.begin(), bars.end(), [&](const auto &bar) { return inRange(bar.first); });
    // Drops the oldest bars beyond the count: 10 in range with a countback of 3 skip 7. The loop
    // below tests the range first, so bars before "from" do not use up the skip.
    qint64 skip = std::max<qint64>(0, kept - countback);
    for (const auto &[time, bar] : bars) {
        if (!inRange(time) || skip-- > 0)
            continue;
        columns.add(time, bar.open, bar.high, bar.low, bar.close, bar.volume);
    }
    return columns.reply();
}

// `security` must be a valid index into the universe, as it is used unchecked. An unknown
// timeframe or an unreadable day ends the request with a 400.
QJsonObject priceChart(MarketService &market, const Request &request, int security)
{
    const QString timeframe = request.queryValue(QStringLiteral("timeframe"), QStringLiteral("1D"));
    ChartPeriod period = ChartPeriod::Day;
    if (timeframe == QLatin1String("1W"))
        period = ChartPeriod::Week;
    else if (timeframe == QLatin1String("1M"))
        period = ChartPeriod::Month;
    else if (timeframe != QLatin1String("1D"))
        throw ApiError(400, QStringLiteral("invalid_timeframe"));
    // Stays invalid when no day is sent, which the search below takes as no lower bound.
    QDate from;
    if (const QString text = request.queryValue(QStringLiteral("from")); !text.isEmpty()) {
        from = QDate::fromString(text, Qt::ISODate);
        if (!from.isValid())
            throw ApiError(400, QStringLiteral("invalid_range"));
    }
    const int limit = routeparams::integer(request, QStringLiteral("limit"), 100000, 1, 100000);

    const std::vector<ChartBar> bars = chartBars(market, security, period);
    // Bars are in date order, so all from the first match on qualify. A week or month that began
    // before "from" is left out whole, even if it runs past that day.
    const auto first = std::find_if(
        bars.begin(), bars.end(), [&](const ChartBar &bar) { return !from.isValid() || bar.day >= from; });
    // Keeps the newest bars: with 250 from `first` on and a limit of 100, the last 100 are sent;
    // with 40, all of them. If none qualifies, the list of points is empty.
    const auto start = std::max(first, bars.end() - std::min<std::ptrdiff_t>(limit, bars.end() - first));
    QJsonArray points;
    for (auto bar = start; bar != bars.end(); ++bar) {
        // Only the newest bar is marked live, and only while the market is open, as it can still
        // change.
        points.append(QJsonObject {{QStringLiteral("date"), bar->day.toString(Qt::ISODate)},
            {QStringLiteral("open"), bar->open}, {QStringLiteral("high"), bar->high}, {QStringLiteral("low"), bar->low},
            {QStringLiteral("close"), bar->close}, {QStringLiteral("volume"), bar->volume},
            {QStringLiteral("live"), market.isOpen() && bar + 1 == bars.end()}});
    }
    return {{QStringLiteral("symbol"), market.data().universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("timeframe"), timeframe}, {QStringLiteral("points"), points}};
}

} // namespace tessaron::standin
