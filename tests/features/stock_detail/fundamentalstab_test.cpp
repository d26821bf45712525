/*
 * Checks the fundamentals tab from its number formats up to its state. The fundamentalstab
 * functions turn two reports into rows of texts with a change and a tone; FundamentalsTab sorts a
 * document's reports, keeps the selected period and picks the view. The tab tests hold back the
 * service's replies and answer them by number, so they can look at the tab before, between and
 * after loads.
 */
#include "features/stock_detail/fundamentalstab.h"

#include "heldcalls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

using namespace tessaron;

namespace {

class HeldTabFinancials : public FundamentalsService {
public:
    QCoro::Task<QList<FundamentalReport>> getFinancials(QString) override { return calls.call(); }
    test::HeldCalls<QList<FundamentalReport>> calls;
};

// A null date leaves submittedDate unset. All reports share one fiscal year, so the quarter alone
// tells their labels apart.
FundamentalReport filed(const char *date, std::optional<double> eps, const char *quarter = "Q1")
{
    FundamentalReport r;
    r.fiscalYear = QStringLiteral("2081-82");
    r.quarterShort = QString::fromLatin1(quarter);
    r.submittedDate = date ? std::optional<QString>(QString::fromLatin1(date)) : std::nullopt;
    r.eps = eps;
    return r;
}

// The cast is needed because rows() cannot be called on a const tab. EPS is the first row, so the
// front value tells which report is shown.
QStringList valuesOf(const FundamentalsTab &tab)
{
    QStringList values;
    for (const FundamentalMetricRow &row : const_cast<FundamentalsTab &>(tab).rows()->rows())
        values << row.value;
    return values;
}

} // namespace

TEST(FundamentalsFormat, RatiosThousandsAndReportTypes)
{
    EXPECT_EQ(fundamentalstab::formatRatio(12), QStringLiteral("12.00"));
    // -0.125 is held exactly in binary, so this is a true tie and it rounds away from zero;
    // rounding half to even would give -0.12.
    EXPECT_EQ(fundamentalstab::formatRatio(-0.125), QStringLiteral("-0.13"));
    EXPECT_EQ(fundamentalstab::formatRatio(std::nullopt), QStringLiteral("—"));
    // Values are divided by 1,000, rounded to two decimals, stripped of trailing zeros and grouped
    // the Indian way: 1,234,567,890 becomes 1,234,567.89 and so 12,34,567.89. One rupee is 0.001
    // and reads "0", and minus one must not read "-0".
    const struct {
        std::optional<double> value;
        const char *text;
    } amounts[] = {
        {1234567890, "12,34,567.89"},
        {123456789012, "12,34,56,789.01"},
        {500, "0.5"},
        {1000, "1"},
        {1230, "1.23"},
        {-2500000, "-2,500"},
        {1, "0"},
        {-1, "0"},
        {std::nullopt, "—"},
    };
    for (const auto &a : amounts)
        EXPECT_EQ(fundamentalstab::formatThousands(a.value), QString::fromUtf8(a.text)) << a.value.value_or(-1);
    // Annual wins when a type names both, case is ignored, and a type that names neither is shown
    // as it is.
    const struct {
        std::optional<QString> type;
        const char *text;
    } types[] = {
        {QStringLiteral("First Quarterly Report"), "Quarterly"},
        {QStringLiteral("Annual Report"), "Annual"},
        {QStringLiteral("ANNUAL quarter"), "Annual"},
        {QStringLiteral("Half-yearly"), "Half-yearly"},
        {QString(), "—"},
        {std::nullopt, "—"},
    };
    for (const auto &t : types)
        EXPECT_EQ(fundamentalstab::formatReportType(t.type), QString::fromUtf8(t.text));
}

