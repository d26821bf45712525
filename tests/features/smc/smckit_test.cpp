/*
 * Checks the stateless helpers that turn SMC values into display text: prices and percentages,
 * bucket labels, tones and icons, and each concept's names, API paths, sort options and teaching
 * texts. The free functions take typed values, while SmcKit's static methods take a QVariant or a
 * concept's name and hand back variants, maps and lists. The loops over smcConcepts() also cover a
 * concept added there later, and the literal lists fix its place in the order.
 */
#include "features/smc/smceducation.h"
#include "features/smc/smckit.h"

#include "smctesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(SmcFmt, DashesNoneAndZero_ElseTheSharedPriceWithIndianGrouping)
{
    // Rounding to two decimals comes before grouping, so 999.999 becomes 1,000.00 and gains its
    // comma. Above the thousands the digits group in pairs: 1234567.891 reads 12,34,567.89.
    const std::pair<std::optional<double>, QString> cases[] = {
        {std::nullopt, "—"},
        {0.0, "—"},
        {512.4, "512.40"},
        {-7.05, "-7.05"},
        {999.999, "1,000.00"},
        {1000.0, "1,000.00"},
        {12345.6, "12,345.60"},
        {1234567.891, "12,34,567.89"},
        {-1234.5, "-1,234.50"},
        {-2500.0, "-2,500.00"},
    };
    // An empty optional cannot be streamed, so a failure prints it as -0, which sets it apart from
    // the 0.0 case.
    for (const auto &[value, text] : cases)
        EXPECT_EQ(smcFmt(value), text) << (value ? *value : -0.0);
    // An undefined from QML arrives as an invalid QVariant and a null as one holding nullptr; both
    // must read as no price.
    EXPECT_EQ(SmcKit::fmt(QVariant()), "—");
    EXPECT_EQ(SmcKit::fmt(QVariant::fromValue(nullptr)), "—");
    EXPECT_EQ(SmcKit::fmt(QVariant(1520.6)), "1,520.60");
}

TEST(SmcSignedPct, SignsByTheUnroundedValue_WithATrueMinus)
{
    // The sign is taken before rounding to one decimal, so -0.04 keeps its minus although its
    // digits round to 0.0. The minus here is U+2212, whereas smcFmt writes an ASCII hyphen.
    EXPECT_EQ(smcSignedPct(2.345), "+2.3%");
    EXPECT_EQ(smcSignedPct(-0.04), QStringLiteral("\u22120.0%"));
    EXPECT_EQ(smcSignedPct(0), "0.0%");
    EXPECT_EQ(smcSignedPct(-12.36), QStringLiteral("\u221212.4%"));
}

