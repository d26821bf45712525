/*
 * Runs the real repository and REST client against a scripted HTTP server, so what is checked is
 * the request target as it arrives and the exception message as the caller receives it. The tests
 * cover how a query becomes a URL, how a symbol is encoded into the path, and which sentence and
 * log entry a failed reply leads to. Each test, and each row of the failure table, builds its own
 * server, clock and client, so request lists and log counts start from zero.
 */
#include "features/fundamental_scanner/fundamentalrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Member order matters: the client needs the server's address and the clock, and the repository
// needs the client. They are destroyed in reverse, so nothing outlives what it refers to.
struct FundServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    FundamentalScannerRepository repository {client};

    // Targets are listed in order of arrival and still percent-encoded.
    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

// Returns the message of a scanner failure, or a marker text that matches no expected sentence
// when the call succeeds. Another exception type is not caught here and fails the test.
template <typename T> QString fundFailureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const FundamentalScannerException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST(FundamentalScannerRepository, Requests_CarryTheQueryForTheDiscovery)
{
    FundServer s;
    // An empty object is enough for all three kinds of call, because absent fields are tolerated.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    FundamentalScanQuery query;
    query.sector = QStringLiteral("hydro_power");
    query.setRange(QStringLiteral("netProfitAnnual"), {1e8, std::nullopt});
    query.setRange(QStringLiteral("pb"), {std::nullopt, 2.5});
    test::waitFor(s.repository.fetchDiscovery());
    test::waitFor(s.repository.scan(FundamentalDiscovery::builtIn(), query));
    // The same query is sent again under a discovery that knows only pb, and under different
    // names. The net profit range disappears from the URL and the bound travels as priceToBookMax.
    FundamentalDiscovery onlyPb = FundamentalDiscovery::builtIn();
    onlyPb.rangeParams = {{QStringLiteral("pb"), QStringLiteral("priceToBookMin"), QStringLiteral("priceToBookMax")}};
    test::waitFor(s.repository.scan(onlyPb, query));
    test::waitFor(s.repository.fetchSymbol(QStringLiteral(" nabil ")));
    EXPECT_EQ(s.targets(),
        (QStringList {
            "/api/fundamental/list",
            "/api/fundamental/scan?sector=hydro_power&sort=mcap&direction=desc&limit=50&offset=0&npMin=100000000"
            "&pbMax=2.50",
            "/api/fundamental/scan?sector=hydro_power&sort=mcap&direction=desc&limit=50&offset=0&priceToBookMax=2.50",
            "/api/fundamental/symbol/NABIL",
        }));
}

// The symbol is upper-cased and then encoded as a whole. Left as they are, the slash would start
// another path segment, the question mark a query and the hash a fragment.
TEST(FundamentalScannerRepository, Symbol_TravelsAsOnePathSegment)
{
    FundServer s;
    s.server.enqueue(
        "/api/fundamental/symbol/A%2FB%3FX%23Y", test::ScriptedResponse::json(200, R"({"symbol": "a/b"})"));
    EXPECT_EQ(test::waitFor(s.repository.fetchSymbol(QStringLiteral("a/b?x#y"))).symbol, QStringLiteral("A/B"));
    EXPECT_EQ(s.server.requests().at(0).target, "/api/fundamental/symbol/A%2FB%3FX%23Y");
    // Blank symbols name nothing, and "." and ".." have a special meaning in a path, so they would
    // point at another resource. They fail with the usual sentence before a request is made.
    for (const char *symbol : {"", "  ", "..", "."}) {
        EXPECT_EQ(fundFailureOf(s.repository.fetchSymbol(QLatin1String(symbol))),
            QStringLiteral("Fundamental data is not available for this stock."))
            << symbol;
    }
    EXPECT_EQ(s.server.requests().size(), 1) << "a symbol that names no resource is never sent";
}

