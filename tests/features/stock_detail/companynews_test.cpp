#include "features/stock_detail/companynews.h"

#include "core/di/providercontainer.h"
#include "features/stock_detail/marketdepth.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/firebase/testing/fakefirebasefunctions.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Gives the reply as a QVariant tree, the form the parser takes: an object becomes a QVariantMap
// and an array a QVariantList, which is the type name one of the refusals below quotes.
QVariant newsJson(const char *text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

// Leaves each fetch pending until the test answers or fails it by number, so replies can arrive in
// an order other than the one they were asked in.
class HeldNews : public CompanyNewsService {
public:
    QCoro::Task<QList<CompanyNewsItem>> getCompanyNews(QString symbol) override
    {
        symbols.append(symbol);
        return calls.call();
    }

    test::HeldCalls<QList<CompanyNewsItem>> calls;
    QStringList symbols;
};

CompanyNewsItem headlined(const QString &headline)
{
    CompanyNewsItem item;
    item.headline = headline;
    return item;
}

} // namespace

TEST(CompanyNewsReader, ReadsEntriesInOrder_AndRefusesWhatIsNotNews)
{
    // The second entry has a number for a headline and null for its texts, and the third is an
    // empty object. Neither may be dropped, since the checks below find items by position.
    const QList<CompanyNewsItem> items = parseCompanyNews(newsJson(R"({"success": true, "data": {"news": [
        {"id": 7, "headline": "AGM on Friday", "body": "<p>x</p>", "newsType": "AGM", "newsSource": " NEPSE ",
         "submittedDate": "2024-05-02", "modifiedDate": "2024-05-01T10:00:00", "pdfPath": null},
        {"headline": 42, "body": null, "newsType": null},
        {}, {"headline": 1.1}]}})"));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].headline, QStringLiteral("AGM on Friday"));
    // The source is given with blanks on both sides, and sourceText trims them.
    EXPECT_EQ(items[0].sourceText(), QStringLiteral("NEPSE"));
    EXPECT_EQ(items[0].body, QStringLiteral("<p>x</p>"));
    EXPECT_EQ(items[1].headline, QStringLiteral("42")) << "a number becomes its decimal text";
    EXPECT_EQ(items[1].body, std::nullopt);
    EXPECT_EQ(items[2].headline, QString()) << "an item without a headline is kept";
    EXPECT_EQ(items[3].headline, QStringLiteral("1.1")) << "a fraction reads as written";

    // A missing or null data or news level means no news. A level that is present with the wrong
    // type is refused further down, so the two must not be merged.
    for (const char *empty :
        {R"({"success": true})", R"({"data": null})", R"({"data": {}})", R"({"data": {"news": null}})"})
        EXPECT_TRUE(parseCompanyNews(newsJson(empty)).isEmpty()) << empty;

    // With success false the server's own error text is used if there is one, otherwise a fixed
    // sentence. In the last case one bad entry refuses the whole list, though the entry before it
    // is good.
    const struct {
        const char *reply;
        QString message; // empty: any
    } refused[] = {
        {R"({"success": false})", QStringLiteral("Exception: Failed to fetch company news")},
        {R"({"success": false, "error": "Unknown symbol"})", QStringLiteral("Exception: Unknown symbol")},
        {R"([])", QStringLiteral("Exception: Unexpected response format: QVariantList")},
        {R"({"data": "x"})", {}},
        {R"({"data": {"news": {"a": 1}}})", {}},
        {R"({"data": {"news": [{"headline": "ok"}, 3]}})", {}},
    };
    for (const auto &[reply, message] : refused) {
        try {
            parseCompanyNews(newsJson(reply));
            // Reached only if the parser returned without throwing. An exception of another type
            // is not caught here and fails the test by itself.
            ADD_FAILURE() << reply << " was read";
        } catch (const AppException &error) {
            if (!message.isEmpty()) {
                EXPECT_EQ(error.message(), message) << reply;
            }
        }
    }
}

TEST(CompanyNewsItem, MarkupBecomesPlainText)
{
    // Tags go without leaving a space, so bold and it join to boldit; the space between the two
    // paragraphs comes from the newline in the source. Runs of blanks shrink to one, and a
    // script's content goes with its tag. A < that opens no complete tag stays as text.
    const struct {
        QString body;
        QString plain;
    } cases[] = {
        {QStringLiteral("<p>First paragraph.</p>\n<p>Second one.</p>"), QStringLiteral("First paragraph. Second one.")},
        {QStringLiteral("Cash&nbsp;dividend &amp; bonus"), QStringLiteral("Cash dividend & bonus")},
        {QStringLiteral("<div><br/><img src=\"x.png\"></div>"), QString()},
        {QStringLiteral("  a\t\tb \r\n c  "), QStringLiteral("a b c")},
        {QStringLiteral("<b>bold</b><i>it</i>"), QStringLiteral("boldit")},
        {QStringLiteral("<script>alert(1)</script>text"), QStringLiteral("text")},
        {QStringLiteral("5 < 6 and 7 > 3"), QStringLiteral("5 < 6 and 7 > 3")},
        {QStringLiteral("unclosed <b"), QStringLiteral("unclosed <b")},
    };
    for (const auto &c : cases) {
        CompanyNewsItem item;
        item.body = c.body;
        // Body and headline get the same text, so both must follow the same rules.
        item.headline = c.body;
        EXPECT_EQ(item.plainBody(), c.plain) << c.body.toStdString();
        EXPECT_EQ(item.plainHeadline(), c.plain) << c.body.toStdString();
    }
    // An item with no body at all reads as empty text.
    EXPECT_EQ(CompanyNewsItem().plainBody(), QString());
}