TEST(SmcBuckets, LabelColourAndIcon_ReadTheSameForEveryConcept)
{
    struct Case {
        SmcConcept kind;
        QString key;
        QString label;
        QString tone;
    };
    // The tone follows the key alone, while the label also depends on the concept: bullish is a
    // Bear Trap for a false breakout. A key without a label of its own, such as sideways, is shown
    // as it stands in the brand tone.
    const Case cases[] = {
        {SmcConcept::falseBreakout, "bullish", "Bear Trap", "gain"},
        {SmcConcept::sweep, "bearish", "High Swept", "loss"},
        {SmcConcept::structure, "BOS", "BOS", "gain"},
        {SmcConcept::structure, "CHoCH", "CHoCH", "loss"},
        {SmcConcept::structure, "rangeBreak", "Range Break", "brand"},
        {SmcConcept::liquidity, "sell", "Sell-side", "loss"},
        {SmcConcept::zones, "demand", "Demand", "gain"},
        {SmcConcept::orderBlocks, "sideways", "sideways", "brand"},
        {SmcConcept::fvg, "", "", "brand"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(smcBucketLabel(c.kind, c.key), c.label) << c.key.toStdString();
        EXPECT_EQ(smcBucketTone(c.key), c.tone) << c.key.toStdString();
    }
    EXPECT_NE(smcBucketIcon("BOS"), smcBucketIcon("CHoCH"));
    EXPECT_NE(smcBucketIcon("bearish"), smcBucketIcon("rangeBreak"));
    EXPECT_EQ(smcBucketIcon("demand"), smcBucketIcon("buy"));
}

TEST(SmcConcepts, ConstantsFollowTheTabOrder)
{
    EXPECT_EQ(SmcKit::concepts(),
        (QStringList {"structure", "liquidity", "orderBlocks", "fvg", "zones", "falseBreakout", "sweep"}));
    // Names are camelCase but paths are hyphenated, as with orderBlocks and order-blocks, so a
    // path is not simply the name appended to a prefix.
    QStringList bases;
    for (const SmcConcept kind : smcConcepts())
        bases << smcApiBase(kind);
    EXPECT_EQ(bases,
        (QStringList {"/api/smc/structure", "/api/smc/liquidity", "/api/smc/order-blocks", "/api/smc/fvg",
            "/api/smc/zones", "/api/smc/false-breakout", "/api/smc/sweep"}));
    EXPECT_EQ(smcTitle(SmcConcept::sweep), "Liquidity Sweep");
    EXPECT_EQ(smcTitle(SmcConcept::falseBreakout), "False Breakouts");
    EXPECT_EQ(smcSortOptions(SmcConcept::sweep).size(), 5);
    EXPECT_EQ(smcSortLabel(SmcConcept::liquidity, "touches"), "Most touches");
    // An unknown sort key comes back unchanged instead of blank.
    EXPECT_EQ(smcSortLabel(SmcConcept::liquidity, "nowhere"), "nowhere");
    EXPECT_EQ(smcSortLabel(SmcConcept::liquidity, ""), "");
    // The set drops duplicates, so its size reaches smcConceptCount only when no two concepts
    // share an icon.
    QSet<QString> icons;
    for (const SmcConcept kind : smcConcepts())
        icons.insert(smcIcon(kind));
    EXPECT_EQ(icons.size(), smcConceptCount) << "each concept keeps an icon of its own";
}

TEST(SmcKitTotals, CountOnlyTheConceptsOwnBuckets)
{
    // BOS and CHoCH give 4 + 2 = 6; x is not a structure bucket, so its 9 is left out.
    EXPECT_EQ(SmcKit::bucketTotal("structure", {{"BOS", 4}, {"CHoCH", 2}, {"x", 9}}), QVariant(qint64(6)));
    EXPECT_TRUE(SmcKit::bucketTotal("structure", {}).isNull()) << "no answer yet: no count";
}

TEST(SmcEducation, EveryConceptHasItsTexts_NothingEmpty)
{
    for (const SmcConcept kind : smcConcepts()) {
        const SmcEducation &entry = SmcEducation::of(kind);
        for (const QString &text : {entry.tagline, entry.whatItIs, entry.howToRead, entry.newToThis, entry.ifYouTrade})
            EXPECT_FALSE(text.trimmed().isEmpty()) << smcConceptName(kind).toStdString();
        EXPECT_FALSE(entry.terms.isEmpty());
        for (const SmcTerm &term : entry.terms)
            EXPECT_FALSE(term.term.isEmpty() || term.meaning.isEmpty());
    }
    const QVariantMap fvg = SmcKit::education("fvg");
    EXPECT_EQ(fvg.value("tagline"), "See the price gaps the market tends to revisit.");
    const QVariantList terms = fvg.value("terms").toList();
    // This must stop the test on a wrong size, since front() and back() are undefined on an empty
    // list.
    ASSERT_EQ(terms.size(), 4);
    EXPECT_EQ(terms.front().toMap().value("term"), "Bullish FVG");
    EXPECT_EQ(terms.back().toMap().value("term"), "Gap %");
}

} // namespace
