/*
 * Covers the path of a scan below the notifier: a PvaQuery becomes a request target, and the
 * server's text becomes a PvaDiscovery, a PvaResponse or an error sentence. Requests go through
 * the real repository to a scripted server that records the targets it was asked for. Replies can
 * be read in two ways, from parsed JSON or in one pass from the raw text, and both must give the
 * same result. Much of the input is malformed on purpose, since the readers are expected to skip
 * or replace bad values rather than fail.
 */
#include "features/price_volume/pvamodels.h"
#include "features/price_volume/pvarepository.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using PvaServer = test::ScanServer<PvaRepository>;

QStringList symbolsOf(const QList<PvaRow> &rows)
{
    QStringList symbols;
    for (const PvaRow &row : rows)
        symbols << row.symbol();
    return symbols;
}

TEST(PvaQuery, Parameters_PerModeInTheServersOrder)
{
    // Only the bucket and sector are set, so period, strength, sort and limit in the targets below
    // are the query's own defaults.
    PvaQuery live;
    live.bucket = QStringLiteral("bearishWeak");
    live.sector = QStringLiteral("hydro");
    PvaQuery ascending = live;
    ascending.direction = QStringLiteral("asc");
    // An empty string and an unset optional are different values here, and both must leave the
    // parameter out.
    ascending.bucket = QString();
    ascending.sector.reset();
    PvaQuery prefixed;
    // The minus is already part of the sort key. Adding another for the descending direction would
    // send --changePct.
    prefixed.sort = QStringLiteral("-changePct");
    PvaQuery settled = live;
    settled.isLive = false;
    settled.bucket.reset();
    settled.volMultiplier = 2.0;
    settled.minChangePct = 0.25;
    PvaQuery settledBucket = settled;
    // Live and settled requests differ in form: live folds the direction into the sort as a minus
    // and may name a bucket, while settled sends direction and lookbackDays separately and drops
    // the bucket even when one is set, as here.
    settledBucket.bucket = QStringLiteral("neutral");
    settledBucket.sector.reset();
    struct Case {
        const char *what;
        PvaQuery query;
        const char *target;
    } const cases[] = {
        {"live: bucket, sector, descending as a minus", live,
            "/api/pva/live/scan?period=20&volMultiplier=1.5&minChangePct=1.0&bucket=bearishWeak&sector=hydro"
            "&sort=-volumeRatio&limit=50&offset=0"},
        {"live ascending, an empty bucket is not sent", ascending,
            "/api/pva/live/scan?period=20&volMultiplier=1.5&minChangePct=1.0&sort=volumeRatio&limit=50&offset=0"},
        {"a sort that has its minus already", prefixed,
            "/api/pva/live/scan?period=20&volMultiplier=1.5&minChangePct=1.0&sort=-changePct&limit=50&offset=0"},
        {"settled: lookback, sector, sort and direction apart", settled,
            "/api/pva/scan?period=20&volMultiplier=2.0&minChangePct=0.25&lookbackDays=60&sector=hydro"
            "&sort=volumeRatio&direction=desc&limit=50&offset=0"},
        {"settled never sends a bucket", settledBucket,
            "/api/pva/scan?period=20&volMultiplier=2.0&minChangePct=0.25&lookbackDays=60&sort=volumeRatio"
            "&direction=desc&limit=50&offset=0"},
    };
    PvaServer s;
    // An empty object is enough for a scan or a discovery to finish, and only the targets matter
    // in this test.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    QStringList expected;
    for (const Case &c : cases) {
        // Each request is finished before the next begins, so the recorded targets come in the
        // order of the cases.
        test::waitFor(s.repository.scan(c.query));
        expected << QString::fromLatin1(c.target);
    }
    test::waitFor(s.repository.fetchDiscovery());
    expected << QStringLiteral("/api/pva/live/list");
    // Compared as whole strings, so the order of the parameters and the number format (1.0, not 1)
    // are fixed too.
    EXPECT_EQ(s.targets(), expected);
}

