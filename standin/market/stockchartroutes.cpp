/*
 * Serves a security's price history in two forms: a JSON chart for a named range, and an HTML page
 * that draws the daily closes on a canvas. Both read daily bars through chartBars and put the
 * current quote's price in place of the newest close, so history and live price end on the same
 * number; the one-day range walks the session's minutes instead. The page reports its script calls
 * back to a list that three handlers share: one appends, one returns it, one empties it.
 */
#include "standin/market/stockchartroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/server.h"
#include "standin/market/chartbars.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <algorithm>
#include <memory>

namespace tessaron::standin {

namespace {

// Uses a fixed offset instead of the machine's zone, so 11:00 is the market's 11:00 wherever the
// server runs.
qint64 nepalMs(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone(kNepalOffsetSeconds)).toMSecsSinceEpoch();
}

// Index of the last minute to draw, inclusive. Once the session is closed it is the final index,
// so the whole day is shown.
int shownSessionMinute(MarketService &market)
{
    return market.isOpen() ? market.sessionMinute() : MarketData::SessionMinutes - 1;
}

// Fills the placeholders of a fixed template. The closes may be empty or a single value: the
// script then shows "-" or that price as text and returns before drawing, since a line needs two
// points.
QByteArray webChartPage(const QString &symbol, const QJsonArray &closes, bool dark)
{
    const QByteArray data = QJsonDocument(closes).toJson(QJsonDocument::Compact);
    // A JSON document holds an array or an object, not a bare string, so the symbol is wrapped as
    // ["ABC"] and the script takes element 0. The JSON writer also does the quoting.
    const QByteArray name = QJsonDocument(QJsonArray {symbol}).toJson(QJsonDocument::Compact);
    QByteArray page = R"page(<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Chart</title>
<style>html,body{margin:0;height:100%;font:13px sans-serif}body.dark{background:#101418;color:#e6e6e6}
body.light{background:#ffffff;color:#202020}#c{position:absolute;inset:28px 0 0 0;width:100%;height:calc(100% - 28px)}
#t{position:absolute;left:8px;top:6px}</style></head>
<body class="@THEME@"><div id="t"></div><canvas id="c"></canvas>
<script>
const symbol = @NAME@[0];
const closes = @DATA@;
window.tessaronChartCalls = [];
function record(name, arg) {
  window.tessaronChartCalls.push(arg === undefined ? name : name + "(" + arg + ")");
  fetch("/chart/" + encodeURIComponent(symbol) + "/calls", {method: "POST", headers: {"Content-Type": "application/json"},
    body: JSON.stringify({symbol: symbol, call: name, argument: arg === undefined ? null : arg})}).catch(() => {});
}
function draw() {
  const canvas = document.getElementById("c");
  const w = canvas.width = canvas.clientWidth, h = canvas.height = canvas.clientHeight;
  const g = canvas.getContext("2d");
  g.clearRect(0, 0, w, h);
  document.getElementById("t").textContent = symbol + "  " + (closes.length ? closes[closes.length - 1] : "-");
  if (closes.length < 2) return;
  const lo = Math.min(...closes), hi = Math.max(...closes), span = hi - lo || 1;
  g.strokeStyle = closes[closes.length - 1] >= closes[0] ? "#009e72" : "#ef4444";
  g.lineWidth = 2;
  g.beginPath();
  closes.forEach((c, i) => {
    const x = 8 + i * (w - 16) / (closes.length - 1), y = 8 + (hi - c) * (h - 16) / span;
    i ? g.lineTo(x, y) : g.moveTo(x, y);
  });
  g.stroke();
}
window.setTessaronChartTheme = function (theme) {
  record("setTessaronChartTheme", theme);
  document.body.className = theme === "dark" ? "dark" : "light";
  draw();
};
window.saveTessaronChart = function () { record("saveTessaronChart"); };
window.addEventListener("resize", draw);
window.addEventListener("orientationchange", draw);
draw();
</script></body></html>
)page";
    page.replace("@THEME@", dark ? "dark" : "light");
    page.replace("@NAME@", name);
    page.replace("@DATA@", data);
    return page;
}

} // namespace

// The caller resolves the symbol first: security is used directly as an index into the securities.
// The range is checked before any price is read.
QJsonObject stockChartByRange(MarketService &market, const QString &range, int security)
{
    static const QStringList known = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M"),
        QStringLiteral("3M"), QStringLiteral("6M"), QStringLiteral("1Y")};
    if (!known.contains(range))
        throw ApiError(400, QStringLiteral("invalid_range"));
    const double ltp = market.quote(security).ltp;
    QJsonArray points;
    if (range == QLatin1String("1D")) {
        const std::vector<std::int32_t> &path = market.sessionPath(security);
        // The loop includes this minute, so minute 0 gives one point and minute 75 gives 76, from
        // 11:00 to 12:15.
        const int upto = shownSessionMinute(market);
        for (int m = 0; m <= upto; ++m) {
            // The last minute is the quote itself, as the stream shows it.
            const double close = m == upto ? ltp : rupees(path[std::size_t(m)]);
            points.append(
                QJsonObject {{QStringLiteral("ts"), nepalMs(market.marketDay(), QTime(11, 0).addSecs(m * 60))},
                    {QStringLiteral("close"), close}});
        }
    } else {
        const std::vector<ChartBar> bars = chartBars(market, security, ChartPeriod::Day);
        // Both ends are included, hence the + 1. Capping at the bar count keeps the start index
        // from wrapping below zero: a 20-day window over 8 bars starts at 0, over 100 bars at 80.
        const auto [first, last] = routeparams::window(market.data(), range);
        const std::size_t count = std::min(bars.size(), std::size_t(last - first + 1));
        for (std::size_t i = bars.size() - count; i < bars.size(); ++i) {
            const ChartBar &bar = bars[i];
            // Only the newest bar's close gives way to the quote; its open, high, low and volume
            // stay as chartBars gave them.
            const bool latest = i + 1 == bars.size();
            points.append(
                QJsonObject {{QStringLiteral("ts"), nepalMs(bar.day, QTime(15, 0))}, {QStringLiteral("open"), bar.open},
                    {QStringLiteral("high"), bar.high}, {QStringLiteral("low"), bar.low},
                    {QStringLiteral("close"), latest ? ltp : bar.close}, {QStringLiteral("volume"), bar.volume}});
        }
    }
    return {{QStringLiteral("symbol"), market.data().universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("range"), range}, {QStringLiteral("points"), points}};
}

