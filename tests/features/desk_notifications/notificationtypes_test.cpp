/*
 * Pins down what a notification's type means to the application: the filters it falls under, what
 * opening it does, and its label, icon and colour on desktop and mobile. The type string and the
 * JSON data are the inputs; notificationTarget turns them into a kind and a value, and the open
 * functions carry a target out through the callbacks in NotificationOpenActions. The first test
 * walks a table of types, and the later ones take up filter order, odd data values, route encoding
 * and the callbacks.
 */
#include "core/routers/typedroutes.h"
#include "features/desk_notifications/notificationtypes.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using K = NotificationTarget::Kind;
using F = NotificationFilter;

// Id, texts and time are the same for each notification made here, so results can differ through
// type and data alone.
AppNotification of(const QString &type, const QJsonObject &data = {})
{
    AppNotification n;
    n.id = QStringLiteral("n1");
    n.title = QStringLiteral("Title");
    n.body = QStringLiteral("Body");
    n.type = type;
    n.data = data;
    n.createdAt = QDateTime::fromString(QStringLiteral("2026-12-18T06:15:00Z"), Qt::ISODate);
    return n;
}

// One expected line of the table. The value is a symbol for a stock and a path for a location, and
// is empty for the other kinds. Colours are either hex values or names such as "gain" and "amber",
// compared here as plain text.
struct Row {
    const char *type;
    QJsonObject data;
    F filter; // besides All
    K kind;
    QString value;
    std::optional<QString> action;
    const char *deskLabel;
    const char *deskIcon;
    const char *deskColor;
    const char *mobileIcon;
    const char *mobileColor;
};

// The types that need data have a second row without it. Lacking a symbol, watchlist_alert falls
// back to the detail sheet while stock_detail opens nothing; lacking a docId, nepse_news and
// breakout_alert fall back to the detail sheet too.
const QJsonObject nabil {{"symbol", "NABIL"}};
const QJsonObject doc {{"docId", "d42"}};

} // namespace

