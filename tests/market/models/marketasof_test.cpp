/*
 * Checks how the "as of" text of a market page is found. One function picks the main index out of
 * a list, and the other takes that index, or null, with an optional summary. The index's own time
 * comes first; the summary's text is used when that time is missing or unreadable.
 */
#include "market/models/marketasof.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

MarketIndexModel index(const char *name, const char *key, const char *generated = "")
{
    MarketIndexModel model;
    model.index = QString::fromUtf8(name);
    model.key = QString::fromUtf8(key);
    model.generatedTime = QString::fromUtf8(generated);
    return model;
}

MarketSummary summaryAsOf(std::optional<QString> asOf)
{
    MarketSummary summary;
    summary.asOf = std::move(asOf);
    return summary;
}

} // namespace

TEST(NepseIndexIn, MatchesKeyOrNameInAnyCase)
{
    const struct {
        const char *name;
        const char *key;
        // Case is ignored, but the rest must match exactly: a doubled or trailing blank fails, and
        // a key of NEPSE_INDEX does not count as NEPSE.
        bool found;
    } table[] = {
        {"Whatever", "NEPSE", true},
        {"Whatever", "nepse", true},
        {"NEPSE", "X", true},
        {"Nepse Index", "X", true},
        {"NEPSE  INDEX", "X", false}, // two blanks
        {"NEPSE Index ", "X", false},
        {"Sensitive Index", "NEPSE_INDEX", false},
    };
    for (const auto &row : table) {
        // A non-matching entry stands first, so a search that returned the head of the list would
        // fail.
        const QList<MarketIndexModel> list {index("Float Index", "FLOAT"), index(row.name, row.key)};
        const MarketIndexModel *found = nepseIndexIn(list);
        EXPECT_EQ(found != nullptr, row.found) << row.name << " / " << row.key;
        if (found) {
            // The result points into the caller's list and is not a copy, so it is valid only
            // while that list lives unchanged.
            EXPECT_EQ(found, &list.at(1));
        }
    }
    EXPECT_EQ(nepseIndexIn({}), nullptr);

    // The first of two matching entries.
    const QList<MarketIndexModel> twice {index("NEPSE", "A"), index("NEPSE Index", "NEPSE")};
    // Position decides, not the kind of match: the first entry matches by name only, the second by
    // key as well.
    EXPECT_EQ(nepseIndexIn(twice), &twice.at(0));
}

TEST(MarketAsOf, PrefersTheIndexTimeThenTheSummaryText)
{
    // In the offset row, 03:20 UTC plus 5:45 gives 9:05 AM. A date without a time does not count
    // as a time and falls back to the summary. An empty summary text gives no value, just like an
    // absent one.
    const MarketSummary withText = summaryAsOf(QStringLiteral("Jan 6 close"));
    const struct {
        const char *generated;
        std::optional<MarketSummary> summary;
        std::optional<QString> asOf;
    } table[] = {
        // Bare times are Nepal time, rounded to the minute.
        {"2025-01-05 14:59:30", std::nullopt, QStringLiteral("Sun, Jan 5, 3:00 PM")},
        {"2025-01-05T09:05:00", withText, QStringLiteral("Sun, Jan 5, 9:05 AM")},
        // With an offset: the same instant in Nepal time.
        {"2025-01-05T03:20:00Z", std::nullopt, QStringLiteral("Sun, Jan 5, 9:05 AM")},
        {"not a time", withText, QStringLiteral("Jan 6 close")},
        {"2025-01-05", withText, QStringLiteral("Jan 6 close")},
        {"", summaryAsOf(QString()), std::nullopt},
        {"", summaryAsOf(std::nullopt), std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto &row : table) {
        const MarketIndexModel nepse = index("NEPSE Index", "NEPSE", row.generated);
        EXPECT_EQ(marketAsOf(&nepse, row.summary), row.asOf) << row.generated;
    }
    // No index at all: the summary's text.
    EXPECT_EQ(marketAsOf(nullptr, withText), QStringLiteral("Jan 6 close"));
    EXPECT_EQ(marketAsOf(nullptr, std::nullopt), std::nullopt);
}
