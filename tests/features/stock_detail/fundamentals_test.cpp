/*
 * Checks the path of a company's filed reports from JSON to the provider. Report parsing and
 * labels are tested on literals; the service runs through a real RestClient against a scripted
 * HTTP server, with its log captured; and the provider gets a service whose replies are held back,
 * so the test decides the order in which loads finish.
 */
#include "features/stock_detail/fundamentals.h"

#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <memory>

using namespace tessaron;

namespace {

// Text that is not valid JSON parses to an empty object, so a typing error in a literal shows up
// as a report with no fields, not as a parse error.
FundamentalReport reportOf(const char *json)
{
    return FundamentalReport::fromJson(QJsonDocument::fromJson(json).object());
}

// The order of the members matters: they are built top to bottom, the client needs the server's
// address and the clock, and the service needs the client.
class FinancialsOverServer : public ::testing::Test {
protected:
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    std::shared_ptr<RestClient> client = std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock);
    FundamentalsService service {client};
    test::LogCapture log;

    // Gives the targets as they were sent, still percent-encoded, in the order the server got
    // them.
    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

// Notes each symbol asked for and leaves the reply open until the test answers it by call number,
// counted from 0.
class HeldFinancials : public FundamentalsService {
public:
    QCoro::Task<QList<FundamentalReport>> getFinancials(QString symbol) override
    {
        symbols.append(symbol);
        return calls.call();
    }
    test::HeldCalls<QList<FundamentalReport>> calls;
    QStringList symbols;
};

} // namespace

