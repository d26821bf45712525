/*
 * Checks how a tool is settled on and found. FeatureChoice::effectiveKey is called without an
 * object and turns an optional pick and two texts into a tool key, while the searches go through
 * an instance whose tools() returns maps with a key and an icon. The expected keys and search
 * words are tied to the real tool list, so renaming a tool means changing these tables too.
 */
#include "features/admin/featurechoice.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

TEST(FeatureChoiceTest, EffectiveKey_PickedFirst_ThenTheFirstToolTheTextNames)
{
    // An optional key lets a row expect no tool at all. Text rows name a tool by its key; the
    // title is read before the message, so "rsi_filter first" beats the broker_dominance that
    // follows it.
    const struct {
        std::optional<QString> picked;
        const char *title;
        const char *message;
        std::optional<QString> key;
    } cases[] = {
        {std::nullopt, "Market update", "See broker_dominance today", "broker_dominance"},
        {std::nullopt, "rsi_filter first", "then broker_dominance", "rsi_filter"}, // the title comes first
        {"rsi_filter", "Market update", "See broker_dominance today", "rsi_filter"}, // a pick wins
        {QString(), "Market update", "See broker_dominance today", "broker_dominance"}, // an empty pick is none
        {std::nullopt, "NABIL up", "No tool named here", std::nullopt},
        {std::nullopt, "Broker Dominance", "by its title only", std::nullopt}, // titles are no keys in a text
        {std::nullopt, "", "", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            FeatureChoice::effectiveKey(c.picked, QString::fromLatin1(c.title), QString::fromLatin1(c.message)), c.key)
            << c.title << " / " << c.message;
    }
}

TEST(FeatureChoiceTest, Tools_SearchByTitleOrKey_AnyCase)
{
    FeatureChoice choice;
    const QVariantList all = choice.tools(QString());
    // A lower bound, not an exact count, lets tools be added without touching the test.
    ASSERT_GT(all.size(), 10);
    // Spaces and capitals together test the trimming and the case in one search. Other tools may
    // match as well, so the loop only asks that broker_dominance is among the hits.
    const QVariantList found = choice.tools(QStringLiteral("  DOMINANCE "));
    ASSERT_FALSE(found.isEmpty());
    bool dominance = false;
    for (const QVariant &tool : found)
        dominance = dominance || tool.toMap().value("key").toString() == QStringLiteral("broker_dominance");
    EXPECT_TRUE(dominance);
    EXPECT_TRUE(choice.tools(QStringLiteral("no such tool at all")).isEmpty());
    EXPECT_EQ(choice.titleOf(QStringLiteral("broker_dominance")), QStringLiteral("Broker Dominance"));
    EXPECT_EQ(choice.titleOf(QString()), QString());
}

TEST(FeatureChoiceTest, Tools_AlsoFoundByTheCataloguesSearchWords_EachWithItsKeyAndGlyph)
{
    FeatureChoice choice;
    const struct {
        const char *search;
        const char *key;
    } cases[] = {
        {"OVERBOUGHT", "rsi_filter"}, // a search word of the tool, in neither its title nor its key
        {"choch", "smc"}, {"wise_a", "sector_wise_ad"}, // a piece of a key only
    };
    for (const auto &c : cases) {
        const QVariantList found = choice.tools(QString::fromLatin1(c.search));
        const auto hit = std::find_if(found.cbegin(), found.cend(),
            [&](const QVariant &tool) { return tool.toMap().value("key").toString() == QLatin1String(c.key); });
        // This has to be an ASSERT, as the next line dereferences hit and must not run when
        // nothing was found.
        ASSERT_NE(hit, found.cend()) << c.search;
        EXPECT_FALSE(hit->toMap().value("icon").toString().isEmpty()) << c.search;
    }
}
