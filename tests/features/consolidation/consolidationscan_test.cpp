/*
 * Checks the layer between the scanner's server and the notifier: the request targets, the
 * defaults taken from a discovery, the sentences made from failures, and the reading of counts,
 * rows and sectors. The repository tests talk to a scripted server, so real requests and status
 * codes go through the whole path; the others parse JSON directly. Throughout, a value of the
 * wrong type falls back to a default or is skipped instead of failing the reply.
 */
#include "features/consolidation/consolidationnotifier.h"
#include "features/consolidation/consolidationscan.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using BoxServer = test::ScanServer<ConsolidationRepository>;

TEST(ConsolidationRepository, SendsTheQueryInTheServersOrder)
{
    BoxServer s;
    // One empty object answers scans and discovery alike. Both accept it, since only a reply that
    // is no object counts as a failure.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    ConsolidationQuery sectored = ConsolidationQuery::builtIn();
    sectored.filters.sector = QStringLiteral("hydro");
    // The sector, when set, goes between lookbackDays and sort. Widths keep one decimal even when
    // whole, so 5 is sent as 5.0.
    sectored.window = 45;
    sectored.maxWidthPct = 7.5;
    ConsolidationQuery dated = ConsolidationQuery::builtIn();
    // The date is set in the query but left out of the request, so the third target equals the
    // first.
    dated.filters.date = QDate(2025, 3, 5);
    struct Case {
        ConsolidationQuery query;
        const char *target;
    } const cases[] = {
        {ConsolidationQuery::builtIn(),
            "/api/consolidation/scan?window=20&maxWidthPct=5.0&minIndecisionBars=3&lookbackDays=120&sort=score"
            "&direction=desc&limit=50&offset=0"},
        {sectored,
            "/api/consolidation/scan?window=45&maxWidthPct=7.5&minIndecisionBars=3&lookbackDays=120&sector=hydro"
            "&sort=score&direction=desc&limit=50&offset=0"},
        {dated,
            "/api/consolidation/scan?window=20&maxWidthPct=5.0&minIndecisionBars=3&lookbackDays=120&sort=score"
            "&direction=desc&limit=50&offset=0"},
    };
    QStringList expected;
    for (const Case &c : cases) {
        // Waiting for each scan before starting the next keeps the server's list of targets in the
        // order of the cases.
        test::waitFor(s.repository.scan(c.query));
        expected << QString::fromLatin1(c.target);
    }
    test::waitFor(s.repository.fetchDiscovery());
    expected << QStringLiteral("/api/consolidation/list");
    EXPECT_EQ(s.targets(), expected) << "the box scan sends no day";
}

TEST(ConsolidationQuery, FromDiscovery_TakesReadableDefaultsElseTheBuiltInOnes)
{
    // Each default is judged alone, so one bad value does not spoil its neighbours. Numbers may
    // come as text ("7.5" gives 7.5, "80" gives 80), whole-number fields drop the fraction (30.9
    // gives 30), and null, unreadable or blank values keep the built-in one.
    struct Case {
        const char *what;
        const char *discovery;
        qint64 window;
        double maxWidthPct;
        qint64 minIndecisionBars, lookbackDays;
        QString sort, direction;
        qint64 limit;
    } const cases[] = {
        {"no defaults", "{}", 20, 5.0, 3, 120, "score", "desc", 50},
        {"defaults that are no object", R"({"defaults": [1]})", 20, 5.0, 3, 120, "score", "desc", 50},
        {"texts and fractions", R"({"defaults": {"maxWidthPct": "7.5", "sort": "", "window": 30.9, "limit": "80"}})",
            30, 7.5, 3, 120, "score", "desc", 80},
        {"the server's own values",
            R"({"defaults": {"window": 10, "maxWidthPct": 8, "minIndecisionBars": 5, "lookbackDays": "200",
                "sort": "width", "direction": "asc", "sector": "hydro"}})",
            10, 8.0, 5, 200, "width", "asc", 50},
        {"unreadable values", R"({"defaults": {"window": "soon", "maxWidthPct": null, "direction": "  "}})", 20, 5.0, 3,
            120, "score", "desc", 50},
    };
    for (const Case &c : cases) {
        const auto query = ConsolidationQuery::fromDiscovery(ScanDiscovery::fromJson(test::scanJson(c.discovery)));
        EXPECT_EQ(query.window, c.window) << c.what;
        EXPECT_DOUBLE_EQ(query.maxWidthPct, c.maxWidthPct) << c.what;
        EXPECT_EQ(query.minIndecisionBars, c.minIndecisionBars) << c.what;
        EXPECT_EQ(query.lookbackDays, c.lookbackDays) << c.what;
        EXPECT_EQ(query.filters.sort, c.sort) << c.what;
        EXPECT_EQ(query.filters.direction, c.direction) << c.what;
        EXPECT_EQ(query.filters.limit, c.limit) << c.what;
        // One case does send a sector among its defaults; it has to be ignored, or a fresh desk
        // would open already filtered.
        EXPECT_FALSE(query.filters.sector) << c.what << ": a sector is never a default";
    }
}

