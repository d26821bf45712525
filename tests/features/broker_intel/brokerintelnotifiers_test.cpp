/*
 * Runs the four broker lists' notifiers against a repository whose reads stay open until the test
 * settles them. A load starts, sends its read and stops there; the test then answers or fails that
 * read by its index and looks at loading, rows, error and cache on either side of that moment.
 * Settling reads out of order is how overlapping loads are checked. The two lists with timeframes
 * are cached and add a light date probe, which has its own numbering apart from the full reads.
 * The argument lists grow when a read is asked for, so they count unanswered reads too.
 */
#include "features/broker_intel/brokerintelnotifiers.h"

#include "asynctesting.h"
#include "core/base/detached.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "market/models/jsonreaderror.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Every read waits for the test; the arguments of each are kept.
class HeldIntel : public BrokerIntelApiRepository {
public:
    // The arguments are noted before the held call is handed out, so a test can count full reads
    // while they are still open.
    QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> fetchAggressiveAccumulators(
        std::optional<QString> sector, AccDistTimeframe timeframe) override
    {
        fulls.append({sector, timeframe});
        return accumulators.call();
    }
    // Accumulators and leaders share one queue of probes, so index 0 is the first probe of either
    // kind in a test.
    QCoro::Task<std::optional<QString>> fetchAggressiveAccumulatorsDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe) override
    {
        probes.append({sector, timeframe});
        return dateRanges.call();
    }
    QCoro::Task<BrokerIntelRows<DistributionLeader>> fetchDistributionLeaders(
        std::optional<QString> sector, AccDistTimeframe timeframe) override
    {
        fulls.append({sector, timeframe});
        return leaders.call();
    }
    QCoro::Task<std::optional<QString>> fetchDistributionLeadersDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe) override
    {
        probes.append({sector, timeframe});
        return dateRanges.call();
    }
    QCoro::Task<QList<AggressiveHolding>> fetchAggressiveHolding(HoldingSort sort, HoldingThreshold threshold) override
    {
        holdingAsks.append({sort, threshold});
        return holdings.call();
    }
    // The threshold is the number sent to the server, not the band; the tests compare it to see
    // which cut the notifier asked for.
    QCoro::Task<QList<MatchingPair>> fetchMatchingPairs(std::optional<QString> sector, qint64 threshold) override
    {
        pairAsks.append({sector, threshold});
        return pairs.call();
    }

    test::HeldCalls<BrokerIntelRows<AggressiveAccumulator>> accumulators;
    test::HeldCalls<BrokerIntelRows<DistributionLeader>> leaders;
    test::HeldCalls<std::optional<QString>> dateRanges;
    test::HeldCalls<QList<AggressiveHolding>> holdings;
    test::HeldCalls<QList<MatchingPair>> pairs;
    // Filled by both timeframe lists. A read that later fails stays counted, so a size of 2 means
    // two were sent, not that two succeeded.
    QList<std::pair<std::optional<QString>, AccDistTimeframe>> fulls;
    QList<std::pair<std::optional<QString>, AccDistTimeframe>> probes;
    QList<std::pair<HoldingSort, HoldingThreshold>> holdingAsks;
    QList<std::pair<std::optional<QString>, qint64>> pairAsks;
};

AggressiveAccumulator buyer(const char *symbol, AccumulatorTier tier, qint64 qty = 1000)
{
    AggressiveAccumulator row;
    row.symbol = QString::fromLatin1(symbol);
    row.brokerId = QStringLiteral("58");
    row.brokerBuyQty = qty;
    row.totalVolume = 10 * qty;
    row.tier = tier;
    return row;
}

// The range is what a later probe is compared with; std::nullopt makes a result that came without
// one.
BrokerIntelRows<AggressiveAccumulator> buyers(QList<AggressiveAccumulator> rows, std::optional<QString> range)
{
    return {std::move(rows), std::move(range)};
}

// Reads the rows as shown, after the tier filter, so the list is empty during a load that shows
// nothing and also when the filter matches nothing.
QStringList symbolsOf(ShareListNotifier &notifier)
{
    QStringList list;
    for (const auto &row : notifier.rows()->rows())
        list << row.symbol;
    return list;
}

