/*
 * Checks the text keys that link to tools: how a title becomes a slug, how a key or title resolves
 * to a catalogue item, and how such keys are found and replaced inside running text. The tests
 * work on the real catalogue, so a renamed or added tool can change the expected values.
 */
#include "features/services/featurelinks.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FeatureLinks, Slug_Table)
{
    // An ampersand becomes "and", letters are lowercased, and a run of other characters becomes
    // one underscore, dropped at either end. "EMA / SMA Scanner" therefore has one underscore for
    // " / ", and text made only of separators gives an empty slug.
    const std::pair<const char *, const char *> cases[] = {
        {"  Support & Resistance  ", "support_and_resistance"},
        {"Sector-Wise A/D", "sector_wise_a_d"},
        {"EMA / SMA Scanner", "ema_sma_scanner"},
        {"Beginner's Guide", "beginner_s_guide"},
        {"52W High", "52w_high"},
        {"__--/ _", ""},
        {"", ""},
    };
    for (const auto &[text, slug] : cases)
        EXPECT_EQ(FeatureLinks::slug(QString::fromUtf8(text)), slug) << text;
}

TEST(FeatureLinks, Resolve_KeysWinOverTitles)
{
    const auto title = [](std::optional<QString> text) {
        const auto item = FeatureLinks::resolve(text);
        return item ? item->title : QStringLiteral("<none>");
    };
    EXPECT_EQ(title(std::nullopt), "<none>");
    EXPECT_EQ(title(QString()), "<none>");
    EXPECT_EQ(title("  &  "), "<none>");
    EXPECT_EQ(title("RSI Filter"), "RSI Filter");
    EXPECT_EQ(title("rsi_filter"), "RSI Filter");
    // The key differs from the title's own slug, which would be dow_signals, so both forms have to
    // lead to the same tool.
    EXPECT_EQ(title("dow_theory"), "Dow Signals");
    EXPECT_EQ(title("Dow Signals"), "Dow Signals");
    EXPECT_EQ(title("trendline_breakout"), "Trendline Breakout");
    EXPECT_EQ(title("no_such_tool"), "<none>");
    EXPECT_EQ(FeatureLinks::resolve(QStringLiteral("paper_trading"))->section, ServiceSection::unlockedPremium);
}

TEST(FeatureLinks, Humanize_ReplacesOnlyTokensThatResolve)
{
    EXPECT_EQ(
        FeatureLinks::humanize("Try rsi_filter, then macd_signal today."), "Try RSI Filter, then MACD Signal today.");
    // Matching a known key is not enough: 52w_high is the key of a link in all(), yet it stays as
    // written here, and so does the uppercase RSI_FILTER.
    const QString untouched = "smc RSI_FILTER 52w_high no_such_tool";
    EXPECT_EQ(FeatureLinks::humanize(untouched), untouched);
}

TEST(FeatureLinks, FirstIn_SkipsTokensThatDoNotResolve)
{
    EXPECT_EQ(FeatureLinks::firstIn("see no_such_tool and macd_signal")->title, "MACD Signal");
    EXPECT_FALSE(FeatureLinks::firstIn("no tokens here"));
}

TEST(FeatureLinks, All_OneLinkPerTool_InTitleOrder)
{
    const QList<FeatureLinks::Link> links = FeatureLinks::all();
    // One less than the 92 searchable titles, because Trendline Breakout gets no link although
    // resolve() finds it.
    ASSERT_EQ(links.size(), 91);
    EXPECT_EQ(links.first().service.title, "52W High");
    EXPECT_EQ(links.first().key, "52w_high");
    QSet<QString> seen;
    for (qsizetype i = 0; i < links.size(); ++i) {
        const FeatureLinks::Link &link = links.at(i);
        EXPECT_NE(link.service.title, "Trendline Breakout");
        EXPECT_FALSE(seen.contains(link.service.title));
        seen.insert(link.service.title);
        if (i > 0) {
            // QString compares by code unit, so digits sort before letters and "52W High" comes
            // first.
            EXPECT_LT(links.at(i - 1).service.title, link.service.title);
        }
        if (link.service.title == "Dow Signals") {
            EXPECT_EQ(link.key, "dow_theory");
        }
    }
}
