/*
 * Holds the tool catalogue as literal tables, one function per section, and the searches and
 * groupings made from them. A table is written as Entry rows, turned into ServiceItem values by
 * make() and makeAll(), and kept in a function-local static, so it is built on the first call and
 * later calls return the same list. The smart-money and scanner tools share one table,
 * premiumCombined(), which premium() and stockScanner() split by the keys in scannerOrder().
 * allSearchableServices() joins the sections with one tool per title and feeds the search
 * functions, while addableServices() joins a smaller set for grouping by section label.
 */
#include "features/services/servicecatalogue.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace tessaron {

namespace {

using S = ServiceSection;

// One table row in plain literals, filled by position: a row that sets tick must also write a
// feature key, if only "", as Portfolio does. The keyword list does not own its words' array, so
// an Entry is for use inside the makeAll() call that receives it and must not be stored.
struct Entry {
    const char *title;
    const char *location; // "" for a tool that opens otherwise
    const char *icon;
    // Must be written in lower case, because ServiceItem::matchesSearch() lowers the query but
    // compares the keywords as they stand.
    std::initializer_list<const char *> keywords;
    const char *featureKey = "";
    bool tick = false;
};

// Copies a row into an item that owns its strings. Titles and keywords are read as UTF-8 and may
// hold any script; location, icon and feature key are read as Latin-1, so they should stay plain
// ASCII. Fields without a column in Entry, such as open, page, description and tag, keep their
// defaults here and are set afterwards by the tables that need them.
ServiceItem make(S section, const Entry &e)
{
    ServiceItem item;
    item.title = QString::fromUtf8(e.title);
    item.section = section;
    item.location = QString::fromLatin1(e.location);
    item.icon = QString::fromLatin1(e.icon);
    for (const char *word : e.keywords)
        item.keywords.append(QString::fromUtf8(word));
    item.featureKey = QString::fromLatin1(e.featureKey);
    item.tick = e.tick;
    return item;
}

// Stamps the same section on the whole table and keeps the row order, which the lists below pass
// on as their own order and which some of them rely on when they patch an item by index.
QList<ServiceItem> makeAll(S section, std::initializer_list<Entry> entries)
{
    QList<ServiceItem> items;
    items.reserve(qsizetype(entries.size()));
    for (const Entry &e : entries)
        items.append(make(section, e));
    return items;
}

// The smart-money, broker and scanner tools in source order.
const QList<ServiceItem> &premiumCombined()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list = makeAll(S::premium,
            {
                {"Smart Money", "/smart-money-concepts", "landmark",
                    {"smart", "money", "concepts", "smc", "ict", "market", "structure", "bos", "choch", "liquidity",
                        "pool", "order", "block", "fair", "value", "gap", "fvg", "supply", "demand", "zone", "false",
                        "breakout", "trap", "sweep", "stop", "hunt", "institutional", "scanner"},
                    "smc", true},
                {"Sector-Wise A/D", "/sectorwise-broker-data", "layers-2",
                    {"sector", "wise", "broker", "data", "a/d", "accumulation", "distribution"}, "sector_wise_ad"},
                {"Aggressive Accumulators", "/aggressive-accumulators", "trending-up",
                    {"aggressive", "accumulators", "broker", "apex", "dominant", "tier", "intelligence", "smart money"},
                    "aggressive_accumulators"},
                {"Distribution Leaders", "/distribution-leaders", "trending-down",
                    {"distribution", "leaders", "sell", "pressure", "broker", "exit", "intelligence"},
                    "distribution_leaders"},
                {"Broker Heatmap", "/broker-heatmap", "grid-3-x-3", {"broker", "heatmap", "heat", "map"},
                    "broker_heatmap"},
                {"Broker Dominance", "/broker-dominance", "crown",
                    {"broker", "dominance", "dominant", "top", "buy", "sell", "ratio", "control"}, "broker_dominance"},
                {"Aggressive Holdings", "/aggressive-holding", "gem",
                    {"aggressive", "holding", "holdings", "pbv", "eps", "fundamentals", "broker", "accumulation",
                        "long term", "intelligence"},
                    "aggressive_holdings"},
                {"Matching Buy/Sell", "/matching-buy-sell", "arrow-left-right",
                    {"matching", "buy", "sell", "pair", "block", "trade", "broker", "intelligence"},
                    "matching_buy_sell"},
                {"RSI Filter", "/rsi-filter", "gauge",
                    {"rsi", "relative", "strength", "momentum", "overbought", "oversold", "divergence", "technical",
                        "scanner"},
                    "rsi_filter"},
                {"MACD Signal", "/macd-signal", "activity",
                    {"macd", "moving", "average", "convergence", "divergence", "buy", "sell", "signal", "crossover",
                        "histogram", "technical", "scanner"},
                    "macd_signal"},
                {"Fundamental Scanner", "/fundamental-scanner", "file-search",
                    {"fundamental", "fundamentals", "eps", "pe", "pb", "book", "value", "market", "cap", "net",
                        "profit", "scanner"},
                    "fundamental_scanner"},
                {"EMA / SMA Scanner", "/ema-sma-scanner", "git-compare-arrows",
                    {"ema", "sma", "moving", "average", "crossover", "golden", "cross", "death", "bullish", "bearish",
                        "trend", "technical", "scanner"},
                    "ema_sma_scanner", true},
                {"EMA Scanner", "/ema-scanner", "chart-spline",
                    {"ema", "scanner", "signal", "buy", "sell", "hold", "moving", "average", "trend", "momentum",
                        "technical"},
                    "ema_scanner", true},
                {"Bollinger Scanner", "/bollinger-scanner", "chart-bell-curve",
                    {"bollinger", "bands", "breakout", "squeeze", "volatility", "upper", "lower", "percentb",
                        "standard", "deviation", "technical", "scanner"},
                    "bollinger_scanner", true},
                {"Volume Scanner", "/volume-scanner", "bar-chart-3",
                    {"volume", "spike", "surge", "unusual", "liquidity", "breakout", "accumulation", "distribution",
                        "technical", "scanner"},
                    "volume_scanner", true},
                {"Swing Trades", "/swing-trades", "waves-horizontal",
                    {"swing", "trade", "trades", "breakout", "breakdown", "reversal", "turning", "point", "structure",
                        "supply", "demand", "zone", "trendline", "support", "resistance", "technical", "scanner"},
                    "swing_trades", true},
                {"Pivot Points", "/pivot-points", "crosshair",
                    {"pivot", "points", "support", "resistance", "breakout", "breakdown", "technical", "scanner"},
                    "pivot_points", true},
                {"Stock Capitalization", "/stock-capitalization", "building-2",
                    {"capitalization", "market", "cap", "float", "listed", "shares", "high", "mid", "low", "scanner"},
                    "stock_capitalization", true},
                {"Fibonacci Levels", "/fibonacci-levels", "ruler",
                    {"fibonacci", "fib", "retracement", "extension", "levels", "swing", "technical", "scanner"},
                    "fibonacci_levels", true},
                {"Support & Resistance", "/support-resistance-levels", "align-vertical-space-between",
                    {"support", "resistance", "sr", "levels", "touches", "strength", "ladder", "technical", "scanner"},
                    "support_resistance_levels", true},
                {"Dow Signals", "/dow-signals", "signal",
                    {"dow", "theory", "breakout", "breakdown", "swing", "trend", "signal", "level", "resistance",
                        "support", "momentum", "scanner"},
                    "dow_theory", true},
                {"Trendline Breakout", "/trendline-breakout", "trending-up-down",
                    {"trendline", "trend", "line", "breakout", "breakdown", "straight", "diagonal", "resistance",
                        "support", "channel", "scanner", "signal"},
                    "dow_theory", true},
                {"Parallel Channel", "/parallel-channel", "chart-no-axes-combined",
                    {"parallel", "channel", "band", "sloping", "support", "resistance", "upper", "lower", "middle",
                        "trend", "technical", "scanner"},
                    "parallel_channel", true},
                {"Price & Volume", "/price-volume", "chart-column-stacked",
                    {"price", "volume", "confirmation", "accumulation", "distribution", "wyckoff", "dow", "pva",
                        "breakout", "conviction", "scanner"},
                    "price_volume_analysis", true},
                {"Trend Continuation", "/trend-continuation", "move-up-right",
                    {"trend", "continuation", "uptrend", "downtrend", "sideways", "higher high", "lower low", "swing",
                        "structure", "dow", "direction", "scanner"},
                    "trend_continuation", true},
                {"Strong Trend", "/strong-trend", "rocket",
                    {"strong", "trend", "confirmation", "confirmed", "run", "higher high", "higher low", "lower high",
                        "lower low", "momentum", "sustained", "reliable", "dow", "scanner"},
                    "strong_trend", true},
                {"Consolidating", "/consolidation", "box",
                    {"consolidation", "consolidating", "coil", "coiling", "tight", "range", "box", "sideways",
                        "squeeze", "breakout", "pre-breakout", "quiet", "indecision", "scanner"},
                    "consolidation", true},
                {"Slow Accumulation", "/slow-accumulation", "hourglass", {"slow", "accumulation", "gradual"},
                    "slow_accumulation"},
                {"Candlestick Pattern", "", "candlestick-chart",
                    {"candlestick", "candle", "pattern", "doji", "hammer", "engulfing", "harami", "technical",
                        "scanner"},
                    "candlestick_pattern", true},
                {"Comparable Stock", "", "scale",
                    {"comparable", "compare", "peers", "similar", "fundamental", "valuation", "movers", "gainers",
                        "losers", "benchmark", "pe", "eps"},
                    "comparable_stock", true},
                {"Strategy Builder", "/strategy-watchlist", "blocks",
                    {"strategy", "builder", "combo", "combine", "custom", "rule", "rules", "screener", "filter", "scan",
                        "watchlist", "my", "own"},
                    "strategy_builder", true},
            });
        // These two rows have an empty location and open a named page instead, which Entry has no
        // column for. They are found by feature key rather than by index, so rows can be added or
        // moved without touching this loop. It runs before the static is set, so stockScanner()
        // picks the items up with their page already filled in.
        for (ServiceItem &item : list) {
            if (item.featureKey == QLatin1String("candlestick_pattern")) {
                item.open = ServiceOpen::plainPage;
                item.page = QStringLiteral("CandlestickPatternPage");
            } else if (item.featureKey == QLatin1String("comparable_stock")) {
                item.open = ServiceOpen::plainPage;
                item.page = QStringLiteral("ComparableStockPage");
            }
        }
        return list;
    }();
    return items;
}

