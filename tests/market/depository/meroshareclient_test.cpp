#include "depositorytesting.h"
#include "logcapture.h"
#include "market/depository/depositorysettings.h"
#include "market/depository/meroshareclient.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using test::onFakeTime;

const QString Origin = QStringLiteral("https://front.example");
const QString Password = QStringLiteral("S3cret-Pass!");
const QByteArray Token = "tok-abc-123";

QJsonArray participants()
{
    return {QJsonObject {{"code", "13700"}, {"id", 128}, {"name", "Sagar Capital"}},
        QJsonObject {{"code", "10900"}, {"id", 55}, {"name", "apex Securities"}},
        QJsonObject {{"code", "11000"}, {"id", 0}, {"name", "Zero Id"}},
        QJsonObject {{"code", "11100"}, {"id", 9}, {"name", ""}}, QJsonObject {{"id", 10}, {"name", "No Code"}},
        QJsonValue(7), QJsonObject {{"code", "12000"}, {"id", 12}, {"name", "Bhairab Bank"}}};
}

QJsonObject historyRow(int n, const char *desc = "ON-CR TD:1 TX:1 1301 CM:1")
{
    return {{"script", "SAGBL"}, {"scriptDesc", "SAGAR BANK LIMITED"},
        {"transactionDate", QDate(2023, 1, 1).addDays(n).toString(Qt::ISODate)}, {"creditQty", "10"},
        {"tranactionQty", 10}, {"historyDesc", desc}};
}

QJsonObject historyPage(int rows, std::optional<int> total, int from = 0)
{
    QJsonArray items;
    for (int i = 0; i < rows; ++i)
        items.append(historyRow(from + i));
    QJsonObject page {{"transactionView", items}};
    if (total)
        page.insert("totalItems", *total);
    return page;
}

class Depository : public ::testing::Test {
protected:
    void SetUp() override { MeroShareClient::clearParticipantCache(); }
    void TearDown() override { MeroShareClient::clearParticipantCache(); }

    // The waits between the requests sent, and from the last one to the end.
    QList<qint64> waits(const QDateTime &end) const
    {
        QList<qint64> out;
        for (qsizetype i = 1; i < transport.sent.size(); ++i)
            out.append(transport.sent[i - 1].at.msecsTo(transport.sent[i].at));
        out.append(transport.sent.last().at.msecsTo(end));
        return out;
    }

    MeroShareException failureOf(QCoro::Task<MeroShareOwnDetail> task, QDateTime *finished = nullptr)
    {
        try {
            onFakeTime(std::move(task), clock, finished);
        } catch (const MeroShareException &error) {
            return error;
        }
        ADD_FAILURE() << "no failure";
        return MeroShareException(MeroShareErrorKind::unknown, {});
    }

    MeroShareException loginFailure()
    {
        try {
            onFakeTime(client.login(QStringLiteral("13700"), QStringLiteral("asha01"), Password), clock);
        } catch (const MeroShareException &error) {
            return error;
        }
        ADD_FAILURE() << "no failure";
        return MeroShareException(MeroShareErrorKind::unknown, {});
    }

    test::FakeClock clock {QDateTime(QDate(2024, 3, 5), QTime(6, 30), Qt::UTC)};
    test::ScriptedTransport transport {clock};
    MeroShareClient client {transport, clock, Origin};
    const MeroShareSession session {QString::fromLatin1(Token)};
};

