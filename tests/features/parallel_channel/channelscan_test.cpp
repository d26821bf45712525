/*
 * Checks the channel scanner's layers apart from its notifier: the requests the repository sends
 * to a scripted server, the sentences its failures turn into, and how discovery defaults, answers,
 * rows and display words are read. The repository tests go through ChannelServer and wait for each
 * call to finish; the others work on plain values and need no server. Much of the input is
 * malformed, since the readers must fall back instead of failing.
 */
#include "features/parallel_channel/channelnotifier.h"
#include "features/parallel_channel/channelwords.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using ChannelServer = test::ScanServer<ChannelRepository>;

TEST(ChannelRepository, SendsTheQueryInOrder_DateAndSectorOnlyWhenSet)
{
    ChannelServer s;
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    ChannelQuery plain = ChannelQuery::builtIn();
    ChannelQuery both = plain;
    both.filters.date = QDate(2025, 3, 5);
    both.filters.sector = QStringLiteral("hydro");
    both.minFit = 0.85;
    // Each call is waited for before the next starts, which fixes the order of the recorded
    // requests that the list below relies on.
    test::waitFor(s.repository.scan(plain));
    test::waitFor(s.repository.scan(both));
    test::waitFor(s.repository.fetchDiscovery());
    QStringList targets;
    for (const auto &request : s.server.requests())
        targets << QString::fromUtf8(request.target);
    EXPECT_EQ(targets,
        (QStringList {
            "/api/channel/scan?minFit=0.5&minSwingPct=8&lookbackDays=365&sort=position&direction=asc&limit=50&offset=0",
            "/api/channel/scan?minFit=0.85&minSwingPct=8&lookbackDays=365&date=2025-03-05&sector=hydro&sort=position"
            "&direction=asc&limit=50&offset=0",
            "/api/channel/list"}));
}

TEST(ChannelRepository, Failures_BecomeTheSentenceUsersRead)
{
    // Each row gives the HTTP status and body the server sends, the call to make (discovery or
    // scan), and whether the failure must also reach the log.
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        bool discovery;
        QString sentence;
        bool logged;
    } const cases[] = {
        {"a code in error", 400, R"({"error": "invalid_sector"})", false, "Please choose a valid sector.", false},
        {"the band code", 400, R"({"message": "invalid_band"})", false, "Please choose a valid band.", false},
        {"a message that is no code, trimmed", 400, R"({"message": "  Try later  "})", false, "Try later", false},
        {"a blank message", 400, R"({"message": "  "})", false, "Channel scanner could not load right now (400).",
            false},
        {"an empty body", 400, "", false, "Channel scanner could not load right now (400).", false},
        {"a transport error with a code", 503, R"({"error": "invalid_limit"})", false,
            "Please choose a smaller result limit.", true},
        {"a discovery that is no object", 200, "[]", true, "Channel scanner is not available yet.", false},
        {"a scan that is a list", 200, "[1]", false, "Channel scanner returned no results.", false},
    };
    for (const Case &c : cases) {
        ChannelServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        const QString sentence = c.discovery ? test::scanFailureOf(s.repository.fetchDiscovery())
                                             : test::scanFailureOf(s.repository.scan(ChannelQuery::builtIn()));
        EXPECT_EQ(sentence, c.sentence) << c.what;
        // Only the 503 row logs: the 400 answers and the 200 answers of the wrong shape give the
        // user a sentence and leave no log line.
        EXPECT_EQ(log.count(QStringLiteral("ParallelChannel: /api/channel/")), c.logged ? 1 : 0) << c.what;
    }
}