// The scanner tools, rank 0 first; the set of scanner keys is the same list.
const QStringList &scannerOrder()
{
    // The list does two jobs: a key's presence moves its tool out of premium() and into
    // stockScanner(), and its position is the tool's rank there. A new scanner row in
    // premiumCombined() therefore needs its key added here too, or the tool appears among the
    // smart-money tools. Smart Money itself is the first row of the table but its key smc comes
    // last here, so it ends the scanner list.
    static const QStringList order {QStringLiteral("rsi_filter"), QStringLiteral("ema_scanner"),
        QStringLiteral("bollinger_scanner"), QStringLiteral("volume_scanner"), QStringLiteral("swing_trades"),
        QStringLiteral("price_volume_analysis"), QStringLiteral("candlestick_pattern"), QStringLiteral("pivot_points"),
        QStringLiteral("macd_signal"), QStringLiteral("ema_sma_scanner"), QStringLiteral("support_resistance_levels"),
        QStringLiteral("fibonacci_levels"), QStringLiteral("dow_theory"), QStringLiteral("parallel_channel"),
        QStringLiteral("trend_continuation"), QStringLiteral("strong_trend"), QStringLiteral("consolidation"),
        QStringLiteral("stock_capitalization"), QStringLiteral("fundamental_scanner"),
        QStringLiteral("comparable_stock"), QStringLiteral("strategy_builder"), QStringLiteral("smc")};
    return order;
}

