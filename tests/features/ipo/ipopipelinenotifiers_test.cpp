#include "features/ipo/ipopipelinenotifiers.h"

#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldPipeline : public IpoPipelineRepository {
public:
    QCoro::Task<QList<IpoPipelineModel>> fetchAll() override { return all.call(); }
    QCoro::Task<QList<IpoPipelineModel>> fetchActive(QDateTime todayStart) override
    {
        starts.append(todayStart);
        return active.call();
    }
    QCoro::Task<ClosedIssuePage> fetchClosed(QDateTime, std::optional<IpoPipelineModel> after) override
    {
        cursors.append(after ? after->id : QStringLiteral("-"));
        return closed.call();
    }
    test::HeldCalls<QList<IpoPipelineModel>> all;
    test::HeldCalls<QList<IpoPipelineModel>> active;
    test::HeldCalls<ClosedIssuePage> closed;
    QList<QDateTime> starts;
    QStringList cursors;
};

IpoPipelineModel issue(const QString &id, std::optional<QDateTime> open = {}, std::optional<QDateTime> close = {})
{
    IpoPipelineModel m;
    m.id = id;
    m.symbol = id.toUpper();
    m.openingDate = open;
    m.closingDate = close;
    return m;
}

ClosedIssuePage page(const QStringList &ids, bool more)
{
    ClosedIssuePage p;
    for (const QString &id : ids)
        p.issues.append(issue(id, std::nullopt, QDateTime(QDate(2025, 1, 1), QTime(6, 0), Qt::UTC)));
    p.hasMore = more;
    if (!p.issues.isEmpty())
        p.last = p.issues.last();
    return p;
}

QStringList ids(GadgetList<IpoIssueRow> *rows)
{
    QStringList out;
    for (const auto &row : rows->rows())
        out << row.id;
    return out;
}

} // namespace

TEST(IpoPipelinePaginatedNotifier, Refresh_SplitsByNepalToday_ThenPagesClosedOnce)
{
    HeldPipeline repository;
    // 20:00 UTC on 4 Jan is 01:45 on 5 Jan in Nepal.
    test::FakeClock clock(QDateTime(QDate(2025, 1, 4), QTime(20, 0), Qt::UTC));
    IpoPipelinePaginatedNotifier notifier(repository, clock);
    EXPECT_TRUE(notifier.loading());
    ASSERT_EQ(repository.starts.size(), 1);
    EXPECT_EQ(repository.starts[0], QDateTime(QDate(2025, 1, 4), QTime(18, 15), Qt::UTC));
    const QDateTime now = clock.now();
    repository.active.answer(0,
        QList<IpoPipelineModel> {
            issue("open", now.addDays(-1), now.addDays(2)), issue("soon", now.addDays(3), now.addDays(6))});
    repository.closed.answer(0, page({"c1", "c2"}, true));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(ids(notifier.openRows()), QStringList {"open"});
    EXPECT_EQ(ids(notifier.upcomingRows()), QStringList {"soon"});
    EXPECT_EQ(ids(notifier.closedRows()), (QStringList {"c1", "c2"}));
    EXPECT_TRUE(notifier.hasMoreClosed());

    auto more = notifier.loadMoreClosedTask();
    auto again = notifier.loadMoreClosedTask();
    EXPECT_TRUE(notifier.loadingMore());
    EXPECT_EQ(repository.cursors, (QStringList {"-", "c2"})) << "one page at a time, after the last shown";
    repository.closed.answer(1, page({"c3"}, false));
    EXPECT_EQ(ids(notifier.closedRows()), (QStringList {"c1", "c2", "c3"}));
    EXPECT_FALSE(notifier.hasMoreClosed());
    auto none = notifier.loadMoreClosedTask();
    EXPECT_EQ(repository.closed.count(), 2) << "nothing more to fetch";
}

// Leaving the page while its open issues are read: the notifier goes with
// it, and no closed page is asked for through what it left behind.
TEST(IpoPipelinePaginatedNotifier, APageLeftWhileItsIssuesAreRead_AsksNothingMore)
{
    HeldPipeline repository;
    test::FakeClock clock;
    test::DestroyedInPlace<IpoPipelinePaginatedNotifier> notifier(repository, clock);
    notifier.destroy();
    repository.active.answer(0, QList<IpoPipelineModel> {});
    EXPECT_EQ(repository.closed.count(), 0);
    EXPECT_TRUE(notifier.untouched());
}

