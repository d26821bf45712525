/*
 * Drives the weekly trade setup sheet against a fake Firestore and a fake clock, with one stored
 * item, "kept", to edit. A typical test opens the sheet as a map of texts, changes a few entries,
 * saves the map and reads the stored document back. New items use an empty id; edits use "kept".
 * Time moves when a test advances the clock, so stored times can be compared exactly. Later steps
 * in a test build on what earlier ones stored, so their order matters.
 */
#include "features/admin_research/weeklytradesetupeditor.h"

#include "editorfixture.h"

using namespace tessaron;
using Op = FakeFirestore::Operation;

namespace {

// The seeded date, creation and publish times share this instant, so a publishedAt that still
// equals it has been left alone.
const QDateTime Earlier = test::SeededAt;

QVariant stamp(const QDateTime &time)
{
    return test::timestampOf(time);
}

class WeeklyTradeSetupEditorTest : public test::EditorFixture<WeeklyTradeSetupEditor, WeeklyTradeSetupModel> {
protected:
    // The seed mixes whole and fractional numbers, a zero and a capitalised trade type. The edit
    // test relies on these to see how stored values turn into sheet texts and back.
    WeeklyTradeSetupEditorTest()
        : EditorFixture(adminWeeklyTradeSetupProvider, "weekly_trade_setup",
            {{"date", stamp(Earlier)}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"minorSupport", 120},
                {"minorResistance", 98.25}, {"majorSupport", 0}, {"majorResistance", 380.6}, {"riskRewardRatio", "1:2"},
                {"tradeType", "Positional"}, {"keyObservations", "Higher lows"}, {"remarks", "Watch volume"},
                {"isPublished", true}, {"publishedAt", stamp(Earlier)}, {"createdAt", stamp(Earlier)},
                {"createdBy", "staff-1"}})
    {
    }
};

} // namespace

TEST_F(WeeklyTradeSetupEditorTest, Save_ChecksTheStockFirst_ThenTheNumbers_AndWritesNothingUntilBothPass)
{
    // Taken as a baseline, so the later check counts what the two refused saves added, whatever
    // the fixture itself wrote.
    const int writes = int(db.writes().size());
    QVariantMap values = editor.open("");
    // Both bad numbers are in place before the first save. That the reply still names just the
    // stock shows that the stock check ends the save before numbers are read.
    values.insert("minorSupport", "12,5");
    values.insert("majorSupport", "letters");

    const QVariantMap noStock = save("", values);
    EXPECT_EQ(noStock.value("message"), QStringLiteral("Please select a stock"));
    EXPECT_FALSE(noStock.contains("problems")) << "only the stock is told";

    values.insert("stockSymbol", "hidco");
    const QVariantMap unreadable = save("", values);
    EXPECT_FALSE(unreadable.value("ok").toBool());
    const QVariantMap problems = unreadable.value("problems").toMap();
    // QVariantMap keeps its keys sorted, so majorSupport comes first whatever order the fields
    // were checked in.
    EXPECT_EQ(problems.keys(), (QStringList {"majorSupport", "minorSupport"}));
    // The same sentence as the summary and watchlist editors give for "12,5".
    EXPECT_EQ(problems.value("minorSupport"), QStringLiteral("Enter a valid number"));
    EXPECT_EQ(problems.value("majorSupport"), QStringLiteral("Enter a valid number"));
    EXPECT_EQ(int(db.writes().size()), writes) << "nothing written for either";

    // A comma is accepted as a thousands separator: "1,000" is stored as 1000, while "12,5" above
    // was refused because its last group is not three digits.
    values.insert("minorSupport", "1,000");
    values.insert("majorSupport", "");
    const QVariantMap added = save("", values);
    EXPECT_EQ(added.value("message"), QStringLiteral("Added"));
    const QString id = addedId();
    ASSERT_FALSE(id.isEmpty());
    const QVariantMap item = stored(id);
    EXPECT_EQ(item.value("minorSupport").toDouble(), 1000);
    EXPECT_EQ(item.value("majorSupport").toDouble(), 0) << "an empty input is 0";
    EXPECT_EQ(item.value("stockSymbol"), QStringLiteral("HIDCO"));
    EXPECT_EQ(item.value("stockName"), QStringLiteral("HIDCO")) << "no company name: the symbol";
    EXPECT_EQ(item.value("tradeType"), QStringLiteral("swing"));
    EXPECT_EQ(item.value("createdBy"), QString());
    EXPECT_TRUE(item.value("remarks").isNull()) << "empty remarks are none";
    EXPECT_FALSE(item.value("isPublished").toBool());
    EXPECT_TRUE(item.value("publishedAt").isNull());
    EXPECT_EQ(storedTime(id, "createdAt"), clock.now());
}