// Decides which side of the split a tool falls on. premium() and stockScanner() use this same test
// with opposite outcomes, so a row of the combined table lands in exactly one of them. A tool
// without a feature key counts as no scanner.
bool isScannerKey(const QString &key)
{
    return !key.isEmpty() && scannerOrder().contains(key);
}

} // namespace

// The heading a section is shown under, which need not resemble its enumerator: premium reads
// "Smart Money Tracker" and premiumPlus "Trade Lab". addableServicesBySection() also uses the
// label as its group key, so giving two sections the same label would merge their groups.
QString serviceSectionLabel(ServiceSection section)
{
    switch (section) {
    case S::featured: return QStringLiteral("featured");
    case S::tradingDesk: return QStringLiteral("tradingDesk");
    case S::unlockedPremium: return QStringLiteral("Unlocked Premium");
    case S::premium: return QStringLiteral("Smart Money Tracker");
    case S::stockScanner: return QStringLiteral("Stock Scanner");
    case S::premiumPlus: return QStringLiteral("Trade Lab");
    case S::tradeTools: return QStringLiteral("Trade Tools");
    case S::liveMarketData: return QStringLiteral("Live Market Data");
    case S::information: return QStringLiteral("Information");
    case S::learnAndGrow: return QStringLiteral("Learn & Grow");
    }
    // Reached only by a value that is no listed enumerator, which gets an empty label. The switch
    // has no default, so a compiler that warns about unhandled enumerators can point out a section
    // added without a label.
    return {};
}

