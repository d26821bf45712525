/*
 * Checks the stock detail service over a scripted HTTP server, and the shared document that loads
 * through it. The server tests look at the request targets, the result and the log for each kind
 * of reply. The document tests replace the service with a fake whose calls stay open until
 * answered by index, which makes it possible to count fetches and to finish them out of order.
 */
#include "market/repositories/stockdetailservice.h"

#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

class StockDetailOverServer : public ::testing::Test {
protected:
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    // Needs the server's address and the clock, and the service below needs this client, so the
    // declaration order of these members matters.
    std::shared_ptr<RestClient> client = std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock);
    StockDetailService service {client};
    test::LogCapture log;

    // Gives the targets as they were sent, with the percent-encoding intact and in order of
    // arrival.
    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

// The held calls of a fake service, one per fetch.
class HeldDetails : public StockDetailService {
public:
    // Notes the symbol as it opens the call, so the symbol at index i belongs to held call i.
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        symbols.append(symbol);
        return calls.call();
    }
    test::HeldCalls<std::optional<StockDetail>> calls;
    QStringList symbols;
};

StockDetail named(const QString &symbol)
{
    StockDetail d;
    d.symbol = symbol;
    return d;
}

} // namespace

TEST_F(StockDetailOverServer, TheSymbolIsOneUpperCasedSegment_ANameOfNoStockIsNeverAsked)
{
    // Set as the fallback, the reply does not depend on the path, so a wrongly built path shows up
    // in targets() below.
    server.setFallback(test::ScriptedResponse::json(200, R"({"symbol": "SERVER"})"));
    const std::optional<StockDetail> abc = test::waitFor(service.getDetail(QStringLiteral("abc")));
    test::waitFor(service.getDetail(QStringLiteral("a/b?c#d")));
    test::waitFor(service.getDetail(QStringLiteral("x/../list")));
    // Neither ".." nor a blank name can be a stock, so the answer is "none" without a request.
    // That is why five calls leave only three targets.
    EXPECT_FALSE(test::waitFor(service.getDetail(QStringLiteral(".."))).has_value());
    EXPECT_FALSE(test::waitFor(service.getDetail(QStringLiteral("  "))).has_value());
    EXPECT_EQ(targets(),
        (QStringList {
            "/api/stocks/ABC/detail", "/api/stocks/A%2FB%3FC%23D/detail", "/api/stocks/X%2F..%2FLIST/detail"}))
        << "a linked symbol cannot reach another resource";
    ASSERT_TRUE(abc.has_value());
    EXPECT_EQ(abc->symbol, QStringLiteral("SERVER")) << "the document keeps the reply's own symbol";
}

TEST_F(StockDetailOverServer, A404IsNoDocument_OtherRepliesFail_AndAreLogged)
{
    server.setFallback(test::ScriptedResponse::json(404, R"({"error":"not_found"})"));
    EXPECT_FALSE(test::waitFor(service.getDetail(QStringLiteral("nabil"))).has_value());
    EXPECT_TRUE(log.warnings.isEmpty()) << "a 404 is an answer, not a problem";

    server.setFallback(test::ScriptedResponse::json(400, R"({"error":"bad"})"));
    EXPECT_THROW(test::waitFor(service.getDetail(QStringLiteral("nabil"))), AppException);
    // What follows the prefix is the status and the symbol. The symbol is logged in upper case
    // although "nabil" was asked for.
    EXPECT_EQ(log.withPrefix(QStringLiteral("StockDetailService: detail non-200 (")).value(0),
        QStringLiteral("400) for NABIL"));
}

TEST_F(StockDetailOverServer, ServerErrorsRaise_AndAreLogged)
{
    server.setFallback(test::ScriptedResponse::json(500, R"({})"));
    EXPECT_THROW(test::waitFor(service.getDetail(QStringLiteral("nabil"))), AppException);
    // A 500 is logged once as an error that names the symbol, not as a "non-200" line like the 400
    // above.
    EXPECT_EQ(log.count(QStringLiteral("StockDetailService: detail failed (NABIL)"), AppLogger::Level::Error), 1);
}

TEST(StockDetailDocument, OneFetchPerSymbolForTheRun_UntilInvalidated)
{
    auto details = std::make_shared<HeldDetails>();
    ProviderContainer container;
    // The override has to be in place before the first read, which creates a document and starts
    // its fetch.
    container.overrideWithValue<StockDetailService>(stockDetailServiceProvider, details);
    {
        // `first` and `second` live only in this block. Once it closes no reader here holds the
        // NABIL document, so the read after it shows whether the document outlasts its readers.
        auto first = container.read(stockDetailDocumentProvider(QStringLiteral("NABIL")));
        auto second = container.read(stockDetailDocumentProvider(QStringLiteral("NABIL")));
        EXPECT_EQ(first, second) << "two readers share one document";
        details->calls.answer(0, std::optional<StockDetail>(named(QStringLiteral("NABIL"))));
        // This fetch is call 1 and is never answered. It only puts another symbol between the two
        // visits to NABIL.
        container.read(stockDetailDocumentProvider(QStringLiteral("ADBL")));
    }
    auto back = container.read(stockDetailDocumentProvider(QStringLiteral("NABIL")));
    EXPECT_EQ(details->symbols, (QStringList {"NABIL", "ADBL"})) << "coming back does not fetch again";
    ASSERT_TRUE(back->hasDetail());
    EXPECT_EQ(back->detail()->symbol, QStringLiteral("NABIL"));

    // Drops the kept document, so the next read makes a new one with a third fetch. That fetch is
    // left open, hence loading() at the end.
    container.invalidate(stockDetailDocumentProvider(QStringLiteral("NABIL")));
    auto fresh = container.read(stockDetailDocumentProvider(QStringLiteral("NABIL")));
    EXPECT_EQ(details->symbols, (QStringList {"NABIL", "ADBL", "NABIL"})) << "an invalidated symbol is fetched anew";
    EXPECT_TRUE(fresh->loading());
}

TEST(StockDetailDocument, TheLatestLoadWins)
{
    auto details = std::make_shared<HeldDetails>();
    // The constructor starts call 0 and refresh() starts call 1, which gives the count of 2 below.
    StockDetailDocument document(QStringLiteral("NABIL"), details);
    document.refresh();
    ASSERT_EQ(details->calls.count(), 2);
    // The newer call is answered first, so the older reply arrives when its result is no longer
    // wanted.
    details->calls.answer(1, std::optional<StockDetail>(named(QStringLiteral("NEW"))));
    details->calls.answer(0, std::optional<StockDetail>(named(QStringLiteral("OLD"))));
    ASSERT_TRUE(document.hasDetail());
    EXPECT_EQ(document.detail()->symbol, QStringLiteral("NEW")) << "the older reply lands last and is dropped";
    EXPECT_FALSE(document.loading());

    document.refresh();
    // Call 2 belongs to the refresh just above. Its failure sets the error but must leave NEW
    // readable.
    details->calls.fail(2, std::make_exception_ptr(AppException::fromStatusCode(503)));
    EXPECT_FALSE(document.error().isEmpty());
    ASSERT_TRUE(document.hasDetail()) << "a failed reload keeps the document beside its error";
    EXPECT_EQ(document.detail()->symbol, QStringLiteral("NEW"));
}
