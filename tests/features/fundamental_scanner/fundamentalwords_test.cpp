/*
 * Checks the wording, number formats, range presets and column fitting of the fundamental scanner
 * through calls to plain functions, with no model, stream or clock behind them. Most tests are
 * tables: a row holds the input and the exact expected text, and a loop compares them, often
 * streaming the key so that a failure names its row. Presets feed the label tests, since their
 * ranges are turned back into desk labels. The second half asks which desk columns survive at a
 * given width, and in what order they stand.
 */
#include "features/fundamental_scanner/fundamentalwords.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(FundamentalWords, ShortSectors)
{
    // The match is exact and case-sensitive: "Commercial Banks" is shortened, while "commercial
    // banks" comes back untouched. A sector without a short form, such as "Finance", and an empty
    // one also pass through unchanged.
    const char *const cases[][2] = {
        {"Commercial Banks", "Bank"},
        {"Development Banks", "Dev Bank"},
        {"Hydro Power", "Hydro"},
        {"Hotels And Tourism", "Hotel"},
        {"Life Insurance", "Life Ins."},
        {"Non Life Insurance", "Non-Life"},
        {"Manufacturing And Processing", "Mfg."},
        {"Finance", "Finance"},
        {"commercial banks", "commercial banks"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fundamentalShortSector(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
}

// The sentence is assembled from the figures that are there, joined by spaces. A missing figure
// drops its own phrase and leaves the others intact, so an EPS alone starts with a lower-case
// "earns".
TEST(FundamentalWords, ReadingText_NamesOnlyThePresentFigures)
{
    const QString tail = QStringLiteral(". These describe the business, not what the price will do next.");
    struct Case {
        std::optional<double> ltp;
        std::optional<double> eps;
        std::optional<double> pe;
        QString text;
    };
    // EPS picks between two phrases: 25.456 reads "earns Rs 25.46 per share", -3.2 turns into "is
    // currently loss-making", and 0 still counts as earning. A P/E of zero or below is treated as
    // absent, so a lone -5 leaves nothing to say and gives the fallback, the one text here that
    // names the symbol. Prices and EPS take two decimals, the P/E one: 14.06 becomes 14.1.
    const Case cases[] = {
        {512.3, 25.456, 20.12, "Trades at Rs 512.30 earns Rs 25.46 per share on a P/E of 20.1" + tail},
        {512.3, -3.2, 0, "Trades at Rs 512.30 and is currently loss-making (EPS -3.20)" + tail},
        {3348.48, 1234.5, 0, "Trades at Rs 3,348.48 earns Rs 1,234.50 per share" + tail},
        {std::nullopt, 0, std::nullopt, "earns Rs 0.00 per share" + tail},
        {std::nullopt, std::nullopt, 14.06, "on a P/E of 14.1" + tail},
        {std::nullopt, std::nullopt, -5,
            QStringLiteral("Latest fundamentals for NABIL. Tap through for the full company "
                           "detail before you decide.")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fundamentalReadingText(QStringLiteral("NABIL"), c.ltp, c.eps, c.pe), c.text);
}

TEST(FundamentalWords, FilingLabel)
{
    struct Case {
        std::optional<QString> epsYear, epsQuarter, npYear, npQuarter;
        const char *text;
    };
    // EPS and net profit are labelled independently. A year without a quarter gets "Latest" in the
    // quarter's place, a quarter without a year stands alone, and a figure with neither loses its
    // part along with the separator. When both parts are gone, the general text takes over.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Latest filing data"},
        {QStringLiteral("2081/82"), QStringLiteral("Q2"), std::nullopt, std::nullopt, "EPS: Q2 2081/82"},
        {QStringLiteral("2081/82"), std::nullopt, std::nullopt, QStringLiteral("Q4"), "EPS: Latest 2081/82 · NP: Q4"},
        {std::nullopt, QStringLiteral("Q1"), QStringLiteral("2080/81"), std::nullopt, "EPS: Q1 · NP: Latest 2080/81"},
    };
    for (const Case &c : cases) {
        FundamentalStock stock;
        stock.epsFiscalYear = c.epsYear;
        stock.epsQuarter = c.epsQuarter;
        stock.netProfitFiscalYear = c.npYear;
        stock.netProfitQuarter = c.npQuarter;
        // The expected text holds a middle dot, which takes two bytes in UTF-8. Reading it as
        // Latin-1, as other tests do with their plain ASCII texts, would give two characters and
        // never match.
        EXPECT_EQ(fundamentalFilingLabel(stock), QString::fromUtf8(c.text));
    }
}

TEST(FundamentalWords, RangePresets)
{
    struct Case {
        const char *metric;
        QStringList labels;
    };
    // Metrics without presets, here the two share counts and the unknown "roe", must give an empty
    // list and not a default set.
    const Case cases[] = {
        {"eps", {"Loss <0", "0-15", "15-30", ">30"}},
        {"pe", {"0-15", "15-25", "25-40"}},
        {"pb", {"<1", "1-2", "2-5"}},
        {"bvps", {"100-200", "200-500"}},
        {"mcap", {">100 Cr", ">1,000 Cr"}},
        {"netProfitAnnual", {">10 Cr", ">100 Cr"}},
        {"listedShares", {}},
        {"floatedShares", {}},
        {"roe", {}},
    };
    for (const Case &c : cases) {
        QStringList labels;
        for (const FundamentalRangePreset &preset : fundamentalPresetsFor(QLatin1String(c.metric)))
            labels << preset.label;
        EXPECT_EQ(labels, c.labels) << c.metric;
    }
    const auto eps = fundamentalPresetsFor(QStringLiteral("eps"));
    // The labels alone do not prove the limits behind them, so two ranges are compared directly.
    // An open side is nullopt, not a very large or small number.
    EXPECT_EQ(eps[0].range, (FundamentalRange {std::nullopt, 0.0})) << "the loss preset is open below";
    // Amounts are kept in plain rupees: a crore is 10,000,000, so ">1,000 Cr" is stored as 1e10.
    EXPECT_EQ(fundamentalPresetsFor(QStringLiteral("mcap"))[1].range, (FundamentalRange {1e10, std::nullopt}));
}

// The desk text is worked out from the range, not from the preset's own label, so the same preset
// reads ">30" in one place and "30+" in the other. A change to a preset's limits therefore shows
// up here as well.
TEST(FundamentalWords, DeskRangeLabels_ReadAsTheDesktopChipsDo)
{
    QStringList eps, pb, mcap, np;
    for (const auto &preset : fundamentalPresetsFor(QStringLiteral("eps")))
        eps << fundamentalDeskRangeLabel(preset.range);
    for (const auto &preset : fundamentalPresetsFor(QStringLiteral("pb")))
        pb << fundamentalDeskRangeLabel(preset.range);
    for (const auto &preset : fundamentalPresetsFor(QStringLiteral("mcap")))
        mcap << fundamentalDeskRangeLabel(preset.range);
    for (const auto &preset : fundamentalPresetsFor(QStringLiteral("netProfitAnnual")))
        np << fundamentalDeskRangeLabel(preset.range);
    EXPECT_EQ(eps, (QStringList {"Below 0", "0 to 15", "15 to 30", "30+"}));
    EXPECT_EQ(pb, (QStringList {"Below 1", "1 to 2", "2 to 5"}));
    // Large limits are scaled to crores and grouped by thousands, so 1e10 reads "1,000 Cr+".
    EXPECT_EQ(mcap, (QStringList {"100 Cr+", "1,000 Cr+"}));
    EXPECT_EQ(np, (QStringList {"10 Cr+", "100 Cr+"}));
    // Ranges that belong to no preset must work too. Whole limits lose their decimals, 2.5 keeps
    // its fraction, and a range open on both sides reads "Any".
    EXPECT_EQ(fundamentalDeskRangeLabel({10.0, 20.0}), QStringLiteral("10 to 20"));
    EXPECT_EQ(fundamentalDeskRangeLabel({2.5, std::nullopt}), QStringLiteral("2.5+"));
    EXPECT_EQ(fundamentalDeskRangeLabel({}), QStringLiteral("Any"));
}

TEST(FundamentalWords, DeskLabels_AndValues)
{
    // The columns are the key, the full label and the short label. For the unknown "roe" the full
    // label gets a capital first letter, while the short one is the key as it came.
    const char *const labels[][3] = {
        {"eps", "EPS", "EPS"},
        {"pe", "P/E", "P/E"},
        {"pb", "P/B", "P/B"},
        {"bvps", "Book value", "BV"},
        {"mcap", "Market cap", "MCap"},
        {"netProfitAnnual", "Net profit", "NP"},
        {"listedShares", "Shares", "Shares"},
        {"floatedShares", "Float shares", "Float"},
        {"roe", "Roe", "roe"},
    };
    for (const auto &c : labels) {
        EXPECT_EQ(fundamentalDeskLabel(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
        EXPECT_EQ(fundamentalDeskShort(QLatin1String(c[0])), QLatin1String(c[2])) << c[0];
    }

    struct Value {
        const char *key;
        std::optional<double> value;
        const char *text;
    };
    // The format depends on the key. Ratios and EPS are plain numbers with two decimals; money
    // gets "Rs" and a scale, so 250,000,000,000 / 10,000,000 gives 25,000.00 Cr and 850,000 /
    // 100,000 gives 8.50 L. The minus goes before "Rs". Share counts have no currency, and 700 is
    // too small to scale, so it stays a bare whole number. A missing value is "-" with no unit.
    const Value values[] = {
        {"eps", std::nullopt, "-"},
        {"eps", 1234.5, "1,234.50"},
        {"pe", 18.456, "18.46"},
        {"mcap", std::nullopt, "-"},
        {"mcap", 250000000000.0, "Rs 25,000.00 Cr"},
        {"netProfitAnnual", -120000000, "-Rs 12.00 Cr"},
        {"netProfitAnnual", 850000, "Rs 8.50 L"},
        {"listedShares", 9500000, "95.00 L"},
        {"floatedShares", 700, "700"},
    };
    for (const Value &v : values)
        EXPECT_EQ(fundamentalDeskValue(QLatin1String(v.key), v.value), QLatin1String(v.text)) << v.key;

    const char *const keys[]
        = {"eps", "pe", "pb", "bvps", "mcap", "netProfitAnnual", "listedShares", "floatedShares", "x"};
    // Paired with the keys by position, so an entry added to one array needs its partner in the
    // other and a new loop bound. The last key, "x", is unknown and shows the default width of 90.
    const int widths[] = {78, 72, 72, 96, 128, 128, 96, 104, 90};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(fundamentalDeskMetricWidth(QLatin1String(keys[i])), widths[i]) << keys[i];
}

// The summary has up to three parts, and the filter part disappears at zero. An order that is not
// recognised, such as "sideways", reads as highest first.
TEST(FundamentalWords, FineTuneSummary)
{
    EXPECT_EQ(fundamentalFineTuneSummary(QStringLiteral("pe"), QStringLiteral("asc"), 0),
        QStringLiteral("PE Ratio · lowest first"));
    EXPECT_EQ(fundamentalFineTuneSummary(QStringLiteral("mcap"), QStringLiteral("desc"), 1),
        QStringLiteral("Market Cap · highest first · 1 filter"));
    EXPECT_EQ(fundamentalFineTuneSummary(QStringLiteral("eps"), QStringLiteral("sideways"), 3),
        QStringLiteral("EPS · highest first · 3 filters"));
}

TEST(FundamentalWords, Counts)
{
    // One takes the singular, while zero takes the plural just as larger counts do.
    EXPECT_EQ(FundamentalWords::companies(1), QStringLiteral("1 company"));
    EXPECT_EQ(FundamentalWords::companies(0), QStringLiteral("0 companies"));
    EXPECT_EQ(FundamentalWords::hiddenNotice(1), QStringLiteral("1 stock hidden, no filing yet"));
    EXPECT_EQ(FundamentalWords::hiddenNotice(3), QStringLiteral("3 stocks hidden, no filing yet"));
    EXPECT_EQ(FundamentalWords::hiddenCard(2), QStringLiteral("2 stocks hidden because no filings are available yet."));
}

} // namespace

namespace {

// Offers all known metrics as available and returns the keys of the columns that fit, in display
// order, so a comparison covers both the selection and the sequence.
QStringList fundColumnKeys(double width, const QString &sort, const QStringList &visible)
{
    QStringList keys;
    for (const FundamentalDeskColumn &column :
        fundamentalFittedDeskColumns(width, sort, fundamentalMetricKeys(), visible))
        keys << column.key;
    return keys;
}

TEST(FundamentalDeskColumns, NarrowingDropsInTheWorkedOrder)
{
    // 26 + the fixed widths + 176 for the stock column.
    const QStringList eps_pe {QStringLiteral("eps"), QStringLiteral("pe")};
    struct Case {
        double width;
        QStringList keys;
    };
    // The metric columns add up to 774, so 26 + 176 + 774 leaves 302 of the 1278 for rank, sector
    // and ltp. One pixel less already costs the sector. Further down, neighbouring widths often
    // differ by the column just lost: 1107 - 1003 = 104, the width of floatedShares. The visible
    // eps and pe outlive even the rank. At 100 nothing more is dropped, although stock and mcap
    // need 26 + 176 + 128 = 330.
    const Case cases[] = {
        {1278,
            {"rank", "stock", "sector", "ltp", "mcap", "eps", "pe", "pb", "bvps", "netProfitAnnual", "listedShares",
                "floatedShares"}},
        {1277,
            {"rank", "stock", "ltp", "mcap", "eps", "pe", "pb", "bvps", "netProfitAnnual", "listedShares",
                "floatedShares"}},
        {1107, {"rank", "stock", "ltp", "mcap", "eps", "pe", "pb", "bvps", "netProfitAnnual", "listedShares"}},
        {1003, {"rank", "stock", "ltp", "mcap", "eps", "pe", "pb", "bvps", "netProfitAnnual"}},
        {887, {"rank", "stock", "ltp", "mcap", "eps", "pe", "pb", "bvps"}},
        {779, {"rank", "stock", "ltp", "mcap", "eps", "pe", "pb"}},
        {683, {"rank", "stock", "ltp", "mcap", "eps", "pe"}},
        {611, {"stock", "ltp", "mcap", "eps", "pe"}},
        {567, {"stock", "ltp", "mcap", "eps"}},
        {495, {"stock", "ltp", "mcap"}},
        {417, {"stock", "mcap"}},
        {100, {"stock", "mcap"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fundColumnKeys(c.width, QStringLiteral("mcap"), eps_pe), c.keys) << c.width;
}

TEST(FundamentalDeskColumns, RankingMetricStaysAndVisibleOnesOutliveTheRest)
{
    const auto columns = fundamentalDeskColumns(
        QStringLiteral("pe"), fundamentalMetricKeys(), {QStringLiteral("pb"), QStringLiteral("pe")});
    ASSERT_GE(columns.size(), 6);
    // The ranking metric moves to the front of the metrics, directly after rank, stock, sector and
    // ltp, hence index 4. Its priority of 0 marks it as the one to keep; eps, which is neither
    // ranked nor visible here, gets 6 and goes earlier.
    EXPECT_EQ(columns[4], (FundamentalDeskColumn {QStringLiteral("pe"), 72.0, 0, true}));
    EXPECT_EQ(columns[5], (FundamentalDeskColumn {QStringLiteral("eps"), 78.0, 6, false}));
    EXPECT_EQ(columns[6].key, QStringLiteral("pb"));
    EXPECT_EQ(columns[6].priority, 2) << "first on the cards";

    QStringList noDiscovery;
    // With empty lists the function falls back to its own five metrics. The ranking metric is not
    // added to them, which is why netProfitAnnual is missing from the result.
    for (const auto &column : fundamentalDeskColumns(QStringLiteral("netProfitAnnual"), {}, {}))
        noDiscovery << column.key;
    EXPECT_EQ(noDiscovery, (QStringList {"rank", "stock", "sector", "ltp", "eps", "pe", "pb", "bvps", "mcap"}))
        << "without a discovery five metrics, and a ranking metric outside them has no column";
}

} // namespace
