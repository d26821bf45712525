#include "longlists.h"
#include "market/models/bulktransactionsresult.h"
#include "market/models/floorsheetpage.h"
#include "market/models/replyrows.h"
#include "market/models/stocksignals.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using test::objectWithList;

// A reply under the byte limits may hold millions of tiny rows, each a model
// many times its size: a list past the row limit is refused whole.
TEST(ReplyRows, ModelReaders_TakeAListUpToTheLimitAndRefuseOneRowMore)
{
    const struct {
        const char *name;
        const char *key; // where the list is
        const char *wrapper; // the member that holds the list, if any
        const char *list; // the list's name in the refusal
        std::function<qsizetype(const QJsonObject &)> read; // the rows read
    } cases[] = {
        {"floor sheet", "content", nullptr, "content",
            [](const QJsonObject &body) { return FloorSheetResult::fromResponse(body).items.size(); }},
        {"bulk trades", "content", nullptr, "content",
            [](const QJsonObject &body) { return BulkTransactionsResult::fromResponse(body).items.size(); }},
        {"candlestick hits", "candlestick", nullptr, "candlestick",
            [](const QJsonObject &body) { return StockSignals::fromJson(body).candlestick().size(); }},
        {"dow rows", "swing", "dow", "dow.swing",
            [](const QJsonObject &body) { return qsizetype(StockSignals::fromJson(body).dowSignalCount()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = [&](qsizetype rows) {
            const QJsonObject list = objectWithList(c.key, rows);
            return c.wrapper ? QJsonObject {{c.wrapper, list}} : list;
        };
        EXPECT_EQ(c.read(reply(maxReplyRows())), maxReplyRows());
        try {
            c.read(reply(maxReplyRows() + 1));
            ADD_FAILURE() << "a list past the limit was read";
        } catch (const TooManyRowsError &error) {
            EXPECT_EQ(error.message(),
                QStringLiteral("the \"%1\" list holds more than %2 rows").arg(c.list).arg(maxReplyRows()));
        }
    }
}

// The limit is a setting: the run under TESSARON_MAX_REPLY_ROWS (see the
// tests' CMake file) takes its value, every other run the default.
TEST(ReplyRows, LimitFollowsItsSetting)
{
    const QByteArray setting = qgetenv("TESSARON_MAX_REPLY_ROWS");
    EXPECT_EQ(maxReplyRows(), setting.isEmpty() ? DefaultMaxReplyRows : setting.toLongLong());
    EXPECT_NO_THROW(checkReplyRows(maxReplyRows(), QStringLiteral("stocks")));
    EXPECT_THROW(checkReplyRows(maxReplyRows() + 1, QStringLiteral("stocks")), TooManyRowsError);
}