TEST_F(Depository, RequestsCarryTheFrontEndsHeadersAndOrderedBodies)
{
    transport.replyJson(200, participants());
    transport.reply(200, R"({"passwordExpired":false})", {{"AUTHORIZATION", "  " + Token + " "}});
    transport.replyJson(200, QJsonObject {{"name", "Asha"}, {"demat", "1301370000012345"}, {"clientCode", "13700"}});
    transport.replyJson(200,
        QJsonObject {{"meroShareMyPortfolio",
            QJsonArray {QJsonObject {{"script", "SAGBL"}, {"currentBalance", "1,250.50"}}, QJsonValue("x")}}});

    const MeroShareSession opened = onFakeTime(client.login("13700", "asha01", Password), clock);
    EXPECT_EQ(opened.token, QString::fromLatin1(Token));
    const MeroShareOwnDetail me = onFakeTime(client.fetchOwnDetail(opened), clock);
    EXPECT_EQ(me.demat, QStringLiteral("1301370000012345"));
    const auto holdings = onFakeTime(client.fetchPortfolio(opened, me.clientCode, me.demat), clock);
    ASSERT_EQ(holdings.size(), 1);
    EXPECT_EQ(holdings[0].currentBalance, Decimal::fromString(u"1250.5").value());

    ASSERT_EQ(transport.sent.size(), 4);
    const struct {
        QByteArray method;
        QString path;
        QByteArray authorization;
        QByteArray body;
    } expected[] = {{"GET", "/meroShare/capital/", "<absent>", {}},
        {"POST", "/meroShare/auth/", "<absent>", R"({"clientId":128,"username":"asha01","password":"S3cret-Pass!"})"},
        {"GET", "/meroShare/ownDetail/", Token, {}},
        {"POST", "/meroShareView/myPortfolio/", Token,
            R"({"clientCode":"13700","demat":["1301370000012345"],"page":1,"size":500,"sortBy":"script","sortAsc":true})"}};
    for (int i = 0; i < 4; ++i) {
        const DepositoryRequest &request = transport.sent[i].request;
        SCOPED_TRACE(request.path.toStdString());
        EXPECT_EQ(request.method, expected[i].method);
        EXPECT_EQ(request.path, expected[i].path);
        EXPECT_EQ(test::headerOf(request, "Authorization"), expected[i].authorization);
        EXPECT_EQ(request.body.value_or(QByteArray()), expected[i].body);
        EXPECT_EQ(test::headerOf(request, "Content-Type"),
            expected[i].body.isEmpty() ? QByteArray("<absent>") : QByteArray("application/json"));
        EXPECT_EQ(test::headerOf(request, "Accept"), "application/json, text/plain, */*");
        EXPECT_EQ(test::headerOf(request, "Accept-Language"), "en-US,en;q=0.9");
        EXPECT_EQ(test::headerOf(request, "Origin"), "https://front.example");
        EXPECT_EQ(test::headerOf(request, "Referer"), "https://front.example/");
        EXPECT_EQ(test::headerOf(request, "Sec-Fetch-Dest"), "empty");
        EXPECT_EQ(test::headerOf(request, "Sec-Fetch-Mode"), "cors");
        EXPECT_EQ(test::headerOf(request, "Sec-Fetch-Site"), "same-site");
        EXPECT_TRUE(test::headerOf(request, "User-Agent").startsWith("Mozilla/5.0 (Macintosh;"));
    }
}

TEST_F(Depository, RetriesWaitOneAndAHalfThreeAndFourAndAHalfSecondsThenFail)
{
    const QByteArray block = "<html><body>Request Rejected. Your support ID is: 123</body></html>";
    const QByteArray profile = R"({"name":"Asha","demat":"1301","clientCode":"13700"})";
    const QString trouble = QStringLiteral("MeroShare is having trouble right now. Please try again shortly.");
    const QString blocked
        = QStringLiteral("MeroShare is temporarily blocking automated requests. Please try again in a moment.");
    const struct {
        const char *name;
        QList<QPair<int, QByteArray>> replies; // status 0: the transport fails
        QList<qint64> waits; // between requests, then to the end
        std::optional<MeroShareErrorKind> kind;
        QString message;
        QString detail;
    } cases[] = {
        {"block page thrice", {{200, block}, {403, block}, {200, block}}, {1500, 3000, 4500},
            MeroShareErrorKind::wafBlocked, blocked, {}},
        {"block page then 200", {{403, block}, {200, profile}}, {1500, 0}, {}, {}, {}},
        {"503 then 200", {{503, {}}, {200, profile}}, {1500, 0}, {}, {}, {}},
        {"server errors thrice", {{500, {}}, {502, {}}, {503, {}}}, {1500, 3000, 4500}, MeroShareErrorKind::unknown,
            trouble, "HTTP 503"},
        {"404 without leave", {{404, {}}}, {0}, MeroShareErrorKind::unknown,
            "MeroShare returned an unexpected response.", "HTTP 404 on /meroShare/ownDetail/"},
        {"401", {{401, {}}}, {0}, MeroShareErrorKind::badCredentials,
            "Your MeroShare session expired. Please try syncing again.", {}},
        {"transport failure is not retried", {{0, {}}}, {0}, MeroShareErrorKind::network,
            "Could not reach MeroShare. Please check your connection.", "ConnectionRefusedError"},
        {"200 with an empty body", {{200, {}}}, {0}, MeroShareErrorKind::unknown,
            "Could not read your MeroShare profile.", {}},
        {"200 that is not JSON", {{200, "{oops"}}, {0}, MeroShareErrorKind::unknown,
            "MeroShare sent a response we could not read.", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        transport.sent.clear();
        for (const auto &[status, body] : c.replies) {
            if (status == 0)
                transport.failTransport();
            else
                transport.reply(status, body);
        }
        if (!c.kind) {
            EXPECT_EQ(onFakeTime(client.fetchOwnDetail(session), clock).name, QStringLiteral("Asha"));
            EXPECT_EQ(waits(transport.sent.last().at), c.waits);
            continue;
        }
        QDateTime end;
        const MeroShareException error = failureOf(client.fetchOwnDetail(session), &end);
        EXPECT_EQ(error.kind(), *c.kind);
        EXPECT_EQ(error.message(), c.message);
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(error.detail().value_or(QString()), c.detail);
        }
        EXPECT_EQ(waits(end), c.waits);
    }
}

