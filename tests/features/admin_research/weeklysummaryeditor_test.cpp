/*
 * Checks the weekly summary editor: required figures with a message per field, the week's date
 * rule, and the sector and mover lists that pass through an edit. Cases start from a form that
 * would save, with one thing changed, so a refusal can be put down to that change. Refused saves
 * must leave the write count as it was.
 */
#include "features/admin_research/weeklysummaryeditor.h"

#include "editorfixture.h"

using namespace tessaron;

namespace {

// Kept outside the fixture so that the seed and the later comparison use the same value.
const QVariantList sectors {QVariantMap {{"sectorName", "Banking"}, {"change", 12.5}, {"changePercent", 1.2}}};
const QVariantList gainers {
    QVariantMap {{"symbol", "NABIL"}, {"name", "Nabil Bank"}, {"change", 20}, {"changePercent", 4.5}, {"ltp", 540}}};

class WeeklySummaryEditorTest : public test::EditorFixture<WeeklySummaryEditor, WeeklySummaryModel> {
protected:
    // Seeds a change of 0, a negative percentage, a null analysis and an empty losers list, values
    // that a careless round trip through form text could alter. There is no publishedAt, which the
    // toggle test relies on.
    WeeklySummaryEditorTest()
        : EditorFixture(adminWeeklySummaryProvider, "weekly_summary",
            {{"weekStartDate", test::timestampOf(test::SeededAt)},
                {"weekEndDate", test::timestampOf(test::SeededAt.addDays(4))}, {"nepseIndexChange", 0},
                {"nepseIndexChangePercent", -1.234}, {"closingIndex", 2134.5}, {"weeklyTurnover", 250},
                {"sectorPerformance", sectors}, {"topGainers", gainers}, {"topLosers", QVariantList()},
                {"majorNews", "Rates cut"}, {"fullAnalysis", QVariant()}, {"isPublished", true},
                {"createdAt", test::timestampOf(test::SeededAt)}, {"createdBy", "staff-1"}})
    {
    }
    // A complete valid form: the required figures and the news are filled, the dates stay as the
    // editor opened them. The texts mix a thousands comma, a minus sign and a plain 0, which is a
    // valid figure and not a missing one.
    QVariantMap filled() const
    {
        QVariantMap values = editor.open("");
        values.insert({{"closingIndex", "2,134.5"}, {"nepseIndexChange", "-12.5"}, {"nepseIndexChangePercent", "0"},
            {"weeklyTurnover", "1250000.50"}, {"majorNews", "Rates cut"}});
        return values;
    }
};

} // namespace

TEST_F(WeeklySummaryEditorTest, EveryFigureAndTheNews_AreRequired_WithTheirOwnMessages)
{
    struct Case {
        const char *key, *text, *problem;
    };
    // Empty and unreadable text get different messages, and the two change fields use shorter
    // ones. Three blanks in closingIndex are "Enter a valid number", not "required", since just
    // the empty text counts as missing.
    const Case cases[] {
        {"closingIndex", "", "Closing index is required"},
        {"closingIndex", "abc", "Enter a valid number"},
        {"closingIndex", "   ", "Enter a valid number"},
        {"closingIndex", "12,5", "Enter a valid number"},
        {"nepseIndexChange", "", "Required"},
        {"nepseIndexChange", "12,5", "Invalid"},
        {"nepseIndexChangePercent", "abc", "Invalid"},
        {"weeklyTurnover", "", "Weekly turnover is required"},
        {"weeklyTurnover", "1.2.3", "Enter a valid number"},
        {"majorNews", "", "Major news is required"},
    };
    const int before = writes();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        QVariantMap values = filled();
        values.insert(c.key, c.text);
        const QVariantMap result = save("", values);
        EXPECT_FALSE(result.value("ok").toBool());
        // Comparing the whole map also proves that no other field was complained about.
        EXPECT_EQ(result.value("problems").toMap(), (QVariantMap {{c.key, c.problem}}));
    }
    EXPECT_EQ(writes(), before) << "nothing written for any";

    QVariantMap values = filled();
    // The news is tested for emptiness without trimming, so two blanks pass and are stored
    // unchanged.
    values.insert("majorNews", "  ");
    ASSERT_EQ(save("", values).value("message"), QStringLiteral("Summary added successfully"));
    const QVariantMap item = stored(addedId());
    EXPECT_EQ(item.value("closingIndex").toDouble(), 2134.5);
    EXPECT_EQ(item.value("nepseIndexChange").toDouble(), -12.5);
    EXPECT_EQ(item.value("weeklyTurnover").toDouble(), 1250000.5);
    EXPECT_EQ(item.value("majorNews"), QStringLiteral("  ")) << "blanks are not empty";
    EXPECT_TRUE(item.value("fullAnalysis").isNull()) << "an empty analysis is none";
    EXPECT_EQ(item.value("sectorPerformance").toList(), QVariantList());
    EXPECT_EQ(item.value("topGainers").toList(), QVariantList());
    EXPECT_FALSE(item.contains("publishedAt")) << "this kind has no publish time";
}

