#include "features/admin/featurechoice.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FeatureChoiceTest, EffectiveKey_PickedFirst_ThenTheFirstToolTheTextNames)
{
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
    ASSERT_GT(all.size(), 10);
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