TEST_F(Depository, LoginOutcomes)
{
    const QString expired = QStringLiteral(
        "Your MeroShare password has expired. Please reset it on the MeroShare website, then link your account again.");
    const QString account = QStringLiteral(
        "Your MeroShare account has expired. Please renew it with your broker, then link your account again.");
    const struct {
        const char *name;
        int status;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        MeroShareErrorKind kind;
        QString message;
        QString detail;
    } cases[] = {
        {"wrong password", 401, {}, {}, MeroShareErrorKind::badCredentials,
            "That username or password did not work. Note this is your MeroShare password, not your Tessaron "
            "password.",
            {}},
        {"password expired despite a token", 200, R"({"passwordExpired":true})", {{"Authorization", Token}},
            MeroShareErrorKind::accountBlocked, expired, "passwordExpired"},
        {"account sentence before demat", 200, R"({"dematExpired":true,"accountExpired":true})",
            {{"Authorization", Token}}, MeroShareErrorKind::accountBlocked, account, "accountExpired"},
        {"no session header", 200, R"({})", {}, MeroShareErrorKind::unknown,
            "MeroShare did not return a session. Please try again.", "missing Authorization response header"},
        {"blank session header", 200, {}, {{"authorization", "   "}}, MeroShareErrorKind::unknown,
            "MeroShare did not return a session. Please try again.", {}},
        {"block page", 200, "<HTML>support ID 42</HTML>", {}, MeroShareErrorKind::wafBlocked,
            "MeroShare is temporarily blocking automated requests. Please try again in a moment.", {}},
        {"other status, once", 503, {}, {}, MeroShareErrorKind::unknown,
            "MeroShare returned an unexpected response. Please try again.", "HTTP 503"},
    };
    transport.replyJson(200, participants()); // fetched once for the run
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        transport.sent.clear();
        transport.reply(c.status, c.body, c.headers);
        const MeroShareException error = loginFailure();
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(error.message(), c.message);
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(error.detail().value_or(QString()), c.detail);
        }
        EXPECT_EQ(transport.sent.size(), c.name == std::string("wrong password") ? 2 : 1) << "sign-in is tried once";
    }

    try {
        onFakeTime(client.login(QStringLiteral("99999"), QStringLiteral("asha01"), Password), clock);
        FAIL();
    } catch (const MeroShareException &error) {
        EXPECT_EQ(error.kind(), MeroShareErrorKind::unknownDp);
        EXPECT_EQ(error.message(), QStringLiteral("We could not find DP \"99999\". Please double-check your DP ID."));
        EXPECT_EQ(error.detail().value_or(QString()), QStringLiteral("not in capital list of 3"));
        EXPECT_EQ(error.toString(),
            QStringLiteral("MeroShareException(MeroShareErrorKind.unknownDp): We could not find DP \"99999\". Please "
                           "double-check your DP ID. | not in capital list of 3"));
    }
}

TEST_F(Depository, ParticipantsAreCleanedSortedByCodeUnitAndKeptForTheRun)
{
    transport.replyJson(200, QJsonObject {{"not", "a list"}});
    try {
        onFakeTime(client.fetchDps(), clock);
        FAIL();
    } catch (const MeroShareException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Could not load the broker list. Please try again."));
    }

    transport.replyJson(200, participants());
    const auto listed = onFakeTime(client.fetchDps(), clock);
    QStringList names;
    for (const MeroShareDp &dp : listed)
        names.append(dp.name);
    EXPECT_EQ(names, (QStringList {"Bhairab Bank", "Sagar Capital", "apex Securities"}));
    EXPECT_EQ(listed[1].id, 128);
    EXPECT_EQ(listed[1].code, QStringLiteral("13700"));

    const qsizetype before = transport.sent.size();
    test::FakeClock otherClock;
    MeroShareClient another(transport, otherClock, Origin);
    EXPECT_EQ(onFakeTime(another.fetchDps(), otherClock), listed);
    EXPECT_EQ(transport.sent.size(), before) << "the run's list is reused";
}

