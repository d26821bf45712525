/*
 * Runs the strong-trend repository against a scripted server and checks the request targets it
 * sends and the sentences its failures turn into. Further tests skip the server and parse JSON
 * directly, to see how discovery defaults become a query and how a scan answer yields counts, rows
 * and sectors. Unreadable values in that JSON fall back or drop out rather than fail.
 */
#include "features/strong_trend/strongrepository.h"
#include "features/strong_trend/strongrows.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using StrongServer = test::ScanServer<StrongTrendRepository>;

// Targets are compared as whole strings, so the order of the parameters is part of what is
// checked, not just their values.
TEST(StrongTrendRepository, SendsTheQueryInTheServersOrder)
{
    StrongServer s;
    // The same answer serves the discovery and the scans, since this test looks at the recorded
    // targets and not at the results.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    StrongQuery narrowed = StrongQuery::builtIn();
    // An unset sector or proximity is left out of the target altogether. When set, they stand
    // between lookbackDays and sort, sector first.
    narrowed.filters.sector = QStringLiteral("hydro");
    narrowed.proximity = QStringLiteral("nearLL");
    StrongQuery sectorOnly = StrongQuery::builtIn();
    sectorOnly.filters.sector = QStringLiteral("banks");
    // These defaults name no limit, so the built-in 50 is expected in the last target.
    StrongQuery served = StrongQuery::fromDiscovery(ScanDiscovery::fromJson(test::scanJson(
        R"({"defaults": {"strength": 0, "minSwings": -1, "lookbackDays": 365, "sort": "ltp", "direction": "asc"}})")));
    test::waitFor(s.repository.fetchDiscovery());
    // Waiting for one scan before starting the next keeps the recorded targets in the order of
    // this list.
    for (const StrongQuery &query : {StrongQuery::builtIn(), narrowed, sectorOnly, served})
        test::waitFor(s.repository.scan(query));
    EXPECT_EQ(s.targets(),
        (QStringList {"/api/strong-trend/list",
            "/api/strong-trend/scan?strength=3&minSwings=2&lookbackDays=180&sort=change&direction=desc&limit=50"
            "&offset=0",
            "/api/strong-trend/scan?strength=3&minSwings=2&lookbackDays=180&sector=hydro&proximity=nearLL"
            "&sort=change&direction=desc&limit=50&offset=0",
            "/api/strong-trend/scan?strength=3&minSwings=2&lookbackDays=180&sector=banks&sort=change"
            "&direction=desc&limit=50&offset=0",
            "/api/strong-trend/scan?strength=0&minSwings=-1&lookbackDays=365&sort=ltp&direction=asc&limit=50"
            "&offset=0"}))
        << "server defaults go out unclamped";
}

TEST(StrongTrendRepository, Failures_BecomeTheSentenceUsersRead)
{
    // A known code turns into its sentence whether it comes in message or error, even with blanks
    // around it, as " invalid_trend " shows. Other text is passed on as sent. A message that is
    // present but empty still wins over error and leads to the general sentence with the status.
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        // Picks the call under test: true for the discovery, false for a scan with the built-in
        // query.
        bool discovery;
        // Empty means that the exact wording is not pinned, only that some failure sentence comes
        // back.
        QString sentence;
        // The 502 and 503 answers are logged. The 400 answers and the 200 answers of the wrong
        // shape are not.
        bool logged;
    } const cases[] = {
        {"invalid_sort in error", 400, R"({"error": "invalid_sort"})", false, "Please choose a valid sort.", false},
        {"invalid_sector", 400, R"({"message": "invalid_sector"})", false, "Please choose a valid sector.", false},
        {"invalid_direction", 400, R"({"error": "invalid_direction"})", false, "Please choose highest or lowest first.",
            false},
        {"invalid_trend", 400, R"({"error": " invalid_trend "})", false, "Please choose a valid trend.", false},
        {"invalid_limit", 400, R"({"error": "invalid_limit"})", false, "Please choose a smaller result limit.", false},
        {"a code of another tool as sent", 400, R"({"error": "invalid_strength"})", false, "invalid_strength", false},
        {"a free message", 400, R"({"message": "Lookback must be at least 30 days"})", false,
            "Lookback must be at least 30 days", false},
        {"an empty message hides error", 400, R"({"message": "", "error": "invalid_sort"})", false,
            "Strong Trend could not load right now (400).", false},
        {"an empty body", 400, "", false, "Strong Trend could not load right now (400).", false},
        {"a transport error with a code", 503, R"({"error": "invalid_limit"})", false,
            "Please choose a smaller result limit.", true},
        {"a transport error without one", 502, "{}", false, "", true},
        {"a discovery that is a list", 200, "[]", true, "Strong Trend is not available yet.", false},
        {"a scan that is a list", 200, "[]", false, "Strong Trend returned no results.", false},
    };
    for (const Case &c : cases) {
        // A new server and log for each case, so the log count below covers one request.
        StrongServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        const QString sentence = c.discovery ? test::scanFailureOf(s.repository.fetchDiscovery())
                                             : test::scanFailureOf(s.repository.scan(StrongQuery::builtIn()));
        // A call that succeeds yields the text "(no failure)", which is not empty and so has to be
        // ruled out by name.
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)") << c.what << ": the shared sentence";
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        EXPECT_EQ(log.count(QStringLiteral("StrongTrend: /api/strong-trend/")), c.logged ? 1 : 0) << c.what;
    }
}