// The whole table, one row per type; "none" as filter is All only.
TEST(NotificationTypes, EveryTypeFiltersOpensLabelsAndColoursAsTheTableSays)
{
    const std::optional<QString> none;
    // Types match by exact spelling and letter case. "Target_Alert" gets the defaults of an
    // unknown type, such as "something_new". "tradeable_stock" belongs to the premium filter and
    // shows a star on the desktop but trending-up on mobile, whereas "tradable_stock" is under All
    // alone and shows trending-up on both. Desktop and mobile columns can differ elsewhere as
    // well: ipo_pipeline has badge-plus on one and sparkles on the other.
    const Row rows[] {
        {"news", {}, F::all, K::news, {}, "Read the news", "News", "newspaper", "#3F51B5", "newspaper", "#3F51B5"},
        {"news_digest", {}, F::all, K::newsRecap, {}, "Play top stories", "News", "newspaper", "#3F51B5", "newspaper",
            "#3F51B5"},
        {"stock_detail", nabil, F::all, K::stock, "NABIL", "View NABIL", "Stock", "bell", "textSecondary", "bell",
            "textSecondary"},
        {"stock_detail", {}, F::all, K::nothing, {}, none, "Stock", "bell", "textSecondary", "bell", "textSecondary"},
        {"watchlist_alert", nabil, F::all, K::stock, "NABIL", "View NABIL", "Watchlist alert", "bell-ring", "#F44336",
            "bell-ring", "#F44336"},
        {"watchlist_alert", {}, F::all, K::detailSheet, {}, none, "Watchlist alert", "bell-ring", "#F44336",
            "bell-ring", "#F44336"},
        {"target_alert", {}, F::levelAlert, K::location, "/target-alerts", "Open price alerts", "Price alert",
            "crosshair", "#FF9800", "crosshair", "#FF9800"},
        {"watchlist", {}, F::all, K::location, "/watchlist", "Open watchlist", "Watchlist", "bell", "textSecondary",
            "bell", "textSecondary"},
        {"weekly_watchlist", {}, F::premium, K::location, "/watchlist", "Open watchlist", "Premium", "star", "amber",
            "star", "#9C27B0"},
        {"portfolio", {}, F::all, K::portfolio, {}, "Open portfolio", "Portfolio", "bell", "textSecondary", "bell",
            "textSecondary"},
        {"bulk_transaction", {}, F::bulk, K::location, "/bulk-transactions", "Open bulk transactions", "Bulk trade",
            "arrow-left-right", "#FF9800", "arrow-left-right", "#FF9800"},
        {"ipo_pipeline", {}, F::ipo, K::location, "/ipo-pipeline", "Open IPO pipeline", "IPO", "badge-plus", "#4CAF50",
            "sparkles", "#4CAF50"},
        {"ipo_alert", {}, F::ipo, K::location, "/ipo-alerts", "Open IPO alerts", "IPO", "megaphone", "#009688",
            "megaphone", "#009688"},
        {"premium", {}, F::all, K::location, "/premium-insights", "Open premium insights", "Notification", "bell",
            "textSecondary", "bell", "textSecondary"},
        {"weekly_summary", {}, F::premium, K::location, "/premium-insights", "Open premium insights", "Premium", "star",
            "amber", "star", "#9C27B0"},
        {"nepse_news", doc, F::premium, K::location, "/nepse-news/d42", "Read the full update", "Premium", "star",
            "amber", "star", "#9C27B0"},
        {"nepse_news", {}, F::premium, K::detailSheet, {}, none, "Premium", "star", "amber", "star", "#9C27B0"},
        {"breakout_alert", doc, F::premium, K::location, "/breakout-alert/d42", "Open breakout alert", "Premium",
            "star", "amber", "star", "#9C27B0"},
        {"breakout_alert", {}, F::premium, K::detailSheet, {}, none, "Premium", "star", "amber", "star", "#9C27B0"},
        {"breakout_alerts", {}, F::premium, K::location, "/breakable-resistance", "Open breakable resistance",
            "Premium", "star", "amber", "star", "#9C27B0"},
        {"stocks_near_support", {}, F::premium, K::location, "/stocks-near-support", "Open stocks near support",
            "Premium", "star", "amber", "star", "#9C27B0"},
        {"breakable_resistance", {}, F::premium, K::location, "/breakable-resistance", "Open breakable resistance",
            "Premium", "star", "amber", "star", "#9C27B0"},
        {"strong_consolidation", {}, F::premium, K::location, "/strong-consolidation", "Open strong consolidation",
            "Premium", "star", "amber", "star", "#9C27B0"},
        {"breakout_stock", {}, F::premium, K::location, "/breakout-stock", "Open breakout stocks", "Premium", "star",
            "amber", "star", "#9C27B0"},
        {"weekly_trade_setup", {}, F::premium, K::location, "/weekly-trade-setup", "Open weekly trade setup", "Premium",
            "star", "amber", "star", "#9C27B0"},
        {"sip_stocks", {}, F::premium, K::location, "/sip-stocks", "Open SIP stocks", "Premium", "star", "amber",
            "star", "#9C27B0"},
        {"investment_stocks", {}, F::premium, K::location, "/investment-stocks", "Open investment stocks", "Premium",
            "star", "amber", "star", "#9C27B0"},
        {"education_article", {}, F::all, K::location, "/education", "Open learning", "Learning", "graduation-cap",
            "#009688", "graduation-cap", "#009688"},
        {"education_articles", {}, F::all, K::location, "/education", "Open learning", "Learning", "graduation-cap",
            "#009688", "graduation-cap", "#009688"},
        {"tradeable_stock", {}, F::premium, K::location, "/tradeable-stocks", "Open tradeable stocks", "Premium",
            "star", "amber", "trending-up", "gain"},
        {"tradable_stock", {}, F::all, K::location, "/tradeable-stocks", "Open tradeable stocks", "Tradeable stocks",
            "trending-up", "gain", "trending-up", "gain"},
        {"tradable_stocks", {}, F::all, K::location, "/tradeable-stocks", "Open tradeable stocks", "Tradeable stocks",
            "trending-up", "gain", "trending-up", "gain"},
        {"market_status", {}, F::market, K::detailSheet, {}, none, "Market", "store", "#2196F3", "store", "#2196F3"},
        {"market_update", {}, F::market, K::detailSheet, {}, none, "Market", "chart-line", "#2196F3", "chart-line",
            "#2196F3"},
        {"market_daily_summary", {}, F::market, K::detailSheet, {}, none, "Market", "bar-chart-3", "#2196F3",
            "bar-chart-3", "#2196F3"},
        {"broadcast", {}, F::all, K::detailSheet, {}, none, "Announcement", "megaphone", "#009E72", "megaphone",
            "#009E72"},
        {"nepse_affecting_news", {}, F::all, K::detailSheet, {}, none, "Market", "newspaper", "textSecondary", "bell",
            "textSecondary"},
        {"something_new", {}, F::all, K::detailSheet, {}, none, "Notification", "bell", "textSecondary", "bell",
            "textSecondary"},
        {"Target_Alert", {}, F::all, K::detailSheet, {}, none, "Notification", "bell", "textSecondary", "bell",
            "textSecondary"},
    };
    for (const Row &row : rows) {
        const QString type = QString::fromLatin1(row.type);
        SCOPED_TRACE(row.type);
        const AppNotification n = of(type, row.data);
        // Tries the whole set of filters and not just the expected one, so a type that also turns
        // up under a wrong filter fails.
        for (const F filter : notificationFilters) {
            const bool member = filter == F::all || filter == row.filter;
            EXPECT_EQ(notificationInFilter(n, filter), member) << qPrintable(notificationFilterLabel(filter));
        }
        EXPECT_EQ(notificationTarget(n), (NotificationTarget {row.kind, row.value}));
        EXPECT_EQ(deskActionLabel(n), row.action);
        EXPECT_EQ(deskTypeLabel(type), QLatin1String(row.deskLabel));
        EXPECT_EQ(deskTypeIcon(type), QLatin1String(row.deskIcon));
        EXPECT_EQ(deskTypeColor(type), QLatin1String(row.deskColor));
        EXPECT_EQ(mobileTypeIcon(type), QLatin1String(row.mobileIcon));
        EXPECT_EQ(mobileTypeColor(type), QLatin1String(row.mobileColor));
        // Research content and the premium filter cover the same types, so one column serves both
        // checks. A type added to one of them alone would fail here.
        EXPECT_EQ(isResearchContentType(type), row.filter == F::premium);
    }
}

