/*
 * Times two pieces of IPO work that need no window: splitting and formatting the issue lists, and
 * one changed units text in the apply sheet with the reads that follow it. Each benchmark prepares
 * its data before its loop, so that setup stays out of the figures. Both add a min statistic taken
 * over their repetitions.
 */
#include "features/ipo/ipoapplysheet.h"
#include "features/ipo/ipoissuerow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The alert page's lists: 200 issues split into open, upcoming and closed
// for one type, every card's texts included (goal: under 1 ms); a keystroke
// in a sheet of 10 logins, up to its totals, button and rows (goal: under 5 ms).
namespace {

using namespace tessaron;

// Needs at least one time, since an end iterator must not be dereferenced. The library works out
// statistics only from two repetitions up.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// The shift places the dates around now. With 0, openings fall from 4 days before to 4 days after
// it, each closing 4 days later; with -20 the latest closing is 12 days in the past.
QList<IpoPipelineModel> issues(int count, const QDateTime &now, int shift)
{
    QList<IpoPipelineModel> out;
    for (int i = 0; i < count; ++i) {
        IpoPipelineModel m;
        m.id = QStringLiteral("i%1").arg(i);
        m.symbol = QStringLiteral("SYM%1").arg(i);
        m.company = QStringLiteral("Company number %1 Limited").arg(i);
        m.type = ipotype::all().value(i % 7);
        m.units = 1'000'000 + i * 1234;
        m.issuePrice = Decimal::fromInt(100 + i % 3);
        m.subscriptionPercent = (i % 5) * 120.0;
        m.openingDate = now.addDays((i % 9) - 4 + shift);
        m.closingDate = m.openingDate->addDays(4);
        out.append(m);
    }
    return out;
}

void BM_SplitTwoHundredIssues(benchmark::State &state)
{
    // The same instant dates the issues and is passed to the split, however long the run takes.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QList<IpoPipelineModel> active = issues(140, now, 0);
    const QList<IpoPipelineModel> closed = issues(60, now, -20);
    for (auto _ : state) {
        const IpoIssueLists lists = ipolists::split(active, closed, IpoPipelineType::ipo, now);
        const auto open = ipolists::rows(lists.open, QStringLiteral("open"), now);
        const auto upcoming = ipolists::rows(lists.upcoming, QStringLiteral("upcoming"), now);
        const auto shut = ipolists::rows(lists.closed, QStringLiteral("closed"), now);
        benchmark::DoNotOptimize(open.size() + upcoming.size() + shut.size());
    }
}
BENCHMARK(BM_SplitTwoHundredIssues)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_KeystrokeInATenLoginSheet(benchmark::State &state)
{
    ApplySheetModel sheet;
    sheet.setMinApplyUnits(10);
    sheet.setMaxApplyUnits(1000);
    sheet.setIssuePrice(QStringLiteral("100"));
    QList<ApplyAccount> accounts;
    for (int i = 0; i < 10; ++i) {
        ApplyLogin login {QStringLiteral("Login %1").arg(i), QStringLiteral("13060"), QStringLiteral("user%1").arg(i),
            QStringLiteral("pw"), QStringLiteral("1234"), QStringLiteral("CRN"), QStringLiteral("1301300000012345"),
            {}};
        accounts.append({QStringLiteral("c%1").arg(i), login, QStringLiteral("DP 13060 · user · BOID …2345"), {}});
    }
    sheet.setAccounts(accounts);
    // The ids must match those of the accounts, so this follows setAccounts.
    for (int i = 0; i < 10; ++i)
        sheet.setSelected(QStringLiteral("c%1").arg(i), true);
    // Each text differs from the one before, also at the wrap from 15 back to 1, so no pass sets
    // an unchanged value. The 1 is below the minimum of 10; the others lie within 10 to 1000.
    const QString texts[] = {QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("150"), QStringLiteral("15")};
    int n = 0;
    for (auto _ : state) {
        sheet.setUnitsText(QStringLiteral("c3"), texts[n++ % 4]);
        // What the sheet's bindings read after the change.
        benchmark::DoNotOptimize(sheet.totalText());
        benchmark::DoNotOptimize(sheet.amountText());
        benchmark::DoNotOptimize(sheet.buttonLabel());
        benchmark::DoNotOptimize(sheet.hasUnitsError());
        benchmark::DoNotOptimize(sheet.accountRows());
    }
}
BENCHMARK(BM_KeystrokeInATenLoginSheet)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
