/*
 * Checks the path of a scan from query to row: the URLs the repository requests, the query a
 * discovery leads to, the sentences failures turn into, and the values read from loosely typed
 * JSON. Requests go to a scripted local server that records their targets, while the parsing tests
 * hand JSON straight to the value types. Most tests walk a table of cases and print the case with
 * a failure. The common rule is that a value of the wrong type is converted, dropped or replaced
 * by a default, and does not make the whole answer fail.
 */
#include "features/dow_theory/dowrepository.h"
#include "features/dow_theory/dowsignals.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using DowServer = test::ScanServer<DowRepository>;

TEST(DowRepository, ScansSendEachKindsParametersInOrder)
{
    DowServer s;
    // Each request gets an empty object, which is enough for a scan to succeed, so the test is
    // about the requests alone.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    DowQuery dated = DowQuery::builtIn();
    dated.filters.date = QDate(2025, 3, 5);
    DowQuery sectored = DowQuery::builtIn();
    sectored.filters.sector = QStringLiteral("hydro");
    struct Case {
        DowKind kind;
        DowQuery query;
        // Compared as exact text, so parameter order and number format count: the width limit must
        // read 5.0, not 5. The level target carries no date although its query has one, while the
        // trendline target does. The range target leaves out breakoutWithinDays, proximity and
        // strength.
        const char *target;
    } const cases[] = {
        {DowKind::level, dated,
            "/api/dow/scan?breakoutWithinDays=1&proximity=0.01&strength=3&sort=strength&direction=desc&limit=50"
            "&offset=0&minTouches=3"},
        {DowKind::swing, sectored,
            "/api/dow/swing/scan?breakoutWithinDays=1&proximity=0.01&strength=3&sector=hydro&sort=strength"
            "&direction=desc&limit=50&offset=0&targetCount=2"},
        {DowKind::trendline, dated,
            "/api/dow/trendline/scan?breakoutWithinDays=1&proximity=0.01&strength=3&date=2025-03-05&sort=strength"
            "&direction=desc&limit=50&offset=0"},
        {DowKind::range, sectored,
            "/api/dow/range/scan?shortWindow=10&longWindow=20&maxWidthPct=5.0&minIndecisionBars=3&sector=hydro"
            "&sort=strength&direction=desc&limit=50&offset=0"},
    };
    QStringList expected;
    for (const Case &c : cases) {
        // Waiting for each scan before the next one starts keeps the recorded targets in the order
        // of the table.
        test::waitFor(s.repository.scan(c.kind, c.query));
        expected << QString::fromLatin1(c.target);
    }
    test::waitFor(s.repository.fetchDiscovery(DowKind::swing));
    expected << QStringLiteral("/api/dow/swing/list");
    // Comparing the whole list also catches a request that was sent twice or not expected.
    EXPECT_EQ(s.targets(), expected);
}

// An empty sort counts as none given, so the range kind falls back to width and asc, while the
// limit "80" next to it is still read as 80. Defaults that are no object, such as "none", act as
// if they were missing.
TEST(DowQuery, FromDiscovery_TakesTheDefaultsElseTheKindsOwnOrder)
{
    struct Case {
        const char *what;
        DowKind kind;
        const char *discovery;
        QString sort, direction;
        // The recency column is breakoutWithinDays, which is 1 unless the discovery says
        // otherwise.
        qint64 limit, recency;
        double proximity;
    } const cases[] = {
        {"range: an empty sort and a limit as text", DowKind::range, R"({"defaults": {"sort": "", "limit": "80"}})",
            "width", "asc", 80, 1, 0.01},
        {"level without defaults", DowKind::level, "{}", "strength", "desc", 50, 1, 0.01},
        {"swing and trendline sort by change", DowKind::swing, R"({"defaults": "none"})", "change", "desc", 50, 1,
            0.01},
        {"the server's own values, numbers as text", DowKind::trendline,
            R"({"defaults": {"sort": "slope", "direction": "asc", "breakoutWithinDays": "7", "proximity": "0.02"}})",
            "slope", "asc", 50, 7, 0.02},
    };
    for (const Case &c : cases) {
        const DowQuery query = DowQuery::fromDiscovery(c.kind, ScanDiscovery::fromJson(test::scanJson(c.discovery)));
        EXPECT_EQ(query.filters.sort, c.sort) << c.what;
        EXPECT_EQ(query.filters.direction, c.direction) << c.what;
        EXPECT_EQ(query.filters.limit, c.limit) << c.what;
        EXPECT_EQ(query.breakoutWithinDays, c.recency) << c.what;
        EXPECT_DOUBLE_EQ(query.proximity, c.proximity) << c.what;
        // Both are optionals, so one check covers them: it fails as soon as either holds a value.
        EXPECT_FALSE(query.filters.sector || query.filters.date) << c.what << ": a user's filter is not carried";
    }
}