// The tests need just two ranges that differ: equal text means the cached list is current,
// different text means the server has newer data.
const QString week1 = QStringLiteral("2025-01-01 to 2025-01-05");
const QString week2 = QStringLiteral("2025-01-02 to 2025-01-06");

TEST(AggressiveAccumulatorsNotifier, FirstOpen_LoadsThenCaches_AReturnWithTheSameRangeSendsNoFullRead)
{
    HeldIntel intel;
    AggressiveAccumulatorsNotifier notifier(intel);
    EXPECT_FALSE(notifier.loading());
    // The detached task runs at once up to its held read, which is why loading is already true on
    // the next line without an event loop turn.
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    EXPECT_TRUE(notifier.loading());
    intel.accumulators.answer(0, buyers({buyer("NABIL", AccumulatorTier::apex)}, week1));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(symbolsOf(notifier), QStringList {"NABIL"});
    EXPECT_TRUE(notifier.cached(AccDistTimeframe::oneDay, std::nullopt));

    // A second sector under the same timeframe. Its answer must not push out the list for all
    // sectors, which the next load expects to find cached.
    startDetached(notifier.loadShare(QStringLiteral("hydro"), AccDistTimeframe::oneDay));
    intel.accumulators.answer(1, buyers({buyer("UPPER", AccumulatorTier::dominant)}, week1));

    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    EXPECT_FALSE(notifier.loading()) << "the cached list shows at once";
    EXPECT_EQ(symbolsOf(notifier), QStringList {"NABIL"});
    // Returning to a cached list sends a probe, not a full read. It is asserted because the next
    // step answers probe 0, which has to exist.
    ASSERT_EQ(intel.probes.size(), 1);
    intel.dateRanges.answer(0, week1);
    // The two full reads are the first loads of the two sectors; a third would mean the matching
    // range was ignored.
    EXPECT_EQ(intel.fulls.size(), 2) << "same range: no full read";
    EXPECT_EQ(notifier.dateRange(), week1);
}

// A cached list is kept only when both ranges are there and equal. The last case matters most: two
// empty optionals compare equal in C++, so a plain comparison would keep a list whose age is
// unknown.
TEST(AggressiveAccumulatorsNotifier, ProbeDecidesWhetherTheCacheIsRefetched)
{
    struct Case {
        const char *name;
        std::optional<QString> cachedRange;
        std::optional<QString> probed;
        bool refetches;
    };
    const QList<Case> cases {
        {"same range", week1, week1, false},
        {"the server moved on", week1, week2, true},
        {"the probe has none", week1, std::nullopt, true},
        {"the cache has none", std::nullopt, std::nullopt, true},
    };
    for (const auto &c : cases) {
        HeldIntel intel;
        AggressiveAccumulatorsNotifier notifier(intel);
        startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneWeek));
        // The first load puts the entry in the cache with the case's range; the same load again
        // then takes the cached path and sends the probe.
        intel.accumulators.answer(0, buyers({buyer("OLD", AccumulatorTier::apex)}, c.cachedRange));
        startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneWeek));
        intel.dateRanges.answer(0, c.probed);
        // One full read is the load that filled the cache, so 2 means the probe led to another.
        EXPECT_EQ(intel.fulls.size(), c.refetches ? 2 : 1) << c.name;
        EXPECT_FALSE(notifier.loading()) << c.name << ": the cached list stays while the new one loads";
        EXPECT_EQ(symbolsOf(notifier), QStringList {"OLD"}) << c.name;
        // Full read 1 exists only when the probe caused a refetch, so it can be answered only in
        // those cases.
        if (c.refetches) {
            intel.accumulators.answer(1, buyers({buyer("NEW", AccumulatorTier::apex)}, week2));
            EXPECT_EQ(symbolsOf(notifier), QStringList {"NEW"}) << c.name;
        }
    }
}