// A default that is missing or unreadable keeps its built-in value, one by one, without spoiling
// its neighbours: in the fourth case strength and minSwings stay 3 and 2 while lookbackDays is
// still taken.
TEST(StrongQuery, FromDiscovery_ReadsTheDefaultsTolerantly)
{
    struct Case {
        const char *what;
        const char *discovery;
        // Fractions are cut, not rounded: 90.9 days become 90.
        qint64 strength, minSwings, lookbackDays, limit;
        QString sort, direction;
    } const cases[] = {
        {"strength as text, limit as a real", R"({"defaults": {"strength": "4", "limit": 100.0}})", 4, 2, 180, 100,
            "change", "desc"},
        {"a blank sort", R"({"defaults": {"sort": "   ", "direction": "asc"}})", 3, 2, 180, 50, "change", "asc"},
        {"defaults that are no object", R"({"defaults": [1, 2]})", 3, 2, 180, 50, "change", "desc"},
        {"unreadable numbers", R"({"defaults": {"strength": "strong", "minSwings": null, "lookbackDays": 90.9}})", 3, 2,
            90, 50, "change", "desc"},
        {"no discovery defaults at all", "{}", 3, 2, 180, 50, "change", "desc"},
    };
    for (const Case &c : cases) {
        const StrongQuery query = StrongQuery::fromDiscovery(ScanDiscovery::fromJson(test::scanJson(c.discovery)));
        EXPECT_EQ(query.strength, c.strength) << c.what;
        EXPECT_EQ(query.minSwings, c.minSwings) << c.what;
        EXPECT_EQ(query.lookbackDays, c.lookbackDays) << c.what;
        EXPECT_EQ(query.filters.limit, c.limit) << c.what;
        EXPECT_EQ(query.filters.sort, c.sort) << c.what;
        EXPECT_EQ(query.filters.direction, c.direction) << c.what;
        // Discovery defaults never preset a sector, a proximity or a date in these cases, so a
        // fresh query starts without narrowing.
        EXPECT_FALSE(query.filters.sector || query.proximity || query.filters.date) << c.what;
    }
    EXPECT_EQ(StrongQuery::fromDiscovery(ScanDiscovery()), StrongQuery::builtIn());
}

TEST(StrongAnswer, CountsListsSectorsAndProximityKinds)
{
    // Mixes good and odd values on purpose: counts as text, a null count, a list entry that is no
    // object and a sector entry without a name.
    const ScanAnswer answer = ScanAnswer::fromJson(test::scanJson(R"({
        "counts": {"strongUptrend": "12", "strongDowntrend": null},
        "bySector": [{"sector": "Hydropower", "strongUptrend": "3"}, "x", {"strongDowntrend": 2.7}],
        "params": {"strength": 3}})"));
    EXPECT_EQ(answer.countFor(strongUpClass), 12);
    EXPECT_EQ(answer.countFor(strongDownClass), 0);
    EXPECT_TRUE(answer.listFor<StrongRow>(strongUpClass).isEmpty()) << "no lists: empty rows, not an error";
    EXPECT_TRUE(answer.listFor<StrongRow>(strongDownClass).isEmpty());
    // The bare "x" is skipped. The entry without a name stays, with an empty name, and its 2.7 is
    // cut to 2.
    EXPECT_EQ(strongBySector(answer), (QList<SectorMomentum> {{"Hydropower", 3, 0}, {"", 0, 2}}));

    const ScanDiscovery discovery = ScanDiscovery::fromJson(test::scanJson(R"({
        "sectors": [{"slug": "", "displayName": "Nameless"}, {"slug": "hydro", "displayName": ""}],
        "proximityKinds": ["nearHH", "", 5, null, "nearLL"]})"));
    // A sector without a slug is dropped, while one without a display name shows its slug instead.
    EXPECT_EQ(discovery.sectors, (QList<ScanSector> {{"hydro", "hydro"}}));
    // The number 5 is kept as text. The empty string and null are left out, so the list is shorter
    // than the one sent.
    EXPECT_EQ(discovery.texts("proximityKinds"), (QStringList {"nearHH", "5", "nearLL"}));
    // A single string in place of the list gives no kinds, not a list of one.
    EXPECT_TRUE(
        ScanDiscovery::fromJson(test::scanJson(R"({"proximityKinds": "nearHH"})")).texts("proximityKinds").isEmpty());
}

} // namespace
