#pragma once

#include "standin/market/marketdata.h"
#include "standin/market/tradebook.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tessaron {
class Clock;
class ClockTimer;
} // namespace tessaron

namespace tessaron::standin {

class Server;
class SseBroadcaster;
struct FinishedScanBars;
enum class ChartPeriod;

enum class MarketMode { Auto, Open, Closed };

struct MarketOptions {
    std::uint64_t seed = 20190101;
    MarketMode mode = MarketMode::Auto;
    std::chrono::milliseconds liveInterval {3000};
    int openMinute = 0; // where a session forced open outside its hours starts
    // Forced open, the session follows its own steps even within the clock's
    // hours (the program's --market open), not the clock's minute.
    bool pinnedSession = false;

    // "open", "closed" or "auto"
    static std::optional<MarketMode> parseMode(const QString &text);
};

// One security's quote at the current point of the simulated session.
struct Quote {
    double open = 0, high = 0, low = 0, ltp = 0, previousClose = 0;
    qint64 volume = 0;
    qint64 trades = 0;
    double turnover = 0;

    double change() const { return ltp - previousClose; }
    double percentChange() const { return previousClose > 0 ? (ltp - previousClose) / previousClose * 100 : 0; }
};

// One security's daily bars as of a moment: every finished day whole and,
// while the session runs, the market day's bar as the session so far. Every
// figure a route derives from a security's days is computed from these, so
// none of them knows a close before the session ends.
struct BarsAsOf {
    std::vector<DailyBar> bars; // one per trading day of the history, oldest first
    bool live = false; // the last bar is the session so far
    double sessionShare = 1; // the part of the session the last bar covers

    // The last bar against the close before it.
    Quote quote() const;
};

// The stand-in's simulated exchange: history up to the current market day,
// the session (Nepal time 11:00-15:00, Sunday to Thursday except public
// holidays, unless a switch forces it open or closed) and the live events on
// the market stream.
class MarketService : public QObject {
    Q_OBJECT
public:
    MarketService(
        Server &server, SseBroadcaster &stream, Clock &clock, MarketOptions options = {}, QObject *parent = nullptr);
    ~MarketService() override;

    MarketMode mode() const { return m_mode; }
    // Publishes "market-status" when the state changes.
    void setMode(MarketMode mode);
    bool isOpen() const;
    // The trading day whose quotes are shown: today once its session began
    // (or while forced open), else the trading day before.
    QDate marketDay() const;
    // The same two at any moment (UTC) by the clock's session hours, for
    // figures fixed before a service runs (the seeded documents).
    static bool sessionRunsAt(const QDateTime &now);
    static QDate marketDayAt(const QDateTime &now, bool forcedOpen = false);
    // The minute of the session the quotes stand at while it runs at `now`.
    static int sessionMinuteAt(const QDateTime &now);
    MarketData &data();
    // The stand-in's clock (UTC).
    QDateTime now() const;
    // When an answer was made (UTC, ISO-8601): now, but on the market day
    // while a session forced open on a day without trading runs.
    QString fetchedAt() const;
    // When the quotes were last current: fetchedAt() while the session runs,
    // else the market day's close (UTC, ISO-8601).
    QString quotedAt() const;

    // A security's bars now; the one source of its days for every route.
    BarsAsOf barsAsOf(int security);
    // The last of barsAsOf() as a quote.
    Quote quote(int security);
    // The market day's bar now: the session so far while it runs, else whole.
    DailyBar sessionBar(int security);
    // The days before the market day as a scan reads them by a timeframe.
    // They do not change within a market day, so they are built once a day.
    const FinishedScanBars &finishedScanBars(int security, ChartPeriod period);
    // The minute of the session the quotes stand at (the last one once it closed).
    int sessionMinute() const;
    // The part of the session the quotes cover: 1 once it closed.
    double sessionShare() const;
    // The market day's closes, one a minute, in tenths.
    const std::vector<std::int32_t> &sessionPath(int security);
    // The market day's trading of a security minute by minute (its floor sheet's running totals).
    const SessionTape &sessionTape(int security);
    // The last second of the session the quotes cover (counted from its
    // start): trades up to it are done.
    int sessionSecondsDone() const { return (sessionMinute() + 1) * 60; }
    // Every live event once (used by the timer).
    void tick();

    // Holds a security's last price at `tenths` (the day's high and low
    // stretch to take it) in every route until cleared or the run ends.
    void pinPrice(int security, std::int32_t tenths);
    void clearPin(int security);
    void clearPins();

    // Shared pieces of the replies. A day's whole floor sheet; the market
    // day's while its session runs holds only the trades done so far.
    const std::vector<Trade> &floorSheet(int day);
    const std::vector<BrokerFlow> &flows(int first, int last);

Q_SIGNALS:
    // The session moved on a step (whether or not anyone listens to the
    // stream): services that watch prices check them here.
    void ticked();

private:
    // The session so far of a running session.
    DailyBar liveBar(int security, const DailyBar &bar);
    void publishStatus();

    Server &m_server;
    SseBroadcaster &m_stream;
    Clock &m_clock;
    MarketOptions m_options;
    MarketMode m_mode;
    std::unique_ptr<MarketData> m_data;
    std::map<int, std::vector<std::int32_t>> m_paths;
    std::map<int, SessionTape> m_tapes;
    // The value traded on the trading day before the market day, per security.
    std::map<int, qint64> m_dayBeforeTenths;
    std::map<std::pair<int, ChartPeriod>, std::unique_ptr<const FinishedScanBars>> m_finishedScanBars;
    std::map<int, std::int32_t> m_pins;
    std::map<int, std::vector<Trade>> m_floorSheets;
    std::vector<Trade> m_sheetSoFar; // the market day's trades done at m_sheetSecond
    int m_sheetSecond = -1;
    // By first and last day, and for the market day's running session the second its trades reach.
    std::map<std::tuple<int, int, int>, std::vector<BrokerFlow>> m_flows;
    std::unique_ptr<ClockTimer> m_timer;
    std::optional<bool> m_publishedOpen;
    int m_forcedMinute = 0;
    std::uint64_t m_tick = 0;
};

} // namespace tessaron::standin