TEST(ConsolidationRepository, Failures_BecomeTheSentenceUsersRead)
{
    // The sentence is picked in steps. Text in message wins over error, as the 422 case shows with
    // both present. The text is trimmed, and a known code becomes its sentence while other wording
    // passes through as it is. With neither, the scanner's own sentence carries the status, as in
    // (404), except that a 500 gets the shared one. A 200 reply of the wrong JSON type fails as
    // well, with different wording for scan and discovery.
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        bool discovery;
        QString sentence; // empty: the shared transport sentence
        bool logged;
    } const cases[] = {
        {"a band code", 400, R"({"error": "invalid_band"})", false, "Please choose a valid band.", false},
        {"a padded code", 400, R"({"error": "  invalid_sort "})", false, "Please choose a valid sort.", false},
        {"the limit code in message", 422, R"({"message": "invalid_limit", "error": "x"})", false,
            "Please choose a smaller result limit.", false},
        {"a message that is no code", 400, R"({"message": "Window too short"})", false, "Window too short", false},
        {"a 404 with neither", 404, R"({"detail": "gone"})", false,
            "Consolidation scanner could not load right now (404).", false},
        {"a 204 with nothing", 204, "", false, "Consolidation scanner could not load right now (204).", false},
        {"a 500 with neither", 500, R"({"detail": "boom"})", false, "", true},
        {"a 503 with a code", 503, R"({"error": "invalid_sector"})", false, "Please choose a valid sector.", true},
        {"a scan that is a list", 200, "[]", false, "Consolidation scanner returned no results.", false},
        {"a discovery that is a text", 200, R"("ready")", true, "Consolidation scanner is not available yet.", false},
    };
    for (const Case &c : cases) {
        // Server and log capture are new for each case, so the log count below belongs to that
        // case's single request.
        BoxServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        const QString sentence = c.discovery ? test::scanFailureOf(s.repository.fetchDiscovery())
                                             : test::scanFailureOf(s.repository.scan(ConsolidationQuery::builtIn()));
        // An empty expectation accepts any real failure text that does not name the scanner, so
        // the shared wording can change without touching this table.
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)" || sentence.contains(u"Consolidation"))
                << c.what << ": the shared sentence, got " << sentence.toStdString();
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        // Logging follows the status, not the sentence: the 503 is logged although the user gets a
        // precise message, while the 4xx cases and the unusable 200 replies are not.
        EXPECT_EQ(log.count(QStringLiteral("Consolidation: /api/consolidation/")), c.logged ? 1 : 0) << c.what;
    }
}