TEST(NotificationTypes, Filters_KeepOrder_AndAllIsTheListItself)
{
    // The two IPO types have a news item between them, so the filtered list shows whether the
    // original order is kept: ipo_alert first, then ipo_pipeline.
    const QList<AppNotification> list {of(QStringLiteral("ipo_alert")), of(QStringLiteral("news")),
        of(QStringLiteral("ipo_pipeline")), of(QStringLiteral("premium")), of(QStringLiteral("weekly_summary"))};
    EXPECT_EQ(applyNotificationFilter(list, F::all), list);
    const QList<AppNotification> ipo = applyNotificationFilter(list, F::ipo);
    // Asserted, because the indexing that follows would run past the end of a shorter list.
    ASSERT_EQ(ipo.size(), 2);
    EXPECT_EQ(ipo[0].type, QStringLiteral("ipo_alert"));
    EXPECT_EQ(ipo[1].type, QStringLiteral("ipo_pipeline"));
    const QList<AppNotification> premium = applyNotificationFilter(list, F::premium);
    ASSERT_EQ(premium.size(), 1) << "\"premium\" itself is not research content";
    EXPECT_EQ(premium[0].type, QStringLiteral("weekly_summary"));
    EXPECT_TRUE(applyNotificationFilter(list, F::bulk).isEmpty());
    QStringList labels;
    // Walks notificationFilters itself, so the comparison fixes the order of the filters as well
    // as their wording.
    for (const F filter : notificationFilters)
        labels.append(notificationFilterLabel(filter));
    EXPECT_EQ(labels,
        (QStringList {QStringLiteral("All"), QStringLiteral("Market"), QStringLiteral("Level Alert"),
            QStringLiteral("IPO"), QStringLiteral("Bulk"), QStringLiteral("Premium")}));
}

