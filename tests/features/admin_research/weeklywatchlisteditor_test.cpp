/*
 * Checks the weekly watchlist editor at two levels: the sheet for one stock row, and the whole
 * week that holds the rows. Row tests turn typed texts into a row and back without saving
 * anything. Week tests put finished rows into the opened map, save it and read the stored document
 * from the fake database. The stored item "kept" has three rows, so edits and deletions can be
 * checked by position.
 */
#include "features/admin_research/weeklywatchlisteditor.h"

#include "editorfixture.h"

using namespace tessaron;

namespace {

// Builds a row in its stored form, with real numbers rather than the texts a sheet would hold. A
// list of these can go straight into the "stocks" of a week.
QVariantMap row(const char *symbol, double price, const char *trigger = "breakout")
{
    return {{"symbol", symbol}, {"name", QString(symbol) + " Limited"}, {"currentPrice", price},
        {"reason", "Volume up"}, {"triggerType", trigger}, {"supportLevel", 0}, {"resistanceLevel", 260.5}};
}

class WeeklyWatchlistEditorTest : public test::EditorFixture<WeeklyWatchlistEditor, WeeklyWatchlistModel> {
protected:
    WeeklyWatchlistEditorTest()
        : EditorFixture(adminWeeklyWatchlistProvider, "weekly_watchlist",
            {{"weekStartDate", test::timestampOf(test::SeededAt)},
                {"weekEndDate", test::timestampOf(test::SeededAt.addDays(4))},
                {"stocks", QVariantList {row("NABIL", 250), row("NICA", 700, "newsTrigger"), row("UPPER", 180)}},
                {"summary", "Banks lead"}, {"isPublished", false}, {"createdAt", test::timestampOf(test::SeededAt)},
                {"createdBy", "staff-1"}})
    {
    }
};

} // namespace

TEST_F(WeeklyWatchlistEditorTest, RowSheet_StockFirst_ThenPriceReasonAndLevels)
{
    struct Case {
        QVariantMap typed;
        QString message;
        QVariantMap problems;
    };
    // A row that passes as it stands, so each case below fails because of its own changes alone.
    // Inserting a map into a QMap replaces the keys they share.
    const QVariantMap good {{"symbol", "hidcl"}, {"name", ""}, {"currentPrice", "1,250.5"}, {"reason", "Breakout "},
        {"triggerType", ""}, {"supportLevel", ""}, {"resistanceLevel", ""}};
    const auto with = [&](QVariantMap changes) {
        QVariantMap values = good;
        values.insert(changes);
        return values;
    };
    const Case cases[] {
        {with({{"symbol", ""}, {"currentPrice", "abc"}, {"reason", ""}}), "Please select a stock", {}},
        {with({{"currentPrice", ""}}), {}, {{"currentPrice", "Price is required"}}},
        {with({{"currentPrice", "12,5"}}), {}, {{"currentPrice", "Enter a valid number"}}},
        {with({{"currentPrice", "abc"}, {"reason", ""}}), {},
            {{"currentPrice", "Enter a valid number"}, {"reason", "Reason is required"}}},
        {with({{"supportLevel", "abc"}}), {}, {{"supportLevel", "Invalid"}}},
    };
    for (const Case &c : cases) {
        // Names a failing case by its typed price; the bad support level case shows the unchanged
        // "1,250.5".
        SCOPED_TRACE(c.typed.value("currentPrice").toString().toStdString());
        const QVariantMap result = editor.readRow(c.typed);
        EXPECT_FALSE(result.value("ok").toBool());
        EXPECT_EQ(result.value("message").toString(), c.message);
        EXPECT_EQ(result.value("problems").toMap(), c.problems);
    }

    const QVariantMap read = editor.readRow(good);
    ASSERT_TRUE(read.value("ok").toBool());
    const QVariantMap stock = read.value("row").toMap();
    EXPECT_EQ(stock.value("symbol"), QStringLiteral("HIDCL"));
    EXPECT_EQ(stock.value("name"), QStringLiteral("HIDCL")) << "no company name: the symbol";
    EXPECT_EQ(stock.value("currentPrice").toDouble(), 1250.5);
    EXPECT_EQ(stock.value("reason"), QStringLiteral("Breakout ")) << "as typed";
    EXPECT_EQ(stock.value("triggerType"), QStringLiteral("technical"));
    // A blank level is read as 0, unlike a blank price, which is refused as required.
    EXPECT_EQ(stock.value("supportLevel").toDouble(), 0);

    // Opening the row turns numbers into texts again without the thousands comma, and the level
    // left blank now shows as "0.0".
    const QVariantMap reopened = editor.openRow(stock);
    EXPECT_EQ(reopened.value("supportLevel"), QStringLiteral("0.0"));
    EXPECT_EQ(reopened.value("currentPrice"), QStringLiteral("1250.5"));
    EXPECT_EQ(editor.openRow({}).value("triggerType"), QStringLiteral("technical"));
    EXPECT_EQ(editor.openRow({}).value("currentPrice"), QString());
}

