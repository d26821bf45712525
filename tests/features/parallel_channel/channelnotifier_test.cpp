/*
 * Drives ChannelNotifier over a HeldChannel, whose discoveries and scans stay open until the test
 * answers or fails them by index, so the order of answers is the test's choice. The event loop
 * must run once after construction before a discovery exists, and an answered discovery starts the
 * first scan. From then on the tests look at what the notifier sent (channel.queries) and at what
 * it shows (rows, counts, errors).
 */
#include "features/parallel_channel/channelnotifier.h"

#include "../scanner_kit/scantesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

using HeldChannel = test::HeldScans<ChannelRepository, ChannelQuery>;

// The symbols on view, in row order. The rows are read anew at each call, so call it again after
// switching bands or answering a scan.
QStringList channelSymbols(ChannelNotifier &notifier)
{
    QStringList symbols;
    for (const ChannelRow &row : notifier.channelRows()->rows())
        symbols << row.symbol();
    return symbols;
}

TEST(ChannelNotifier, FirstState_ThenTheDiscoverysQuery_AndBandsNeverScan)
{
    HeldChannel channel;
    ChannelNotifier notifier(channel);
    EXPECT_EQ(notifier.activeSignal(), u"lowerChannel");
    EXPECT_EQ(notifier.query(), ChannelQuery::builtIn());
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_EQ(channel.discoveries.count(), 0) << "not inside construction";
    QCoreApplication::processEvents();
    ASSERT_EQ(channel.discoveries.count(), 1);
    notifier.setMinFit(0.85); // chosen before the discovery lands: the defaults replace it
    channel.discoveries.answer(
        0, ScanDiscovery::fromJson(QJsonDocument::fromJson(R"({"defaults": {"lookbackDays": 270}})").object()));
    // The answer names only lookbackDays, so minFit comes from the built-in 0.5, not from the 0.85
    // set above.
    EXPECT_DOUBLE_EQ(channel.queries.last().minFit, 0.5);
    EXPECT_EQ(channel.queries.last().lookbackDays, 270);

    // The total adds the counts of both bands, 1 + 2 = 3, while the rows come from the active band
    // alone.
    channel.scans.answer(channel.scans.last(), test::scanAnswer(R"({"counts": {"lowerChannel": 1, "upperChannel": 2},
        "lists": {"lowerChannel": [{"symbol": "LOW"}], "upperChannel": [{"symbol": "UP1"}, {"symbol": "UP2"}]}})"));
    EXPECT_EQ(channelSymbols(notifier), QStringList {"LOW"});
    EXPECT_EQ(notifier.totalCount(), 3);
    const int scans = channel.scans.count();
    int published = 0;
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&published] { ++published; });
    notifier.setActiveSignal("lowerChannel");
    EXPECT_EQ(published, 0) << "the band on view: nothing new";
    notifier.setActiveSignal("upperChannel");
    EXPECT_EQ(channelSymbols(notifier), (QStringList {"UP1", "UP2"}));
    // The answer holds no list for this band, which gives no rows rather than those of the band
    // before.
    notifier.setActiveSignal("middleChannel");
    EXPECT_TRUE(channelSymbols(notifier).isEmpty());
    EXPECT_EQ(channel.scans.count(), scans) << "switching bands never scans";
}

TEST(ChannelNotifier, FilterCommands_ScanAtOnce_AndOnlyTheNewestAnswerLands)
{
    HeldChannel channel;
    ChannelNotifier notifier(channel);
    QCoreApplication::processEvents();
    channel.discoveries.answer(0, ScanDiscovery());
    // Settles the scan the discovery started, so index 0 is spent and the six commands below take
    // 1 to 6.
    channel.scans.answer(0, test::scanAnswer("{}"));

    notifier.setMinFit(0.7);
    notifier.setLookbackDays(180);
    notifier.setSort(QStringLiteral("fit"));
    notifier.setDate(QStringLiteral("2025-03-05"));
    notifier.setSector(QStringLiteral("hydro"));
    notifier.setDate(QVariant());
    ASSERT_EQ(channel.queries.size(), 7);
    EXPECT_DOUBLE_EQ(channel.queries[1].minFit, 0.7);
    EXPECT_EQ(channel.queries[2].lookbackDays, 180);
    EXPECT_EQ(channel.queries[3].filters.sort, u"fit");
    EXPECT_EQ(channel.queries[4].filters.date, QDate(2025, 3, 5));
    EXPECT_EQ(channel.queries[5].filters.sector, QStringLiteral("hydro"));
    EXPECT_FALSE(channel.queries[6].filters.date) << "none clears the day";
    EXPECT_EQ(channel.queries[6].filters.direction, u"asc") << "no command changes the direction";

    // Scans and queries share their index, so 6 is the last command's scan. It is answered first;
    // the older 2 and 4 then arrive late, one as an answer and one as a failure, and neither may
    // touch the rows or the error.
    channel.scans.answer(6, test::scanAnswer(R"({"lists": {"lowerChannel": [{"symbol": "NEW"}]}})"));
    channel.scans.answer(2, test::scanAnswer(R"({"lists": {"lowerChannel": [{"symbol": "OLD"}]}})"));
    channel.scans.fail(4, std::runtime_error("late failure"));
    EXPECT_EQ(channelSymbols(notifier), QStringList {"NEW"}) << "superseded answers are dropped";
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_TRUE(notifier.scanError().isEmpty());
}

TEST(ChannelNotifier, Failures_StoreTheirSentence_AndRefreshLoadsWhatIsMissing)
{
    HeldChannel channel;
    ChannelNotifier notifier(channel);
    QCoreApplication::processEvents();
    channel.discoveries.fail(0, ScanException(QStringLiteral("Channel scanner is not available yet.")));
    EXPECT_TRUE(notifier.discoveryFailed());
    EXPECT_EQ(notifier.discoveryError(), u"Channel scanner is not available yet.");
    EXPECT_EQ(channel.scans.count(), 0);

    notifier.refresh();
    ASSERT_EQ(channel.discoveries.count(), 2) << "without a discovery a refresh loads it";
    channel.discoveries.answer(1, ScanDiscovery());
    // The failed discovery started no scan, so the first scan, index 0, belongs to the second
    // discovery.
    channel.scans.answer(0, test::scanAnswer(R"({"lists": {"lowerChannel": [{"symbol": "A"}]}})"));
    notifier.refresh();
    EXPECT_EQ(channel.discoveries.count(), 2) << "with one a refresh only scans";
    channel.scans.fail(1, ScanException(QStringLiteral("Channel scanner returned no results.")));
    EXPECT_FALSE(notifier.hasResponse()) << "a failed scan drops the answer";
    EXPECT_EQ(notifier.totalCount(), 0);
    EXPECT_TRUE(channelSymbols(notifier).isEmpty());
    EXPECT_EQ(notifier.scanError(), u"Channel scanner returned no results.");
}

} // namespace