// Gives the enumerator's own name with its type in front, so premiumPlus becomes
// "ServiceSection.premiumPlus" where the label would be "Trade Lab".
QString serviceSectionText(ServiceSection section)
{
    static const char *const names[] = {"featured", "tradingDesk", "unlockedPremium", "premium", "stockScanner",
        "premiumPlus", "tradeTools", "liveMarketData", "information", "learnAndGrow"};
    // The section's number is the index, unchecked, so the names must stand in the enum's declared
    // order and a new section needs its name at the same place. The value passed in must be one of
    // the ten named here.
    return QStringLiteral("ServiceSection.") + QString::fromLatin1(names[int(section)]);
}

// Matches when the title or a single keyword contains the query as a substring, so "engulf" finds
// Candlestick Pattern through "engulfing". The query is neither split nor trimmed: "moving
// average" does not match the separate keywords "moving" and "average", and a trailing space has
// to match as well. An empty query matches any tool, which firstMatchingServices() relies on.
bool ServiceItem::matchesSearch(const QString &query) const
{
    if (query.isEmpty())
        return true;
    const QString q = query.toLower();
    if (title.toLower().contains(q))
        return true;
    // Only the title and the query have been lowered; a capital letter in a keyword would keep
    // that part of it from ever matching.
    return std::any_of(keywords.cbegin(), keywords.cend(), [&](const QString &word) { return word.contains(q); });
}

namespace ServicesData {

// The fixed tools of the desk, without feature keys, so FeatureLinks finds them by title slug,
// such as trade_notes. allSearchableServices() takes this list first, which puts its tools ahead
// of the others in search results; addableServices() leaves it out.
const QList<ServiceItem> &tradingDesk()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list = makeAll(S::tradingDesk,
            {
                {"Portfolio", "", "briefcase-business", {"portfolio", "holdings", "positions", "my", "stocks"}, "",
                    true},
                {"Watchlist", "/watchlist", "eye", {"watchlist", "watch", "favourites", "favorites", "follow"}},
                {"Trade Notes", "/notes", "notebook-pen", {"notes", "trade", "journal", "diary", "log"}},
                {"Stock Alerts", "/stock-alerts", "bell-dot", {"alerts", "stock", "notifications", "price", "alert"}},
            });
        // Portfolio has no location and opens through this mode instead. The item is addressed by
        // position, so it must stay the first row, or the index here has to move with it.
        list[0].open = ServiceOpen::portfolio;
        return list;
    }();
    return items;
}

// Tools shown with a description and a coloured tag. Paper Trading is also a row of
// unlockedPremium(), and since allSearchableServices() reads this list last, the copy found by a
// search is the other one, without the description and tag set here.
const QList<ServiceItem> &featured()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list = makeAll(S::featured,
            {
                {"Tradable Stocks", "/tradeable-stocks", "flame",
                    {"tradable", "tradeable", "stocks", "potential", "high"}, "tradable_stocks", true},
                {"Paper Trading", "/torva-paper-trading", "file-text",
                    {"paper", "trading", "virtual", "practice", "demo"}, "", true},
            });
        // Index 0 is Tradable Stocks and index 1 Paper Trading; a change in the row order above
        // must be repeated in these six lines.
        list[0].description = QStringLiteral("Discover stocks with high trading potential");
        list[0].tag = QStringLiteral("HOT");
        list[0].tagColor = QStringLiteral("#009E72");
        list[1].description = QStringLiteral("Practice trading with virtual money");
        list[1].tag = QStringLiteral("NEW");
        list[1].tagColor = QStringLiteral("#7C3AED");
        return list;
    }();
    return items;
}