TEST(FundamentalsFormat, ChangesAgainstTheOlderValuesSize)
{
    // The divisor is the older value without its sign: (12 - -8) / 8 gives 250, where dividing by
    // -8 would make a rise look like a fall. An older value of zero gives no change at all, while
    // equal values give a change of 0.
    const struct {
        std::optional<double> current, older, change;
    } cases[] = {
        {12, -8, 250},
        {12, 0, std::nullopt},
        {6, 12, -50},
        {12, 12, 0},
        {std::nullopt, 12, std::nullopt},
        {12, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fundamentalstab::pctChange(c.current, c.older), c.change);
}

TEST(FundamentalsRows, SevenRowsInOrder_ChangesOnlyForTheFiveFigures)
{
    FundamentalReport selected = filed("2081-10-15", 12);
    selected.peValue = 40;
    selected.profitAmount = 1234567890;
    selected.reportType = QStringLiteral("First Quarterly Report");
    FundamentalReport older = filed("2081-07-15", -8);
    older.peValue = 40;
    older.profitAmount = 0;
    older.netWorthPerShare = 200;
    // Each row without a change has its own reason: net worth is missing in the selected report,
    // the older profit is zero, paid-up capital is missing in both, and the last two rows hold
    // text. An unchanged P/E still shows 0.00% in a neutral tone.
    const QList<FundamentalMetricRow> rows = fundamentalstab::metricRows(selected, &older);
    EXPECT_EQ(rows,
        (QList<FundamentalMetricRow> {{"EPS", "12.00", "(250.00%)", "gain"},
            {"P/E Ratio", "40.00", "(0.00%)", "neutral"}, {"Net Worth / Share", "—", {}, {}},
            {"Profit (Rs)", "12,34,567.89", {}, {}}, {"Paid-up Capital (Rs)", "—", {}, {}},
            {"Report Type", "Quarterly", {}, {}}, {"Submitted", "2081-10-15", {}, {}}}));

    const QList<FundamentalMetricRow> oldest = fundamentalstab::metricRows(older, nullptr);
    for (const FundamentalMetricRow &row : oldest)
        EXPECT_TRUE(row.changeText.isEmpty())
            << row.label.toStdString() << ": the oldest report has nothing to compare";
    // Here the former selected report serves as the older one: EPS falls from 12 to 6. The new
    // report has no date, so its last row shows a dash.
    EXPECT_EQ(fundamentalstab::metricRows(filed(nullptr, 6), &selected).front().changeTone, QStringLiteral("loss"));
    EXPECT_EQ(fundamentalstab::metricRows(filed(nullptr, 6), &selected).back().value, QStringLiteral("—"));
}

TEST(FundamentalsTab, NewestFirst_SelectionAndAShorterRefresh)
{
    auto financials = std::make_shared<HeldTabFinancials>();
    FundamentalsDocument document(QStringLiteral("NABIL"), financials);
    // Declared after the document, so the tab is destroyed first, while the document it points to
    // still exists.
    FundamentalsTab tab;
    tab.setDocument(&document);
    EXPECT_EQ(tab.view(), QStringLiteral("loading"));

    // The reports arrive out of order and each has its own EPS, so the front value shows which one
    // was picked. The newest has 1 and the next older 2, a change of -50%.
    financials->calls.answer(0,
        QList<FundamentalReport> {filed("2081-04-10", 3, "Q3"), filed(nullptr, 9, "Q4"), filed("2081-10-15", 1, "Q1"),
            filed("2081-07-15", 2, "Q2")});
    EXPECT_EQ(tab.view(), QStringLiteral("reports"));
    EXPECT_EQ(tab.periodLabels(), (QStringList {"2081-82 Q1", "2081-82 Q2", "2081-82 Q3", "2081-82 Q4"}))
        << "newest first, a report without a date last";
    EXPECT_EQ(valuesOf(tab).front(), QStringLiteral("1.00"));
    EXPECT_EQ(tab.rows()->rows().front().changeText, QStringLiteral("(-50.00%)")) << "against the next older report";

    // The last report in the list has no older one to compare with, so its rows carry no change.
    tab.select(3);
    EXPECT_EQ(tab.selectedIndex(), 3);
    EXPECT_EQ(valuesOf(tab).front(), QStringLiteral("9.00"));
    EXPECT_TRUE(tab.rows()->rows().front().changeText.isEmpty());

    document.refresh();
    EXPECT_EQ(tab.view(), QStringLiteral("reports")) << "the reports stay shown while they reload";
    // Index 3 no longer exists in a list of two, so the tab shows the last one, index 1. The
    // stored index follows only once the event loop has run, hence the processEvents call before
    // the final check.
    financials->calls.answer(1, QList<FundamentalReport> {filed("2081-10-15", 1), filed("2081-07-15", 2)});
    EXPECT_EQ(tab.selectedIndex(), 1) << "the last report is shown at once";
    EXPECT_EQ(valuesOf(tab).front(), QStringLiteral("2.00"));
    EXPECT_EQ(tab.storedIndex(), 3) << "and stored only after the frame";
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.storedIndex(), 1);
}

TEST(FundamentalsTab, EmptyAndError)
{
    auto financials = std::make_shared<HeldTabFinancials>();
    FundamentalsDocument document(QStringLiteral("NABIL"), financials);
    FundamentalsTab tab;
    tab.setDocument(&document);
    financials->calls.answer(0, QList<FundamentalReport>());
    EXPECT_EQ(tab.view(), QStringLiteral("empty"));
    EXPECT_EQ(tab.rows()->size(), 0);

    document.refresh();
    financials->calls.fail(1, std::make_exception_ptr(AppException::fromStatusCode(500)));
    EXPECT_EQ(tab.view(), QStringLiteral("error"));
    EXPECT_EQ(tab.errorText(), AppException::fromStatusCode(500).message());

    document.refresh();
    // The failed load did not replace the earlier empty result, so that is what returns while call
    // 2 is pending, not the error or the loading view.
    EXPECT_EQ(tab.view(), QStringLiteral("empty")) << "a retry shows what it had while it loads";
    financials->calls.answer(2, QList<FundamentalReport> {filed("2081-10-15", 1)});
    EXPECT_EQ(tab.view(), QStringLiteral("reports"));
    EXPECT_EQ(tab.periodLabels().size(), 1);
    EXPECT_EQ(tab.selectedIndex(), 0);
}
