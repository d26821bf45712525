/*
 * Runs the seasonality notifiers against a repository whose replies stay pending until a test
 * answers them. Each fetch records its arguments and then waits in a queue, so a test can check
 * what was asked and settle the calls by index, counted from zero, in whatever order it needs.
 * Answering out of order is how the tests show that a superseded reply changes nothing. The
 * report, comparison and calendar notifiers send their first request on a turn of the event loop,
 * so processEvents comes before those checks. The page notifier asks for a symbol within the call
 * itself.
 */
#include "features/seasonality/seasonalitynotifiers.h"

#include "destroyedinplace.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// Arguments are noted in the same call that opens the pending reply, so asked[i] belongs to
// reports index i and symbols[i] to symbolReports index i. Grid calls have no such match, because
// two fetches feed one queue.
class HeldSeasonality : public SeasonalityRepository {
public:
    QCoro::Task<SeasonalityCatalogue> fetchCatalogue() override { return catalogues.call(); }
    QCoro::Task<SeasonalityReport> fetchTarget(QString slug, std::optional<int> minBsYear) override
    {
        asked.append({slug, minBsYear});
        return reports.call();
    }
    QCoro::Task<SeasonalityReport> fetchSymbol(QString symbol) override
    {
        symbols.append(symbol);
        return symbolReports.call();
    }
    QCoro::Task<SeasonalityGrid> fetchCompare(std::optional<int> minBsYear) override
    {
        compareYears.append(minBsYear);
        return grids.call();
    }
    QCoro::Task<SeasonalityGrid> fetchCalendar(int monthsAhead) override
    {
        aheads.append(monthsAhead);
        return grids.call();
    }

    test::HeldCalls<SeasonalityCatalogue> catalogues;
    test::HeldCalls<SeasonalityReport> reports, symbolReports;
    // Comparison and calendar reads share this queue, so an index counts both kinds in the order
    // they were made.
    test::HeldCalls<SeasonalityGrid> grids;
    QList<SeasonalityQuery> asked;
    QStringList symbols;
    // A missing value stands for a request over all years.
    QList<std::optional<int>> compareYears;
    QList<int> aheads;
};

// Text that does not parse becomes an empty object, so a typo in a test's JSON looks like a reply
// without a target instead of an error.
SeasonalityReport reportOf(const char *text)
{
    return SeasonalityReport(QJsonDocument::fromJson(QByteArray(text)).object());
}

TEST(SeasonalityNotifiers, Report_AsksPerQueryAndReusesAHeldAnswer)
{
    HeldSeasonality repository;
    SeasonalityReportNotifier notifier(repository);
    QCoreApplication::processEvents();
    ASSERT_EQ(repository.asked.size(), 1);
    EXPECT_EQ(repository.asked[0], (SeasonalityQuery {"nepse", std::nullopt}));
    repository.reports.answer(0, reportOf(R"({"target":{"slug":"nepse"}})"));
    EXPECT_TRUE(notifier.hasReport());

    // The year is part of the query, so an answer held for {nepse, all years} does not serve
    // {nepse, 2075}.
    notifier.setMinBsYear(2075);
    EXPECT_TRUE(notifier.loading());
    EXPECT_FALSE(notifier.hasReport()) << "the all-years answer is not shown for the recent era";
    ASSERT_EQ(repository.asked.size(), 2);
    EXPECT_EQ(repository.asked[1], (SeasonalityQuery {"nepse", 2075}));

    // Back to all years before the recent answer came: the held answer shows
    // and the late recent answer is dropped.
    notifier.setMinBsYear(0);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.report()->target()->slug, "nepse");
    repository.reports.answer(1, reportOf(R"({"target":{"slug":"late"}})"));
    EXPECT_EQ(notifier.report()->target()->slug, "nepse");
    EXPECT_EQ(repository.asked.size(), 2);

    notifier.invalidate();
    EXPECT_EQ(repository.asked.size(), 3) << "a refresh asks again";
    // The message of a SeasonalityException reaches the user as it is, while the runtime_error
    // further down is replaced by a fixed sentence.
    repository.reports.fail(2, SeasonalityException(QStringLiteral("No seasonality data for this yet.")));
    EXPECT_EQ(notifier.error(), "No seasonality data for this yet.");
    notifier.refresh();
    repository.reports.fail(3, std::runtime_error("boom"));
    EXPECT_EQ(notifier.error(), "Seasonality could not load right now.") << "other failures read the fallback";
}