// The text comes from message, or from error when there is no message. A message of the wrong type
// does not pass the turn on: with 5 there, error is ignored and the sentence names the status
// instead. Known codes are trimmed and translated, and an unknown one is shown trimmed but
// otherwise as sent.
TEST(DowRepository, Failures_BecomeTheSentenceUsersRead)
{
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        bool discovery;
        // Left empty where the wording is shared with other scanners; the loop then asks for some
        // failure text, not for a certain one.
        QString sentence;
        // True for the 5xx cases. Refused requests and replies of the wrong shape must leave no
        // log line.
        bool logged;
    } const cases[] = {
        {"a machine code", 400, R"({"message": "invalid_sector"})", false, "Please choose a valid sector.", false},
        {"a padded code in error", 422, R"({"error": "  invalid_sort  "})", false, "Please choose a valid sort.",
            false},
        {"an unknown code as sent", 400, R"({"error": "  no_such_day "})", false, "no_such_day", false},
        {"a message that is no text hides error", 400, R"({"message": 5, "error": "invalid_sort"})", false,
            "Level Breakouts could not load right now (400).", false},
        {"a bare text body", 404, R"("invalid_limit")", false, "Please choose a smaller result limit.", false},
        {"a transport error with a code", 503, R"({"message": "invalid_direction"})", false,
            "Please choose highest or lowest first.", true},
        {"a transport error without one", 500, R"({"message": 5})", false, "", true},
        {"a discovery that is no object", 200, "[]", true, "Level Breakouts is not available yet.", false},
        {"a scan that is no object", 200, "[1]", false, "Level Breakouts returned no results.", false},
    };
    for (const Case &c : cases) {
        // A new server and a new log for each case, so the count of 0 or 1 below can't include
        // lines of an earlier case.
        DowServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        const QString sentence = c.discovery
            ? test::scanFailureOf(s.repository.fetchDiscovery(DowKind::level))
            : test::scanFailureOf(s.repository.scan(DowKind::level, DowQuery::builtIn()));
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)") << c.what << ": the shared sentence";
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        EXPECT_EQ(log.count(QStringLiteral("Level Breakouts: /api/dow/")), c.logged ? 1 : 0) << c.what;
    }
}

TEST(ScanAnswer, ReadsCountsListsAndDaysTolerantly)
{
    // Each value here is off in its own way: a count as text, a fraction, a word, a list entry
    // that is no object, a list that is no list, and a date with a time.
    const ScanAnswer answer = ScanAnswer::fromJson(test::scanJson(R"({
        "counts": {"breakout": "7", "breakdown": 2.9, "nearSupport": "x"},
        "lists": {"breakout": [{"symbol": "ABC"}, 5], "breakdown": "none"},
        "date": "2025-03-07", "requestedDate": "2025-03-08T00:00:00", "params": {"x": 1}})"));
    EXPECT_EQ(answer.countFor("breakout"), 7);
    // Fractions are cut, not rounded: 2.9 gives 2.
    EXPECT_EQ(answer.countFor("breakdown"), 2);
    EXPECT_EQ(answer.countFor("nearSupport"), 0);
    EXPECT_EQ(answer.countFor("nearResistance"), 0);
    const QList<DowSignal> rows = answer.listFor<DowSignal>("breakout");
    // The entry 5 is dropped, so one row is left of two. ASSERT, because first() needs a row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().symbol(), u"ABC");
    EXPECT_TRUE(answer.listFor<DowSignal>("breakdown").isEmpty());
    EXPECT_EQ(answer.date, QDate(2025, 3, 7));
    EXPECT_FALSE(answer.generatedAt);
}

