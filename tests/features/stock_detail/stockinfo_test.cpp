/*
 * Checks the texts and rows of the stock page's info sections: number formats, title and chips,
 * today's figures, financial data and ownership. Most tests fill a quote, a detail document or
 * both, call a static function and look up its rows by label, so a missing row and a wrong value
 * fail differently. Where both sources hold a figure the quote wins and the document fills the
 * gaps. The last test instead binds a live section to a document whose load it holds open, and
 * follows the view from loading to its result.
 */
#include "features/stock_detail/stockinfo.h"
#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include "asynctesting.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Returns the first row with this label. The marker for a missing row differs from an empty value,
// so a failure tells whether the row or its text is wrong.
QString valueOf(const QVariantList &rows, const QString &label)
{
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value("label").toString() == label)
            return map.value("value").toString();
    }
    return QStringLiteral("<no row>");
}

// Keeps the order of the rows, so comparing the list checks their sequence as well. Chips carry a
// "label" too and are read the same way.
QStringList labelsOf(const QVariantList &rows)
{
    QStringList labels;
    for (const QVariant &row : rows)
        labels << row.toMap().value("label").toString();
    return labels;
}

// Just the symbol is set; a test adds the fields it is about, and the rest count as missing.
StockModel quoteOf(const QString &symbol)
{
    StockModel s;
    s.symbol = symbol;
    return s;
}

} // namespace