// Takes one key through its failures in turn: a first load with nothing to fall back on, a failed
// probe over a cached list, and a forced refresh. Only the middle one leaves rows on screen.
TEST(AggressiveAccumulatorsNotifier, Failures_KeepTheCachedList_UnlessForced)
{
    HeldIntel intel;
    test::LogCapture log;
    AggressiveAccumulatorsNotifier notifier(intel);
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    intel.accumulators.fail(0, BrokerIntelException(BrokerIntelApiRepository::preparingMessage()));
    EXPECT_EQ(notifier.error(), BrokerIntelApiRepository::preparingMessage()) << "nothing cached: the error shows";
    EXPECT_FALSE(notifier.hasData());

    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    intel.accumulators.answer(1, buyers({buyer("NABIL", AccumulatorTier::apex)}, week1));
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    // A failed probe says nothing about the cached rows, so it goes to the log and not to the
    // error text.
    intel.dateRanges.fail(0, BrokerIntelException(QStringLiteral("Failed to load (status=404).")));
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(symbolsOf(notifier), QStringList {"NABIL"});
    EXPECT_EQ(log.count("AggressiveAccumulators date check failed"), 1);

    // The last argument forces a full read. It goes out without a probe, as full read 2 can be
    // failed straight away, and the cached rows are hidden meanwhile.
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay, true));
    EXPECT_TRUE(notifier.loading()) << "a forced refresh shows loading";
    EXPECT_TRUE(symbolsOf(notifier).isEmpty()) << "no rows while loading";
    // A malformed reply raises another exception type than the repository's own, and it must end
    // the load with an error just the same instead of leaving it loading.
    intel.accumulators.fail(2, JsonReadError(QStringLiteral("content"), QStringLiteral("expected a list")));
    EXPECT_FALSE(notifier.error().isEmpty()) << "a forced refresh that fails shows the error";
    EXPECT_TRUE(symbolsOf(notifier).isEmpty());
    // Two full reads have failed by now, yet one such line is expected, so not every failed load
    // is logged this way.
    EXPECT_EQ(log.count("AggressiveAccumulators load failed"), 1);
    EXPECT_TRUE(notifier.cached(AccDistTimeframe::oneDay, std::nullopt)) << "the entry itself stays";
}

TEST(AggressiveAccumulatorsNotifier, LatestLoadWins_AnOlderAnswerIsNeitherShownNorCached)
{
    HeldIntel intel;
    AggressiveAccumulatorsNotifier notifier(intel);
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneWeek));
    // The newer load is answered first, so the day's answer arrives when the week is already
    // shown. Written without a check, it would replace WEEK with DAY.
    intel.accumulators.answer(1, buyers({buyer("WEEK", AccumulatorTier::apex)}, week2));
    intel.accumulators.answer(0, buyers({buyer("DAY", AccumulatorTier::apex)}, week1));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"WEEK"});
    EXPECT_EQ(notifier.timeframeDuration(), "1W");
    // The late answer is dropped whole. Coming back to the day therefore has no cached list to
    // show.
    EXPECT_FALSE(notifier.cached(AccDistTimeframe::oneDay, std::nullopt));
}

// A failure for a period no longer current is dropped like a success: it
// never shows its error (or its cached list) over the newer load.
TEST(AggressiveAccumulatorsNotifier, StaleFailure_NeverReplacesTheNewerLoadsState)
{
    HeldIntel intel;
    AggressiveAccumulatorsNotifier notifier(intel);
    // The month is cached, so its return shows it and probes.
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneMonth));
    intel.accumulators.answer(0, buyers({buyer("MONTH", AccumulatorTier::apex)}, week1));

    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneWeek));
    // Full read 1 is the day's, replaced by the week before it failed. Handling it as current
    // would end the week's loading and show the wrong error.
    intel.accumulators.fail(1, BrokerIntelException(BrokerIntelApiRepository::preparingMessage()));
    EXPECT_TRUE(notifier.loading()) << "the week still loads";
    EXPECT_TRUE(notifier.error().isEmpty());

    // Two loads of the month back to back: the first finds its cached list and opens probe 0, the
    // second moves to another sector before that probe is settled.
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneMonth));
    startDetached(notifier.loadShare(QStringLiteral("banks"), AccDistTimeframe::oneMonth));
    intel.dateRanges.fail(0, BrokerIntelException(QStringLiteral("Failed to load (status=404).")));
    EXPECT_TRUE(notifier.loading()) << "the month's failed probe does not bring its cached list back";
    EXPECT_TRUE(symbolsOf(notifier).isEmpty());

    // The newest read is number 3, for the banks; month, day and week took 0 to 2. The week's read
    // is left open, which must not hold back the newer sector.
    intel.accumulators.answer(intel.accumulators.last(), buyers({buyer("BANK", AccumulatorTier::dominant)}, week1));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"BANK"});
    EXPECT_TRUE(notifier.error().isEmpty());
}