TEST(ChannelQuery, FromDiscovery_TakesTheDefaultsElseTheBuiltInOnes)
{
    const ChannelQuery none = ChannelQuery::fromDiscovery(ScanDiscovery());
    EXPECT_EQ(none, ChannelQuery::builtIn());
    EXPECT_DOUBLE_EQ(none.minFit, 0.5);
    EXPECT_EQ(none.minSwingPct, 8);
    EXPECT_EQ(none.lookbackDays, 365);
    EXPECT_EQ(none.filters.sort, u"position");
    EXPECT_EQ(none.filters.direction, u"asc");
    EXPECT_EQ(none.filters.limit, 50);
    // A number in quotes counts ("0.6" gives 0.6), and each setting falls back on its own: the
    // blank sort gives position while the direction beside it is still taken.
    const ChannelQuery given = ChannelQuery::fromDiscovery(ScanDiscovery::fromJson(test::scanJson(R"({"defaults":
        {"minFit": "0.6", "minSwingPct": 10, "lookbackDays": 180, "sort": "  ", "direction": "desc", "limit": 20}})")));
    EXPECT_DOUBLE_EQ(given.minFit, 0.6);
    EXPECT_EQ(given.minSwingPct, 10);
    EXPECT_EQ(given.lookbackDays, 180);
    EXPECT_EQ(given.filters.sort, u"position") << "a blank sort still gives position";
    EXPECT_EQ(given.filters.direction, u"desc");
    EXPECT_EQ(given.filters.limit, 20);
    EXPECT_FALSE(given.filters.sector);
    EXPECT_FALSE(given.filters.date);
}

TEST(ChannelScan, CountsAndListsReadTolerantly)
{
    // A quoted 12 counts as 12, 3.9 is cut to 3 rather than rounded, and a word counts as 0, so
    // the total is 12 + 3 + 0 = 15.
    const ScanAnswer answer = ScanAnswer::fromJson(test::scanJson(R"({"counts":
        {"lowerChannel": "12", "upperChannel": 3.9, "middleChannel": "many"},
        "lists": {"lowerChannel": [{"symbol": "A"}, 7, {"symbol": "B"}], "upperChannel": "none"}})"));
    EXPECT_EQ(answer.countFor("lowerChannel"), 12);
    EXPECT_EQ(answer.countFor("upperChannel"), 3);
    EXPECT_EQ(answer.countFor("middleChannel"), 0);
    EXPECT_EQ(answer.totalCount(), 15);
    // The bare 7 is no object and is dropped, so B moves up to index 1.
    const QList<ChannelRow> lower = answer.listFor<ChannelRow>("lowerChannel");
    ASSERT_EQ(lower.size(), 2);
    EXPECT_EQ(lower[1].symbol(), u"B");
    EXPECT_TRUE(answer.listFor<ChannelRow>("upperChannel").isEmpty());
    EXPECT_TRUE(answer.listFor<ChannelRow>("otherChannel").isEmpty());
    EXPECT_EQ(answer.countFor("otherChannel"), 0);
}

TEST(ChannelRow, ReadsFieldsAndTheSlope)
{
    const ChannelRow empty(QJsonObject {});
    EXPECT_EQ(empty.symbol(), u"");
    EXPECT_DOUBLE_EQ(empty.ltp(), 0);
    EXPECT_EQ(empty.touches(), 0);
    // A known channelType decides whatever its case, even against the trend (ASCENDING with -3 is
    // ascending). A blank, absent or unknown type leaves it to the trend: -0.1 is descending, 0 or
    // no trend is ascending, and a trend that is text is not ascending.
    struct Case {
        const char *json;
        bool ascending;
    } const cases[] = {
        {R"({"channelType": "ASCENDING", "trend": -3})", true},
        {R"({"channelType": "Descending", "trend": 3})", false},
        {R"({"channelType": "", "trend": -0.1})", false},
        {R"({"trend": 0})", true},
        {R"({"channelType": "sideways"})", true},
        {R"({"trend": "up"})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChannelRow(test::scanJson(c.json)).isAscending(), c.ascending) << c.json;
}

TEST(ChannelWords, BandsFitsFacesAndRanges)
{
    // The last key is an unknown band: name and title give the key back, whereas the sentence is
    // empty.
    struct Band {
        const char *key;
        const char *name;
        const char *title;
    } const bands[] = {{"lowerChannel", "Bottom", "Near support"}, {"middleChannel", "Middle", "Mid-channel"},
        {"upperChannel", "Top", "Near resistance"}, {"sideChannel", "sideChannel", "sideChannel"}};
    for (const Band &b : bands) {
        EXPECT_EQ(channelBandName(b.key), QString::fromUtf8(b.name));
        EXPECT_EQ(channelBandTitle(b.key), QString::fromUtf8(b.title));
    }
    EXPECT_TRUE(channelBandSentence("sideChannel").isEmpty());
    EXPECT_EQ(channelRailLabel("lowerChannel", 12), u"Bottom \u00b7 12");
    EXPECT_EQ(channelRailLabel("middleChannel", 0), u"Middle");
    // 0.7 already counts as Neat while 0.69 is still Rough, so the limit belongs to the upper
    // word.
    struct Fit {
        double fit;
        const char *word;
    } const fits[] = {{0.85, "Very neat"}, {0.7, "Neat"}, {0.69, "Rough"}, {0, "Rough"}};
    for (const Fit &f : fits)
        EXPECT_EQ(channelFitWord(f.fit), QString::fromUtf8(f.word)) << f.fit;
    // The face of a fit has its own words, apart from channelFitWord: 0.7 is Very clean here and
    // Neat there. A value without a word is shown with two decimals.
    EXPECT_EQ(channelFitFace(0.7), u"Very clean");
    EXPECT_EQ(channelFitFace(0), u"Any");
    EXPECT_EQ(channelFitFace(0.6), u"0.60");
    // 270 gets months and 120 stays in days though it too divides by 30, so the face is no plain
    // division.
    EXPECT_EQ(channelWindowFace(270), u"9 months");
    EXPECT_EQ(channelWindowFace(120), u"120 days");
    EXPECT_EQ(channelSortFace("fit"), u"Cleanliness");
    EXPECT_EQ(channelSortFace("volume"), u"volume");
    EXPECT_EQ(channelRange("2024-01-05", "2024-03-28"), u"Jan 5 \u2192 Mar 28");
    EXPECT_EQ(channelRange("2024-01-05", ""), u"2024-01-05 \u2192 ") << "both as they came unless both read";
    EXPECT_EQ(channelMeaning(ChannelRow(test::scanJson(R"({"band": "odd", "trend": -1})"))),
        u" The channel is sloping down (a downtrend).")
        << "an unknown band has no sentence, the blank stays";
    // With neither type nor trend the row counts as ascending, hence the uptrend.
    EXPECT_EQ(channelMeaning(ChannelRow(test::scanJson(R"({"band": "upperChannel"})"))),
        u"Price is near the top of its range. This is often where it stops rising. The channel is sloping up (an "
        u"uptrend).");
}

} // namespace