TEST(PvaDiscovery, DefaultsSectorsAndSortKeys)
{
    // An empty or blank text counts as missing and gives the default. Numbers may arrive as text,
    // and a fraction in a whole-number field is cut off: 90.7 becomes 90.
    struct Case {
        const char *what;
        const char *json;
        qint64 period;
        double multiplier, minChange;
        qint64 lookback;
        const char *sort, *direction;
        qint64 limit;
    } const cases[] = {
        {"no defaults", "{}", 20, 1.5, 1.0, 60, "volumeRatio", "desc", 50},
        {"an empty sort falls back", R"({"defaults": {"sort": "", "direction": " "}})", 20, 1.5, 1.0, 60, "volumeRatio",
            "desc", 50},
        {"the server's values, some as text",
            R"({"defaults": {"period": "30", "volMultiplier": "2.5", "minChangePct": 0.5, "lookbackDays": 90.7,
                "sort": "changePct", "direction": "asc", "limit": 80}})",
            30, 2.5, 0.5, 90, "changePct", "asc", 80},
    };
    for (const Case &c : cases) {
        const PvaQuery q = PvaQuery::fromDiscovery(PvaDiscovery::fromJson(test::scanJson(c.json)));
        EXPECT_EQ(q.period, c.period) << c.what;
        EXPECT_EQ(q.volMultiplier, c.multiplier) << c.what;
        EXPECT_EQ(q.minChangePct, c.minChange) << c.what;
        EXPECT_EQ(q.lookbackDays, c.lookback) << c.what;
        EXPECT_EQ(q.sort, QString::fromLatin1(c.sort)) << c.what;
        EXPECT_EQ(q.direction, QString::fromLatin1(c.direction)) << c.what;
        EXPECT_EQ(q.limit, c.limit) << c.what;
        // A query made from a discovery starts live and unfiltered, whatever the defaults say.
        EXPECT_TRUE(q.isLive && !q.sector && !q.bucket) << c.what;
    }
    // Mixes good entries with ones to be dropped or repaired: a sector without a display name, one
    // that is bare text, one without a slug, and sort keys that are empty, numeric or padded.
    const PvaDiscovery d = PvaDiscovery::fromJson(test::scanJson(R"({"sectors": [{"slug": "hydro",
        "displayName": ""}, "banks", {"slug": "", "displayName": "Nameless"}, {"slug": "banks",
        "displayName": "Commercial Banks"}], "sortKeys": ["volumeRatio", "", 5, " ltp "]})"));
    // The slug stands in for an empty display name, but nothing stands in for an empty slug, so
    // that sector is dropped.
    EXPECT_EQ(d.sectors, (QList<PvaSector> {{"hydro", "hydro"}, {"banks", "Commercial Banks"}}));
    // The number 5 is kept as text, the spaces around ltp are trimmed and the empty key is gone.
    EXPECT_EQ(d.sortKeys, (QStringList {"volumeRatio", "5", "ltp"}));
}

