#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace tessaron::standin {

class MarketData;

// One contract of a day's floor sheet.
struct Trade {
    qint64 contractId = 0;
    std::int32_t second = 0; // seconds after the session's start (11:00 Nepal time)
    std::int32_t security = 0;
    std::int32_t buyer = 0; // member numbers
    std::int32_t seller = 0;
    std::int32_t quantity = 0;
    std::int32_t rate = 0; // tenths of a rupee

    double amount() const { return double(quantity) * rate / 10.0; }
};

// One broker's buying and selling of one security over some days.
struct BrokerFlow {
    std::int32_t security = 0;
    std::int32_t broker = 0;
    qint64 buyQuantity = 0;
    qint64 sellQuantity = 0;
    double buyAmount = 0;
    double sellAmount = 0;

    qint64 net() const { return buyQuantity - sellQuantity; }
};

// A security's trading of one day up to and including each minute of the
// session: the running totals of its trades, the one source of the session so
// far's volume, trades and turnover.
struct SessionTape {
    std::vector<qint64> volume, trades;
    std::vector<qint64> amountTenths; // quantity x rate, in tenths of a rupee

    double amount(int minute) const { return double(amountTenths[std::size_t(minute)]) / 10.0; }
};

// Builds the trading records of the simulated market from its price history.
namespace tradebook {

// The minute of the session at `share` (0 to 1) of its trading: the session
// trades most at the open and towards the close and least at midday.
int sessionMinuteAt(double share);
// The minutes of the session in which a security with `trades` contracts on
// day index `day` trades, each once, in order: drawn before any price, so
// the day's bar and minute path can be shaped to them.
std::vector<int> tradeMinutes(std::uint64_t seed, const QString &symbol, int day, int trades);
// Every contract of one day, in time order: each security's volume split into
// its day's number of trades at prices along its minute path, their times
// following the session's profile.
std::vector<Trade> floorSheet(MarketData &data, int day);
// One security's contracts of that floor sheet (not numbered), in time order.
std::vector<Trade> securityTrades(MarketData &data, int security, int day);
// The running totals of one security's contracts of a day.
SessionTape tapeOf(const std::vector<Trade> &trades);
// The day's large single trades (block deals), each one of the floor sheet's
// contracts of that day; with `only`, that security's deals alone.
std::vector<Trade> bulkTrades(MarketData &data, int day, int only = -1);
// Per broker and security totals of a day's floor sheet.
std::vector<BrokerFlow> flowsOf(const std::vector<Trade> &trades);
// Per broker and security totals over the days first..last: each security's
// volume of those days shared among brokers by seeded weights.
std::vector<BrokerFlow> syntheticFlows(MarketData &data, int first, int last);

} // namespace tradebook

} // namespace tessaron::standin