// A list of one tool, still built as a table so that it can be joined with the other sections by
// pointer. The description is added by index, because Entry has no column for it.
const QList<ServiceItem> &learnAndGrow()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list = makeAll(S::learnAndGrow,
            {{"Education", "/education", "graduation-cap",
                {"education", "learn", "tutorial", "basics", "strategy", "tips"}, "", true}});
        list[0].description = QStringLiteral("Learn stock market basics, strategies & tips");
        return list;
    }();
    return items;
}

// Rows may share a location: 52W High and 52W Low open the same page and stay two tools, because
// the joined lists tell tools apart by title and not by where they lead. With no feature keys in
// this table, the title's slug is what FeatureLinks files a tool under, 52w_high for the first
// row, so renaming a tool changes its link.
const QList<ServiceItem> &information()
{
    static const QList<ServiceItem> items = makeAll(S::information,
        {
            {"52W High", "/52w-high-low", "arrow-up-to-line", {"52", "week", "high", "52w"}},
            {"52W Low", "/52w-high-low", "arrow-down-to-line", {"52", "week", "low", "52w"}},
            {"Price History", "/price-history", "history", {"price", "history", "past", "historical"}},
            {"Mero Share", "/mero-share", "share-2", {"mero", "share", "demat", "meroshare"}},
            {"Credentials", "/credentials", "key-round",
                {"credentials", "boid", "meroshare", "tms", "password", "login", "auto apply"}},
            {"Apply History", "/apply-history", "clipboard-list",
                {"apply", "history", "ipo", "fpo", "allotment", "allotted", "pending"}},
            {"Brokers", "/my-brokers", "users", {"brokers", "broker", "list"}},
            {"IPO Result", "/ipo-result", "badge-check", {"ipo", "result", "allotment"}},
            {"IPO/FPO Alert", "/ipo-alerts", "bell-ring", {"ipo", "fpo", "alert", "upcoming", "new"}},
            {"IPO Pipeline", "/ipo-pipeline", "git-branch", {"ipo", "pipeline", "upcoming", "future"}},
            {"Floor Sheet", "/floor-sheet", "sheet", {"floor", "sheet", "transactions", "data"}},
            {"News", "/news", "newspaper", {"news", "alerts", "nepse", "announcements", "notice", "updates"}},
            {"Beginner's Guide", "/share-market-journey", "map",
                {"beginner", "guide", "learn", "start", "journey", "education"}},
            {"Top Traded", "/top-traders?initial-index=4", "flame", {"top", "traded", "most", "active"}},
            {"Highest Dividend", "/highest-dividend", "badge-percent",
                {"highest", "dividend", "yield", "cash", "bonus", "stocks"}},
        });
    return items;
}

// The gainers, losers, turnover and volume rows open one page, /top-traders, and differ in
// initial-index, from 0 to 3; Top Traded in information() uses 4. The rows are not in index order,
// so copy the number with the row when moving one.
const QList<ServiceItem> &liveMarketData()
{
    static const QList<ServiceItem> items = makeAll(S::liveMarketData,
        {
            {"Market Heatmap", "/market-heatmap", "layout-grid",
                {"market", "heatmap", "heat", "map", "treemap", "stocks"}},
            {"Sector Heatmap", "/sector-heatmap", "layout-dashboard", {"sector", "heatmap", "heat", "map"}},
            {"Market Indices", "/market-indices", "chart-line", {"market", "indices", "index", "sub"}},
            {"Top Gainers", "/top-traders?initial-index=0", "trending-up", {"top", "gainers", "gainer", "green", "up"}},
            {"Top Losers", "/top-traders?initial-index=1", "trending-down", {"top", "losers", "loser", "red", "down"}},
            {"Volume Leaders", "/top-traders?initial-index=3", "bar-chart-2",
                {"volume", "leaders", "transactions", "top"}},
            {"Turnover Leaders", "/top-traders?initial-index=2", "banknote", {"turnover", "leaders", "top", "amount"}},
            {"Live NEPSE", "/live-nepse", "radio", {"live", "nepse", "real", "time", "market"}},
        });
    return items;
}