// The handlers keep a plain pointer to market, so it must outlive the server's routes. The list of
// calls lives as long as the handlers that share it.
void registerWebChartRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    auto calls = std::make_shared<QJsonArray>();
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/chart/{symbol}"), [m](const Request &r) {
        const QString symbol = r.param(QStringLiteral("symbol"));
        const int security = m->data().universe().indexOfSymbol(symbol.toUpper());
        if (security < 0)
            return Response::text(404, "no such symbol\n");
        const QString theme = r.queryValue(QStringLiteral("theme"), QStringLiteral("light"));
        if (theme != QLatin1String("dark") && theme != QLatin1String("light"))
            return Response::text(400, "\"theme\" must be \"dark\" or \"light\"\n");
        QJsonArray closes;
        for (const ChartBar &bar : chartBars(*m, security, ChartPeriod::Day))
            closes.append(bar.close);
        // last() needs an element, so a security without bars skips this and gets a page with no
        // line.
        if (!closes.isEmpty())
            closes.last() = m->quote(security).ltp;
        const QString shown = m->data().universe().securities()[std::size_t(security)].symbol;
        return Response::text(
            200, webChartPage(shown, closes, theme == QLatin1String("dark")), "text/html; charset=utf-8");
    });
    // Posted by the page itself, so not under the test hooks, which refuse web pages.
    server.addRoute(QStringLiteral("POST"), QStringLiteral("/chart/{symbol}/calls"), [calls](const Request &r) {
        // Without a JSON object holding a text "call" nothing is stored; an accepted body is kept
        // whole, in order of arrival.
        const std::optional<QJsonObject> body = r.jsonObject();
        if (!body || !(*body)[QLatin1String("call")].isString())
            return Response::error(400, QStringLiteral("a call needs \"call\""));
        calls->append(*body);
        return Response::empty();
    });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/__standin/web-chart/calls"),
        [calls](const Request &) { return Response::json(200, *calls); });
    // Assigns through the shared pointer, so the posting and listing handlers see the emptied list
    // too.
    server.addRoute(
        QStringLiteral("POST"), QStringLiteral("/__standin/web-chart/calls/clear"), [calls](const Request &) {
            *calls = QJsonArray();
            return Response::empty();
        });
}

} // namespace tessaron::standin