TEST_F(WeeklyTradeSetupEditorTest, Edit_OpensStoredNumbersInShortestForm_AndAnUntouchedSaveKeepsThem)
{
    const QVariantMap values = editor.open("kept");
    // A whole number gets one decimal, 120 to "120.0" and 0 to "0.0", while 98.25 keeps its own
    // digits. The save below must read these texts back to the same numbers.
    EXPECT_EQ(values.value("minorSupport"), QStringLiteral("120.0"));
    EXPECT_EQ(values.value("minorResistance"), QStringLiteral("98.25"));
    EXPECT_EQ(values.value("majorSupport"), QStringLiteral("0.0"));
    EXPECT_EQ(values.value("majorResistance"), QStringLiteral("380.6"));
    EXPECT_EQ(values.value("tradeType"), QStringLiteral("positional"));
    EXPECT_EQ(values.value("remarks"), QStringLiteral("Watch volume"));
    EXPECT_EQ(editor.open("").value("minorSupport"), QString()) << "a new item starts empty";

    const QVariantMap before = stored("kept");
    clock.advance(std::chrono::hours(2));
    EXPECT_EQ(save("kept", values).value("message"), QStringLiteral("Updated"));
    QVariantMap after = stored("kept");
    EXPECT_NE(after.value("updatedAt"), before.value("updatedAt"));
    // updatedAt is expected to move, so it leaves both copies before they are compared. Every
    // other field has to match, apart from the trade type replaced in the expected copy.
    after.remove("updatedAt");
    QVariantMap expected = before;
    expected.remove("updatedAt");
    expected.insert("tradeType", "positional"); // written back in its stored form
    EXPECT_EQ(after, expected);
}

TEST_F(WeeklyTradeSetupEditorTest, PublishedAt_ByToggleAndBySwitch)
{
    // Each step that could stamp a time follows an advance of one hour, so a kept time and a new
    // one cannot be mistaken for each other.
    clock.advance(std::chrono::hours(1));
    test::waitFor(editor.toggleTask("kept"));
    loaded();
    EXPECT_FALSE(stored("kept").value("isPublished").toBool());
    EXPECT_EQ(storedTime("kept", "publishedAt"), Earlier) << "unpublishing keeps the time";
    EXPECT_EQ(stored("kept").value("minorResistance").toDouble(), 98.25) << "a toggle keeps every field";

    clock.advance(std::chrono::hours(1));
    test::waitFor(editor.toggleTask("kept"));
    loaded();
    EXPECT_TRUE(stored("kept").value("isPublished").toBool());
    EXPECT_EQ(storedTime("kept", "publishedAt"), clock.now()) << "publishing stamps now";
    const QDateTime published = clock.now();

    // This one map serves all three saves. It was opened while a publish time was stored, yet the
    // last save stamps the current time, because the save before it had cleared the stored one.
    QVariantMap values = editor.open("kept");
    clock.advance(std::chrono::hours(1));
    save("kept", values);
    EXPECT_EQ(storedTime("kept", "publishedAt"), published) << "the switch on keeps a stored time";

    // Unpublishing differs by route: the toggle above kept publishedAt, while saving with the
    // switch off clears it.
    values.insert("isPublished", false);
    save("kept", values);
    EXPECT_TRUE(stored("kept").value("publishedAt").isNull()) << "the switch off stores none";

    values.insert("isPublished", true);
    clock.advance(std::chrono::hours(1));
    save("kept", values);
    EXPECT_EQ(storedTime("kept", "publishedAt"), clock.now()) << "none stored: now";
}

TEST_F(WeeklyTradeSetupEditorTest, FailedWritesAndReads_AreTold)
{
    db.failNext(Op::Delete, "permission-denied", "Missing or insufficient permissions.");
    const QVariantMap removed = test::waitFor(editor.removeTask("kept"));
    EXPECT_FALSE(removed.value("ok").toBool());
    EXPECT_TRUE(removed.value("message").toString().startsWith("Error: "));
    EXPECT_TRUE(removed.value("message").toString().contains("insufficient permissions"));

    db.failNext(Op::Update, "unavailable");
    EXPECT_FALSE(test::waitFor(editor.toggleTask("kept")).value("ok").toBool());
    // The failure is armed again because the toggle used up the first one. Saving an existing id
    // is an update, so the same kind of operation has to fail.
    db.failNext(Op::Update, "unavailable");
    EXPECT_FALSE(save("kept", editor.open("kept")).value("ok").toBool());
    EXPECT_FALSE(editor.busy()) << "the button is usable again";

    db.failNext(Op::Query, "unavailable");
    list.get()->refresh();
    loaded();
    EXPECT_FALSE(list.get()->error().isEmpty()) << "a failed read is an error, not an empty list";
}

TEST_F(WeeklyTradeSetupEditorTest, DateBox_ShowsTheNepalDay_AndThePickerEndsThirtyDaysOn)
{
    // 20:00 UTC on 4 March is 01:45 on 5 March in Nepal.
    EXPECT_EQ(editor.dayNumbers(QDateTime(QDate(2025, 3, 4), QTime(20, 0), Qt::UTC)), QStringLiteral("5/3/2025"));
    // The picker hands over midnight in the machine's own zone. At UTC+9 that is 15:00 UTC on 4
    // March, or 20:45 on 4 March in Nepal, so the calendar day must be carried over rather than
    // the instant converted.
    const QDateTime picked = editor.pickedDay(QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    EXPECT_EQ(editor.dayNumbers(picked), QStringLiteral("5/3/2025"));
    const QVariantMap bounds = editor.dayBounds();
    EXPECT_EQ(bounds.value("first").toDateTime().date(), QDate(2020, 1, 1));
    // The first day is a fixed date, but the last follows the fixture's clock: 5 January plus 30
    // days is 4 February.
    EXPECT_EQ(bounds.value("last").toDateTime().date(), QDate(2025, 2, 4));
    EXPECT_EQ(editor.price(120), QStringLiteral("Rs 120.00"));
}