TEST(StockInfoFormats, OwnershipFiguresAreWholeInTheSharedUnits)
{
    // K is a thousand, L a hundred thousand and Cr ten million: 1125000 is 11.25 L. Below a
    // thousand the figure is whole, and a half rounds up, so 2.5 gives 3. Rounding comes before
    // the choice of unit, which is why 999.5 rupees reads 1.0 K and not 1000. The minus sign
    // stands before "Rs". A missing value is a dash, while 0 is still shown as a figure.
    const struct {
        QString text, expected;
    } cases[] = {
        {stockinfo::shares(12345678.4), "1.23 Cr units"},
        {stockinfo::shares(54321), "54.3 K units"},
        {stockinfo::shares(999.4), "999 units"},
        {stockinfo::shares(2.5), "3 units"},
        {stockinfo::shares(0), "0 units"},
        {stockinfo::shares(1125000), "11.25 L units"},
        {stockinfo::shares(1.3429e10), "1,342.90 Cr units"},
        {stockinfo::shares(std::nullopt), "\u2014"},
        {stockinfo::rupees(150000), "Rs 1.50 L"},
        {stockinfo::rupees(999.5), "Rs 1.0 K"},
        {stockinfo::rupees(13429600000), "Rs 1,342.96 Cr"},
        {stockinfo::rupees(-54321), "-Rs 54.3 K"},
        {stockinfo::rupees(std::nullopt), "\u2014"},
        {stockinfo::percent(70), "70.00%"},
        {stockinfo::percent(std::nullopt), "\u2014"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(StockInfoFormats, BarWeightsKeepASliver)
{
    // The weight is the share of the total in thousandths, rounded: 60 of 90 is 666.7, so 667, and
    // 30 of 90 is 333. It never drops below 1, so a part of 0 keeps a sliver, and a total of 0
    // also gives 1 instead of a division by zero.
    const struct {
        double part, total;
        int weight;
    } cases[]
        = {{70, 100, 700}, {30, 100, 300}, {100, 100, 1000}, {0, 100, 1}, {60, 90, 667}, {30, 90, 333}, {0, 0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(stockinfo::barWeight(c.part, c.total), c.weight) << c.part << "/" << c.total;
}

TEST(StockInfoSections, TitleAndChips)
{
    // An empty name falls back to the symbol. The status is compared without regard to case, and
    // an empty one counts as tradable; "Suspended" does not. Chips come in the order sector,
    // tradability, website, and empty ones are left out.
    const struct {
        const char *securityName, *status, *sector, *website;
        const char *title;
        QStringList chips;
    } cases[] = {
        {"", "", "", "", "NABIL", {"Tradable"}},
        {"Nabil Bank", "YES", "Banks", "", "Nabil Bank", {"Banks", "Tradable"}},
        {"Nabil Bank", "yEs", "", "nabilbank.com", "Nabil Bank", {"Tradable", "nabilbank.com"}},
        {"Nabil Bank", "Suspended", "", "", "Nabil Bank", {"Not tradable"}},
    };
    for (const auto &c : cases) {
        StockModel s = quoteOf("NABIL");
        s.securityName = c.securityName;
        s.status = c.status;
        s.sectorName = c.sector;
        s.website = c.website;
        EXPECT_EQ(StockInfoSections::titleOf(s), QLatin1String(c.title));
        EXPECT_EQ(labelsOf(StockInfoSections::chipsOf(s)), c.chips) << c.status;
    }
}

TEST(StockInfoSections, TodaysFigures_SignsTonesAndTheTradesFallback)
{
    StockDetail document;
    document.today.totalTrades = 1234;

    // Trades come from the quote first: 5 beats the document's 1,234. Without a count in the quote
    // the document's is used, and with neither the text is "-". The sign of the text and the tone
    // are separate, since a change of 0 has a plus sign but tone 0.
    const struct {
        double change, percent;
        std::optional<qint64> quoteTrades;
        bool withDocument;
        const char *changeText, *percentText, *trades;
        int tone;
    } cases[] = {
        // An unchanged quote reads as a gain, shaded as no change.
        {0, 0, std::nullopt, true, "+Rs 0.00", "+0.00%", "1,234", 0},
        {-12.5, -2.1, std::nullopt, false, "-Rs 12.50", "-2.10%", "-", -1},
        {12.5, 2.1, 5, true, "+Rs 12.50", "+2.10%", "5", 1},
    };
    for (const auto &c : cases) {
        StockModel s = quoteOf("NABIL");
        s.ltp = 1234.5;
        s.change = c.change;
        s.changePercent = c.percent;
        s.totalTrades = c.quoteTrades;
        // A null document stands for one that is not loaded, so the rows must also build from the
        // quote alone.
        const QVariantList rows = StockInfoSections::todayRowsOf(s, c.withDocument ? &document : nullptr);
        EXPECT_EQ(valueOf(rows, "LTP/Close Price"), "Rs 1,234.50");
        EXPECT_EQ(valueOf(rows, "Change"), QLatin1String(c.changeText));
        EXPECT_EQ(valueOf(rows, "Change Percent"), QLatin1String(c.percentText));
        EXPECT_EQ(valueOf(rows, "Total Trades"), QLatin1String(c.trades));
        // The tone is read by position, so the Change row has to stay second in the list.
        EXPECT_EQ(rows[1].toMap().value("tone").toInt(), c.tone) << c.change;
        // contains() compares whole labels, so the "LTP/Close Price" row does not count as a
        // match.
        EXPECT_FALSE(labelsOf(rows).contains("Close Price")) << "only with a close price";
    }
}

TEST(StockInfoSections, FinancialData_QuoteFirstDocumentFillsAndCountsAreNotRupees)
{
    StockDetail document;
    document.performance.eps = 7;
    document.performance.peRatio = 12;
    document.general.average120Days = 480;

    // The quote has an EPS of 5, which beats the document's 7, but no P/E, so the document's 12
    // appears. Its fiscal year and quarter go into the EPS label.
    StockModel s = quoteOf("NABIL");
    s.eps = 5;
    s.epsFiscalYear = "2081/82";
    s.epsQuarter = 2;
    s.sharesOutstanding = 1.5e8;
    s.listedSharesMerolagani = 2.5e7;
    s.marketCapMerolagani = 7.5e10;
    const QVariantList rows = StockInfoSections::financialRowsOf(s, &document);
    EXPECT_EQ(valueOf(rows, "EPS (2081/82 Q2)"), "5.00");
    EXPECT_EQ(valueOf(rows, "P/E Ratio"), "12.00");
    EXPECT_EQ(valueOf(rows, "120 Day Avg"), "Rs 480.00");
    // 7.5e10 divided by ten million is 7,500 Cr.
    EXPECT_EQ(valueOf(rows, "Market Cap"), "Rs 7,500.00 Cr");
    // Share counts are counts.
    EXPECT_EQ(valueOf(rows, "Shares Outstanding"), "15.00 Cr");
    EXPECT_EQ(valueOf(rows, "Listed Shares"), "2.50 Cr");

    // Large figures in crore at most, grouped, and a sub-thousand one whole;
    // one that rounds up to a thousand reads in thousands.
    const struct {
        double value;
        const char *amount, *count;
    } large[] = {
        {13429600000, "Rs 1,342.96 Cr", "1,342.96 Cr"},
        {3e12, "Rs 3,00,000.00 Cr", "3,00,000.00 Cr"},
        {1e7, "Rs 1.00 Cr", "1.00 Cr"},
        {100000, "Rs 1.00 L", "1.00 L"},
        {1000, "Rs 1.0 K", "1.0 K"},
        {700, "Rs 700", "700"},
        {999.999, "Rs 1.0 K", "1.0 K"},
        {-5000, "-Rs 5.0 K", "-5.0 K"},
    };
    for (const auto &c : large) {
        StockModel q = quoteOf("NABIL");
        q.marketCapMerolagani = c.value;
        q.totalPaidupValueMerolagani = c.value;
        q.sharesOutstanding = c.value;
        q.listedSharesMerolagani = c.value;
        const QVariantList figures = StockInfoSections::financialRowsOf(q, nullptr);
        EXPECT_EQ(valueOf(figures, "Market Cap"), QLatin1String(c.amount)) << c.value;
        EXPECT_EQ(valueOf(figures, "Paid Up Capital"), QLatin1String(c.amount)) << c.value;
        EXPECT_EQ(valueOf(figures, "Shares Outstanding"), QLatin1String(c.count)) << c.value;
        EXPECT_EQ(valueOf(figures, "Listed Shares"), QLatin1String(c.count)) << c.value;
    }

    // A quarter says nothing without its year, so it is dropped along with a missing year.
    const struct {
        std::optional<QString> year;
        std::optional<qint64> quarter;
        const char *label;
    } labels[]
        = {{"2081/82", 2, "EPS (2081/82 Q2)"}, {"2081/82", std::nullopt, "EPS (2081/82)"}, {std::nullopt, 2, "EPS"}};
    for (const auto &c : labels) {
        StockModel e = quoteOf("NABIL");
        e.eps = 1;
        e.epsFiscalYear = c.year;
        e.epsQuarter = c.quarter;
        // value(0) gives an empty string when there are no rows, so a missing EPS row fails the
        // comparison instead of asserting inside the list.
        EXPECT_EQ(labelsOf(StockInfoSections::financialRowsOf(e, nullptr)).value(0), QLatin1String(c.label));
    }

    // A listed share count alone is not enough to make the section appear.
    StockModel listedOnly = quoteOf("NABIL");
    listedOnly.listedSharesMerolagani = 1000;
    EXPECT_TRUE(StockInfoSections::financialRowsOf(listedOnly, nullptr).isEmpty());
}

TEST(StockInfoSections, OwnershipRowsLockAndBar)
{
    // The lock follows the promoter's shares, not the percentage: 300 shares without a percentage
    // are locked, 0 shares are not. The bar needs both percentages and weighs them against their
    // own sum, so 60 and 30 give 60/90, or 667. Without a bar the lookup in the map yields 0, a
    // weight a real bar cannot have.
    const struct {
        const char *name;
        std::optional<double> publicShares, promoterShares, publicPct, promoterPct;
        bool locked;
        const char *promoterText;
        int publicWeight; // 0 without a bar
    } cases[] = {
        {"70/30", 700000, 300000, 70, 30, true, "3.00 L units (30.00%)", 700},
        {"promoter 0", 1000, 0, 100, 0, false, "0 units (0.00%)", 1000},
        {"uneven", 600, 300, 60, 30, true, "300 units (30.00%)", 667},
        {"no percentage", 600, 300, 60, std::nullopt, true, "300 units (\u2014)", 0},
    };
    for (const auto &c : cases) {
        StockDetail d;
        d.ownership.publicShares = c.publicShares;
        d.ownership.promoterShares = c.promoterShares;
        d.ownership.publicPercentage = c.publicPct;
        d.ownership.promoterPercentage = c.promoterPct;
        const QVariantList rows = StockInfoSections::ownershipRowsOf(&d);
        // The rows are indexed below, so their number is settled first.
        ASSERT_EQ(rows.size(), 5) << c.name;
        EXPECT_EQ(labelsOf(rows),
            (QStringList {
                "Listed Shares", "Paid-up Capital", "Market Capitalization", "Public Shares", "Promoter Shares"}));
        // The total is not set in these cases and is not added up from the two holdings; its row
        // stays, with a dash.
        EXPECT_EQ(valueOf(rows, "Listed Shares"), "\u2014") << c.name;
        EXPECT_EQ(valueOf(rows, "Promoter Shares"), QString::fromUtf8(c.promoterText)) << c.name;
        EXPECT_EQ(rows[4].toMap().value("locked").toBool(), c.locked) << c.name;
        const QVariantMap bar = StockInfoSections::ownershipBarOf(&d);
        EXPECT_EQ(bar.value("publicWeight").toInt(), c.publicWeight) << c.name;
    }
    // The labels show the percentages as given, 60 and 30, even though the weights are scaled to
    // fill the bar.
    StockDetail d;
    d.ownership.publicPercentage = 60;
    d.ownership.promoterPercentage = 30;
    const QVariantMap bar = StockInfoSections::ownershipBarOf(&d);
    EXPECT_EQ(bar.value("publicLabel").toString(), "Public 60.00%");
    EXPECT_EQ(bar.value("promoterLabel").toString(), "Promoter 30.00%");
    EXPECT_TRUE(StockInfoSections::ownershipRowsOf(nullptr).isEmpty());
    // A document without a single ownership figure is treated like no document: no rows at all,
    // rather than five dashes.
    const StockDetail bare;
    EXPECT_TRUE(StockInfoSections::ownershipRowsOf(&bare).isEmpty());
}

namespace {

// Keeps the document request open until the test settles it, so that the loading state can be
// observed.
class HeldDetailService final : public StockDetailService {
public:
    test::HeldCalls<std::optional<StockDetail>> held;
    QCoro::Task<std::optional<StockDetail>> getDetail(QString) override { return held.call(); }
};

} // namespace

TEST(StockInfoSections, OwnershipFollowsTheDocumentsLoad)
{
    // One ownership figure is enough for the section to show rows.
    StockDetail owned;
    owned.ownership.totalListedShares = 54321;
    const struct {
        const char *name;
        int outcome; // 0 a document, 1 none, 2 a failure
        const char *view;
    } cases[] = {{"document", 0, "rows"}, {"none", 1, "empty"}, {"failure", 2, "error"}};
    for (const auto &c : cases) {
        // A new service for each case, so the request to settle is always number 0.
        auto service = std::make_shared<HeldDetailService>();
        StockDetailDocument document("NABIL", service);
        StockInfoSections sections;
        sections.setStock(quoteOf("NABIL"));
        sections.setDocument(&document);
        EXPECT_EQ(sections.ownershipView(), "loading") << c.name;
        // answer and fail below address request 0, so it must be waiting by now. More than one
        // would mean that binding the section started a second load.
        ASSERT_EQ(service->held.waiting(), 1);
        // An empty optional is a successful answer that there is no document, and must read as
        // "empty", unlike the failure, which reads as "error".
        if (c.outcome == 0)
            service->held.answer(0, std::optional<StockDetail>(owned));
        else if (c.outcome == 1)
            service->held.answer(0, std::optional<StockDetail>());
        else
            service->held.fail(0, AppException::ofKind(AppExceptionKind::timeout));
        EXPECT_EQ(sections.ownershipView(), QLatin1String(c.view)) << c.name;
    }
}