// Seasonality and Target Alert write an empty feature key only to reach the tick column after it.
// Being keyless, the tools of this table are linked by title slug, such as risk_reward. Advanced
// Chart carries its symbol in the location, so it opens on NEPSE.
const QList<ServiceItem> &tradeTools()
{
    static const QList<ServiceItem> items = makeAll(S::tradeTools,
        {
            {"Calculator", "/calculator", "calculator", {"calculator", "calc", "share", "profit", "loss"}},
            {"Risk Reward", "/risk-reward", "scale", {"risk", "reward", "ratio"}},
            {"Compare Stocks", "/compare-stocks", "git-compare", {"compare", "stocks", "vs", "versus"}},
            {"Advanced Chart", "/advance-chart?symbol=NEPSE", "candlestick-chart",
                {"advanced", "chart", "technical", "candle"}},
            {"Smart Portfolio", "/smart-portfolio", "chart-pie", {"portfolio", "smart", "holdings"}},
            {"Seasonality", "/seasonality", "calendar-days",
                {"seasonality", "seasonal", "month", "monthly", "bikram", "sambat", "bs", "nepali", "calendar",
                    "baisakh", "bhadra", "poush", "history", "pattern"},
                "", true},
            {"Target Alert", "/target-alerts", "target", {"target", "alert", "price", "notification"}, "", true},
        });
    return items;
}

// The first six rows have feature keys of their own; from Strategy Lab on they have none and are
// linked by title slug, so Buy the Dip answers to buy_the_dip. The last five share
// /strategies/detail and are told apart by kind-key alone, which makes that part of the location
// as much a part of the row as its title.
const QList<ServiceItem> &premiumPlus()
{
    static const QList<ServiceItem> items = makeAll(S::premiumPlus,
        {
            {"Support Setups", "/stocks-near-support", "magnet", {"support", "setup", "magnetic", "near"},
                "support_setups"},
            {"Next Breakouts", "/breakable-resistance", "zap", {"breakout", "breakable", "resistance", "next"},
                "next_breakouts"},
            {"Consolidating Picks", "/strong-consolidation", "package",
                {"consolidation", "consolidating", "picks", "strong"}, "consolidating_picks"},
            {"Breakout Tradable", "/breakout-stock", "rocket", {"breakout", "tradable", "tradeable", "stock"},
                "breakout_tradable"},
            {"Investment Picks", "/investment-stocks", "piggy-bank", {"investment", "picks", "invest", "long"},
                "investment_picks"},
            {"SIP In Stocks", "/sip-stocks", "repeat", {"sip", "systematic", "investment", "plan"}, "sip_in_stocks"},
            {"Strategy Lab", "/strategy-lab", "flask-conical",
                {"strategy", "strategies", "lab", "plan", "picks", "ready", "made"}},
            {"Alpha Plan", "/strategies", "sparkles",
                {"tessaronalpha", "alpha", "strategy", "plan", "flagship", "all-in-one", "beginner", "cash",
                    "dividend"}},
            {"Steady Stocks", "/strategies/detail?kind-key=low-vol", "anchor",
                {"steady", "calm", "low", "volatility", "strategy", "plan"}},
            {"Safe & Steady", "/strategies/detail?kind-key=conservative", "shield-check",
                {"safe", "steady", "conservative", "calm", "dividend", "strategy", "plan"}},
            {"Dividend Hunter", "/strategies/detail?kind-key=book-closure", "gift",
                {"dividend", "hunter", "book", "closure", "bonus", "strategy", "plan"}},
            {"Buy the Dip", "/strategies/detail?kind-key=trend-pullback", "trending-up",
                {"buy", "dip", "pullback", "uptrend", "trend", "strategy", "plan"}},
            {"Bounce Play", "/strategies/detail?kind-key=support-bounce", "arrow-up-from-line",
                {"bounce", "support", "floor", "rebound", "strategy", "plan"}},
        });
    return items;
}

