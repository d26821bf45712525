/*
 * Feeds JSON rows, details and responses to the scanviews builders and checks the nested
 * QVariantMap values they return for the desk inspector, the stock sheet and the preview. The
 * builders are called directly and give their result at once, without a server. The inspector
 * tests keep one DeskWhyInput and change it between calls, so its earlier settings stay in force
 * and the order of the steps matters. The last test checks the explainer text for company sizes.
 */
#include "features/market_scanner/marketscannerviews.h"
#include "features/market_scanner/marketscanwords.h"

#include "marketscannertesting.h"

#include <QVariantList>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A fixed time in UTC keeps the date labels independent of the machine. Its year decides how dates
// are written: one in 2025 drops the year, one in 2024 keeps it.
const QDateTime viewsNow(QDate(2025, 1, 9), QTime(6, 0), Qt::UTC);

// Flattens the facts into one text, such as "Method=Standard; Levels from=Jan 8", so a single
// comparison covers labels, values and their order. A view without facts gives an empty text.
QString factsOf(const QVariantMap &why)
{
    QStringList lines;
    for (const QVariant &fact : why.value(QStringLiteral("facts")).toList())
        lines << fact.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('=')
                + fact.toMap().value(QStringLiteral("value")).toString();
    return lines.join(QLatin1String("; "));
}

// Collects the labels of the ladder rows in the order they are listed. A missing ladder reads as
// an empty list, because toMap() and toList() give empty containers for an invalid value.
QStringList ladderOf(const QVariantMap &why)
{
    QStringList rows;
    for (const QVariant &row : why.value(QStringLiteral("ladder")).toMap().value(QStringLiteral("rows")).toList())
        rows << row.toMap().value(QStringLiteral("label")).toString();
    return rows;
}

TEST(MarketScanViews, PivotInspector_LiveOrSettled)
{
    // The price of 104 lies between PP at 100 and R1 at 110, so the LTP row must be placed between
    // those two in the ladder.
    const MarketScannerRow row = test::scanRow(R"({"symbol":"NABIL","ltp":104,"near":true,"nearestLevel":"pp",
        "levels":{"r1":110,"pp":100,"s1":90},"sourceFrom":"2024-12-30","sourceTo":"2025-01-03"})");
    scanviews::DeskWhyInput input;
    input.kind = MarketScannerKind::pivot;
    input.now = viewsNow;
    const QVariantMap settled = scanviews::deskWhy(input, row);
    EXPECT_EQ(settled.value("callout").toMap().value("title"), "Near PP");
    EXPECT_EQ(settled.value("ladder").toMap().value("subtitle"), "Weekly");
    EXPECT_EQ(ladderOf(settled), (QStringList {"R1", "LTP", "PP", "S1"}));
    EXPECT_EQ(factsOf(settled), "Price sits=Between PP and R1; Method=Standard; Levels from=Dec 30, 2024 to Jan 3");

    const MarketScannerResponse live = test::scanResponse(R"({"live":true,"basedOn":"2025-01-08","results":[]})");
    // The input holds only the address, so the response must outlive the deskWhy calls that
    // follow. From here on the response's basedOn day replaces the row's source range.
    input.response = &live;
    const QVariantMap liveWhy = scanviews::deskWhy(input, row);
    EXPECT_EQ(liveWhy.value("ladder").toMap().value("subtitle"), "") << "a live scan names no period";
    EXPECT_EQ(factsOf(liveWhy), "Price sits=Between PP and R1; Method=Standard; Levels from=Jan 8");

    // A breakout gives the callout its title without any level prices in the row. With neither a
    // breakout nor a near level, the neutral title is used.
    EXPECT_EQ(scanviews::deskWhy(input, test::scanRow(R"({"breakout":"R1"})")).value("callout").toMap().value("title"),
        "Broke above R1");
    EXPECT_EQ(
        scanviews::deskWhy(input, test::scanRow("{}")).value("callout").toMap().value("title"), "No level close by");
}

TEST(MarketScanViews, SupportResistanceInspector_LadderPlaceholderOrError)
{
    // An anchored level is named by its anchor type, so recentSwingHigh reads as "recent high".
    // The row's distancePct is already in percent: 103 against 100 is 3.
    const MarketScannerRow row = test::scanRow(R"({"symbol":"NICA","ltp":100,"kind":"resistance","origin":"anchor",
        "anchorType":"recentSwingHigh","level":103,"distancePct":3})");
    scanviews::DeskWhyInput input;
    input.kind = MarketScannerKind::supportResistance;
    input.now = viewsNow;
    input.loading = true;
    const QVariantMap loading = scanviews::deskWhy(input, row);
    EXPECT_EQ(loading.value("callout").toMap().value("title"), "Near recent high");
    EXPECT_EQ(loading.value("callout").toMap().value("body"), "103.00, 3.00% away");
    // While the detail loads, a placeholder section stands where the ladder will be; the callout
    // and facts come from the row alone.
    EXPECT_EQ(loading.value("sections").toStringList(), (QStringList {"callout", "facts", "ladderLoading"}));

    input.loading = false;
    input.detailFailed = true;
    EXPECT_EQ(scanviews::deskWhy(input, row).value("sections").toStringList().last(), "ladderError");

    // The detailFailed flag is still set here, yet the ladder is built, so a detail that is
    // present wins over the flag. Rows run from high to low: 120 is R2, 110 is R1, then the price
    // of 100, then 96 as S1.
    input.detail = MarketSymbolDetail(test::scanJson(R"({"ladder":[{"kind":"resistance","price":110,"distancePct":0.1},
        {"kind":"support","price":96,"distancePct":0.04},{"kind":"resistance","price":120,"distancePct":0.2}]})"));
    EXPECT_EQ(ladderOf(scanviews::deskWhy(input, row)), (QStringList {"R2", "R1", "LTP", "S1"}));
}

