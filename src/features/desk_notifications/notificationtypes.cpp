/*
 * Decides from a notification's type, and for some types from the "symbol" or "docId" string in
 * its data, where opening it leads and how it is presented. notificationTarget settles the special
 * types first and falls back to a constant table; openNotification then carries the target out
 * through the caller's callbacks. The desktop entry point asks deskActionLabel first and stops
 * when there is no label. Labels, icons and colours come from chains of tests where the first
 * match wins, and the research set overlaps some of them, so the order of the tests matters.
 */
#include "features/desk_notifications/notificationtypes.h"

#include "core/routers/typedroutes.h"

#include <QJsonValue>

namespace tessaron {

namespace {

// Membership drives the premium filter, the "Premium" label, the star icon and the amber colour on
// the desktop. The set is not the same as the fixed table: "nepse_news" and "breakout_alert" are
// here but open by document id and have no row, while "tradable_stock" has a row but is not here.
const QSet<QString> &researchTypes()
{
    // Built once on the first call and shared afterwards, so returning a reference is valid for
    // the life of the program.
    static const QSet<QString> types {QStringLiteral("weekly_summary"), QStringLiteral("nepse_news"),
        QStringLiteral("weekly_watchlist"), QStringLiteral("breakout_alert"), QStringLiteral("breakout_alerts"),
        QStringLiteral("stocks_near_support"), QStringLiteral("breakable_resistance"),
        QStringLiteral("strong_consolidation"), QStringLiteral("breakout_stock"), QStringLiteral("weekly_trade_setup"),
        QStringLiteral("sip_stocks"), QStringLiteral("investment_stocks"), QStringLiteral("tradeable_stock")};
    return types;
}

// A data value that counts only when it is a string.
std::optional<QString> dataText(const AppNotification &notification, const char *key)
{
    // A missing key gives an undefined value, which fails the string test just as null or the
    // number 42 does. An empty string passes and comes back engaged, so callers that need content
    // must test for emptiness themselves.
    const QJsonValue value = notification.data.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// One row: a type, the router location it opens and the desktop's action label. Keeping location
// and label side by side means notificationTarget and deskActionLabel agree for these types. The
// literals are read as Latin-1, so they must stay within it.
struct Fixed {
    const char *type;
    const char *location;
    const char *label;
};

// The types that open one fixed page, in the table's order.
constexpr Fixed fixedTargets[] {
    {"target_alert", "/target-alerts", "Open price alerts"},
    {"watchlist", "/watchlist", "Open watchlist"},
    {"weekly_watchlist", "/watchlist", "Open watchlist"},
    {"bulk_transaction", "/bulk-transactions", "Open bulk transactions"},
    {"ipo_pipeline", "/ipo-pipeline", "Open IPO pipeline"},
    {"ipo_alert", "/ipo-alerts", "Open IPO alerts"},
    {"premium", "/premium-insights", "Open premium insights"},
    {"weekly_summary", "/premium-insights", "Open premium insights"},
    {"breakout_alerts", "/breakable-resistance", "Open breakable resistance"},
    {"stocks_near_support", "/stocks-near-support", "Open stocks near support"},
    {"breakable_resistance", "/breakable-resistance", "Open breakable resistance"},
    {"strong_consolidation", "/strong-consolidation", "Open strong consolidation"},
    {"breakout_stock", "/breakout-stock", "Open breakout stocks"},
    {"weekly_trade_setup", "/weekly-trade-setup", "Open weekly trade setup"},
    {"sip_stocks", "/sip-stocks", "Open SIP stocks"},
    {"investment_stocks", "/investment-stocks", "Open investment stocks"},
    {"education_article", "/education", "Open learning"},
    {"education_articles", "/education", "Open learning"},
    {"tradeable_stock", "/tradeable-stocks", "Open tradeable stocks"},
    {"tradable_stock", "/tradeable-stocks", "Open tradeable stocks"},
    {"tradable_stocks", "/tradeable-stocks", "Open tradeable stocks"},
};

// Scans from the top and returns the first match, so a second row with the same type would never
// be reached. The pointer refers to the constant table and stays valid; it is null when the type
// has no row.
const Fixed *fixedFor(const QString &type)
{
    for (const Fixed &row : fixedTargets) {
        if (type == QLatin1String(row.type))
            return &row;
    }
    return nullptr;
}

// Compares whole strings with case: "news" matches neither "News" nor "news_digest".
bool isOneOf(const QString &type, std::initializer_list<const char *> types)
{
    for (const char *t : types) {
        if (type == QLatin1String(t))
            return true;
    }
    return false;
}

} // namespace

// The switch has no default, which lets a compiler warn when a new filter is added without a
// label. The null string after it serves only values outside the enum.
QString notificationFilterLabel(NotificationFilter filter)
{
    switch (filter) {
    case NotificationFilter::all: return QStringLiteral("All");
    case NotificationFilter::market: return QStringLiteral("Market");
    case NotificationFilter::levelAlert: return QStringLiteral("Level Alert");
    case NotificationFilter::ipo: return QStringLiteral("IPO");
    case NotificationFilter::bulk: return QStringLiteral("Bulk");
    case NotificationFilter::premium: return QStringLiteral("Premium");
    }
    return {};
}

// Needs a case for each filter too, or the new filter ends up with a null icon name.
QString notificationFilterIcon(NotificationFilter filter)
{
    switch (filter) {
    case NotificationFilter::all: return QStringLiteral("inbox");
    case NotificationFilter::market: return QStringLiteral("candlestick-chart");
    case NotificationFilter::levelAlert: return QStringLiteral("crosshair");
    case NotificationFilter::ipo: return QStringLiteral("badge-plus");
    case NotificationFilter::bulk: return QStringLiteral("arrow-left-right");
    case NotificationFilter::premium: return QStringLiteral("star");
    }
    return {};
}

bool isResearchContentType(const QString &type)
{
    return researchTypes().contains(type);
}

// The named filters test disjoint types. Types that none of them lists, such as "news",
// "portfolio" or "watchlist", appear under All alone, while "weekly_watchlist" is research content
// and appears under Premium.
bool notificationInFilter(const AppNotification &notification, NotificationFilter filter)
{
    const QString &type = notification.type;
    switch (filter) {
    case NotificationFilter::all: return true;
    case NotificationFilter::market: return isOneOf(type, {"market_status", "market_update", "market_daily_summary"});
    case NotificationFilter::levelAlert: return type == QLatin1String("target_alert");
    case NotificationFilter::ipo: return isOneOf(type, {"ipo_pipeline", "ipo_alert"});
    case NotificationFilter::bulk: return type == QLatin1String("bulk_transaction");
    case NotificationFilter::premium: return isResearchContentType(type);
    }
    return false;
}

QList<AppNotification> applyNotificationFilter(const QList<AppNotification> &list, NotificationFilter filter)
{
    // The list is implicitly shared, so returning it whole copies no elements.
    if (filter == NotificationFilter::all)
        return list;
    QList<AppNotification> members;
    for (const AppNotification &notification : list) {
        if (notificationInFilter(notification, filter))
            members.append(notification);
    }
    return members;
}

// The types with conditions of their own come first, then the fixed table, then the detail sheet
// as the fallback. A new type whose page depends on its data needs a branch here and a matching
// one in deskActionLabel; a type with one fixed page needs only a table row.
NotificationTarget notificationTarget(const AppNotification &n)
{
    using K = NotificationTarget::Kind;
    const QString &type = n.type;
    if (type == QLatin1String("news"))
        return {K::news, {}};
    if (type == QLatin1String("news_digest"))
        return {K::newsRecap, {}};
    if (type == QLatin1String("stock_detail")) {
        // A missing or non-string symbol leaves nothing to open, not even the detail sheet.
        const auto symbol = dataText(n, "symbol");
        return symbol ? NotificationTarget {K::stock, *symbol} : NotificationTarget {K::nothing, {}};
    }
    if (type == QLatin1String("watchlist_alert")) {
        // Unlike "stock_detail", an alert whose symbol is missing, not a string or empty still
        // opens in full.
        const auto symbol = dataText(n, "symbol");
        return symbol && !symbol->isEmpty() ? NotificationTarget {K::stock, *symbol}
                                            : NotificationTarget {K::detailSheet, {}};
    }
    if (type == QLatin1String("portfolio"))
        return {K::portfolio, {}};
    // The document id is one path segment of the typed route, whatever it holds.
    if (type == QLatin1String("nepse_news")) {
        // Without an id there is no article path to build, so a missing or empty one falls back to
        // the detail sheet.
        const auto docId = dataText(n, "docId");
        return docId && !docId->isEmpty() ? NotificationTarget {K::location, NepseNewsDetailRoute(*docId).location()}
                                          : NotificationTarget {K::detailSheet, {}};
    }
    if (type == QLatin1String("breakout_alert")) {
        const auto docId = dataText(n, "docId");
        return docId && !docId->isEmpty()
            ? NotificationTarget {K::location, BreakoutAlertDetailRoute(*docId).location()}
            : NotificationTarget {K::detailSheet, {}};
    }
    // For example "weekly_summary" has no branch above and finds its row here, giving the location
    // "/premium-insights".
    if (const Fixed *row = fixedFor(type))
        return {K::location, QString::fromLatin1(row->location)};
    // Types without a branch or a row end here, among them "broadcast", "market_status" and types
    // this table does not know.
    return {K::detailSheet, {}};
}

// Follows the branches of notificationTarget in the same order and gives no label to types that
// can only be shown in full. Because deskOpenNotificationTarget uses the label as its gate, a type
// left out here cannot be opened from there.
std::optional<QString> deskActionLabel(const AppNotification &n)
{
    const QString &type = n.type;
    if (type == QLatin1String("news"))
        return QStringLiteral("Read the news");
    if (type == QLatin1String("news_digest"))
        return QStringLiteral("Play top stories");
    if (isOneOf(type, {"stock_detail", "watchlist_alert"})) {
        // Trimming applies to the label only: " ABC " reads "View ABC", and a symbol of nothing
        // but spaces counts as none.
        const QString symbol = dataText(n, "symbol").value_or(QString()).trimmed();
        if (symbol.isEmpty())
            return std::nullopt;
        return QStringLiteral("View ") + symbol;
    }
    if (type == QLatin1String("portfolio"))
        return QStringLiteral("Open portfolio");
    if (isOneOf(type, {"nepse_news", "breakout_alert"})) {
        // Both types need a document id with some visible content before they offer an action.
        if (dataText(n, "docId").value_or(QString()).trimmed().isEmpty())
            return std::nullopt;
        return type == QLatin1String("nepse_news") ? QStringLiteral("Read the full update")
                                                   : QStringLiteral("Open breakout alert");
    }
    if (const Fixed *row = fixedFor(type))
        return QString::fromLatin1(row->label);
    return std::nullopt;
}

// The research test comes first and takes types that would otherwise fall through:
// "weekly_watchlist" reads "Premium", not "Watchlist". Spelling matters too, as "tradeable_stock"
// is research content and reads "Premium", while "tradable_stock" reaches "Tradeable stocks"
// below.
QString deskTypeLabel(const QString &type)
{
    if (isResearchContentType(type))
        return QStringLiteral("Premium");
    if (isOneOf(type, {"news", "news_digest"}))
        return QStringLiteral("News");
    if (isOneOf(type, {"nepse_affecting_news", "market_status", "market_update", "market_daily_summary"}))
        return QStringLiteral("Market");
    if (type == QLatin1String("bulk_transaction"))
        return QStringLiteral("Bulk trade");
    if (isOneOf(type, {"ipo_pipeline", "ipo_alert"}))
        return QStringLiteral("IPO");
    if (type == QLatin1String("broadcast"))
        return QStringLiteral("Announcement");
    if (type == QLatin1String("watchlist_alert"))
        return QStringLiteral("Watchlist alert");
    if (type == QLatin1String("target_alert"))
        return QStringLiteral("Price alert");
    if (isOneOf(type, {"education_article", "education_articles"}))
        return QStringLiteral("Learning");
    if (isOneOf(type, {"tradable_stock", "tradable_stocks"}))
        return QStringLiteral("Tradeable stocks");
    if (type == QLatin1String("watchlist"))
        return QStringLiteral("Watchlist");
    if (type == QLatin1String("portfolio"))
        return QStringLiteral("Portfolio");
    if (type == QLatin1String("stock_detail"))
        return QStringLiteral("Stock");
    // Types without a label of their own still get a word to show.
    return QStringLiteral("Notification");
}

// The desktop's icons are the phone's but for these few.
QString deskTypeIcon(const QString &type)
{
    // Must precede the call to mobileTypeIcon, which gives "tradeable_stock" the icon
    // "trending-up" before it tests for research content. Here that type gets the star.
    if (isResearchContentType(type))
        return QStringLiteral("star");
    // mobileTypeIcon has no case for this type and would answer with the general bell.
    if (type == QLatin1String("nepse_affecting_news"))
        return QStringLiteral("newspaper");
    // The same icon as the IPO filter, where mobileTypeIcon gives "sparkles".
    if (type == QLatin1String("ipo_pipeline"))
        return QStringLiteral("badge-plus");
    return mobileTypeIcon(type);
}

// The result is either a hex colour or the name of a palette role, so callers must resolve "gain"
// and "textSecondary" before using it as a colour.
QString mobileTypeColor(const QString &type)
{
    if (isOneOf(type, {"news", "news_digest"}))
        return QStringLiteral("#3F51B5");
    if (isOneOf(type, {"market_status", "market_update", "market_daily_summary"}))
        return QStringLiteral("#2196F3");
    if (isOneOf(type, {"bulk_transaction", "target_alert"}))
        return QStringLiteral("#FF9800");
    if (type == QLatin1String("ipo_pipeline"))
        return QStringLiteral("#4CAF50");
    if (isOneOf(type, {"ipo_alert", "education_article", "education_articles"}))
        return QStringLiteral("#009688");
    if (type == QLatin1String("broadcast"))
        return QStringLiteral("#009E72");
    if (type == QLatin1String("watchlist_alert"))
        return QStringLiteral("#F44336");
    // "tradeable_stock" is also research content, so this test has to stay above the next one for
    // it to get "gain" and not the purple.
    if (isOneOf(type, {"tradable_stock", "tradable_stocks", "tradeable_stock"}))
        return QStringLiteral("gain");
    if (isResearchContentType(type))
        return QStringLiteral("#9C27B0");
    // Covers types such as "watchlist", "portfolio" and "stock_detail", which have no colour of
    // their own.
    return QStringLiteral("textSecondary");
}

// Research content is tested before the mobile colours are asked, so "tradeable_stock" is "amber"
// here and "gain" there.
QString deskTypeColor(const QString &type)
{
    return isResearchContentType(type) ? QStringLiteral("amber") : mobileTypeColor(type);
}

QString mobileTypeIcon(const QString &type)
{
    if (isOneOf(type, {"news", "news_digest"}))
        return QStringLiteral("newspaper");
    if (type == QLatin1String("market_status"))
        return QStringLiteral("store");
    if (type == QLatin1String("market_update"))
        return QStringLiteral("chart-line");
    if (type == QLatin1String("market_daily_summary"))
        return QStringLiteral("bar-chart-3");
    if (type == QLatin1String("bulk_transaction"))
        return QStringLiteral("arrow-left-right");
    if (type == QLatin1String("ipo_pipeline"))
        return QStringLiteral("sparkles");
    if (isOneOf(type, {"ipo_alert", "broadcast"}))
        return QStringLiteral("megaphone");
    if (type == QLatin1String("watchlist_alert"))
        return QStringLiteral("bell-ring");
    if (type == QLatin1String("target_alert"))
        return QStringLiteral("crosshair");
    if (isOneOf(type, {"education_article", "education_articles"}))
        return QStringLiteral("graduation-cap");
    // Placed above the research test for the same reason as in mobileTypeColor: "tradeable_stock"
    // satisfies both.
    if (isOneOf(type, {"tradable_stock", "tradable_stocks", "tradeable_stock"}))
        return QStringLiteral("trending-up");
    if (isResearchContentType(type))
        return QStringLiteral("star");
    return QStringLiteral("bell");
}

namespace {

// The one seam of the news notifications: the reader and the recap when the
// program has them, the notification in full until then.
void openNewsNotification(const AppNotification &n, const std::function<void(const AppNotification &)> &open,
    const NotificationOpenActions &actions)
{
    // At most one callback runs, and none when both are empty.
    if (open)
        open(n);
    else if (actions.showDetail)
        actions.showDetail(n);
}

} // namespace

// Each case checks its callback before the call, because calling an empty std::function throws.
void openNotification(const AppNotification &notification, const NotificationOpenActions &actions)
{
    const NotificationTarget target = notificationTarget(notification);
    switch (target.kind) {
    case NotificationTarget::nothing: return;
    case NotificationTarget::detailSheet:
        if (actions.showDetail)
            actions.showDetail(notification);
        return;
    case NotificationTarget::news: openNewsNotification(notification, actions.openNews, actions); return;
    case NotificationTarget::newsRecap: openNewsNotification(notification, actions.openNewsRecap, actions); return;
    case NotificationTarget::stock:
        // The target holds a bare symbol here, so the route builds the location from it; a
        // location target below is already complete and is pushed as it stands.
        if (actions.push)
            actions.push(StockDetailRoute(target.value).location());
        return;
    case NotificationTarget::location:
        if (actions.push)
            actions.push(target.value);
        return;
    case NotificationTarget::portfolio:
        // Both callbacks are needed, and the path is asked for only now, so a change of the user's
        // choice since the notification arrived is respected.
        if (actions.push && actions.portfolioPath)
            actions.push(actions.portfolioPath());
        return;
    }
}

// A "broadcast" has no label, so this returns false, whereas openNotification would show it in
// full. True means that the notification had a label and was passed on; it does not report whether
// a callback was set.
bool deskOpenNotificationTarget(const AppNotification &notification, const NotificationOpenActions &actions)
{
    if (!deskActionLabel(notification))
        return false;
    openNotification(notification, actions);
    return true;
}

} // namespace tessaron