TEST(PvaResponse, ListsResultsAndCounts)
{
    // Each reply is read both ways: from its parsed form and in one pass from its text.
    struct Case {
        const char *what;
        const char *json;
        // Expected symbols by bucket. None of the cases sets the live flag, so it is the content
        // that decides: a filled lists object wins over results, while an empty one, as in the
        // second case, leaves results in use.
        QMap<QString, QStringList> lists;
        // Counts are read leniently: the text "7" gives 7, "none" gives 0 and 2.9 is cut to 2.
        QMap<QString, qint64> counts;
    } const cases[] = {
        {"settled: every bucket listed, counts as numbers or text",
            R"({"counts": {"bullishConfirmed": 3, "neutral": "7", "bearishWeak": "none", "bullishWeak": 2.9},
                "lists": {"bullishConfirmed": [{"symbol": "A"}, 4, {"symbol": "B"}], "neutral": "x"},
                "results": [{"symbol": "IGNORED"}]})",
            {{"bullishConfirmed", {"A", "B"}}, {"neutral", {}}},
            {{"bullishConfirmed", 3}, {"neutral", 7}, {"bearishWeak", 0}, {"bullishWeak", 2}}},
        {"live: the asked bucket holds every row, whatever its own",
            R"({"bucket": "bearishWeak", "results": [{"symbol": "A", "bucket": "neutral"}, null,
                {"symbol": "B"}], "lists": {}})",
            {{"bearishWeak", {"A", "B"}}}, {}},
        {"live without a bucket: each row under its own",
            R"({"results": [{"symbol": "A", "bucket": "neutral"}, {"symbol": "B", "bucket": "bullishWeak"},
                {"symbol": "C", "bucket": "neutral"}, {"symbol": "D"}]})",
            {{"neutral", {"A", "C"}}, {"bullishWeak", {"B"}}, {"", {"D"}}}, {}},
        {"results that are no list", R"({"bucket": "neutral", "results": {"symbol": "A"}})", {{"neutral", {}}}, {}},
        {"nothing listed", R"({"counts": {"neutral": 4}, "results": null})", {}, {{"neutral", 4}}},
    };
    // Entries that are not objects, such as 4 or null, are skipped without losing the rows around
    // them. A row without a bucket, in a reply without one, ends up under the empty key.
    for (const Case &c : cases) {
        const QByteArray text(c.json);
        const auto onePass = PvaResponse::read(text);
        // Asserted because the result is dereferenced in the loop header below.
        ASSERT_TRUE(onePass) << c.what;
        for (const PvaResponse &response : {PvaResponse::fromJson(test::scanJson(c.json)), *onePass}) {
            QMap<QString, QStringList> lists;
            for (auto it = response.lists.begin(); it != response.lists.end(); ++it) {
                // An empty list under a bucket the case does not expect is passed over, so a
                // reader may keep such a key or not. An expected empty list is still required: if
                // its key were missing, the comparison would fail.
                if (!it->isEmpty() || c.lists.contains(it.key()))
                    lists.insert(it.key(), symbolsOf(*it));
            }
            EXPECT_EQ(lists, c.lists) << c.what;
            EXPECT_EQ(response.counts, c.counts) << c.what;
        }
    }
}

TEST(PvaResponse, LiveFlagDatesAndPace_AndTheOnePassRowsReadAlike)
{
    // Sets all the members a row is read with, so the comparison of the two readers below covers
    // each of them. The pace is given as text on purpose.
    const char *json = R"({"live": true, "asOfDate": "2025-03-07", "fetchedAt": "2025-03-07T13:15:00+05:45",
        "sessionPace": "0.42", "bucket": "bullishConfirmed", "counts": {"bullishConfirmed": 1},
        "results": [{"symbol": "ABC", "companyName": "Abc", "sector": "Hydro", "bucket": "bullishConfirmed",
            "volumeRatio": 2.5, "changePct": 3.1, "ltp": 410.5, "volume": 300000, "avgVolume": 120000,
            "volumeChangePct": -12.5, "turnover": 123000000, "stale": false, "volumeConfirmed": true}]})";
    const auto onePass = PvaResponse::read(QByteArray(json));
    ASSERT_TRUE(onePass);
    for (const PvaResponse &r : {PvaResponse::fromJson(test::scanJson(json)), *onePass}) {
        EXPECT_TRUE(r.live);
        // All three are optionals that are dereferenced next, so the test has to stop here if one
        // is missing.
        ASSERT_TRUE(r.asOfDate && r.fetchedAt && r.sessionPace);
        EXPECT_EQ(r.asOfDate->date(), QDate(2025, 3, 7));
        // The offset in the text has to be honoured: 13:15 at +05:45 is 07:30 UTC.
        EXPECT_EQ(r.fetchedAt->toUTC(), QDateTime(QDate(2025, 3, 7), QTime(7, 30), Qt::UTC));
        EXPECT_EQ(*r.sessionPace, 0.42);
        EXPECT_EQ(r.countFor("bullishConfirmed"), 1);
        EXPECT_EQ(r.countFor("neutral"), 0);
    }
    // value(0) gives a default row when the list is empty. Two empty lists would therefore compare
    // equal, but the count and list tests elsewhere would catch that.
    const PvaRow parsed = PvaResponse::fromJson(test::scanJson(json)).listFor("bullishConfirmed").value(0);
    const PvaRow read = onePass->listFor("bullishConfirmed").value(0);
    EXPECT_EQ(read, parsed);
    // Equality of the rows is not taken as proof for the object a view receives, so the maps are
    // compared as well.
    EXPECT_EQ(read.map(), parsed.map()) << "the row object of the members read";
    EXPECT_EQ(PvaRow::fromFields({}, 0).map(), QJsonObject()) << "no member, no key";
    // Unlike the numbers, the live flag is strict: the text "true" does not count. A pace that is
    // no number stays unset instead of becoming 0.
    const PvaResponse plain = PvaResponse::fromJson(test::scanJson(R"({"live": "true", "sessionPace": "x"})"));
    EXPECT_FALSE(plain.live) << "only JSON true";
    EXPECT_FALSE(plain.sessionPace || plain.asOfDate || plain.fetchedAt);
    // The one-pass reader reports failure for a valid document that is no object, and likewise for
    // text that ends too early. An unusable reply can so be told apart from an empty one.
    EXPECT_FALSE(PvaResponse::read(QByteArray("[1, 2]")));
    EXPECT_FALSE(PvaResponse::read(QByteArray("{\"results\": [")));
}

