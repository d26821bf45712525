#pragma once

#include <QDate>
#include <QJsonObject>

#include <vector>

namespace tessaron::standin {

class MarketData;
class MarketService;
struct Request;
struct IndexSeries;
struct SignalSeries;

// One bar of the chart routes, in rupees.
struct ChartBar {
    QDate day; // the first trading day of the bar
    double open = 0, high = 0, low = 0, close = 0;
    qint64 volume = 0;
};

enum class ChartPeriod { Day, Week, Month };

// A daily history by day, week or month. Weeks run from Sunday; months are
// calendar months.
std::vector<ChartBar> chartBars(const SignalSeries &series, ChartPeriod period);
// A day joins the last bar when it falls in the same period, else opens the next.
void addChartDay(std::vector<ChartBar> &bars, const ChartBar &day, ChartPeriod period);
// A security's bars as of now (MarketService::barsAsOf) in rupees, by day,
// week or month.
std::vector<ChartBar> chartBars(MarketService &market, int security, ChartPeriod period);

// The index a client's key names ("nepse", "nepse_index", "Banking SubIndex"); null for none.
const IndexSeries *indexFor(MarketData &data, const QString &key);

// The index's value at every minute of the market day's session up to `upto`.
std::vector<double> indexMinutes(MarketService &market, const IndexSeries &series, int upto);

// The index's value at the current quotes.
double currentIndexValue(MarketService &market, const IndexSeries &series);

// The market day's bar of an index from the session path its charts draw (so
// far while the session runs, ending at the current value): the one source of
// the index's day open, high and low. The sum of its members' daily highs
// would overstate a day whose members peaked at different minutes.
ChartBar indexSessionBar(MarketService &market, const IndexSeries &series);

// "/udf/history" for a security or an index key: daily ("D"), weekly ("W") or
// intraday ("1" to "240" minutes, the market day's session up to now) bars as
// parallel arrays: the last "countback" of them, or those from "from" without
// a countback.
QJsonObject udfHistory(MarketService &market, const Request &request);

// "/api/stocks/{symbol}/chart": "timeframe" "1D", "1W" or "1M", optional
// "from" (a day) and "limit". Throws ApiError with a machine code.
QJsonObject priceChart(MarketService &market, const Request &request, int security);

} // namespace tessaron::standin
