/*
 * Checks the volume scanner repository against a scripted HTTP server: the exact targets it
 * requests and the text of the exceptions it throws. Each test builds its own server, clock,
 * client and repository, scripts the replies, then blocks on a repository coroutine until it ends.
 * After that it reads the server's recorded requests or the failure text. Replies have to be
 * scripted before the call that needs them.
 */
#include "features/volume_scanner/volumerepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Members are built in declaration order and torn down in reverse. client reads server's URL and
// takes clock, and repository takes client, so moving one above what it uses would hand it an
// object that does not exist yet.
struct VolumeServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    VolumeScannerRepository repository {client};
};

// Turns an expected failure into text that can be compared. Only VolumeScannerException is caught,
// so another exception type escapes and fails the test by itself.
template <typename T> QString volumeFailureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const VolumeScannerException &e) {
        return e.message();
    }
    // A call that succeeds by mistake shows up as this text in the mismatch.
    return QStringLiteral("(no failure)");
}

TEST(VolumeScannerRepository, Requests_SendTheirParametersInOrder)
{
    VolumeServer s;
    // One fallback reply serves all seven calls, because this test looks only at what was sent.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    VolumeScanQuery query;
    query.sector = QStringLiteral("Hydro Power");
    test::waitFor(s.repository.scan(query));
    test::waitFor(s.repository.fetchToday(2.5, 10, QStringLiteral("bullish"), std::nullopt));
    // The empty direction drops out of the query, as the nullopt sector does in the call above,
    // and the threshold 3 is written as 3.0.
    test::waitFor(s.repository.fetchToday(3, 20, QString(), QStringLiteral("Finance")));
    test::waitFor(s.repository.fetchTrend(VolumeScanQuery(), QDate(2025, 1, 3)));
    test::waitFor(s.repository.fetchTrend(VolumeScanQuery(), std::nullopt));
    // The symbol is trimmed and upper-cased before it enters the path: " nabil " is sent as NABIL.
    test::waitFor(s.repository.fetchSeries(QStringLiteral(" nabil "), QStringLiteral("1W"), 10, QDate(2024, 9, 7)));
    test::waitFor(s.repository.fetchSymbol(QStringLiteral("NABIL"), QStringLiteral("1D"), 20, 2));
    QStringList targets;
    for (const auto &request : s.server.requests())
        targets << QString::fromUtf8(request.target);
    EXPECT_EQ(targets,
        (QStringList {
            "/api/volume/scan?timeframe=1D&period=20&threshold=2.0&direction=all&sector=Hydro%20Power",
            "/api/volume/today?threshold=2.5&period=10&direction=bullish&minAvgVolume=10000",
            "/api/volume/today?threshold=3.0&period=20&sector=Finance&minAvgVolume=10000",
            "/api/volume/trend?timeframe=1D&period=20&threshold=2.0&direction=all&days=5&date=2025-01-03",
            "/api/volume/trend?timeframe=1D&period=20&threshold=2.0&direction=all&days=5",
            "/api/volume/symbol/NABIL/series?timeframe=1W&period=10&from=2024-09-07",
            "/api/volume/symbol/NABIL?timeframe=1D&period=20&threshold=2.0",
        }));
}

TEST(VolumeScannerRepository, Symbol_TravelsAsOnePathSegment)
{
    VolumeServer s;
    // Left raw, the slash would split the segment, ? would start the query and # a fragment, so
    // they travel as %2F, %3F and %23.
    s.server.enqueue("/api/volume/symbol/A%2FB%3FX%23Y", test::ScriptedResponse::json(200, R"({"symbol": "A/B"})"));
    s.server.enqueue(
        "/api/volume/symbol/A%2FB/series", test::ScriptedResponse::json(200, R"({"symbol": "A/B", "series": []})"));
    EXPECT_EQ(test::waitFor(s.repository.fetchSymbol(QStringLiteral("a/b?x#y"), QStringLiteral("1D"), 20, 2)).symbol,
        QStringLiteral("A/B"));
    EXPECT_EQ(
        s.server.requests().at(0).target, "/api/volume/symbol/A%2FB%3FX%23Y?timeframe=1D&period=20&threshold=2.0");
    test::waitFor(s.repository.fetchSeries(QStringLiteral("a/b"), QStringLiteral("1D"), 20, QDate(2025, 1, 1)));
    EXPECT_TRUE(s.server.requests().at(1).target.startsWith("/api/volume/symbol/A%2FB/series?"));

    // Trimmed, this is "..", which in a path means the parent and not a stock.
    EXPECT_EQ(volumeFailureOf(s.repository.fetchSymbol(QStringLiteral(" .. "), QStringLiteral("1D"), 20, 2)),
        QStringLiteral("Volume data is not available for this stock."));
    EXPECT_EQ(volumeFailureOf(s.repository.fetchSeries(QStringLiteral(""), QStringLiteral("1D"), 20, QDate())),
        QStringLiteral("Volume history is not available for this stock."));
    EXPECT_EQ(s.server.requests().size(), 2) << "a symbol that names no resource is never sent";
}

TEST(VolumeScannerRepository, Failures_BecomeTheSentenceUsersRead)
{
    struct Case {
        int status;
        QByteArray body;
        bool isJson;
        QString expected;
        bool logged;
    };
    // A known code, trimmed, becomes a fixed sentence, and other plain text is shown as it came.
    // Markup or an empty body gives way to a general sentence. The 5xx rows are logged even when
    // the body holds a known code. The 200 row fails because its JSON is an array.
    const QList<Case> cases {
        {400, R"({"error": "invalid_days"})", true, QStringLiteral("Trend window must be between 1 and 20 days."),
            false},
        {422, R"({"message": " invalid_sector "})", true, QStringLiteral("Please pick a valid sector."), false},
        {422, R"({"message": "Sector is closed today"})", true, QStringLiteral("Sector is closed today"), false},
        {404, "", false, QStringLiteral("Volume scanner could not load right now (404)."), false},
        {500, R"({"message": "invalid_period"})", true, QStringLiteral("Period must be between 5 and 100."), true},
        {503, "<html>busy</html>", false, AppException::fromStatusCode(503).message(), true},
        {502, "<html><body><h1>502 Bad Gateway</h1></body></html>", false, AppException::fromStatusCode(502).message(),
            true},
        {404, "<html>gone</html>", false, QStringLiteral("Volume scanner could not load right now (404)."), false},
        {409, "Scan is rebuilding", false, QStringLiteral("Scan is rebuilding"), false},
        {503, "", false, AppException::fromStatusCode(503).message(), true},
        {200, "[]", true, QStringLiteral("Volume scan returned an unknown response."), false},
    };
    for (const Case &c : cases) {
        // A new server and log for each row keep the count below at 0 or 1.
        VolumeServer s;
        test::LogCapture log;
        // Plain text goes out as text/html too, so the 409 row shows that the body itself, not its
        // content type, decides what users read.
        s.server.enqueue("/api/volume/scan",
            c.isJson ? test::ScriptedResponse::json(c.status, c.body)
                     : test::ScriptedResponse::text(c.status, c.body, "text/html"));
        EXPECT_EQ(volumeFailureOf(s.repository.scan(VolumeScanQuery())), c.expected)
            << c.status << " " << c.body.constData();
        EXPECT_EQ(log.count(QStringLiteral("VolumeScanner: /api/volume/scan failed")), c.logged ? 1 : 0)
            << c.status << " " << c.body.constData();
    }
}

} // namespace
