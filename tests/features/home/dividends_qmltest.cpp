/*
 * Supplies QML tests of the home feature with a dividend service that answers from fixed data. A
 * static override object holds the function that puts the service into a provider container.
 * Replies depend on the arguments alone, except those for REVISED, which also depend on how often
 * that symbol was read before.
 */
#include "core/errors/appexception.h"
#include "features/home/dividends.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Splits the total evenly into bonus and cash, so 30 gives 15 and 15. An empty bookClosure leaves
// the date unset.
DividendLeaderboardEntry entry(const QString &symbol, double total, double yield, const QString &bookClosure)
{
    DividendLeaderboardEntry e;
    e.symbol = symbol;
    e.companyName = symbol + QStringLiteral(" Bank Limited");
    e.sector = QStringLiteral("Commercial Banks");
    e.fiscalYearAd = QStringLiteral("2024/2025");
    e.fiscalYearBs = QStringLiteral("2081/82");
    e.totalDividendPct = total;
    e.bonusPct = total / 2;
    e.cashPct = total / 2;
    e.currentPrice = 500;
    e.dividendYield = yield;
    if (!bookClosure.isEmpty())
        e.bookClosureDateAd = bookClosure;
    return e;
}

// The latest year: two companies by total, reversed by yield; a chosen
// year fails. NABIL has two past dividends, NICA none.
class CannedDividends final : public DividendService {
public:
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString sort, std::optional<QString> fiscalYear) override
    {
        // An empty year is treated like no year. As this is a coroutine, the exception travels in
        // the task and reaches the caller when it is awaited.
        if (fiscalYear && !fiscalYear->isEmpty())
            throw AppException(AppExceptionKind::timeout, QStringLiteral("The request timed out. Please try again."));
        DividendLeaderboardResult result;
        result.sort = sort;
        result.fiscalYear = QStringLiteral("2024/2025");
        const auto nabil = entry(QStringLiteral("NABIL"), 30, 2.5, QStringLiteral("2025-01-10"));
        const auto nica = entry(QStringLiteral("NICA"), 20, 4, {});
        // NICA yields 4 against NABIL's 2.5, so it leads by yield; any other sort value gives the
        // order by total.
        result.entries = sort == u"yield" ? QList {nica, nabil} : QList {nabil, nica};
        co_return result;
    }
    QCoro::Task<QList<DividendEntry>> getRecentDividends(QString symbol, int) override
    {
        if (symbol == u"REVISED") {
            // One year, its bonus N% on the N-th read.
            DividendEntry revised;
            revised.fiscalYearAd = QStringLiteral("2024/2025");
            revised.bonusPct = ++m_revisedReads;
            revised.totalDividendPct = revised.bonusPct;
            co_return QList {revised};
        }
        if (symbol != u"NABIL")
            co_return {};
        DividendEntry older;
        older.fiscalYearAd = QStringLiteral("2023/2024");
        older.totalDividendPct = 25;
        older.bonusPct = 10;
        older.cashPct = 15;
        // Carries over the bonus of 10 and the cash of 15; the year and total are then replaced.
        DividendEntry newer = older;
        newer.fiscalYearAd = QStringLiteral("2024/2025");
        newer.totalDividendPct = 30;
        co_return QList {newer, older};
    }

private:
    int m_revisedReads = 0;
};

// Each run of the function makes a new service, so the REVISED count starts again from 0.
const test::QmlTestOverride cannedDividends("features/home", [](ProviderContainer &container) {
    container.overrideWithValue<DividendService>(dividendServiceProvider, std::make_shared<CannedDividends>());
});

} // namespace
