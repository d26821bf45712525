/*
 * Drives the depository service over HTTP as a client would: log in, take the token from a
 * response header, then send it back to read details, history and holdings. The fixture adds the
 * service to the base fixture's backend, along with market data the tests compare against and a
 * clock they move. Beyond sessions, the tests check that the transaction history adds up to the
 * reported holdings, with one expected exception, and that an injected failure reaches the client
 * with its own page.
 */
#include "closedmarketroutes.h"
#include "standin/depository/depositoryservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

const QString Api = QStringLiteral("/depository/api");

class DepositoryRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        // The base must be set up first, because the service is built on its backend and market.
        // TearDown reverses this and drops the service before the base takes its own parts down.
        ClosedMarketRoutes::SetUp();
        QProcessEnvironment env;
        env.insert(QStringLiteral("TESSARON_STANDIN_DEPOSITORY_PASSWORD"), QStringLiteral("pw-from-setting"));
        service = std::make_unique<DepositoryService>(backend->server(), *market, clock, env);
    }
    void TearDown() override
    {
        service.reset();
        ClosedMarketRoutes::TearDown();
    }
    HttpReply call(const QByteArray &method, const QString &path, const QByteArray &token, const QByteArray &body = {})
    {
        QList<QPair<QByteArray, QByteArray>> headers {{"Content-Type", "application/json"}};
        // No token means no Authorization header at all, rather than an empty one.
        if (!token.isEmpty())
            headers.append({"Authorization", token});
        return send(method, Api + path, body, headers);
    }
    HttpReply login(const char *username, const char *password, int clientId = 128)
    {
        const QJsonObject body {{"clientId", clientId}, {"username", username}, {"password", password}};
        return call("POST", "/meroShare/auth/", {}, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    QByteArray tokenOf(const HttpReply &reply) { return reply.headers.value("authorization"); }
    QJsonArray page(const QByteArray &token, int number, int *total = nullptr)
    {
        // Asks for 500 rows so that the server's own limit of 200 decides the page size.
        const HttpReply reply = call("POST", "/meroShareView/myTransaction/", token,
            QByteArray(R"({"page":)") + QByteArray::number(number) + R"(,"size":500})");
        EXPECT_EQ(reply.status, 200);
        if (total)
            *total = reply.json()[u"totalItems"].toInt();
        return reply.json()[u"transactionView"].toArray();
    }

    std::unique_ptr<DepositoryService> service;
};

TEST_F(DepositoryRoutes, LoginsAreRefusedOrFlaggedAndSessionsExpire)
{
    EXPECT_EQ(login("demo01", "demo-depository-123").status, 401) << "the password is the setting's";
    EXPECT_EQ(login("demo01", "pw-from-setting", 55).status, 401) << "another participant";
    EXPECT_EQ(login("someone", "pw-from-setting").status, 401);

    const HttpReply expired = login("expired01", "pw-from-setting");
    EXPECT_EQ(expired.status, 200);
    EXPECT_TRUE(expired.json()[u"passwordExpired"].toBool());
    // An expired password is not a failed login: the status is 200 with a flag, but no token is
    // given, so there is no session to use.
    EXPECT_TRUE(tokenOf(expired).isEmpty());

    const HttpReply opened = login("demo01", "pw-from-setting");
    ASSERT_EQ(opened.status, 200);
    const QByteArray token = tokenOf(opened);
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(
        call("GET", "/meroShare/ownDetail/", token).json()[u"demat"].toString(), QStringLiteral("1301370000012345"));
    EXPECT_EQ(call("GET", "/meroShare/ownDetail/", "Bearer " + token).status, 401) << "the token goes bare";
    EXPECT_EQ(call("GET", "/meroShare/ownDetail/", {}).status, 401);

    clock.advance(std::chrono::minutes(31));
    EXPECT_EQ(call("GET", "/meroShare/ownDetail/", token).status, 401);
    EXPECT_EQ(call("POST", "/meroShareView/myPortfolio/", token, "{}").status, 401);
}

TEST_F(DepositoryRoutes, HistoryPagesExplainTheBalancesButOneAndTradeOnDaysWithCloses)
{
    const QByteArray token = tokenOf(login("demo01", "pw-from-setting"));
    int total = 0;
    QJsonArray rows = page(token, 1, &total);
    EXPECT_EQ(rows.size(), 200) << "pages hold at most 200";
    for (const QJsonValue &row : page(token, 2))
        rows.append(row);
    EXPECT_EQ(rows.size(), total);
    EXPECT_GT(total, 200);
    // The total is above 200 and page 3 is empty, so two pages hold everything; a total of 250,
    // for example, would give pages of 200, 50 and 0 rows.
    EXPECT_TRUE(page(token, 3).isEmpty());

    QMap<QString, int> sums;
    QMap<QString, int> kinds;
    // Starts later than any real transaction date, so the first row passes the newest-first check.
    QDate previous = QDate(9999, 1, 1);
    for (const QJsonValue &row : rows) {
        const QString desc = row[u"historyDesc"].toString();
        const QDate day = QDate::fromString(row[u"transactionDate"].toString(), Qt::ISODate);
        EXPECT_LE(day, previous) << "newest first";
        previous = day;
        EXPECT_LT(day, market->marketDay());
        // A creditQty of "-" marks a debit. The filled column must equal the transaction quantity
        // without its sign, and the sum per symbol puts the sign back: a credit of 100 and a debit
        // of 30 leave 70.
        const bool credit = row[u"creditQty"].toString() != u"-";
        const int quantity = std::abs(row[u"tranactionQty"].toInt());
        EXPECT_EQ((credit ? row[u"creditQty"] : row[u"debitQty"]).toString().toInt(), quantity);
        sums[row[u"script"].toString()] += credit ? quantity : -quantity;
        // Trade rows are grouped by their first five characters, such as ON-CR, and other rows by
        // their first two words, such as INITIAL PUBLIC.
        const QString kind = desc.startsWith(u"ON-") ? desc.left(5) : desc.section(u' ', 0, 1);
        ++kinds[kind];
        if (desc.startsWith(u"ON-")) {
            const int security = data().universe().indexOfSymbol(row[u"script"].toString());
            const int index = data().dayIndex(day);
            // A negative index would turn into a huge position in the cast below, so the test must
            // stop here if the day has none.
            ASSERT_GE(index, 0) << qPrintable(desc);
            EXPECT_GT(data().bars(security)[std::size_t(index)].close, 0);
        }
    }
    EXPECT_GT(kinds.value(QStringLiteral("ON-CR")), 0);
    EXPECT_GT(kinds.value(QStringLiteral("ON-DR")), 0);
    EXPECT_GT(kinds.value(QStringLiteral("INITIAL PUBLIC")), 0);
    EXPECT_EQ(kinds.value(QStringLiteral("DEMAT TRANSFER")), 2);

    const QJsonArray holdings
        = call("POST", "/meroShareView/myPortfolio/", token, "{}").json()[u"meroShareMyPortfolio"].toArray();
    ASSERT_EQ(holdings.size(), sums.size());
    // Exactly one holding must exceed its history by 50, such as a balance of 150 against a sum of
    // 100; the others must match it.
    int mismatches = 0;
    for (const QJsonValue &holding : holdings) {
        const QString symbol = holding[u"script"].toString();
        const int difference = holding[u"currentBalance"].toInt() - sums.value(symbol);
        if (difference != 0) {
            ++mismatches;
            EXPECT_EQ(difference, 50) << qPrintable(symbol);
        }
    }
    EXPECT_EQ(mismatches, 1);
}

TEST_F(DepositoryRoutes, AnInjectedFailureMayCarryTheFirewallsPage)
{
    const QByteArray page = "<html><body>Request Rejected. Your support ID is: 42</body></html>";
    // The page is pasted into the JSON string unescaped, which works only while it holds no
    // quotes, backslashes or line breaks.
    const HttpReply rule = send("POST", QStringLiteral("/__standin/fail"),
        QByteArray(R"({"path-prefix":"/depository/api/meroShare/capital/","status":403,"body":")") + page + R"("})",
        {{"Content-Type", "application/json"}});
    ASSERT_EQ(rule.status, 200) << rule.body.toStdString();
    const HttpReply blocked = call("GET", "/meroShare/capital/", {});
    EXPECT_EQ(blocked.status, 403);
    EXPECT_EQ(blocked.body, page);
    EXPECT_TRUE(blocked.headers.value("content-type").startsWith("text/html"));
    // The rule was spent on the blocked request, so the same call, still without a token, now
    // succeeds.
    EXPECT_EQ(call("GET", "/meroShare/capital/", {}).status, 200) << "one request by default";
}

} // namespace