TEST(SeasonalityNotifiers, Report_AQuerySetBeforeTheFirstTurnAsksOnce)
{
    HeldSeasonality repository;
    SeasonalityReportNotifier notifier(repository);
    // No event loop turn has run yet, so the first load has not gone out and takes the new slug. A
    // load sent straight from the constructor would put "nepse" first in the list.
    notifier.setSlug(QStringLiteral("hydro_power"));
    QCoreApplication::processEvents();
    EXPECT_EQ(repository.asked, (QList<SeasonalityQuery> {{"hydro_power", std::nullopt}}))
        << "a page that resolved a symbol asks only for its sector";
}

TEST(SeasonalityNotifiers, Grids_CompareFollowsTheEraTheCalendarAsksForFourMonths)
{
    HeldSeasonality repository;
    SeasonalityCompareNotifier compare(repository);
    SeasonalityCalendarNotifier calendar(repository);
    // Lets both first loads go out before the year changes. Without this turn the comparison could
    // go straight to 2075 and the all-years call expected below would be absent.
    QCoreApplication::processEvents();
    compare.setMinBsYear(2075);
    calendar.setMinBsYear(2075);
    EXPECT_EQ(repository.compareYears, (QList<std::optional<int>> {std::nullopt, 2075}));
    EXPECT_EQ(repository.aheads, (QList<int> {kSeasonMonthsAhead})) << "the months ahead ignore the era";
    // Calls in order: compare of all years, the calendar, compare of 2075.
    repository.grids.answer(2, SeasonalityGrid());
    EXPECT_TRUE(compare.hasGrid());
    repository.grids.fail(1, std::runtime_error("boom"));
    EXPECT_EQ(calendar.error(), "The calendar could not load right now.");
    // The oldest call is settled last and with a failure, because a superseded read must not set
    // an error any more than it may replace the grid.
    repository.grids.fail(0, std::runtime_error("late"));
    EXPECT_EQ(compare.error(), "") << "the superseded all-years read changes nothing";
    calendar.invalidate();
    EXPECT_EQ(repository.aheads, (QList<int> {4, 4}));
}

TEST(SeasonalityNotifiers, Page_ResolvesASymbolToItsSectorOrSaysTheIndexIsShown)
{
    // Each reply settles call 0 of a fresh repository. A blank slug, an absent target and a failed
    // request end the same way: the page falls back to "nepse" and carries a note.
    const struct {
        const char *name;
        std::function<void(HeldSeasonality &)> reply;
        QString slug;
        bool noted;
    } cases[] = {
        {"a sector",
            [](HeldSeasonality &r) { r.symbolReports.answer(0, reportOf(R"({"target":{"slug":"hydro_power"}})")); },
            "hydro_power", false},
        {"an empty slug", [](HeldSeasonality &r) { r.symbolReports.answer(0, reportOf(R"({"target":{"slug":" "}})")); },
            "nepse", true},
        {"no target", [](HeldSeasonality &r) { r.symbolReports.answer(0, reportOf("{}")); }, "nepse", true},
        {"a failed request",
            [](HeldSeasonality &r) { r.symbolReports.fail(0, SeasonalityException(QStringLiteral("x"))); }, "nepse",
            true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldSeasonality repository;
        SeasonalityPageNotifier page(repository);
        // The symbol is trimmed and upper-cased before it is sent, so " nhpc " is asked for, and
        // named in the note, as NHPC.
        page.start(QStringLiteral(" nhpc "));
        EXPECT_FALSE(page.ready());
        EXPECT_EQ(repository.symbols, (QStringList {"NHPC"}));
        c.reply(repository);
        EXPECT_TRUE(page.ready());
        EXPECT_EQ(page.slug(), c.slug);
        // A failed lookup is told through the note, not as an error, since the page still has the
        // index to show.
        EXPECT_EQ(page.error(), "");
        if (c.noted)
            EXPECT_EQ(page.resolutionNote(), "Could not find the sector of NHPC, so the NEPSE index is shown instead.");
        else
            EXPECT_EQ(page.resolutionNote(), "");
    }
}

TEST(SeasonalityNotifiers, Page_WithoutASymbolIsReadyAtOnce_AndTheEraSetsTheYear)
{
    HeldSeasonality repository;
    // The wrapper lets the test end the page's life early and then ask whether anything wrote to
    // where it stood. The repository is declared first, so it outlives the page and can still
    // settle the pending call.
    test::DestroyedInPlace<SeasonalityPageNotifier> page(repository);
    // A symbol of spaces only counts as none, so the page is ready without a request.
    page->start(QStringLiteral("   "));
    EXPECT_TRUE(page->ready());
    EXPECT_TRUE(repository.symbols.isEmpty());
    EXPECT_EQ(page->minBsYear(), 0);
    page->setRecentOnly(true);
    EXPECT_EQ(page->minBsYear(), 2075);

    // A resolution finishing after the page is gone changes nothing.
    page->start(QStringLiteral("NABIL"));
    ASSERT_EQ(repository.symbols, QStringList {"NABIL"});
    // The page must go before the answer is given, or the resolution would finish on a live page
    // and prove nothing.
    page.destroy();
    repository.symbolReports.answer(0, reportOf(R"({"target":{"slug":"banking"}})"));
    EXPECT_TRUE(page.untouched()) << "the late resolution wrote to the gone page";
}

} // namespace