// Text in the body comes first, whatever the error status: a 500 carrying invalid_range gives the
// range sentence. Without usable text, 204 and 404 give a sentence with the status number, while
// 502 and 503 use the transport's wording. A 200 whose JSON is not an object gets a sentence
// specific to the endpoint.
TEST(FundamentalScannerRepository, Failures_BecomeTheSentenceUsersRead)
{
    struct Case {
        const char *path;
        int status;
        QByteArray body;
        bool isJson;
        QString expected;
        bool logged;
    };
    // Taken from AppException and not spelled out, so this row follows the transport's wording if
    // that changes.
    const QString transport503 = AppException::fromStatusCode(503).message();
    // The last column separates failures worth a log entry from ordinary refusals: in this table
    // 401 and the 5xx replies are logged, while 400, 404, 409, 422 and unusable 2xx replies are
    // not.
    const QList<Case> cases {
        {"/api/fundamental/scan", 400, R"({"error": "invalid_limit"})", true,
            QStringLiteral("Please choose a result limit between 1 and 500."), false},
        {"/api/fundamental/scan", 422, R"({"message": " invalid_sort "})", true,
            QStringLiteral("Please choose a supported sort metric."), false},
        {"/api/fundamental/scan", 400, R"({"error": "invalid_direction"})", true,
            QStringLiteral("Please choose highest first or lowest first."), false},
        {"/api/fundamental/scan", 400, R"({"error": "invalid_sector"})", true,
            QStringLiteral("Please choose a valid sector."), false},
        {"/api/fundamental/scan", 400, R"({"error": "invalid_range"})", true,
            QStringLiteral("Please check the min and max range values."), false},
        {"/api/fundamental/scan", 409, R"({"message": "Rankings are rebuilding"})", true,
            QStringLiteral("Rankings are rebuilding"), false},
        {"/api/fundamental/scan", 204, "", false, QStringLiteral("Fundamental scanner could not load right now (204)."),
            false},
        {"/api/fundamental/scan", 404, "<html>gone</html>", false,
            QStringLiteral("Fundamental scanner could not load right now (404)."), false},
        {"/api/fundamental/scan", 500, R"({"message": "invalid_range"})", true,
            QStringLiteral("Please check the min and max range values."), true},
        {"/api/fundamental/scan", 503, "", false, transport503, true},
        {"/api/fundamental/scan", 401, R"({"error": "token_expired"})", true, QStringLiteral("token_expired"), true},
        {"/api/fundamental/scan", 200, "[]", true, QStringLiteral("Fundamental scan returned an unknown response."),
            false},
        {"/api/fundamental/list", 200, "[1]", true, QStringLiteral("Fundamental scanner list is not available yet."),
            false},
        {"/api/fundamental/list", 502, R"({"error": "  "})", true, AppException::fromStatusCode(502).message(), true},
        {"/api/fundamental/symbol/NABIL", 200, "\"NABIL\"", true,
            QStringLiteral("Fundamental data is not available for this stock."), false},
        {"/api/fundamental/symbol/NABIL", 404, R"({"error": "not_found"})", true, QStringLiteral("not_found"), false},
    };
    for (const Case &c : cases) {
        FundServer s;
        test::LogCapture log;
        s.server.enqueue(c.path,
            c.isJson ? test::ScriptedResponse::json(c.status, c.body)
                     : test::ScriptedResponse::text(c.status, c.body, "text/html"));
        const QString path = QLatin1String(c.path);
        // The end of the path selects the repository call, so a row for a new endpoint needs a
        // branch here as well.
        const QString failure = path.endsWith(u"scan")
            ? fundFailureOf(s.repository.scan(FundamentalDiscovery::builtIn(), FundamentalScanQuery()))
            : path.endsWith(u"list") ? fundFailureOf(s.repository.fetchDiscovery())
                                     : fundFailureOf(s.repository.fetchSymbol(QStringLiteral("NABIL")));
        EXPECT_EQ(failure, c.expected) << c.path << " " << c.status << " " << c.body.constData();
        // The log entry must name the path, and it must appear exactly once when expected.
        EXPECT_EQ(
            log.count(QStringLiteral("FundamentalScanner: ") + path + QStringLiteral(" failed")), c.logged ? 1 : 0)
            << c.path << " " << c.status;
    }
}

} // namespace