TEST(ConsolidationAnswer, CountsListsAndSectorsReadTolerantly)
{
    const ScanAnswer answer = ScanAnswer::fromJson(test::scanJson(R"({
        "counts": {"lowerBand": "12", "midBand": 4.8, "upperBand": null},
        "lists": {"lowerBand": [{"symbol": "ABC"}, 7, {"symbol": "XYZ"}], "midBand": "none"},
        "bySector": [{"sector": "Hydro Power", "total": "3", "lowerBand": 1, "midBand": 1, "upperBand": 1}, "x",
                     {"sector": "Banks"}]})"));
    // The text "12" reads as 12, 4.8 loses its fraction and becomes 4, and null reads as 0.
    EXPECT_EQ(answer.countFor("lowerBand"), 12);
    EXPECT_EQ(answer.countFor("midBand"), 4);
    EXPECT_EQ(answer.countFor("upperBand"), 0);
    EXPECT_EQ(answer.countFor("total"), 0) << "no total in the reply";
    // The bare 7 among the rows is skipped and both objects around it survive. A band that holds a
    // text and a band that is absent both read as an empty list.
    EXPECT_EQ(answer.listFor<ConsolidationRow>("lowerBand").size(), 2);
    EXPECT_TRUE(answer.listFor<ConsolidationRow>("midBand").isEmpty());
    EXPECT_TRUE(answer.listFor<ConsolidationRow>("upperBand").isEmpty());
    // The "x" entry is dropped, whereas Banks, an object without numbers, is kept with zeros.
    // Dropping empty sectors is left to busiest().
    EXPECT_EQ(SectorPressure::listOf(answer.json.value("bySector")),
        (QList<SectorPressure> {{"Hydro Power", 3, 1, 1}, {"Banks", 0, 0, 0}}));
    EXPECT_TRUE(SectorPressure::listOf(QJsonValue(QStringLiteral("none"))).isEmpty());
}

TEST(SectorPressure, Busiest_SortsByTotalKeepingTiesAndDropsEmptySectors)
{
    QList<SectorPressure> all;
    // Totals for S0 to S8 come out as 5, 1, 2, 5, 4, 5, 5, 7, 8. The ties make the sort's
    // stability visible: an unstable sort could shuffle the four fives.
    for (int i = 0; i < 9; ++i)
        all.append({QStringLiteral("S%1").arg(i), i % 3 == 0 ? 5 : i, 0, 0});
    all.append({QStringLiteral("Empty"), 0, 0, 0});
    QStringList names;
    for (const SectorPressure &s : SectorPressure::busiest(all, 8))
        names << s.sector;
    // S0, S3, S5 and S6 tie on 5 and keep the reply's order; S1, the ninth, is cut.
    EXPECT_EQ(names, (QStringList {"S8", "S7", "S0", "S3", "S5", "S6", "S4", "S2"}));
    // Nine sectors have a total above zero, so a limit of 6 is filled completely.
    EXPECT_EQ(SectorPressure::busiest(all, 6).size(), 6);
    // A negative total is dropped just like a zero, and a list with nothing left gives an empty
    // result.
    EXPECT_TRUE(SectorPressure::busiest({{"A", 0, 0, 0}, {"B", -1, 0, 0}}, 8).isEmpty());
}

TEST(ConsolidationRow, ReadsEveryFieldTolerantly)
{
    // The symbol is trimmed, numbers sent as text are read, and 12.7 bars become 12. Absent fields
    // do not fail: the distance reads 0 and the first day reads as empty text.
    const ConsolidationRow row(test::scanJson(R"({"symbol": " ABC ", "sector": "Hydro", "score": "81", "ltp": "512.5",
        "position": "upperBand", "indecisionRatio": 0.6, "indecisionBars": 12.7})"));
    EXPECT_EQ(row.symbol(), u"ABC");
    EXPECT_EQ(row.caption(), u"Hydro") << "the sector stands in for an empty company";
    EXPECT_EQ(row.score(), 81);
    EXPECT_DOUBLE_EQ(row.ltp(), 512.5);
    EXPECT_EQ(row.indecisionBars(), 12);
    EXPECT_DOUBLE_EQ(row.distanceToBreakoutPct(), 0);
    EXPECT_EQ(row.fromDate(), u"");
    // With both present the company name wins; the sector is only the fallback.
    EXPECT_EQ(
        ConsolidationRow(test::scanJson(R"({"companyName": "Abc Ltd", "sector": "Hydro"})")).caption(), u"Abc Ltd");
}

} // namespace
