/*
 * Checks a trend scan from the query sent to the row read back. A scripted server gives one canned
 * answer to the calls of a case, the repository turns it into a scan answer, a discovery or a
 * failure sentence, and the test compares either the recorded targets or the parsed result. The
 * tests of discovery defaults and of single rows need no server and start from JSON text. Across
 * them one rule holds: a field of the wrong kind falls back to a default, zero, an empty list or
 * no value, and does not make the reading fail.
 */
#include "features/trend_continuation/trendrepository.h"
#include "features/trend_continuation/trendscan.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using TrendServer = test::ScanServer<TrendRepository>;

// Compares whole targets, so the order of the parameters counts as well as their values. The date
// and the sector stand between lookbackDays and sort, and the first target lacks both keys
// altogether instead of carrying them empty.
TEST(TrendRepository, SendsTheQueryInItsOrder_SectorAndDayOnlyWhenSet)
{
    TrendServer s;
    // One fallback answers both scans and the discovery; an empty object is enough because the
    // results are thrown away and only the targets are read.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    // Starting from the built-in query leaves minConsecutive=2 and limit=50 untouched, which is
    // why both appear again in the second target.
    TrendQuery narrowed = TrendQuery::builtIn();
    narrowed.filters.sector = QStringLiteral("hydro");
    narrowed.filters.date = QDate(2025, 3, 5);
    narrowed.filters.sort = QStringLiteral("lowMove");
    narrowed.filters.direction = QStringLiteral("asc");
    narrowed.minSwingPct = 20;
    narrowed.lookbackDays = 180;
    // Each call is waited for before the next one starts, so the targets can be compared as an
    // ordered list.
    test::waitFor(s.repository.scan(TrendQuery::builtIn()));
    test::waitFor(s.repository.scan(narrowed));
    test::waitFor(s.repository.fetchDiscovery());
    EXPECT_EQ(s.targets(),
        (QStringList {
            "/api/trend/scan?minSwingPct=8&minConsecutive=2&lookbackDays=365&sort=change&direction=desc&limit=50"
            "&offset=0",
            "/api/trend/scan?minSwingPct=20&minConsecutive=2&lookbackDays=180&date=2025-03-05&sector=hydro"
            "&sort=lowMove&direction=asc&limit=50&offset=0",
            "/api/trend/list"}));
}

// Each default falls back by itself: in the row with numbers as text, four numbers come from the
// server while sort and direction stay built in. Fractions are cut, not rounded, so 12.9 gives 12
// and 270.9 gives 270.
TEST(TrendQuery, FromDiscovery_TakesTheDefaultsElseTheBuiltInOnes)
{
    struct Case {
        const char *what;
        const char *discovery;
        qint64 minSwingPct, minConsecutive, lookbackDays, limit;
        QString sort, direction;
    } const cases[] = {
        {"no defaults", "{}", 8, 2, 365, 50, "change", "desc"},
        {"defaults that are no object", R"({"defaults": [1]})", 8, 2, 365, 50, "change", "desc"},
        {"an empty sort and direction", R"({"defaults": {"sort": "", "direction": " "}})", 8, 2, 365, 50, "change",
            "desc"},
        {"numbers as text and truncated", R"({"defaults": {"minSwingPct": "12", "lookbackDays": 270.9,
            "minConsecutive": 3, "limit": "80"}})",
            12, 3, 270, 80, "change", "desc"},
        {"a fraction of a percent is cut", R"({"defaults": {"minSwingPct": 12.9}})", 12, 2, 365, 50, "change", "desc"},
        {"unreadable numbers fall back", R"({"defaults": {"minSwingPct": "lots", "lookbackDays": null}})", 8, 2, 365,
            50, "change", "desc"},
        {"the server's order", R"({"defaults": {"sort": "highMove", "direction": "asc"}})", 8, 2, 365, 50, "highMove",
            "asc"},
    };
    for (const Case &c : cases) {
        // Goes through ScanDiscovery instead of handing JSON to the query, so the row covers both
        // steps: reading the defaults and filling the gaps.
        const TrendQuery query = TrendQuery::fromDiscovery(ScanDiscovery::fromJson(test::scanJson(c.discovery)));
        EXPECT_EQ(query.minSwingPct, c.minSwingPct) << c.what;
        EXPECT_EQ(query.minConsecutive, c.minConsecutive) << c.what;
        EXPECT_EQ(query.lookbackDays, c.lookbackDays) << c.what;
        EXPECT_EQ(query.filters.limit, c.limit) << c.what;
        EXPECT_EQ(query.filters.sort, c.sort) << c.what;
        EXPECT_EQ(query.filters.direction, c.direction) << c.what;
        // Sector and date must stay unset after a discovery, since a set one would add its
        // parameter to the request and narrow the scan.
        EXPECT_FALSE(query.filters.sector || query.filters.date) << c.what << ": never a user's filter";
    }
}