TEST(CompanyNewsItem, DisplayDateAndTypeBadge)
{
    // The submitted date wins, even when the modified one is earlier. An empty submitted date
    // counts as missing. A timestamp is reduced to its day, while the short 2024-5-1 must come
    // through whole.
    const struct {
        std::optional<QString> submitted, modified;
        QString shown;
    } dates[] = {
        {QStringLiteral("2024-05-03"), QStringLiteral("2024-05-01T10:00:00"), QStringLiteral("2024-05-03")},
        {std::nullopt, QStringLiteral("2024-05-01T10:00:00"), QStringLiteral("2024-05-01")},
        {QString(), QStringLiteral("2024-5-1"), QStringLiteral("2024-5-1")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const auto &c : dates) {
        CompanyNewsItem item;
        item.submittedDate = c.submitted;
        item.modifiedDate = c.modified;
        EXPECT_EQ(item.displayDate(), c.shown);
    }
    // Only the whole word Others, in either case, hides the badge; Others news is a type of its
    // own and shows.
    const std::pair<std::optional<QString>, bool> types[]
        = {{QStringLiteral("Others"), false}, {QStringLiteral("OTHERS"), false}, {QStringLiteral(""), false},
            {std::nullopt, false}, {QStringLiteral("AGM"), true}, {QStringLiteral("Others news"), true}};
    for (const auto &[type, shown] : types) {
        CompanyNewsItem item;
        item.newsType = type;
        EXPECT_EQ(item.showsType(), shown) << type.value_or("(none)").toStdString();
    }
}

TEST(CompanyNewsService, SendsTheSymbolAsGiven)
{
    auto functions = std::make_shared<FakeFirebaseFunctions>();
    // The fake is given its reply before the service is called.
    functions->setResult(QStringLiteral("get_company_news"), newsJson(R"({"data": {"news": [{"headline": "h"}]}})"));
    CompanyNewsService service(functions);
    EXPECT_EQ(test::waitFor(service.getCompanyNews(QStringLiteral("NABIL"))).size(), 1);
    EXPECT_EQ(functions->calls().last().name, QStringLiteral("get_company_news"));
    EXPECT_EQ(
        functions->calls().last().args.toMap(), (QVariantMap {{QStringLiteral("symbol"), QStringLiteral("NABIL")}}));
}

TEST(CompanyNewsNotifier, TheNewestFetchWins_AndAFailureShowsItsText)
{
    auto service = std::make_shared<HeldNews>();
    CompanyNewsNotifier notifier(QStringLiteral("NABIL"), service);
    notifier.refresh();
    // Two calls are pending: one from the notifier's construction and one from the refresh.
    ASSERT_EQ(service->calls.count(), 2);
    // The later fetch is answered first. The older reply then arrives last and must be discarded,
    // or the list would go back to the single old item.
    service->calls.answer(1, QList {headlined(QStringLiteral("new")), headlined(QStringLiteral("new"))});
    service->calls.answer(0, QList {headlined(QStringLiteral("old"))});
    ASSERT_EQ(notifier.news()->size(), 2) << "two items of one headline are both kept";
    EXPECT_EQ(notifier.news()->rows().first().headline, QStringLiteral("new"));

    notifier.refresh();
    // Call 2 is the third fetch. The error text is the exception's message, prefix included.
    service->calls.fail(2, AppException(AppExceptionKind::unknown, QStringLiteral("Exception: Unknown symbol")));
    EXPECT_EQ(notifier.error(), QStringLiteral("Exception: Unknown symbol"));
}

TEST(CompanyNewsProvider, AStocksNewsIsFetchedOncePerRun_WhileTheBookIsLoadedAnewOnEachWatch)
{
    auto functions = std::make_shared<FakeFirebaseFunctions>();
    functions->setResult(QStringLiteral("get_company_news"), newsJson(R"({"data": {"news": []}})"));
    functions->setResult(QStringLiteral("get_market_depth"), newsJson(R"({"data": {}})"));
    ProviderContainer container;
    // Replacing the functions at the container leaves the news and depth providers themselves as
    // they are, so their real lifetimes are under test.
    container.overrideWithValue<FirebaseFunctions>(firebaseFunctionsProvider, functions);
    // Each pass is one visit to the stock: subscribe to both, wait for the news, then let go of
    // both.
    for (int visit = 0; visit < 2; ++visit) {
        {
            auto news = container.subscribe(companyNewsProvider(QStringLiteral("NABIL")));
            auto depth = container.subscribe(marketDepthProvider(QStringLiteral("NABIL")));
            test::waitFor(news.get()->result());
        }
        // The inner scope must have ended before this runs. Without the turn of the event loop the
        // depth provider could still be alive on the second pass, and its count would stay at one.
        QCoreApplication::processEvents(); // an unwatched provider goes at the next turn
    }
    EXPECT_EQ(functions->callCount(QStringLiteral("get_company_news")), 1) << "the list is kept for the run";
    EXPECT_EQ(functions->callCount(QStringLiteral("get_market_depth")), 2) << "a released book loads afresh";
}
