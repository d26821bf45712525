#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tessaron::standin {

class MarketService;
struct Request;
class Server;

// The factor screener: "/api/watchlist/list" (presets with their weights,
// sectors, defaults, bounds, bonus notes), "/api/watchlist/scan" (the best
// stocks of a preset, one sector or all, through the liquidity guard) and
// "/api/watchlist/symbol/{SYM}" (one stock's row). Seven factors are ranked
// 0-100 against the other stocks on the last finished day, once a market day.
void registerWatchlistScoringRoutes(Server &server, MarketService &market);

// value, quality, momentum, rsi, trend, volume, squeeze
inline constexpr std::size_t kWatchlistFactors = 7;
extern const std::array<const char *, kWatchlistFactors> kWatchlistFactorKeys;

// One stock's factors on the last finished day.
struct WatchlistScored {
    int security = 0;
    QString symbol, companyName, sector, sectorSlug;
    double ltp = 0, changePct = 0; // the last finished day's close against the one before
    double avgTurnover20 = 0; // rupees a day over the last 20 finished days
    std::array<std::optional<double>, kWatchlistFactors> raw {};
    std::array<int, kWatchlistFactors> score {};
    double structure = 0; // +5 a fresh break above the last swing high, -5 below the last swing low
    double accumulation = 0; // +5 when one broker bought 30 % or more of the last 10 days
    QStringList tags;

    // The preset's weighted factors, 0-100, before and after the bonuses.
    int baseScore(const std::array<double, kWatchlistFactors> &weights) const;
    int finalScore(const std::array<double, kWatchlistFactors> &weights) const;
    QJsonObject json(const QString &preset, const std::array<double, kWatchlistFactors> &weights) const;
};

// The weights of a preset key ("swing", "invest", "hold", "momentum"); none for another.
std::optional<std::array<double, kWatchlistFactors>> watchlistWeights(const QString &preset);

// Scores the universe from scratch: every sector (sector < 0), or one
// sector's stocks ranked against each other. The value factor ranks P/E
// within each stock's own sector either way.
std::vector<WatchlistScored> scoreWatchlistUniverse(MarketService &market, int sector);
// The last finished day the scores describe.
QDate watchlistScoreDay(MarketService &market);

// The scores, computed once a market day per sector choice.
class WatchlistScoring {
public:
    explicit WatchlistScoring(MarketService &market) : m_market(market) { }

    const std::vector<WatchlistScored> &scored(int sector);
    // The answers; throw ApiError(400 | 404, code).
    QJsonObject discovery() const;
    QJsonObject scan(const Request &request);
    QJsonObject symbol(const QString &symbol, const Request &request);

private:
    MarketService &m_market;
    QDate m_day;
    std::map<int, std::vector<WatchlistScored>> m_scored;
};

} // namespace tessaron::standin