TEST(AggressiveAccumulatorsNotifier, TierFilter_IsOnTheDevice_AndCountsStayOverTheWholeResult)
{
    HeldIntel intel;
    AggressiveAccumulatorsNotifier notifier(intel);
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    intel.accumulators.answer(0,
        buyers({buyer("A", AccumulatorTier::aggressive), buyer("B", AccumulatorTier::apex),
                   buyer("C", AccumulatorTier::aggressive)},
            week1));
    // Tiers are passed as plain integers, with -1 standing for no filter.
    notifier.setTier(int(AccumulatorTier::aggressive));
    EXPECT_EQ(symbolsOf(notifier), (QStringList {"A", "C"}));
    notifier.setTier(int(AccumulatorTier::dominant));
    EXPECT_TRUE(symbolsOf(notifier).isEmpty());
    EXPECT_TRUE(notifier.hasData()) << "an empty filter is still a success";
    // Counts come from the unfiltered result. The dominant filter shows no rows here, yet the
    // totals are still 3 overall and 2 aggressive.
    EXPECT_EQ(notifier.tierCount(-1), 3);
    EXPECT_EQ(notifier.tierCount(int(AccumulatorTier::aggressive)), 2);
    EXPECT_EQ(intel.fulls.size(), 1) << "no request";
    notifier.setTier(-1);
    EXPECT_EQ(notifier.tableRows().size(), 3);
    // B is second because clearing the filter brings back the server's order. The cells are
    // symbol, broker, bought quantity, total volume and tier.
    EXPECT_EQ(notifier.tableRows()[1], (QStringList {"B", "58", "1.0 K", "10.0 K", "Apex"}));
}

TEST(AggressiveAccumulatorsNotifier, AllTiersShowTheCachedRowsThemselves_NoCopyBesideThem)
{
    HeldIntel intel;
    AggressiveAccumulatorsNotifier notifier(intel);
    // Qt lists share one buffer until a copy is written to, so equal data addresses prove that the
    // shown rows are the cached ones. Both sides are read through constData(), because a non-const
    // data() could detach the list and spoil the comparison.
    const auto sharesTheCache
        = [&notifier] { return notifier.rows()->rows().constData() == notifier.data()->rows.constData(); };
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    intel.accumulators.answer(
        0, buyers({buyer("A", AccumulatorTier::aggressive), buyer("B", AccumulatorTier::apex)}, week1));
    EXPECT_TRUE(sharesTheCache()) << "first show";
    // A filtered list needs a buffer of its own, so this step makes sure that going back to all
    // tiers returns to the shared rows and does not rebuild them.
    notifier.setTier(int(AccumulatorTier::apex));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"B"});
    notifier.setTier(-1);
    EXPECT_EQ(symbolsOf(notifier), (QStringList {"A", "B"}));
    EXPECT_TRUE(sharesTheCache()) << "back to all tiers";

    startDetached(notifier.loadShare(QStringLiteral("hydro"), AccDistTimeframe::oneDay));
    intel.accumulators.answer(1, buyers({buyer("C", AccumulatorTier::apex)}, week1));
    startDetached(notifier.loadShare(std::nullopt, AccDistTimeframe::oneDay));
    EXPECT_EQ(symbolsOf(notifier), (QStringList {"A", "B"}));
    EXPECT_TRUE(sharesTheCache()) << "shown again from the cache";
    // A matching probe ends the check without touching the rows, so the buffer is still shared
    // afterwards.
    intel.dateRanges.answer(0, week1);
    EXPECT_TRUE(sharesTheCache());
}