TEST(FundamentalReport, ShortFiscalYear)
{
    // Only a plain pair of years is rewritten: the first is padded to four digits and a four-digit
    // second is cut to two, so 2080-2081 becomes 2080-81. A slash, a third part or a one-digit
    // second year leaves the text as it is, and an empty or missing year gives a dash.
    const struct {
        std::optional<QString> year;
        const char *shortYear;
    } cases[] = {
        {QStringLiteral("2080-81"), "2080-81"},
        {QStringLiteral("2080-2081"), "2080-81"},
        {QStringLiteral("80-81"), "0080-81"},
        {QStringLiteral("2080/81"), "2080/81"},
        {QStringLiteral("2080-81-82"), "2080-81-82"},
        {QStringLiteral("2080-1"), "2080-1"},
        {QString(), "—"},
        {std::nullopt, "—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fundamentals::shortFiscalYear(c.year), QString::fromUtf8(c.shortYear))
            << c.year.value_or("<none>").toStdString();
}

TEST(FundamentalReport, ColumnLabels)
{
    // The quarter's name is trimmed and matched without regard to case. A name that is not one of
    // the four gives way to quarterShort, and "Annual" is added only when the report type says so
    // too. A missing or null fiscalYearNepali falls back to fyName, and a number is read as text.
    const struct {
        const char *json;
        const char *label;
    } cases[] = {
        {R"({"fiscalYearNepali": "2080-2081", "quarter": "  Second Quarter ", "reportType": "Quarterly"})",
            "2080-81 Q2"},
        {R"({"fiscalYearNepali": "2080-81", "quarter": "Annual", "reportType": "Annual Report"})", "2080-81 Annual"},
        {R"({"fiscalYearNepali": "2080-81", "quarter": "Annual"})", "2080-81"},
        {R"({"fyName": "2079-80", "quarterShort": "Q3"})", "2079-80 Q3"},
        {R"({"fiscalYearNepali": null, "fyName": "2079-80", "quarter": "FOURTH QUARTER"})", "2079-80 Q4"},
        {R"({"quarter": "Fifth Quarter", "quarterShort": "Q1"})", "— Q1"},
        {R"({"fiscalYearNepali": 2080, "quarterShort": ""})", "2080"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reportOf(c.json).columnLabel(), QString::fromUtf8(c.label)) << c.json;
}

TEST(FundamentalReport, FiguresAndTheirFallbacks)
{
    // epsValue stands in only when eps is null or absent. An eps of 0 is a real figure and stays,
    // and unreadable text gives no figure instead of falling back. Numbers in strings are read; a
    // boolean is not.
    const struct {
        const char *json;
        std::optional<double> eps, profit;
    } cases[] = {
        {R"({"eps": null, "epsValue": "12.5"})", 12.5, std::nullopt},
        {R"({"eps": 0, "epsValue": 9})", 0.0, std::nullopt},
        {R"({"eps": "n/a", "epsValue": 9})", std::nullopt, std::nullopt},
        {R"({"epsValue": 9, "profitAmount": "1234567890"})", 9.0, 1234567890.0},
        {R"({"profitAmount": true})", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const FundamentalReport r = reportOf(c.json);
        EXPECT_EQ(r.eps, c.eps) << c.json;
        EXPECT_EQ(r.profitAmount, c.profit) << c.json;
    }
    const FundamentalReport full = reportOf(R"({"peValue": 16.2, "paidUpCapital": 27050000000,
        "netWorthPerShare": "243.5", "submittedDate": "2081-10-15", "reportType": "Quarterly Report"})");
    EXPECT_EQ(full.peValue, 16.2);
    EXPECT_EQ(full.paidUpCapital, 27050000000.0);
    EXPECT_EQ(full.netWorthPerShare, 243.5);
    EXPECT_EQ(full.submittedDate, QStringLiteral("2081-10-15"));
    EXPECT_EQ(full.reportType, QStringLiteral("Quarterly Report"));
}

TEST_F(FinancialsOverServer, TheSymbolIsOneUpperCasedSegment)
{
    server.setFallback(test::ScriptedResponse::json(200, R"({"entries": [{"eps": 1}, {"eps": 2}]})"));
    const QList<FundamentalReport> reports = test::waitFor(service.getFinancials(QStringLiteral("nabil")));
    // Unencoded, the slash would split the path and the question mark would start a query. The
    // symbol ".." yields an empty list without a request, which is why only two targets are
    // expected.
    test::waitFor(service.getFinancials(QStringLiteral("a/b?c")));
    EXPECT_TRUE(test::waitFor(service.getFinancials(QStringLiteral(".."))).isEmpty());
    EXPECT_EQ(targets(), (QStringList {"/api/stocks/NABIL/financials", "/api/stocks/A%2FB%3FC/financials"}))
        << "a linked symbol cannot reach another resource";
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].eps, 2.0) << "in the reply's order";
}

TEST_F(FinancialsOverServer, Replies)
{
    // A 404 and missing or null entries mean no reports. Everything else here throws, but the
    // "non-200" warning comes only for the 400 and for a 200 whose body is not an object. A 500
    // and malformed entries are logged as errors without it.
    const struct {
        const char *name;
        test::ScriptedResponse reply;
        bool warned;
        bool fails;
    } cases[] = {
        {"404: no reports", test::ScriptedResponse::json(404, R"({"error": "not_found"})"), false, false},
        {"entries null", test::ScriptedResponse::json(200, R"({"entries": null})"), false, false},
        {"entries missing", test::ScriptedResponse::json(200, R"({"symbol": "NABIL"})"), false, false},
        {"400", test::ScriptedResponse::json(400, R"({})"), true, true},
        {"200 with an array", test::ScriptedResponse::json(200, R"([])"), true, true},
        {"entries an object", test::ScriptedResponse::json(200, R"({"entries": {"eps": 1}})"), false, true},
        {"an entry not an object", test::ScriptedResponse::json(200, R"({"entries": [{"eps": 1}, 5]})"), false, true},
        {"500", test::ScriptedResponse::json(500, R"({})"), false, true},
    };
    for (const auto &c : cases) {
        server.setFallback(c.reply);
        // The log runs on through all the cases, so each one is judged by how much the counts
        // grew.
        const int warnings = log.count(QStringLiteral("FundamentalsService: financials non-200"));
        const int errors = log.count(QStringLiteral("FundamentalsService: financials failed (NABIL)"));
        if (c.fails) {
            EXPECT_THROW(test::waitFor(service.getFinancials(QStringLiteral("nabil"))), AppException) << c.name;
        } else {
            EXPECT_TRUE(test::waitFor(service.getFinancials(QStringLiteral("nabil"))).isEmpty()) << c.name;
        }
        EXPECT_EQ(log.count(QStringLiteral("FundamentalsService: financials non-200")) - warnings, c.warned ? 1 : 0)
            << c.name;
        EXPECT_EQ(log.count(QStringLiteral("FundamentalsService: financials failed (NABIL)")) - errors, c.fails ? 1 : 0)
            << c.name;
    }
    // Checks the status in each warning and their order; the symbol is logged in upper case
    // although it was asked for in lower case.
    EXPECT_EQ(log.withPrefix(QStringLiteral("FundamentalsService: financials non-200 (")),
        (QStringList {"400) for NABIL", "200) for NABIL"}));
}

TEST(FundamentalsProvider, OneFetchPerSymbolForTheRun_TheLatestLoadWins)
{
    auto financials = std::make_shared<HeldFinancials>();
    ProviderContainer container;
    container.overrideWithValue<FundamentalsService>(fundamentalsServiceProvider, financials);
    auto first = container.read(fundamentalsProvider(QStringLiteral("NABIL")));
    // A second read gets the same object and starts no load, so only two symbols are recorded
    // after three reads.
    EXPECT_EQ(container.read(fundamentalsProvider(QStringLiteral("NABIL"))), first);
    container.read(fundamentalsProvider(QStringLiteral("ADBL")));
    EXPECT_EQ(financials->symbols, (QStringList {"NABIL", "ADBL"}));

    first->refresh();
    FundamentalReport older, newer;
    older.eps = 1;
    newer.eps = 2;
    // Call 0 is NABIL's first load, 1 is ADBL's and 2 is the refresh. The newer load is answered
    // first, so the older reply arrives when it must no longer count.
    financials->calls.answer(2, QList<FundamentalReport> {newer});
    financials->calls.answer(0, QList<FundamentalReport> {older});
    ASSERT_EQ(first->reports().size(), 1);
    EXPECT_EQ(first->reports()[0].eps, 2.0) << "the first load's late reply is dropped";

    // Invalidating drops the kept object, so the next read fetches again and NABIL is recorded a
    // third time.
    container.invalidate(fundamentalsProvider(QStringLiteral("NABIL")));
    container.read(fundamentalsProvider(QStringLiteral("NABIL")));
    EXPECT_EQ(financials->symbols, (QStringList {"NABIL", "ADBL", "NABIL", "NABIL"}));
}