// The text of an answer is looked up in steps: "message" wins over "error", blanks around it are
// cut, a known code becomes its sentence and an unknown one is shown as sent. A message that is
// present but is a number still blocks "error", so {"message": 5, "error": "invalid_sort"} ends in
// the sentence with the status.
TEST(TrendRepository, Failures_BecomeTheSentenceUsersRead)
{
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        // Chooses the call to make, because the two calls word an answer that is no object
        // differently.
        bool discovery;
        QString sentence; // empty: the shared transport sentence
        // True for the two 5xx rows only; a refused request or an answer of the wrong shape leaves
        // no log line.
        bool logged;
    } const cases[] = {
        {"a sector code", 400, R"({"error": "invalid_sector"})", false, "Please choose a valid sector.", false},
        {"a trend code, padded", 400, R"({"message": " invalid_trend "})", false, "Please choose a valid trend.",
            false},
        {"a direction code", 400, R"({"error": "invalid_direction"})", false, "Please choose highest or lowest first.",
            false},
        {"a limit code as a bare text", 400, R"("  invalid_limit ")", false, "Please choose a smaller result limit.",
            false},
        {"an unknown code as sent", 400, R"({"error": "invalid_lookbackDays"})", false, "invalid_lookbackDays", false},
        {"an empty body", 404, "", false, "Trend scanner could not load right now (404).", false},
        {"a blank message", 404, R"({"message": "   "})", false, "Trend scanner could not load right now (404).",
            false},
        {"a message that is a number hides the error", 400, R"({"message": 5, "error": "invalid_sort"})", false,
            "Trend scanner could not load right now (400).", false},
        {"a server failure with a code", 503, R"({"error": "invalid_sort"})", false, "Please choose a valid sort.",
            true},
        {"a server failure without one", 500, "", false, "", true},
        {"a discovery that is no object", 200, "[]", true, "Trend scanner is not available yet.", false},
        {"a scan that is no object", 200, R"("ok")", false, "Trend scanner returned no results.", false},
    };
    for (const Case &c : cases) {
        // A new server and a new log for each case keep the count below from including lines of an
        // earlier row.
        TrendServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        const QString sentence = c.discovery ? test::scanFailureOf(s.repository.fetchDiscovery())
                                             : test::scanFailureOf(s.repository.scan(TrendQuery::builtIn()));
        // The shared sentence is not pinned word for word here; it is enough that the call failed
        // and that the user gets some text.
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)") << c.what << ": " << sentence.toStdString();
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        EXPECT_EQ(log.count(QStringLiteral("TrendContinuation: /api/trend/")), c.logged ? 1 : 0) << c.what;
    }
}