// The desktop label shows the symbol trimmed; opening pushes it as stored.
// Only strings count, and for a watchlist alert only an empty one falls back.
TEST(NotificationTypes, SymbolData_TrimmedForTheLabel_AsStoredForTheStockPage)
{
    // The symbol is a QJsonValue so that a row can hold a number or null as well as text. The
    // pushed field is the raw value the target must carry, and the action is the label made from
    // the trimmed one.
    struct Case {
        const char *type;
        QJsonValue symbol;
        K kind;
        QString pushed;
        std::optional<QString> action;
    };
    // Blank and empty are told apart. Three spaces still make a stock target and are carried along
    // unchanged, but they trim to nothing, so there is no label. An empty string sends
    // watchlist_alert to the detail sheet, yet leaves stock_detail a stock target with an empty
    // symbol. The number 42 is not text and counts as no symbol, so stock_detail opens nothing.
    const Case cases[] {
        {"stock_detail", QStringLiteral("  NABIL "), K::stock, QStringLiteral("  NABIL "),
            QStringLiteral("View NABIL")},
        {"watchlist_alert", QStringLiteral(" nica"), K::stock, QStringLiteral(" nica"), QStringLiteral("View nica")},
        {"watchlist_alert", QStringLiteral("   "), K::stock, QStringLiteral("   "), std::nullopt},
        {"stock_detail", QStringLiteral("   "), K::stock, QStringLiteral("   "), std::nullopt},
        {"watchlist_alert", QStringLiteral(""), K::detailSheet, {}, std::nullopt},
        {"stock_detail", QStringLiteral(""), K::stock, QString(), std::nullopt},
        {"stock_detail", 42, K::nothing, {}, std::nullopt},
        {"watchlist_alert", QJsonValue(), K::detailSheet, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        // Types repeat between rows, so the symbol is added to the trace; the brackets make
        // leading and trailing spaces visible.
        SCOPED_TRACE(std::string(c.type) + " [" + c.symbol.toVariant().toString().toStdString() + "]");
        const AppNotification n = of(QString::fromLatin1(c.type), QJsonObject {{"symbol", c.symbol}});
        EXPECT_EQ(notificationTarget(n).kind, c.kind);
        EXPECT_EQ(notificationTarget(n).value, c.pushed);
        EXPECT_EQ(deskActionLabel(n), c.action);
    }

    // Follows one symbol all the way through opening. The pushed location is parsed back by the
    // typed route, and the spaces around NABIL must survive both writing and reading it.
    QStringList pushed;
    NotificationOpenActions actions;
    actions.push = [&pushed](const QString &location) { pushed.append(location); };
    openNotification(of(QStringLiteral("watchlist_alert"), QJsonObject {{"symbol", " NABIL "}}), actions);
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(StockDetailRoute::fromLocation(pushed[0])->symbol(), QStringLiteral(" NABIL "));
}

// A document id is one path segment of its typed route: a "/" or "?" in it
// neither adds segments nor starts a query.
TEST(NotificationTypes, DocumentIds_StayOneSegmentOfTheirRoute)
{
    // Holds characters that have a meaning of their own in a location: slash, question mark,
    // equals sign, ampersand and hash.
    const QString id = QStringLiteral("2026/12?x=1&y#z");
    const AppNotification news = of(QStringLiteral("nepse_news"), QJsonObject {{"docId", id}});
    const QString newsAt = notificationTarget(news).value;
    // An unencoded id would put "/12" into the path, with 2026 and 12 as separate segments.
    EXPECT_FALSE(newsAt.contains(QStringLiteral("/12"))) << qPrintable(newsAt);
    EXPECT_FALSE(newsAt.contains(QLatin1Char('?'))) << qPrintable(newsAt);
    // Asserted before the result is dereferenced. Reading the id back shows that encoding loses
    // nothing, which the two checks above cannot tell.
    ASSERT_TRUE(NepseNewsDetailRoute::fromLocation(newsAt)) << qPrintable(newsAt);
    EXPECT_EQ(NepseNewsDetailRoute::fromLocation(newsAt)->id(), id);

    const AppNotification alert = of(QStringLiteral("breakout_alert"), QJsonObject {{"docId", id}});
    const QString alertAt = notificationTarget(alert).value;
    ASSERT_TRUE(BreakoutAlertDetailRoute::fromLocation(alertAt)) << qPrintable(alertAt);
    EXPECT_EQ(BreakoutAlertDetailRoute::fromLocation(alertAt)->id(), id);

    // The same split as for a blank symbol: the target accepts the two spaces, the label does not.
    const AppNotification blank = of(QStringLiteral("nepse_news"), QJsonObject {{"docId", "  "}});
    EXPECT_EQ(notificationTarget(blank).kind, K::location) << "a blank id still opens on a tap";
    EXPECT_EQ(deskActionLabel(blank), std::nullopt) << "but the desktop offers no action for it";
}

TEST(NotificationTypes, DeskOpen_FalseWithoutATarget_NewsShowsInFullUntilTheReaderExists)
{
    QStringList pushed;
    QStringList shown;
    // The openNewsRecap callback stays unset for the first half of the test and is set later, so
    // both the fallback and the recap path are covered.
    NotificationOpenActions actions;
    actions.push = [&pushed](const QString &location) { pushed.append(location); };
    actions.showDetail = [&shown](const AppNotification &n) { shown.append(n.type); };
    // The portfolio row of the table has an empty value, because its path comes from this callback
    // when the target is opened.
    actions.portfolioPath = [] { return QStringLiteral("/portfolio-v3"); };

    // A broadcast has the detail sheet as its kind, which this function reports as false without
    // calling showDetail. News below is different: it calls showDetail itself and returns true.
    EXPECT_FALSE(deskOpenNotificationTarget(of(QStringLiteral("broadcast")), actions));
    EXPECT_TRUE(pushed.isEmpty());
    EXPECT_TRUE(shown.isEmpty()) << "no target: the caller decides";

    // With no recap callback the digest goes to showDetail and still counts as opened.
    EXPECT_TRUE(deskOpenNotificationTarget(of(QStringLiteral("news_digest")), actions));
    EXPECT_EQ(shown, QStringList {QStringLiteral("news_digest")});
    EXPECT_TRUE(deskOpenNotificationTarget(of(QStringLiteral("news")), actions));
    EXPECT_EQ(shown.size(), 2);

    QStringList recaps;
    // Once this callback is set the digest goes there and not to showDetail as well: recaps gains
    // one entry and shown stays at two.
    actions.openNewsRecap = [&recaps](const AppNotification &n) { recaps.append(n.body); };
    EXPECT_TRUE(deskOpenNotificationTarget(of(QStringLiteral("news_digest")), actions));
    EXPECT_EQ(recaps, QStringList {QStringLiteral("Body")});
    EXPECT_EQ(shown.size(), 2);

    // Both end in push, but by different ways: the portfolio asks portfolioPath for its location,
    // while target_alert brings its own from the type.
    EXPECT_TRUE(deskOpenNotificationTarget(of(QStringLiteral("portfolio")), actions));
    EXPECT_TRUE(deskOpenNotificationTarget(of(QStringLiteral("target_alert")), actions));
    EXPECT_EQ(pushed, (QStringList {QStringLiteral("/portfolio-v3"), QStringLiteral("/target-alerts")}));

    // Without a symbol there is nothing to open, so the answer is false and pushed keeps its two
    // entries.
    EXPECT_FALSE(deskOpenNotificationTarget(of(QStringLiteral("stock_detail")), actions));
    EXPECT_EQ(pushed.size(), 2);
}
