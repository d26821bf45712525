/*
 * Checks the cards a user can share about a portfolio: what each privacy level lets through and
 * how the figures behind the rows are reached. Small helpers turn text figures into holdings, and
 * a fixed lookup gives their sectors. ShareableBuilder takes these, with totals from HoldingEngine
 * or hand-made analysis records, and returns a card or nothing. The tests then read the card's
 * rows, headline and optional amounts. Time and sectors are constants, so the results don't depend
 * on the day of the run.
 */
#include "features/portfolio_v3/shareablebuilder.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/riskanalysis.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron {

namespace {

// Takes text and not a double, so a figure such as 62.5 becomes a Decimal from its written digits,
// with no binary rounding on the way.
Decimal amount(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// 20700 seconds is 5 hours 45 minutes, Nepal's offset from UTC. A fixed offset needs no time zone
// database on the machine.
const QDateTime now(QDate(2025, 6, 15), QTime(12, 0), QTimeZone(20700));

// Derives the cost from units and price paid: "10", "400", "500" gives 4,000 invested and 5,000 of
// value, a gain of 1,000. Exit charges are switched off so that the tests can expect plain units
// times price.
Holding holding(const char *symbol, const char *units, const char *wacc, const char *ltp)
{
    Holding h;
    h.symbol = QLatin1String(symbol);
    h.units = amount(units);
    h.wacc = amount(wacc);
    h.invested = h.units * h.wacc;
    h.ltp = amount(ltp);
    h.hasPrice = true;
    h.settings.deductExitCharges = false;
    h.firstBuyDate = now.addDays(-30);
    return h;
}

// The spaces around Hydro Power are on purpose: the overview test expects the label without them,
// so the builder has to trim. A symbol not named here gets a null string, which the contribution
// card shows as "Other".
const SectorLookup sectors = [](const QString &symbol) {
    if (symbol == QLatin1String("SAGBL") || symbol == QLatin1String("DEUBL"))
        return QStringLiteral("Commercial Banks");
    if (symbol == QLatin1String("PHEBL"))
        return QStringLiteral(" Hydro Power ");
    return QString();
};

// Keeps the order of the rows, so comparing this list checks the sorting as well as the names.
QStringList labels(const ShareablePortfolio &content)
{
    QStringList list;
    for (const ShareRow &row : content.rows)
        list.append(row.label);
    return list;
}

} // namespace

// The overview at each level: weights always, returns but under sectors,
// amounts and the portfolio's worth only when amounts are shown.
TEST(ShareableBuilder, OverviewByPrivacy)
{
    // Values are 5,000, 2,000, 3,000 and 0, so 10,000 in all on a cost of 8,000. GONE has no units
    // left and must appear in neither the rows nor the count.
    const QList<Holding> holdings {holding("SAGBL", "10", "400", "500"), holding("PHEBL", "10", "100", "200"),
        holding("DEUBL", "10", "300", "300"), holding("GONE", "0", "100", "100")};
    PortfolioTotals totals = HoldingEngine::totalsFor(holdings, now);
    // Booked profit and dividends are put over the computed totals. They should raise the total
    // profit but leave the return alone.
    totals.booked = amount("50");
    totals.dividends = amount("25");

    struct Case {
        SharePrivacy privacy;
        QStringList labels;
        bool amounts;
        bool returns;
    };
    // Rows are expected from the largest share down: SAGBL 50%, DEUBL 30%, PHEBL 20%. Under
    // sectors the two banks join into one row.
    const Case cases[] = {
        {SharePrivacy::PercentOnly, {"SAGBL", "DEUBL", "PHEBL"}, false, true},
        {SharePrivacy::SectorsOnly, {"Commercial Banks", "Hydro Power"}, false, false},
        {SharePrivacy::Full, {"SAGBL", "DEUBL", "PHEBL"}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.privacy));
        const auto content
            = ShareableBuilder::overview(now, QStringLiteral("Ram"), c.privacy, sectors, holdings, totals);
        ASSERT_TRUE(content);
        EXPECT_EQ(labels(*content), c.labels);
        EXPECT_EQ(content->holdingCount, 3) << "counted before merging";
        EXPECT_EQ(content->periodLabel, QStringLiteral("All"));
        // The gain is 1,000 on SAGBL, 1,000 on PHEBL and none on DEUBL, so 2,000 on 8,000 is 25%.
        // The booked 50 and the dividends of 25 stay out of it.
        EXPECT_NEAR(*content->returnPercent, 2000.0 / 8000 * 100, 1e-9);
        EXPECT_EQ(content->marketValue.has_value(), c.amounts);
        for (const ShareRow &row : content->rows) {
            EXPECT_EQ(row.amount.has_value(), c.amounts) << row.label.toStdString();
            EXPECT_EQ(row.returnPercent.has_value(), c.returns) << row.label.toStdString();
        }
        if (c.amounts) {
            EXPECT_DOUBLE_EQ(*content->totalProfit, 2000 + 50 + 25) << "booked, unrealised and dividends";
        }
        if (c.privacy == SharePrivacy::SectorsOnly) {
            EXPECT_NEAR(content->rows.first().percent, 80, 1e-9) << "two banks of 5,000 and 3,000 in 10,000";
        }
    }
    EXPECT_FALSE(ShareableBuilder::overview(
        now, std::nullopt, SharePrivacy::Full, sectors, {holding("GONE", "0", "1", "1")}, totals))
        << "only closed positions: nothing to share";
}