// Counts and lists are read apart from each other: "uptrend" keeps its count of 7 although its
// list is unusable, and "sideways" has neither a usable count nor a list.
TEST(TrendRepository, ReadsTheAnswerTolerantly)
{
    TrendServer s;
    s.server.setFallback(test::ScriptedResponse::json(200, R"({
        "counts": {"uptrend": "7", "sideways": null, "downtrend": 3.8},
        "lists": {"uptrend": "none", "downtrend": [4, {"symbol": "LOW", "trend": "downtrend"}]},
        "date": "2025-03-07", "requestedDate": "2025-03-08", "params": {"limit": 50}})"));
    const ScanAnswer answer = test::waitFor(s.repository.scan(TrendQuery::builtIn()));
    EXPECT_EQ(answer.countFor("uptrend"), 7);
    EXPECT_EQ(answer.countFor("sideways"), 0);
    EXPECT_EQ(answer.countFor("downtrend"), 3);
    EXPECT_TRUE(answer.listFor<TrendRow>("uptrend").isEmpty()) << "a list that is a text";
    const QList<TrendRow> down = answer.listFor<TrendRow>("downtrend");
    ASSERT_EQ(down.size(), 1) << "the number is skipped";
    EXPECT_EQ(down.first().symbol(), u"LOW");
    EXPECT_TRUE(answer.listFor<TrendRow>("sideways").isEmpty());
    // The answer is for 2025-03-07 while 2025-03-08 was requested; these differing days are what
    // makes it a fallback.
    EXPECT_TRUE(answer.didFallBack());

    // Replaces the fallback on the same server, so the second scan gets the new body.
    s.server.setFallback(test::ScriptedResponse::json(200, R"({"counts": [1, 2]})"));
    const ScanAnswer bare = test::waitFor(s.repository.scan(TrendQuery::builtIn()));
    for (const QString &trend : trendClasses())
        EXPECT_EQ(bare.countFor(trend), 0) << "counts that are no object count nothing";
}

// The full row mixes numbers, numbers as text and padded texts, and leaves some fields out, so
// that one row covers both reading and missing values.
TEST(TrendRow, ReadsEveryFieldAndItsSwings)
{
    const TrendRow full(test::scanJson(R"({"symbol": " NABIL ", "sector": "Banks", "trend": "uptrend", "ltp": "512.5",
        "highOld": 500, "highNew": 540, "lowOld": 470, "lowNew": "480", "highSeq": "HH", "lowSeq": " HL ",
        "highDate": "2025-03-01", "highMovePct": 8.0})"));
    EXPECT_EQ(full.symbol(), u"NABIL");
    EXPECT_EQ(full.caption(), u"Banks") << "the sector without a company name";
    EXPECT_DOUBLE_EQ(full.ltp(), 512.5);
    // A missing change reads as 0, whereas a missing date or move of the low stays without a
    // value, so a caller can tell "unknown" from "no move" only for the latter.
    EXPECT_DOUBLE_EQ(full.changePct(), 0);
    EXPECT_TRUE(full.hasSwings());
    EXPECT_EQ(full.sequenceTag(), u"HH + HL");
    EXPECT_EQ(full.swingsText(), u"HH \u00b7 HL");
    EXPECT_EQ(full.lowDate(), std::nullopt);
    EXPECT_EQ(full.lowMovePct(), std::nullopt);
    EXPECT_EQ(full.highDateKey(), u"2025-03-01");

    struct Case {
        const char *json;
        // Swings need both codes and all four prices. The first row has no lowOld and the second
        // no highSeq, so both are false; the third has everything, and equal prices do not matter.
        bool hasSwings;
        // The tag needs the two codes but no prices, so the first row has one without having
        // swings.
        const char *tag;
        // Each word follows its own code and ignores the prices: the last row says "Lower peak"
        // although highNew 2 is above highOld 1. A missing or empty code gives no word.
        std::optional<QString> peak, dip;
    } const cases[] = {
        {R"({"highSeq": "HH", "lowSeq": "HL", "highOld": 1, "highNew": 2, "lowNew": 1})", false, "HH + HL",
            "Higher peak", "higher dip"},
        {R"({"lowSeq": "LL", "highOld": 1, "highNew": 2, "lowOld": 1, "lowNew": 1})", false, "", std::nullopt,
            "lower dip"},
        {R"({"highSeq": "EH", "lowSeq": "EL", "highOld": 1, "highNew": 1, "lowOld": 1, "lowNew": 1})", true, "EH + EL",
            "Same peak", "same dip"},
        {R"({"highSeq": "LH", "lowSeq": "", "highOld": 1, "highNew": 2, "lowOld": 1, "lowNew": 1})", false, "",
            "Lower peak", std::nullopt},
    };
    for (const Case &c : cases) {
        const TrendRow row(test::scanJson(c.json));
        EXPECT_EQ(row.hasSwings(), c.hasSwings) << c.json;
        EXPECT_EQ(row.sequenceTag(), QString::fromLatin1(c.tag)) << c.json;
        EXPECT_EQ(row.peakWord(), c.peak) << c.json;
        EXPECT_EQ(row.dipWord(), c.dip) << c.json;
    }
}

} // namespace