TEST(SeasonalityNotifiers, StockPick_TheLaterPickDecides_AndAFailureOrNoTargetSaysSo)
{
    HeldSeasonality repository;
    SeasonalityPageNotifier page(repository);
    // Starting without a symbol sends no lookup, so the first pick below is call 0 of
    // symbolReports.
    page.start(QString());
    // Leaves view 0, so that the later return to it can only come from the found stock.
    page.setViewIndex(1);
    QCoreApplication::processEvents();

    page.pickStock(QStringLiteral(" nabil "));
    page.pickStock(QStringLiteral("UPPER"));
    EXPECT_TRUE(page.finding());
    ASSERT_EQ(repository.symbols, (QStringList {QStringLiteral("NABIL"), QStringLiteral("UPPER")}));
    // The second pick, call 1, is answered first. When call 0 then arrives with
    // "commercial-banks", the slug has to stay "hydropower".
    repository.symbolReports.answer(
        1, reportOf(R"({"target": {"slug": "hydropower", "name": "Hydro", "kind": "sector"}})"));
    EXPECT_EQ(page.slug(), QStringLiteral("hydropower"));
    EXPECT_EQ(page.viewIndex(), 0) << "a found stock shows the Month view";
    EXPECT_FALSE(page.finding());
    repository.symbolReports.answer(0, reportOf(R"({"target": {"slug": "commercial-banks", "name": "Banks"}})"));
    EXPECT_EQ(page.slug(), QStringLiteral("hydropower")) << "the earlier pick's late answer is dropped";

    // A view other than 0 is needed here, or a failed pick that wrongly switched to the Month view
    // would go unnoticed.
    page.setViewIndex(2);
    page.pickStock(QStringLiteral("NEW"));
    repository.symbolReports.answer(2, reportOf(R"({"target": {"slug": ""}})"));
    EXPECT_EQ(page.lookupNote(), QStringLiteral("No history for NEW"));
    EXPECT_EQ(page.slug(), QStringLiteral("hydropower"));
    EXPECT_EQ(page.viewIndex(), 2) << "the view stays as it was";

    page.pickStock(QStringLiteral("BAD"));
    EXPECT_TRUE(page.lookupNote().isEmpty()) << "a new pick clears the last note";
    // A request that fails is worded differently from a reply without a slug: "Could not look up"
    // against "No history for".
    repository.symbolReports.fail(3, std::runtime_error("offline"));
    EXPECT_EQ(page.lookupNote(), QStringLiteral("Could not look up BAD"));
    EXPECT_FALSE(page.finding());
}