TEST_F(WeeklySummaryEditorTest, Week_StartsAtTheOpeningAndSixDaysOn_AndAnEndBeforeTheStartIsRefused)
{
    const QVariantMap values = filled();
    EXPECT_EQ(values.value("weekStartDate").toDateTime(), clock.now());
    // 518400 seconds are six days of 86400, so a week opens with both its first and its seventh
    // day.
    EXPECT_EQ(values.value("weekEndDate").toDateTime(), clock.now().addSecs(518400));

    const QDateTime day = editor.pickedDay(QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    struct Case {
        QDateTime start, end;
        bool refused;
    };
    // The order is judged by day and not by time: a start 15 hours after the end is accepted on
    // the same day, while an end one day earlier is refused.
    const Case cases[] {
        {day, day.addDays(-1), true},
        {day.addSecs(15 * 3600), day, false}, // the same day, earlier in it
        {day, day.addDays(6), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end.toString(Qt::ISODate).toStdString());
        QVariantMap week = filled();
        week.insert({{"weekStartDate", c.start}, {"weekEndDate", c.end}});
        const int before = writes();
        const QVariantMap result = save("", week);
        if (c.refused) {
            EXPECT_EQ(result.value("message"), QStringLiteral("End date must be on or after start date"));
            // The problem is put on the end date alone, even though either date could be the one
            // to change.
            EXPECT_EQ(result.value("problems").toMap().keys(), QStringList {"weekEndDate"});
            EXPECT_EQ(writes(), before);
        } else {
            // Accepted weeks may stay in the database, because the loop looks at each save's own
            // result and never asks for the added id.
            EXPECT_TRUE(result.value("ok").toBool()) << qPrintable(result.value("message").toString());
        }
    }
    EXPECT_EQ(editor.weekDay(day), QStringLiteral("Mar 10, 2025"));
    // The last day that can be picked is a fixed date and does not move with the clock.
    EXPECT_EQ(editor.weekBounds().value("last").toDateTime().date(), QDate(2030, 1, 1));
}

TEST_F(WeeklySummaryEditorTest, EditAndToggle_KeepTheSectorsAndMovers_AndSetNoPublishTime)
{
    const QVariantMap values = editor.open("kept");
    EXPECT_EQ(values.value("closingIndex"), QStringLiteral("2134.5"));
    EXPECT_EQ(values.value("weeklyTurnover"), QStringLiteral("250.0"));
    EXPECT_EQ(values.value("nepseIndexChange"), QStringLiteral("0.0")) << "a stored 0 is shown, not empty";
    // The form shows figures as text, so this also proves that -1.234 and 2134.5 survive being
    // shown and read again.
    expectUntouchedEditChangesOnly({"updatedAt"});

    toggle("kept");
    const QVariantMap item = stored("kept");
    EXPECT_FALSE(item.value("isPublished").toBool());
    // Compared whole, after both an edit and a toggle, so a dropped entry or a changed figure
    // inside a sector would be noticed.
    EXPECT_EQ(item.value("sectorPerformance").toList(), sectors);
    EXPECT_EQ(item.value("topGainers").toList().size(), 1);
    EXPECT_FALSE(item.contains("publishedAt"));
}