// Read before featured() when the catalogue is joined, so for Paper Trading, which has the same
// title in both, this row is the one that searches and links return, and its section is
// unlockedPremium. Renaming it here alone would make both rows appear in the search results.
const QList<ServiceItem> &unlockedPremium()
{
    static const QList<ServiceItem> items = makeAll(S::unlockedPremium,
        {
            {"Hot/Trending", "/hot-trending-stocks", "flame", {"hot", "trending", "stocks", "trend"}},
            {"AI Watchlist", "/ai-watchlist", "sparkles",
                {"ai", "watchlist", "watch", "list", "composite", "score", "quant", "rank", "ranking", "screener",
                    "preset", "swing", "invest", "momentum", "hold", "best", "stock", "factor", "value", "quality",
                    "trend", "rsi", "squeeze", "smart", "money"},
                "", true},
            {"Smart Trade Journal", "/trading-journal", "book-open-text",
                {"journal", "trade", "diary", "log", "smart"}},
            {"Bulk Transaction", "/bulk-transactions", "boxes", {"bulk", "transaction", "block"}},
            {"Trending Stocks", "/trending-stocks", "trending-up", {"trending", "stocks", "trend", "popular"}},
            {"Broker Activity", "/broker-analysis", "briefcase", {"broker", "activity", "analysis"}},
            {"Broker Focus", "/broker-favourite-stocks", "focus", {"broker", "focus", "favourite", "favorite"}},
            {"Accumulation Distribution", "/accumulation-distribution", "chart-bar-increasing",
                {"accumulation", "distribution", "acc", "dist"}},
            {"Paper Trading", "/torva-paper-trading", "file-text", {"paper", "trading", "virtual", "practice", "demo"}},
            {"Lock-in Tracker", "/promoter-unlock", "lock-open", {"lock", "promoter", "unlock", "tracker"}},
            {"Top Brokers", "/top-brokers", "award", {"top", "brokers", "best", "broker"}},
            {"Dividend Leaderboard", "/dividend-leaderboard", "trophy",
                {"dividend", "leaderboard", "yield", "top", "cash", "bonus"}},
        });
    return items;
}

// The scanner half of premiumCombined(), moved to its own section and put in the order of
// scannerOrder() instead of table order. The 22 keys there give 23 tools, because Dow Signals and
// Trendline Breakout both carry dow_theory.
const QList<ServiceItem> &stockScanner()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list;
        for (const ServiceItem &item : premiumCombined()) {
            if (isScannerKey(item.featureKey))
                list.append(item.withSection(S::stockScanner));
        }
        // The rank is the key's position in scannerOrder(): rsi_filter is 0 and smc 21. A key that
        // is not listed would get 22 and sort last, since the -1 from indexOf() would otherwise
        // put it first; the filter above lets no such item through.
        const auto rank = [](const ServiceItem &item) {
            const qsizetype at = scannerOrder().indexOf(item.featureKey);
            return at < 0 ? scannerOrder().size() : at;
        };
        // The sort has to be stable because dow_theory gives two tools the same rank, 12. They
        // keep their table order, Dow Signals before Trendline Breakout, and FeatureLinks depends
        // on that: the first tool seen with a key is the one the key names.
        std::stable_sort(
            list.begin(), list.end(), [&](const ServiceItem &a, const ServiceItem &b) { return rank(a) < rank(b); });
        return list;
    }();
    return items;
}

// The other half of premiumCombined(), left in table order and with the premium section that
// makeAll() gave it: eight broker and accumulation tools, from Sector-Wise A/D to Slow
// Accumulation.
const QList<ServiceItem> &premium()
{
    static const QList<ServiceItem> items = [] {
        QList<ServiceItem> list;
        for (const ServiceItem &item : premiumCombined()) {
            if (!isScannerKey(item.featureKey))
                list.append(item);
        }
        return list;
    }();
    return items;
}

// Joins the ten sections and keeps the first tool of each title, compared exactly, capitals
// included. The list is put together anew on every call, so a caller that needs it repeatedly
// should hold on to the result.
QList<ServiceItem> allSearchableServices()
{
    QList<ServiceItem> all;
    QSet<QString> titles;
    // This order is the order of search results and also decides which of two tools with the same
    // title or feature key wins. With featured() last, it adds just Tradable Stocks, as Paper
    // Trading has already come from unlockedPremium(). The pointers avoid copying the lists and
    // stay valid because they point at statics.
    for (const QList<ServiceItem> *list : {&tradingDesk(), &unlockedPremium(), &premium(), &stockScanner(),
             &premiumPlus(), &tradeTools(), &liveMarketData(), &information(), &learnAndGrow(), &featured()}) {
        for (const ServiceItem &item : *list) {
            if (!titles.contains(item.title)) {
                titles.insert(item.title);
                all.append(item);
            }
        }
    }
    return all;
}