TEST_F(Depository, HistoryPagesOfTwoHundredFourHundredMillisecondsApart)
{
    const struct {
        const char *name;
        QList<QJsonObject> pages; // an empty object stands for a 404
        int rows;
        QList<QPair<int, int>> progress;
    } cases[] = {
        {"a full page that is the whole", {historyPage(200, 200)}, 200, {{200, 200}}},
        {"a full page without a total asks again", {historyPage(200, std::nullopt), historyPage(5, std::nullopt, 200)},
            205, {{200, 200}, {205, 205}}},
        {"a total kept from an earlier page",
            {historyPage(200, 450), historyPage(200, std::nullopt, 200), historyPage(50, std::nullopt, 400)}, 450,
            {{200, 450}, {400, 450}, {450, 450}}},
        {"199 rows are the last page", {historyPage(199, 900)}, 199, {{199, 900}}},
        {"a 404 on page one", {QJsonObject()}, 0, {}},
        {"an empty page ends", {historyPage(200, std::nullopt), historyPage(0, std::nullopt)}, 200, {{200, 200}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        transport.sent.clear();
        for (const QJsonObject &page : c.pages) {
            if (page.isEmpty())
                transport.reply(404);
            else
                transport.replyJson(200, page);
        }
        QList<QPair<int, int>> progress;
        const auto rows = onFakeTime(client.fetchTransactions(session, "13700", "1301370000012345",
                                         [&](int collected, int total) {
                                             progress.append({collected, total});
                                         }),
            clock);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(progress, c.progress);
        ASSERT_EQ(transport.sent.size(), c.pages.size());
        for (qsizetype i = 0; i < transport.sent.size(); ++i) {
            const QJsonObject body = test::bodyOf(transport.sent[i].request);
            EXPECT_EQ(body.value("page").toInt(), i + 1);
            EXPECT_EQ(body.value("size").toInt(), 200);
            EXPECT_EQ(test::headerOf(transport.sent[i].request, "Authorization"), Token);
            if (i > 0) {
                const qint64 pause = transport.sent[i - 1].at.msecsTo(transport.sent[i].at);
                EXPECT_GE(pause, 400);
                EXPECT_LT(pause, 500);
            }
        }
    }

    const QDateTime now = clock.now();
    transport.sent.clear();
    transport.replyJson(200, historyPage(3, 3));
    onFakeTime(client.fetchTransactions(session, "13700", "1301370000012345"), clock);
    const QByteArray body = transport.sent[0].request.body.value();
    EXPECT_TRUE(body.startsWith(R"({"boid":"1301370000012345","clientCode":"13700","script":null,)"
                                R"("fromDate":"2000-01-01T00:00:00.000Z","toDate":")"));
    EXPECT_TRUE(body.endsWith(R"(","requestTypeScript":false,"page":1,"size":200})"));
    EXPECT_EQ(test::bodyOf(transport.sent[0].request).value("toDate").toString(),
        MeroShareWire::isoDate(now.addSecs(24 * 3600)));
}

TEST_F(Depository, HistoryStopsAtFiftyPages)
{
    for (int page = 0; page < 60; ++page)
        transport.replyJson(200, historyPage(200, std::nullopt, page * 200));
    const auto rows = onFakeTime(client.fetchTransactions(session, "13700", "1301"), clock);
    EXPECT_EQ(rows.size(), 10'000);
    EXPECT_EQ(transport.sent.size(), 50);
}

TEST(DepositoryWire, NumbersDatesCreditsAndKeysOfHistoryRows)
{
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC);
    const struct {
        QJsonValue credit;
        QJsonValue quantity;
        QJsonValue date;
        bool isCredit;
        const char *units;
        QDate day; // the Nepal day the row carries
        const char *key;
    } cases[] = {
        {"-", 10, "2024-03-05", false, "10", {2024, 3, 5}, "SAGBL|2024-03-04|10.00|D|ON-DR X"},
        {0, -5, "2024-03-05T00:00:00", false, "5", {2024, 3, 5}, "SAGBL|2024-03-04|5.00|D|ON-DR X"},
        {"1,000", "1,250.50", "2024-03-05T20:00:00Z", true, "1250.5", {2024, 3, 5},
            "SAGBL|2024-03-04|1250.50|C|ON-DR X"},
        {QJsonValue::Null, "2.5", "2024-03-05T01:00:00+05:45", false, "2.5", {2024, 3, 4},
            "SAGBL|2024-03-03|2.50|D|ON-DR X"},
        {" 3 ", "abc", QJsonValue(), true, "0", {}, nullptr},
        {"-", "-", "not a date", false, "0", {}, nullptr},
    };
    for (const auto &c : cases) {
        const QJsonObject json {{"script", "SAGBL"}, {"scriptDesc", 5}, {"creditQty", c.credit},
            {"tranactionQty", c.quantity}, {"transactionDate", c.date}, {"historyDesc", "  ON-DR X "}};
        const MeroShareTransactionRow row = MeroShareWire::transactionRowOf(json, now);
        SCOPED_TRACE(QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(row.isCredit, c.isCredit);
        EXPECT_EQ(row.quantity, Decimal::fromString(QString::fromLatin1(c.units)).value());
        EXPECT_EQ(row.scriptDesc, QStringLiteral("5"));
        if (c.day.isValid()) {
            EXPECT_EQ(row.transactionDate, nepalMidnight(c.day));
            EXPECT_EQ(row.fingerprint(), QString::fromLatin1(c.key));
        } else {
            EXPECT_EQ(row.transactionDate, now);
        }
    }
    EXPECT_EQ(MeroShareWire::isoDate(QDateTime(QDate(2024, 3, 5), QTime(12, 34, 56, 789), Qt::UTC)),
        QStringLiteral("2024-03-05T12:34:56.000Z"));
    EXPECT_TRUE(MeroShareWire::looksLikeWafBlock(QStringLiteral("The requested URL was REQUEST REJECTED")));
    EXPECT_FALSE(MeroShareWire::looksLikeWafBlock(QStringLiteral("support ID 5, no page")));
    EXPECT_FALSE(MeroShareWire::looksLikeWafBlock(QString()));
}

TEST_F(Depository, ThePasswordAndTokenReachNoErrorTextAndNoLogLine)
{
    test::LogCapture logs;
    QStringList texts;
    transport.replyJson(200, participants());
    for (int status : {401, 500, 302}) {
        transport.reply(status, "echo " + Password.toUtf8() + " " + Token);
        texts.append(loginFailure().toString());
    }
    transport.failTransport();
    texts.append(loginFailure().toString());
    for (const QByteArray &body : {QByteArray("{bad " + Token), QByteArray()}) {
        transport.reply(200, body);
        texts.append(failureOf(client.fetchOwnDetail(session)).toString());
    }
    transport.reply(418, Token);
    texts.append(failureOf(client.fetchOwnDetail(session)).toString());
    texts.append(logs.lines);
    for (const QString &text : texts) {
        EXPECT_FALSE(text.contains(Password)) << qPrintable(text);
        EXPECT_FALSE(text.contains(QString::fromLatin1(Token))) << qPrintable(text);
    }
}

TEST(DepositorySettingsTest, PlainHttpOnlyOnLoopback)
{
    const struct {
        const char *url;
        bool safe;
    } cases[] = {{"https://webbackend.example/api", true}, {"http://127.0.0.1:8080/depository/api", true},
        {"http://localhost:9000/api", true}, {"http://[::1]:9000/api", true}, {"http://example.com/api", false},
        {"http://10.0.0.5/api", false}, {"ftp://127.0.0.1/api", false}, {"https://user:pw@host/api", false},
        {"not a url", false}};
    for (const auto &c : cases)
        EXPECT_EQ(DepositorySettings::isSafeAddress(QUrl(QString::fromLatin1(c.url))), c.safe) << c.url;

    test::FakeClock clock;
    NetworkDepositoryTransport plain(
        DepositorySettings {QUrl(QStringLiteral("http://example.com/api")), QStringLiteral("http://example.com")},
        clock);
    MeroShareClient client(plain, clock, QStringLiteral("http://example.com"));
    MeroShareClient::clearParticipantCache();
    try {
        test::waitFor(client.fetchDps());
        FAIL();
    } catch (const MeroShareException &error) {
        EXPECT_EQ(error.kind(), MeroShareErrorKind::network);
    }
}

} // namespace
} // namespace tessaron
