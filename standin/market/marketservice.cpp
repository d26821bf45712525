#include "standin/market/marketservice.h"

#include "core/base/clock.h"
#include "standin/core/server.h"
#include "standin/core/ssebroadcaster.h"
#include "standin/core/standinlogging.h"
#include "standin/market/marketjson.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketroutes.h"
#include "standin/market/marketunits.h"
#include "standin/market/scanbars.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <iterator>

namespace tessaron::standin {

namespace {

const QTime kSessionOpen(11, 0);
const QTime kSessionClose(15, 0);

QDateTime nepalTime(const QDateTime &utc)
{
    return utc.toUTC().toOffsetFromUtc(kNepalOffsetSeconds);
}

QDate previousTradingDay(QDate day)
{
    do {
        day = day.addDays(-1);
    } while (!MarketData::isTradingDay(day));
    return day;
}

// A day's bar as a quote against the close of the day before (its own open on the first day).
Quote quoteOf(const DailyBar &bar, const DailyBar *before)
{
    Quote quote;
    quote.open = rupees(bar.open);
    quote.high = rupees(bar.high);
    quote.low = rupees(bar.low);
    quote.ltp = rupees(bar.close);
    quote.previousClose = rupees(before ? before->close : bar.open);
    quote.volume = bar.volume;
    quote.trades = bar.trades;
    quote.turnover = bar.turnover();
    return quote;
}

} // namespace

Quote BarsAsOf::quote() const
{
    return quoteOf(bars.back(), bars.size() > 1 ? &bars[bars.size() - 2] : nullptr);
}

std::optional<MarketMode> MarketOptions::parseMode(const QString &text)
{
    if (text == QLatin1String("auto"))
        return MarketMode::Auto;
    if (text == QLatin1String("open"))
        return MarketMode::Open;
    if (text == QLatin1String("closed"))
        return MarketMode::Closed;
    return std::nullopt;
}

MarketService::MarketService(
    Server &server, SseBroadcaster &stream, Clock &clock, MarketOptions options, QObject *parent)
    : QObject(parent),
      m_server(server),
      m_stream(stream),
      m_clock(clock),
      m_options(options),
      m_mode(options.mode),
      m_forcedMinute(options.openMinute)
{
    registerMarketRoutes(m_server, *this);
    m_stream.setOnConnect([this](Responder client) {
        SseBroadcaster::send(client, QStringLiteral("market-status"),
            QString::fromUtf8(QJsonDocument(marketjson::status(*this)).toJson(QJsonDocument::Compact)));
    });
    m_publishedOpen = isOpen();
    m_timer = m_clock.repeating(m_options.liveInterval, [this] { tick(); });
}

MarketService::~MarketService()
{
    m_stream.setOnConnect({});
}

void MarketService::setMode(MarketMode mode)
{
    m_mode = mode;
    m_forcedMinute = m_options.openMinute;
    publishStatus();
}

bool MarketService::sessionRunsAt(const QDateTime &now)
{
    const QDateTime nepal = nepalTime(now);
    return MarketData::isTradingDay(nepal.date()) && nepal.time() >= kSessionOpen && nepal.time() < kSessionClose;
}

QDate MarketService::marketDayAt(const QDateTime &now, bool forcedOpen)
{
    const QDateTime nepal = nepalTime(now);
    QDate day = nepal.date();
    if (!MarketData::isTradingDay(day))
        return previousTradingDay(day);
    if (nepal.time() < kSessionOpen && !forcedOpen)
        return previousTradingDay(day);
    return day;
}

int MarketService::sessionMinuteAt(const QDateTime &now)
{
    return std::clamp(kSessionOpen.secsTo(nepalTime(now).time()) / 60, 0, MarketData::SessionMinutes - 1);
}

bool MarketService::isOpen() const
{
    if (m_mode != MarketMode::Auto)
        return m_mode == MarketMode::Open;
    return sessionRunsAt(m_clock.now());
}

QDate MarketService::marketDay() const
{
    return marketDayAt(m_clock.now(), m_mode == MarketMode::Open);
}

MarketData &MarketService::data()
{
    const QDate day = marketDay();
    if (!m_data || m_data->days().back() != day) {
        m_data = std::make_unique<MarketData>(m_options.seed, day);
        m_paths.clear();
        m_tapes.clear();
        m_dayBeforeTenths.clear();
        m_finishedScanBars.clear();
        m_floorSheets.clear();
        m_sheetSecond = -1;
        m_flows.clear();
    }
    return *m_data;
}

QDateTime MarketService::now() const
{
    return m_clock.now().toUTC();
}

QString MarketService::fetchedAt() const
{
    const QDateTime now = m_clock.now().toUTC();
    const QDateTime nepal = nepalTime(now);
    const QDate day = marketDay();
    // A session forced open on a day without trading is the trading day
    // before's: its answers carry that day, at the clock's time of day, as a
    // running session's carry today, so no page reads the next day beside it.
    if (!isOpen() || nepal.date() == day)
        return now.toString(Qt::ISODateWithMs);
    return QDateTime(day, nepal.time(), Qt::OffsetFromUTC, kNepalOffsetSeconds).toUTC().toString(Qt::ISODateWithMs);
}

QString MarketService::quotedAt() const
{
    if (isOpen())
        return fetchedAt();
    const QDateTime close(marketDay(), kSessionClose, Qt::OffsetFromUTC, kNepalOffsetSeconds);
    return close.toUTC().toString(Qt::ISODateWithMs);
}

int MarketService::sessionMinute() const
{
    // A pinned session runs on with the ticks from its first minute at any
    // hour of the clock, so that every run sees prices move alike; else the
    // clock's session hours give the minute.
    // A closed session is whole, also one forced closed within the clock's
    // session hours.
    if (!isOpen())
        return MarketData::SessionMinutes - 1;
    const bool pinned = m_mode == MarketMode::Open && m_options.pinnedSession;
    const QDateTime now = nepalTime(m_clock.now());
    const bool today = now.date() == marketDay();
    if (!pinned && today && now.time() >= kSessionOpen && now.time() < kSessionClose)
        return sessionMinuteAt(m_clock.now());
    // Forced open: the session runs on with the ticks.
    return std::min(m_forcedMinute, MarketData::SessionMinutes - 1);
}

const std::vector<std::int32_t> &MarketService::sessionPath(int security)
{
    MarketData &market = data();
    auto found = m_paths.find(security);
    if (found == m_paths.end())
        found = m_paths.emplace(security, market.minutePath(security, market.lastDayIndex())).first;
    return found->second;
}

const SessionTape &MarketService::sessionTape(int security)
{
    MarketData &market = data();
    auto found = m_tapes.find(security);
    if (found == m_tapes.end()) {
        found = m_tapes
                    .emplace(
                        security, tradebook::tapeOf(tradebook::securityTrades(market, security, market.lastDayIndex())))
                    .first;
    }
    return found->second;
}

double MarketService::sessionShare() const
{
    return isOpen() ? double(sessionMinute() + 1) / MarketData::SessionMinutes : 1.0;
}

DailyBar MarketService::sessionBar(int security)
{
    MarketData &market = data();
    const DailyBar &bar = market.bars(security)[std::size_t(market.lastDayIndex())];
    DailyBar now = isOpen() ? liveBar(security, bar) : bar;
    // The day's value is that of its floor sheet's trades (so far).
    const SessionTape &tape = sessionTape(security);
    now.tradedTenths = tape.amountTenths[std::size_t(isOpen() ? sessionMinute() : MarketData::SessionMinutes - 1)];
    if (const auto pin = m_pins.find(security); pin != m_pins.end()) {
        now.close = pin->second;
        now.high = std::max(now.high, pin->second);
        now.low = std::min(now.low, pin->second);
    }
    return now;
}

void MarketService::pinPrice(int security, std::int32_t tenths)
{
    m_pins[security] = tenths;
}

void MarketService::clearPin(int security)
{
    m_pins.erase(security);
}

void MarketService::clearPins()
{
    m_pins.clear();
}

DailyBar MarketService::liveBar(int security, const DailyBar &bar)
{
    MarketData &market = data();
    const std::vector<std::int32_t> &minutes = sessionPath(security);
    const int minute = sessionMinute();
    MarketRandom jitter(
        MarketRandom::derive(m_options.seed, market.universe().securities()[std::size_t(security)].symbol, m_tick));
    DailyBar now = bar;
    now.high = now.low = minutes.front();
    for (int m = 0; m <= minute; ++m) {
        now.high = std::max(now.high, minutes[std::size_t(m)]);
        now.low = std::min(now.low, minutes[std::size_t(m)]);
    }
    // The tick's jitter stays inside the range so far: a price that set a new
    // high only to fall back on the next tick would take the high back with it.
    // It moves only in a minute with trades: without one the price stands.
    const SessionTape &tape = sessionTape(security);
    const bool trading = tape.trades[std::size_t(minute)] > (minute > 0 ? tape.trades[std::size_t(minute - 1)] : 0);
    const int wiggle = jitter.below(3) - 1;
    now.close = std::clamp(minutes[std::size_t(minute)] + (trading ? wiggle : 0), now.low, now.high);
    // The trades done so far, as the floor sheet lists them.
    now.volume = std::int32_t(tape.volume[std::size_t(minute)]);
    now.trades = std::int32_t(tape.trades[std::size_t(minute)]);
    return now;
}

BarsAsOf MarketService::barsAsOf(int security)
{
    MarketData &market = data();
    const std::vector<DailyBar> &history = market.bars(security);
    BarsAsOf asOf;
    asOf.bars.assign(history.begin(), history.begin() + market.lastDayIndex() + 1);
    asOf.bars.back() = sessionBar(security);
    // The day before was the market day until this one's session began, and
    // then carried the value of its floor sheet's trades: it keeps that value,
    // so an answer read on the finished days stays put when a session opens.
    if (const int before = market.lastDayIndex() - 1; before >= 0) {
        auto found = m_dayBeforeTenths.find(security);
        if (found == m_dayBeforeTenths.end()) {
            const SessionTape tape = tradebook::tapeOf(tradebook::securityTrades(market, security, before));
            found = m_dayBeforeTenths.emplace(security, tape.amountTenths.empty() ? 0 : tape.amountTenths.back()).first;
        }
        asOf.bars[std::size_t(before)].tradedTenths = found->second;
    }
    asOf.live = isOpen();
    asOf.sessionShare = sessionShare();
    return asOf;
}

const FinishedScanBars &MarketService::finishedScanBars(int security, ChartPeriod period)
{
    data(); // a new market day drops the last day's
    std::unique_ptr<const FinishedScanBars> &slot = m_finishedScanBars[{security, period}];
    if (!slot) {
        BarsAsOf asOf = barsAsOf(security);
        asOf.bars.pop_back();
        slot = std::make_unique<const FinishedScanBars>(
            finishedScanBarsOf(std::move(asOf.bars), m_data->days(), period));
    }
    return *slot;
}

Quote MarketService::quote(int security)
{
    // The last of barsAsOf() without copying the history before it.
    MarketData &market = data();
    const int day = market.lastDayIndex();
    return quoteOf(sessionBar(security), day > 0 ? &market.bars(security)[std::size_t(day - 1)] : nullptr);
}

const std::vector<Trade> &MarketService::floorSheet(int day)
{
    MarketData &market = data();
    auto found = m_floorSheets.find(day);
    if (found == m_floorSheets.end()) {
        if (m_floorSheets.size() >= 3) // a day's sheet is a few megabytes; keep only recent ones
            m_floorSheets.erase(m_floorSheets.begin());
        found = m_floorSheets.emplace(day, tradebook::floorSheet(market, day)).first;
    }
    if (day != market.lastDayIndex() || !isOpen())
        return found->second;
    // A running session's sheet holds the contracts done so far.
    const int done = sessionSecondsDone();
    if (m_sheetSecond != done) {
        const std::vector<Trade> &whole = found->second;
        m_sheetSoFar.clear();
        std::copy_if(whole.begin(), whole.end(), std::back_inserter(m_sheetSoFar),
            [done](const Trade &trade) { return trade.second < done; });
        m_sheetSecond = done;
    }
    return m_sheetSoFar;
}

const std::vector<BrokerFlow> &MarketService::flows(int first, int last)
{
    MarketData &market = data();
    const bool soFar = first == last && last == market.lastDayIndex() && isOpen();
    const std::tuple<int, int, int> key {first, last, soFar ? sessionSecondsDone() : -1};
    auto found = m_flows.find(key);
    if (found == m_flows.end()) {
        if (m_flows.size() >= 8)
            m_flows.erase(m_flows.begin());
        std::vector<BrokerFlow> flows
            = first == last ? tradebook::flowsOf(floorSheet(first)) : tradebook::syntheticFlows(market, first, last);
        found = m_flows.emplace(key, std::move(flows)).first;
    }
    return found->second;
}

void MarketService::publishStatus()
{
    const bool open = isOpen();
    if (m_publishedOpen == open)
        return;
    m_publishedOpen = open;
    qCInfo(lcStandin).noquote() << "Market" << (open ? "open" : "closed");
    m_stream.publishJson(QStringLiteral("market-status"), marketjson::status(*this));
}

void MarketService::tick()
{
    publishStatus();
    if (!isOpen())
        return;
    ++m_tick;
    ++m_forcedMinute;
    Q_EMIT ticked();
    if (m_stream.clientCount() == 0)
        return;
    m_stream.publishJson(
        QStringLiteral("live-stocks"), QJsonObject {{QStringLiteral("stocks"), marketjson::stockRows(*this)}});
    m_stream.publishJson(QStringLiteral("live-indices"), marketjson::indices(*this));
    m_stream.publishJson(QStringLiteral("market-summary"), marketjson::summary(*this));
}

} // namespace tessaron::standin

#include "moc_marketservice.cpp"