// The tools that can be added, without the Trading Desk and the featured list. Titles are not
// compared here; leaving out featured() is what keeps Paper Trading from appearing twice. The
// order of the lists sets the order of the groups in addableServicesBySection().
QList<ServiceItem> addableServices()
{
    QList<ServiceItem> all;
    for (const QList<ServiceItem> *list : {&tradeTools(), &liveMarketData(), &information(), &unlockedPremium(),
             &premium(), &stockScanner(), &premiumPlus(), &learnAndGrow()})
        all.append(*list);
    return all;
}

// Groups appear in the order their labels are first met, from Trade Tools to Learn & Grow, and
// tools keep their order within a group. A section without tools would get no group, because
// groups are made only when an item needs one.
ServiceGroups addableServicesBySection()
{
    ServiceGroups groups;
    for (const ServiceItem &item : addableServices()) {
        const QString label = serviceSectionLabel(item.section);
        // Items arrive section by section, so the label mostly equals that of the last group and
        // the search below is skipped. The emptiness test must come first, as last() may not be
        // called on an empty list.
        if (groups.isEmpty() || groups.last().first != label) {
            // Covers a label that comes back after another group was started: the item joins its
            // earlier group rather than opening a second one with the same heading. With the
            // present lists, where a section's items are adjacent, this finds nothing and a new
            // group is appended.
            const auto at = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == label; });
            if (at != groups.end()) {
                at->second.append(item);
                continue;
            }
            groups.append({label, {}});
        }
        groups.last().second.append(item);
    }
    return groups;
}

// True for seven of the scanner keys. The test is by key and not by tool, so tools sharing a key
// would share the answer, and a tool without a key is never live capable. Keys are compared
// exactly: rsi_filter passes, "RSI Filter" does not.
bool isLiveCapable(const QString &featureKey)
{
    static const QSet<QString> live {QStringLiteral("rsi_filter"), QStringLiteral("ema_scanner"),
        QStringLiteral("bollinger_scanner"), QStringLiteral("price_volume_analysis"),
        QStringLiteral("candlestick_pattern"), QStringLiteral("pivot_points"), QStringLiteral("volume_scanner")};
    return !featureKey.isEmpty() && live.contains(featureKey);
}

// Returns the matches in catalogue order, with no ranking of title hits over keyword hits.
QList<ServiceItem> searchServices(const QString &query)
{
    QList<ServiceItem> found;
    // An empty query would match any tool through matchesSearch(), so without this return an empty
    // search field would list the whole catalogue.
    if (query.isEmpty())
        return found;
    for (const ServiceItem &item : allSearchableServices()) {
        if (item.matchesSearch(query))
            found.append(item);
    }
    return found;
}

// Unlike searchServices(), this gives results for an empty query: the first tools of the
// catalogue, beginning with Portfolio and Watchlist. For other queries it returns the leading part
// of what searchServices() finds.
QList<ServiceItem> firstMatchingServices(const QString &query, int limit)
{
    QList<ServiceItem> found;
    for (const ServiceItem &item : allSearchableServices()) {
        // Checked before the item is looked at, so a limit of 0 or less gives an empty list and
        // the result never grows past the limit.
        if (found.size() >= limit)
            break;
        if (item.matchesSearch(query))
            found.append(item);
    }
    return found;
}

// Picks distinct titles, since the list drawn from has one tool per title. A count above the size
// of the catalogue gives the whole catalogue in random order.
QList<ServiceItem> randomServices(int count)
{
    QList<ServiceItem> all = allSearchableServices();
    // The shuffle works on this function's own list, so the order of the section tables is not
    // disturbed.
    std::shuffle(all.begin(), all.end(), *QRandomGenerator::global());
    // A negative length means "to the end" to QList::mid(), so a count of -1 would return
    // everything; raising it to 0 gives an empty list instead.
    return all.mid(0, std::max(0, count));
}

} // namespace ServicesData

} // namespace tessaron