TEST_F(WeeklyWatchlistEditorTest, Save_NeedsARow_AndAWeekInOrder_AndWritesTheRowsInTheirOrder)
{
    QVariantMap values = editor.open("");
    EXPECT_EQ(values.value("stocks").toList(), QVariantList());
    const int before = writes();
    EXPECT_EQ(save("", values).value("message"), QStringLiteral("Please add at least one stock"));

    values.insert("stocks", QVariantList {row("UPPER", 180), row("NABIL", 250), row("UPPER", 181)});
    // The rows are already valid here, so the order of the dates is what stops this save.
    values.insert("weekEndDate", values.value("weekStartDate").toDateTime().addDays(-2));
    EXPECT_EQ(save("", values).value("message"), QStringLiteral("End date must be on or after start date"));
    EXPECT_EQ(writes(), before);

    // 518400 seconds are six days of 86400, which makes a week of seven days counting both ends.
    values.insert("weekEndDate", values.value("weekStartDate").toDateTime().addSecs(518400));
    ASSERT_EQ(save("", values).value("message"), QStringLiteral("Watchlist added successfully"));
    const QVariantMap item = stored(addedId());
    QStringList symbols;
    for (const QVariant &stock : item.value("stocks").toList())
        symbols << stock.toMap().value("symbol").toString();
    EXPECT_EQ(symbols, (QStringList {"UPPER", "NABIL", "UPPER"})) << "the same stock twice is two rows";
    EXPECT_TRUE(item.value("summary").isNull());
    // The key itself must be absent, not merely null: contains would also be true for a stored
    // null.
    EXPECT_FALSE(item.contains("publishedAt"));
}

TEST_F(WeeklyWatchlistEditorTest, PublishingKeepsTheSummary_AnEditWritesItEmpty_AndChangesNothingElseUntouched)
{
    toggle("kept");
    EXPECT_TRUE(stored("kept").value("isPublished").toBool());
    EXPECT_EQ(stored("kept").value("summary"), QStringLiteral("Banks lead"));

    const QVariantMap values = editor.open("kept");
    ASSERT_EQ(values.value("stocks").toList().size(), 3);
    // The summary is lost even when nothing is touched, because the sheet does not carry it. It
    // must therefore be listed here beside updatedAt.
    expectUntouchedEditChangesOnly({"updatedAt", "summary"});
    EXPECT_TRUE(stored("kept").value("summary").isNull()) << "the sheet has no summary";

    // The second of three rows edited keeps its place; a deleted one closes up.
    QVariantList rows = values.value("stocks").toList();
    QVariantMap second = editor.openRow(rows[1].toMap());
    second.insert("currentPrice", "710");
    // The edited row goes back in before the first is removed, since index 1 means NICA only until
    // then. After the removal NICA is row 0 and UPPER row 1.
    rows[1] = editor.readRow(second).value("row");
    rows.removeAt(0);
    QVariantMap edited = values;
    edited.insert("stocks", rows);
    ASSERT_TRUE(save("kept", edited).value("ok").toBool());
    const QVariantList storedRows = stored("kept").value("stocks").toList();
    ASSERT_EQ(storedRows.size(), 2);
    EXPECT_EQ(storedRows[0].toMap().value("symbol"), QStringLiteral("NICA"));
    EXPECT_EQ(storedRows[0].toMap().value("currentPrice").toDouble(), 710);
    // The trigger was not typed again, so it has survived opening the row, reading it back and
    // saving the week.
    EXPECT_EQ(storedRows[0].toMap().value("triggerType"), QStringLiteral("newsTrigger"));
}