TEST(IpoPipelinePaginatedNotifier, RefreshDuringLoadMore_DropsTheOldPage)
{
    HeldPipeline repository;
    test::FakeClock clock;
    IpoPipelinePaginatedNotifier notifier(repository, clock);
    repository.active.answer(0, QList<IpoPipelineModel> {});
    repository.closed.answer(0, page({"c1"}, true));
    auto more = notifier.loadMoreClosedTask();
    auto refresh = notifier.refresh();
    repository.closed.answer(1, page({"stale"}, false));
    repository.active.answer(1, QList<IpoPipelineModel> {});
    repository.closed.answer(2, page({"n1"}, true));
    EXPECT_EQ(ids(notifier.closedRows()), QStringList {"n1"});
    EXPECT_TRUE(notifier.hasMoreClosed());
    EXPECT_FALSE(notifier.loadingMore());
}

TEST(IpoPipelinePaginatedNotifier, FailedRefresh_ShowsTheError_KeepsTheLists)
{
    HeldPipeline repository;
    test::FakeClock clock;
    IpoPipelinePaginatedNotifier notifier(repository, clock);
    repository.active.answer(0, QList<IpoPipelineModel> {});
    repository.closed.answer(0, page({"c1"}, false));
    auto refresh = notifier.refresh();
    repository.active.fail(1, std::runtime_error("Failed to load issues: unavailable"));
    EXPECT_FALSE(notifier.error().isEmpty());
    EXPECT_EQ(ids(notifier.closedRows()), QStringList {"c1"});
}

TEST(IpoPipelineNotifier, RowsOfATab_LeaveOutTradedSymbols)
{
    HeldPipeline repository;
    test::FakeClock clock;
    IpoPipelineNotifier notifier(repository, clock, [] { return QSet<QString> {QStringLiteral("B")}; });
    repository.all.answer(0, QList<IpoPipelineModel> {issue("a"), issue("b")});
    const QVariantList rows = notifier.rowsOf(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value<IpoIssueRow>().symbol, "A");
}

namespace {

// A tab's units read as every page reads them, each issue in its own unit;
// an issue without units shows "-".
TEST(IpoPipelineNotifier, RowsOfATab_ShowEachIssuesUnitsCompact)
{
    struct Case {
        const char *name;
        std::vector<int> units;
        QStringList expected;
    } const table[] = {
        {"lakhs with a small issue", {45'000, 1'000'000, 3'592'000, 0}, {"45.0 K", "10.00 L", "35.92 L", "-"}},
        {"thousands with a crore issue", {900, 45'000, 60'000, 12'000'000}, {"900", "45.0 K", "60.0 K", "1.20 Cr"}},
        {"under a thousand", {500, 800, 1'200}, {"500", "800", "1.2 K"}},
        {"none", {0}, {"-"}},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        HeldPipeline repository;
        test::FakeClock clock;
        IpoPipelineNotifier notifier(repository, clock, [] { return QSet<QString> {}; });
        QList<IpoPipelineModel> issues;
        for (int units : c.units) {
            issues.append(issue(QString::number(issues.size())));
            issues.last().units = units;
        }
        repository.all.answer(0, issues);
        QStringList shown;
        for (const QVariant &row : notifier.rowsOf(0))
            shown << row.value<IpoIssueRow>().unitsText;
        EXPECT_EQ(shown, c.expected);
    }
}

} // namespace

// The pipeline tab reads the records as the store keeps them, ordered as the
// back office lists them: the newest application first, whatever the ids say;
// a record without an application date is kept, after the dated ones.
TEST(IpoPipelineNotifier, RowsOfATab_NewestApplicationFirst)
{
    test::FakeClock clock {QDateTime(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC)};
    auto db = std::make_shared<FakeFirestore>(clock);
    const auto day = [](int m, int d) {
        return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(2025, m, d), QTime(4, 15), Qt::UTC)));
    };
    db->putDocument("ipo_pipeline/a-undated", {{"symbol", "UNDT"}, {"type", "ipo"}});
    db->putDocument("ipo_pipeline/b-oldest",
        {{"symbol", "OLDX"}, {"type", "ipo"}, {"applicationDate", day(1, 5)}, {"openingDate", day(3, 1)}});
    db->putDocument("ipo_pipeline/c-newest",
        {{"symbol", "NEWX"}, {"type", "ipo"}, {"applicationDate", day(2, 20)}, {"openingDate", day(4, 10)}});
    db->putDocument("ipo_pipeline/d-middle",
        {{"symbol", "MIDX"}, {"type", "ipo"}, {"applicationDate", day(1, 25)}, {"openingDate", day(3, 20)}});
    IpoPipelineRepository repository {db};
    IpoPipelineNotifier notifier(repository, clock, [] { return QSet<QString> {}; });
    ASSERT_TRUE(test::waitUntil([&] { return !notifier.loading(); }, std::chrono::seconds(5)));
    QStringList shown;
    for (const QVariant &row : notifier.rowsOf(0))
        shown << row.value<IpoIssueRow>().symbol;
    EXPECT_EQ(shown, (QStringList {"NEWX", "MIDX", "OLDX", "UNDT"}));
}