// Days are compared without their time, so 2025-03-07 and 2025-03-07T10:00:00 are the same day. A
// date that is missing or can't be read, such as "soon", means no fallback is reported.
TEST(ScanAnswer, DidFallBack_OnlyWhenBothDaysDiffer)
{
    struct Case {
        const char *json;
        bool fellBack;
    } const cases[] = {
        {R"({"date": "2025-03-07", "requestedDate": "2025-03-08"})", true},
        {R"({"date": "2025-03-07", "requestedDate": "2025-03-07T10:00:00"})", false},
        {R"({"date": "2025-03-07"})", false},
        {R"({"requestedDate": "2025-03-08"})", false},
        {R"({"date": "soon", "requestedDate": "2025-03-08"})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScanAnswer::fromJson(test::scanJson(c.json)).didFallBack(), c.fellBack) << c.json;
}

TEST(ScanDiscovery, SectorsAndSortKeys)
{
    const ScanDiscovery discovery = ScanDiscovery::fromJson(test::scanJson(R"({
        "sectors": [{"slug": "hydro", "displayName": ""}, {"slug": "", "displayName": "Nothing"}, 3,
                    {"slug": "banks", "displayName": "Commercial Banks"}],
        "sortKeys": [" change ", "", 5, null, "ltp"]})"));
    // A sector without a display name is shown by its slug, but one without a slug is dropped,
    // since the slug is what a query sends.
    EXPECT_EQ(discovery.sectors, (QList<ScanSector> {{"hydro", "hydro"}, {"banks", "Commercial Banks"}}));
    // Keys are trimmed, blanks and null are skipped, and the number 5 is kept as the text "5".
    EXPECT_EQ(discovery.sortKeys(), (QStringList {"change", "5", "ltp"}));
    EXPECT_TRUE(ScanDiscovery::fromJson(test::scanJson(R"({"sortKeys": "change"})")).sortKeys().isEmpty());
}

TEST(DowSignal, ReadsEveryFieldTolerantly)
{
    // This row has neither a break date nor a zone, which makes it a near row. The row with a zone
    // and the row with brokeOn further down are not near.
    const DowSignal near(test::scanJson(R"({"symbol": " ABC ", "sector": "Hydro", "level": "512.5", "touches": 4.7,
        "volumeConfirmed": "true", "distancePct": -0.0125})"));
    EXPECT_EQ(near.symbol(), u"ABC");
    EXPECT_EQ(near.caption(), u"Hydro");
    EXPECT_DOUBLE_EQ(near.level(), 512.5);
    EXPECT_EQ(near.touches(), 4);
    EXPECT_EQ(near.volumeConfirmed(), std::nullopt) << "only a JSON boolean counts";
    EXPECT_EQ(near.brokeDaysAgo(), std::nullopt);
    EXPECT_TRUE(near.isNear());
    EXPECT_FALSE(near.isRange());

    // The zone is present but empty, and that is enough to make the row a range. Its numbers then
    // read as 0.
    const DowSignal range(test::scanJson(R"({"zone": {}, "volumeConfirmed": false})"));
    EXPECT_TRUE(range.isRange());
    EXPECT_FALSE(range.isNear());
    ASSERT_TRUE(range.zone());
    EXPECT_EQ(range.zone()->low, 0);
    EXPECT_EQ(range.zone()->widthPct, 0);
    // The optional holds false here, which differs from the empty optional above: a volume that
    // did not confirm is not the same as an unknown one.
    EXPECT_EQ(range.volumeConfirmed(), false);
    EXPECT_EQ(range.zoneText(), u"0.00 to 0.00");
    EXPECT_EQ(near.zoneText(), u"") << "no box, no range text";
    EXPECT_FALSE(near.zoneWidthPct().isValid());

    // The target "x" is dropped, while the one without a price stays with price 0, so two targets
    // remain. An anchor that is a number instead of an object counts as absent.
    const DowSignal swing(test::scanJson(R"({"brokeOn": "2025-03-05", "brokeDaysAgo": "2",
        "targets": [{"label": "1R", "price": 600, "upsidePct": 4.2, "ratio": 1}, "x", {"label": "2R"}],
        "stopReference": {"price": "480"}, "anchorA": 5})"));
    EXPECT_FALSE(swing.isNear());
    EXPECT_EQ(swing.brokeDaysAgo(), 2);
    ASSERT_EQ(swing.targets().size(), 2);
    EXPECT_EQ(swing.targets().at(1).price, 0);
    EXPECT_EQ(swing.target1Pct(), QVariant(4.2));
    EXPECT_FALSE(near.target1Pct().isValid());
    ASSERT_TRUE(swing.stopReference());
    EXPECT_EQ(swing.stopReference()->price, 480);
    EXPECT_EQ(swing.stopReference()->distancePct, 0);
    EXPECT_FALSE(swing.anchorA());
}

TEST(DowSignalTypes, LabelsAndClassesOfEveryKind)
{
    struct Case {
        const char *type;
        const char *label;
        // Bullish tells the side, not whether a break happened: near a floor is bullish, near a
        // ceiling is not. A type missing from the known ones keeps its raw name as label and is
        // neither bullish nor a break.
        bool bullish, breaks;
    } const cases[] = {
        {"breakout", "Broke up", true, true},
        {"breakdown", "Broke down", false, true},
        {"nearResistance", "Near ceiling", false, false},
        {"nearSupport", "Near floor", true, false},
        {"brokeSwingHigh", "Broke high", true, true},
        {"brokeSwingLow", "Broke low", false, true},
        {"nearSwingHigh", "Near high", false, false},
        {"nearSwingLow", "Near low", true, false},
        {"breaksResistance", "Broke up", true, true},
        {"breaksSupport", "Broke down", false, true},
        {"breakoutZone", "Broke out", true, true},
        {"breakdownZone", "Broke down", false, true},
        {"breakoutLongZone", "Broke out (big)", true, true},
        {"breakdownLongZone", "Broke down (big)", false, true},
        {"somethingNew", "somethingNew", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dowSignalLabel(c.type), QString::fromUtf8(c.label)) << c.type;
        EXPECT_EQ(dowIsBullish(c.type), c.bullish) << c.type;
        EXPECT_EQ(dowIsBreakEvent(c.type), c.breaks) << c.type;
        // Known types need a blurb and the unknown one must have none. The QByteArray makes this a
        // comparison of text; two char pointers would compare addresses.
        EXPECT_EQ(dowSignalBlurb(c.type).isEmpty(), QByteArray(c.type) == "somethingNew") << c.type;
    }
    EXPECT_TRUE(dowSignalBlurb("nearSupport").contains(QChar(0x2014)));
    EXPECT_EQ(dowSignalTypes(DowKind::range).first(), u"breakoutZone");
}

} // namespace
