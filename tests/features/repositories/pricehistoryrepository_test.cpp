/*
 * Runs the price history repository against a scripted local HTTP server and checks both the
 * requests it sends and what it makes of the replies. Each test sets a fallback reply, calls the
 * repository through a real REST client, then looks at the recorded requests or at the value or
 * failure that waitCatching() caught.
 */
#include "features/repositories/pricehistoryrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "core/base/errortext.h"
#include "core/errors/appexception.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Builds a reply with the given number of rows. The pagination text must be a JSON object; with
// nullptr the key is left out altogether, which is a case of its own for the repository.
QByteArray pageBody(int rows, const char *pagination = nullptr)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"symbol", "nabil"}, {"date", QStringLiteral("2025-01-%1").arg(i + 1)},
            {"close", 500 + i}, {"previousClose", 499 + i}});
    QJsonObject body {{"content", content}};
    if (pagination)
        body.insert("pagination", QJsonDocument::fromJson(pagination).object());
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The server is a base class and so exists before the repository member, whose initialiser calls
// client() and needs the server's address.
class PriceHistoryRepositoryTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    PriceHistoryRepository repository {client()};
};

} // namespace

TEST_F(PriceHistoryRepositoryTest, Paths_AndPageQuery)
{
    server.setFallback(ScriptedResponse::json(200, pageBody(0)));
    waitCatching(repository.fetchPriceHistory(QStringLiteral("nabil"), std::nullopt));
    waitCatching(repository.fetchPriceHistory(std::nullopt, 4));
    waitCatching(repository.fetchPriceHistory(QStringLiteral("../admin"), std::nullopt));
    const auto dots = waitCatching(repository.fetchPriceHistory(QStringLiteral(".."), std::nullopt));
    EXPECT_TRUE(dots.failure);

    // Four calls but three requests: ".." fails before anything is sent, while "../admin" goes out
    // with its slash encoded.
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].path(), "/api/price-history/by-symbol/NABIL");
    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"page", "1"}, {"size", "30"}}));
    EXPECT_EQ(server.requests()[1].path(), "/api/price-history");
    EXPECT_EQ(queryItems(server.requests()[1]), (Pairs {{"page", "4"}, {"size", "30"}}));
    // Outside text stays one path segment.
    EXPECT_EQ(server.requests()[2].path(), "/api/price-history/by-symbol/..%2FADMIN");
}

TEST_F(PriceHistoryRepositoryTest, HasMore_FromFullPageOrPaging)
{
    // The page size is 30, so without paging data a full page means more and 29 rows mean the end.
    // Paging data wins over the row count: page 3 of 3 ends although full, and page 1 of 3 goes on
    // with 12 rows, even with the number sent as text. A total of 0 pages is disregarded and the
    // full page decides.
    const struct {
        int rows;
        const char *pagination;
        bool hasMore;
    } cases[] = {
        {30, nullptr, true},
        {29, nullptr, false},
        {30, R"({"currentPage": 3, "totalPages": 3})", false},
        {12, R"({"currentPage": "1", "totalPages": 3})", true},
        {30, R"({"currentPage": 1, "totalPages": 0})", true},
    };
    for (const auto &c : cases) {
        server.setFallback(ScriptedResponse::json(200, pageBody(c.rows, c.pagination)));
        const auto outcome = waitCatching(repository.fetchPriceHistory(QStringLiteral("NABIL"), 2));
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ(outcome.value->hasMore, c.hasMore) << c.rows << " " << (c.pagination ? c.pagination : "");
        // The next cursor comes from the page asked for, 2 + 1 = 3, and not from the reply's
        // currentPage, which is 1 or 3 in these cases.
        EXPECT_EQ(outcome.value->nextCursor, c.hasMore ? std::optional<int>(3) : std::nullopt);
        EXPECT_EQ(outcome.value->rows.size(), c.rows);
    }
}

TEST_F(PriceHistoryRepositoryTest, Failures_AreRaisedNotAnEmptyLastPage)
{
    server.setFallback(ScriptedResponse::json(404, R"({})"));
    const auto missing = waitCatching(repository.fetchPriceHistory(QStringLiteral("NABIL"), std::nullopt));
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(errorText(missing.failure), QStringLiteral("Exception: Price history fetch failed: status=404"));

    server.setFallback(ScriptedResponse::json(500, R"({})"));
    const auto broken = waitCatching(repository.fetchPriceHistory(std::nullopt, std::nullopt));
    ASSERT_TRUE(broken.failure);
    EXPECT_EQ(AppException::fromError(broken.failure).kind(), AppExceptionKind::server);
}