TEST(MarketScanViews, StockSheet_FallsBackToTheRow_UntilTheDetailCame)
{
    // The price equals the previous close, so the change is exactly zero. It is written "+0.00%"
    // and takes the gain tone.
    const MarketScannerRow row = test::scanRow(R"({"symbol":"UPPER","ltp":180,"prevClose":180,"trend":"up",
        "nearestLevelLabel":"61.8%","distancePct":0.84,"swingSizePct":53.3})");
    const QVariantMap loading = scanviews::stockSheet(MarketScannerKind::fibonacci, row, std::nullopt, true);
    EXPECT_TRUE(loading.value("loadingBody").toBool());
    const QVariantList stats = loading.value("stats").toList();
    EXPECT_EQ(stats.at(0).toMap().value("value"), "Rs 180.00");
    EXPECT_EQ(stats.at(1).toMap().value("value"), "+0.00%");
    EXPECT_EQ(stats.at(1).toMap().value("tone"), "gain");
    EXPECT_EQ(stats.at(2).toMap().value("value"), "61.8%");

    // The detail holds nothing but a price. Once it is there the row no longer fills its gaps: the
    // row's previous close of 180 and its trend are not used, and dashes appear in their place.
    const QVariantMap detailed = scanviews::stockSheet(
        MarketScannerKind::fibonacci, row, MarketSymbolDetail(test::scanJson(R"({"price":175})")), false);
    EXPECT_FALSE(detailed.value("loadingBody").toBool());
    EXPECT_EQ(detailed.value("stats").toList().at(0).toMap().value("value"), "Rs 175.00") << "the detail's price";
    EXPECT_EQ(detailed.value("stats").toList().at(1).toMap().value("value"), "—") << "no previous close in the detail";
    const QVariantList fibStats = detailed.value("fib").toMap().value("stats").toList();
    EXPECT_EQ(fibStats.at(0).toMap().value("value"), "—") << "the detail has no trend";

    const QVariantMap cap = scanviews::stockSheet(
        MarketScannerKind::capitalization, test::scanRow(R"({"symbol":"NTC"})"), std::nullopt, false);
    EXPECT_EQ(cap.value("chartKind"), "") << "no preview and no chart for company size";
    EXPECT_EQ(cap.value("badgeLabel"), "");
}

TEST(MarketScanViews, Preview_ReadoutsByKind)
{
    // Proximity is a fraction, so 0.005 is shown as "within 0.5%".
    MarketScannerQuery query;
    query.proximity = 0.005;
    // Joins the four texts of a preview with bars so that one comparison covers them all. An empty
    // part still shows: with no nearest level the caption ends in a space, which gives two spaces
    // before the next bar.
    const auto readout = [&](MarketScannerKind kind, const char *row) {
        const QVariantMap view = scanviews::preview(kind, query, std::nullopt, test::scanRow(row));
        return view.value("headline").toString() + " | " + view.value("detail").toString() + " | "
            + view.value("caption").toString() + " | " + view.value("animationKey").toString();
    };
    EXPECT_EQ(readout(MarketScannerKind::pivot, R"({"near":true,"nearestLevel":"r1"})"),
        "Resting on a pivot level | within 0.5% | nearest R1 | pivot-near");
    EXPECT_EQ(readout(MarketScannerKind::pivot, "{}"), "All pivot levels | R4–S4 around price | nearest  | pivot-all");
    // An anchored level is captioned with the name of its anchor; the row after it has no anchor
    // and is captioned with its count of touches.
    EXPECT_EQ(readout(MarketScannerKind::supportResistance,
                  R"({"kind":"support","origin":"anchor","anchorType":"week52Low"})"),
        "Holding above support | floor that held | 52-wk low | sr-support");
    EXPECT_EQ(readout(MarketScannerKind::supportResistance, R"({"kind":"both","touches":3})"),
        "Support & resistance band | levels around price | 3 touches | sr-both");
    EXPECT_EQ(readout(MarketScannerKind::fibonacci, R"({"trend":"flat","distancePct":1.5,"nearestLevelLabel":"50%"})"),
        "Pulling back in a downtrend | 1.50% away | near 50% | fib-row-flat");
    // One crore is 10,000,000, so 7,000,000,000 is 700 crore.
    EXPECT_EQ(readout(MarketScannerKind::capitalization, R"({"tier":"mid","marketCap":7000000000})"),
        "Medium company | 1 Cr = Rs 1,00,00,000 | Rs 700.00 Cr | cap-row-mid");
    const QVariantMap fib = scanviews::preview(MarketScannerKind::fibonacci, query, std::nullopt, test::scanRow("{}"));
    // The list is not empty in this case: it holds -1, a value no ratio has.
    EXPECT_EQ(fib.value("highlighted").toList(), QVariantList {-1.0}) << "no nearest ratio highlights none";
}

// Company sizes are told in the one money style, crore at most.
TEST(MarketScannerWords, CapitalisationTiersInCrore)
{
    // The bounds stay in crore even where a larger unit would fit: 2,500 crore is also 25 Arba, a
    // word the text must not contain.
    const QString text = marketScannerExplainer(QStringLiteral("capitalization"));
    EXPECT_TRUE(text.contains(QStringLiteral("Large is worth Rs 2,500 Cr or more, Medium is Rs 500–2,500 Cr, and Small "
                                             "is under Rs 500 Cr.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Arba")));
}

} // namespace