TEST(DistributionLeadersNotifier, ReadsTheSellersSide)
{
    HeldIntel intel;
    DistributionLeadersNotifier notifier(intel);
    notifier.loadWith(QVariant(), QStringLiteral("1M")); // QML's null: all sectors
    ASSERT_EQ(intel.fulls.size(), 1);
    EXPECT_EQ(intel.fulls[0].first, std::nullopt);
    EXPECT_EQ(intel.fulls[0].second, AccDistTimeframe::oneMonth);
    DistributionLeader seller;
    seller.symbol = QStringLiteral("NICA");
    seller.brokerSellQty = 250000;
    seller.tier = DistributorTier::distributionPeak;
    intel.leaders.answer(0, BrokerIntelRows<DistributionLeader> {{seller}, std::nullopt});
    ASSERT_EQ(notifier.tableRows().size(), 1);
    // 250,000 divided by 100,000 gives 2.50 lakh. The quantity comes from brokerSellQty, where the
    // accumulators' table reads brokerBuyQty.
    EXPECT_EQ(notifier.tableRows()[0][2], "2.50 L");
    EXPECT_EQ(notifier.tableRows()[0][4], "Distribution Peak");
}

// The phone table's quantities read as every page reads them, each value in
// its own unit: 44,900 is "44.9 K" beside "1.84 L", never "0.45 L".
TEST(DistributionLeadersNotifier, TableQuantitiesEachInTheirOwnUnit)
{
    struct Case {
        const char *name;
        std::vector<qint64> sold;
        QStringList shown;
    } const table[] = {
        {"lakhs beside thousands", {184'000, 44'900, 425'000}, {"1.84 L", "44.9 K", "4.25 L"}},
        {"thousands beside a lakh", {184'000, 44'900, 42'500}, {"1.84 L", "44.9 K", "42.5 K"}},
        {"under a thousand", {999, 86, 1'500}, {"999", "86", "1.5 K"}},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        HeldIntel intel;
        DistributionLeadersNotifier notifier(intel);
        notifier.loadWith(QVariant(), QStringLiteral("1D"));
        QList<DistributionLeader> sellers;
        for (qint64 qty : c.sold) {
            DistributionLeader seller;
            seller.symbol = QStringLiteral("S%1").arg(sellers.size());
            seller.brokerSellQty = qty;
            // The same total in each row, 7,840,000 or 78.40 lakh, shows that the volume cell does
            // not change with the quantity beside it.
            seller.totalVolume = 7'840'000;
            sellers.append(seller);
        }
        intel.leaders.answer(0, BrokerIntelRows<DistributionLeader> {sellers, std::nullopt});
        QStringList quantities;
        for (const QStringList &row : notifier.tableRows()) {
            quantities << row[2];
            EXPECT_EQ(row[3], "78.40 L");
        }
        EXPECT_EQ(quantities, c.shown);
    }
}

// 750,000 units read "7.50 L" and 12.345 reads "12.35". The optional figures stay unset, so their
// cells show a dash.
AggressiveHolding holding(const char *symbol)
{
    AggressiveHolding row;
    row.symbol = QString::fromLatin1(symbol);
    row.accUnits = 750000;
    row.eps = 12.345;
    return row;
}

TEST(AggressiveHoldingNotifier, SortAndThreshold_AskTheServer_TheLatestLoadWins)
{
    HeldIntel intel;
    AggressiveHoldingNotifier notifier(intel);
    notifier.refresh();
    notifier.setSort(int(HoldingSort::pbvLow));
    // Choosing the sort already in use sends nothing, so three requests are expected from four
    // calls. A threshold differs: picking the same one again reloads, as checked further down.
    notifier.setSort(int(HoldingSort::pbvLow));
    notifier.pickThreshold(int(HoldingThreshold::tenLakh));
    using P = std::pair<HoldingSort, HoldingThreshold>;
    // The first pair holds the defaults. Each later request changes one setting and carries the
    // other along, so a new threshold does not reset the sort.
    EXPECT_EQ(intel.holdingAsks,
        (QList<P> {{HoldingSort::accUnits, HoldingThreshold::fiveLakh},
            {HoldingSort::pbvLow, HoldingThreshold::fiveLakh}, {HoldingSort::pbvLow, HoldingThreshold::tenLakh}}));
    // Answered newest first. The two older results come in last and must not replace NEW.
    intel.holdings.answer(2, QList<AggressiveHolding> {holding("NEW")});
    intel.holdings.answer(1, QList<AggressiveHolding> {holding("OLD")});
    intel.holdings.answer(0, QList<AggressiveHolding> {holding("OLDEST")});
    ASSERT_EQ(notifier.tableRows().size(), 1);
    EXPECT_EQ(notifier.tableRows()[0], (QStringList {"NEW", "7.50 L", "—", "12.35", "—"}));
    EXPECT_FALSE(notifier.loading());

    notifier.pickThreshold(int(HoldingThreshold::tenLakh));
    EXPECT_EQ(intel.holdingAsks.size(), 4) << "the same threshold loads again";
    // This list has no cached copy to fall back on, so a failed reload leaves the error and an
    // empty table.
    intel.holdings.fail(3, BrokerIntelException(BrokerIntelApiRepository::preparingMessage()));
    EXPECT_EQ(notifier.error(), BrokerIntelApiRepository::preparingMessage());
    EXPECT_EQ(notifier.tableRows().size(), 0) << "nothing of the earlier result is kept";
}

// The default value of 950 is small enough to be written out in full, as "Rs 950".
MatchingPair pair(const char *symbol, qint64 units, double value = 950)
{
    MatchingPair row;
    row.symbol = QString::fromLatin1(symbol);
    row.buyBrokerId = QStringLiteral("1");
    row.sellBrokerId = QStringLiteral("2");
    row.matchedUnits = units;
    row.valueRs = value;
    return row;
}

TEST(MatchingBuySellNotifier, BandIsCutOnTheDevice_SectorAndBandKeepEachOther)
{
    HeldIntel intel;
    MatchingBuySellNotifier notifier(intel);
    notifier.loadSector(QStringLiteral("hydro"));
    notifier.setBand(int(MatchingBand::mid));
    // The band is already mid, so this call sends nothing and two requests are expected in all.
    notifier.setBand(int(MatchingBand::mid));
    using P = std::pair<std::optional<QString>, qint64>;
    // The first request uses the starting band's 4000. Changing the band sends 10000 with the
    // sector chosen before.
    EXPECT_EQ(intel.pairAsks, (QList<P> {{QStringLiteral("hydro"), 4000}, {QStringLiteral("hydro"), 10000}}));
    // Its 12,000 units would fit the mid band, so only its being outdated keeps it off the list.
    intel.pairs.answer(0, QList<MatchingPair> {pair("STALE", 12000)});
    // The server is asked from 10,000, but the band is narrower: 10,500 is dropped, 11,000 and
    // 24,999 stay, and 25,000 is already outside. C's value is negative to show that the cell
    // leaves out the sign.
    intel.pairs.answer(1,
        QList<MatchingPair> {pair("A", 10500), pair("B", 11000, 12'500'000), pair("C", 24999, -950), pair("D", 25000)});
    QStringList symbols;
    for (const auto &row : notifier.rows()->rows())
        symbols << row.symbol;
    EXPECT_EQ(symbols, (QStringList {"B", "C"}));
    EXPECT_EQ(notifier.tableRows()[0], (QStringList {"B", "1", "2", "11.0 K", "Rs 1.25 Cr"}));
    EXPECT_EQ(notifier.tableRows()[1][4], "Rs 950") << "the value cell writes the amount's size";

    // A null QVariant clears the sector to std::nullopt, while the band's 10000 is kept.
    notifier.loadSector(QVariant());
    EXPECT_EQ(intel.pairAsks.last(), (P {std::nullopt, 10000})) << "the band stays";
    EXPECT_EQ(notifier.band(), MatchingBand::mid);
}

} // namespace