TEST(ShareableBuilder, MergeKeepsTheFirstRowsPlaceThenSortsByShare)
{
    // Both labels add up to 35 (10 + 25 and 30 + 5), so the sort meets a tie, and A stays ahead
    // because its row came first. Without a tie the place of the first row could not be seen.
    const QList<ShareRow> merged = ShareableBuilder::mergeByLabel(
        {{QStringLiteral("A"), 10, 5.0, std::nullopt}, {QStringLiteral("B"), 30, 1.0, 100.0},
            {QStringLiteral("A"), 25, 2.0, 50.0}, {QStringLiteral("B"), 5, std::nullopt, std::nullopt}});
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged.at(0).label, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(merged.at(0).percent, 35);
    EXPECT_FALSE(merged.at(0).amount) << "its first row had none";
    EXPECT_FALSE(merged.at(0).returnPercent);
    // B's first row has an amount and its second has none; the 100 is kept as it was.
    EXPECT_DOUBLE_EQ(*merged.at(1).amount, 100);
}

// Concentration names the top risk, a sector keeping its own name; the
// tenth of its value is the amount at stake only under full.
TEST(ShareableBuilder, ConcentrationAndContribution)
{
    PortfolioAnalysis sectorTop;
    sectorTop.openCount = 4;
    // The last value marks the entry as a sector. Its name must not go through the lookup, which
    // knows symbols and would give nothing for "Commercial Banks".
    sectorTop.concentrations = {{QStringLiteral("Commercial Banks"), amount("40"), amount("400000"), true}};
    for (SharePrivacy p : {SharePrivacy::PercentOnly, SharePrivacy::SectorsOnly, SharePrivacy::Full}) {
        const auto content = ShareableBuilder::concentration(now, std::nullopt, p, sectors, sectorTop);
        ASSERT_TRUE(content);
        EXPECT_EQ(*content->headline, QStringLiteral("Commercial Banks is 40% of the portfolio"));
        EXPECT_TRUE(content->rows.isEmpty());
    }

    PortfolioAnalysis stockTop;
    stockTop.openCount = 3;
    // 62.5 is shown as 63%, a half rounded up, and a tenth of 250,000 is the 25,000 of the
    // subline.
    stockTop.concentrations = {{QStringLiteral("SAGBL"), amount("62.5"), amount("250000"), false}};
    const auto full = ShareableBuilder::concentration(now, std::nullopt, SharePrivacy::Full, sectors, stockTop);
    EXPECT_EQ(*full->subline, QStringLiteral("A 10% fall here costs Rs 25,000"));
    EXPECT_EQ(*full->highlight, QStringLiteral("Rs 25,000"));
    EXPECT_EQ(*full->headline, QStringLiteral("SAGBL is 63% of the portfolio"));
    // Same stock under the sector level: the symbol gives way to its sector, while the percentage
    // stays.
    const auto hidden
        = ShareableBuilder::concentration(now, std::nullopt, SharePrivacy::SectorsOnly, sectors, stockTop);
    EXPECT_EQ(*hidden->headline, QStringLiteral("Commercial Banks is 63% of the portfolio"));
    EXPECT_FALSE(hidden->highlight);
    EXPECT_FALSE(hidden->rows.first().amount);

    PortfolioAnalysis gains;
    gains.openCount = 2;
    // CLOSED is unknown to the lookup, and SAGBL has a loss of 200. The loss is left out of the
    // sum, which makes CLOSED the whole of the gains.
    gains.contributions = {{QStringLiteral("CLOSED"), amount("900"), amount("100"), amount("1000")},
        {QStringLiteral("SAGBL"), amount("-200"), amount("0"), amount("1000")}};
    const auto one = ShareableBuilder::contribution(now, std::nullopt, SharePrivacy::SectorsOnly, sectors, gains);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one->headline, QStringLiteral("Other made 100% of the gains")) << "a closed stock has no sector";
    EXPECT_EQ(one->rows.size(), 1) << "losses are never shown";
    // With the loss alone left there is no gain to divide, so no card comes back.
    gains.contributions.removeFirst();
    EXPECT_FALSE(ShareableBuilder::contribution(now, std::nullopt, SharePrivacy::Full, sectors, gains));
}

// The risk card needs two holdings with a year of returns; their shares of
// the risk weights add up to 100 and never carry amounts.
TEST(ShareableBuilder, RiskNeedsTwoReliableHoldings)
{
    RiskAnalysis risk;
    // The last figure is returnCount. 300 and 260 are enough and 100 is not, so DEUBL drops out
    // and the other two shares are scaled to reach 100 without it.
    risk.holdings = {{QStringLiteral("SAGBL"), amount("1000"), amount("50"), 30, 300},
        {QStringLiteral("PHEBL"), amount("600"), amount("30"), 50, 260},
        {QStringLiteral("DEUBL"), amount("400"), amount("20"), 20, 100}};
    const auto content = ShareableBuilder::risk(now, std::nullopt, SharePrivacy::Full, sectors, risk);
    ASSERT_TRUE(content);
    ASSERT_EQ(content->rows.size(), 2);
    EXPECT_NEAR(content->rows.at(0).percent + content->rows.at(1).percent, 100, 1e-9);
    EXPECT_FALSE(content->rows.at(0).amount);
    EXPECT_EQ(content->periodLabel, QStringLiteral("Now"));
    // 249 is one count too few to qualify, which leaves SAGBL alone, and a single holding makes no
    // risk card.
    risk.holdings[1].returnCount = 249;
    EXPECT_FALSE(ShareableBuilder::risk(now, std::nullopt, SharePrivacy::Full, sectors, risk));
}

} // namespace tessaron