TEST(PvaRepository, Failures_BecomeTheToolsSentence)
{
    // An empty sentence marks the cases where the wording comes from the shared transport code, so
    // only its general form is checked. The logged column is true for the server errors and the
    // 401; the other refusals and the malformed 200 replies are shown to the user without a log
    // line.
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        bool discovery;
        QString sentence;
        bool logged;
    } const cases[] = {
        {"a code in error", 400, R"({"error": "invalid_period"})", false,
            "Volume lookback must be between 5 and 100 days.", false},
        {"a code in message", 400, R"({"message": "invalid_vol_multiplier"})", false,
            "Volume multiplier must be between 1 and 20.", false},
        {"both minimum volume codes", 422, R"({"error": "invalid_min_avg_volume"})", false,
            "Minimum volume must be a positive number.", false},
        {"a readable sentence as sent", 404, R"({"message": "  No such market day.  "})", false, "No such market day.",
            false},
        {"an empty body", 400, "", false, "Price & Volume could not load right now (400).", false},
        {"a bare code text", 409, R"("invalid_bucket")", false, "Please choose a valid group.", false},
        {"a server error with a code", 503, R"({"error": "invalid_sector"})", false, "Please choose a valid sector.",
            true},
        {"a server error without one", 500, "{}", false, "", true},
        {"unauthorised", 401, "{}", true, "", true},
        {"a discovery that is no object", 200, "[]", true, "Price & Volume is not available yet.", false},
        {"a scan that is no object", 200, "\"x\"", false, "Price & Volume returned no results.", false},
    };
    for (const Case &c : cases) {
        // Server and log capture are new for each case, so the count of log lines cannot include
        // those of an earlier one.
        PvaServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        // Both kinds of call are reduced to the text of their failure, so one table can serve the
        // discovery and the scan.
        const QString sentence = c.discovery ? test::scanFailureOf(s.repository.fetchDiscovery())
                                             : test::scanFailureOf(s.repository.scan(PvaQuery()));
        // A failure must have been raised, and its text must not be one of the tool's own
        // sentences, which would mean the shared handling was bypassed.
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)" || sentence.contains(u"Price & Volume"))
                << c.what << ": the shared transport sentence, got " << sentence.toStdString();
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        // The prefix matches the list and the scan addresses alike. Exactly one line is expected,
        // so logging the same failure twice would fail too. The 503 with a known code shows that a
        // clear sentence for the user does not replace the log line.
        EXPECT_EQ(log.count(QStringLiteral("PriceVolume: /api/pva/")), c.logged ? 1 : 0) << c.what;
    }
}

TEST(PvaRepository, AScanReadsTheRowsOfTheReply)
{
    PvaServer s;
    s.server.setFallback(test::ScriptedResponse::json(200,
        R"({"live": true, "bucket": "neutral", "counts": {"neutral": 2},
            "results": [{"symbol": "A", "volumeRatio": 1.2}, {"symbol": "B"}]})"));
    // The default query names no bucket, yet the rows are found under neutral because the reply's
    // own bucket decides where they go.
    const PvaResponse response = test::waitFor(s.repository.scan(PvaQuery()));
    EXPECT_EQ(symbolsOf(response.listFor("neutral")), (QStringList {"A", "B"}));
    // Reads a value as well as the symbols, so a scan that kept only the names would not pass.
    EXPECT_EQ(response.listFor("neutral").first().volumeRatio(), 1.2);
    EXPECT_TRUE(response.live);
}

} // namespace
