/*
 * Tests four editors whose documents share the same base fields and differ in their price levels.
 * Each test builds its own harness with one stored "kept" item, made by laying the kind's levels
 * over publishing(), then opens, changes and saves form values and reads the document back. Much
 * of it is about zero: some inputs open it as "0.0" and others as empty, and an empty input may be
 * refused, stored as 0 or made to keep the old value.
 */
#include "features/admin_research/breakableresistanceeditor.h"
#include "features/admin_research/breakoutstockeditor.h"
#include "features/admin_research/stocksnearsupporteditor.h"
#include "features/admin_research/strongconsolidationeditor.h"

#include "editorfixture.h"

#include <gtest/gtest.h>

using namespace tessaron;
using test::ResearchKindHarness;

namespace {

const QDateTime LevelsEarlier(QDate(2025, 1, 2), QTime(6, 0), Qt::UTC);

// The fields common to all four kinds. The item is already published, so an edit that lost or
// renewed its publication time would show.
QVariantMap publishing()
{
    const QVariant at = QVariant::fromValue(Timestamp::fromDateTime(LevelsEarlier));
    return {{"date", at}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"remarks", "Watch volume"},
        {"isPublished", true}, {"publishedAt", at}, {"createdAt", at}, {"createdBy", "staff-1"}};
}
// Lays more over a copy of map; where both hold a key, the value from more wins.
QVariantMap with(QVariantMap map, const QVariantMap &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}
// Makes every entry a double, so 450 becomes 450.0 and the list can be compared with the levels
// read back from the store.
QVariantList numbers(std::initializer_list<double> values)
{
    QVariantList out;
    for (double value : values)
        out.append(value);
    return out;
}

} // namespace

TEST(StocksNearSupportEditor, StockFirst_ThenTheSixLevelsMustHoldNumbers_TheEntryPriceNeedNot)
{
    ResearchKindHarness<StocksNearSupportEditor, StocksNearSupportModel> h(adminStocksNearSupportProvider,
        "stocks_near_support",
        with(publishing(),
            {{"immediateSupport", 500}, {"immediateResistance", 540}, {"majorSupport", 480},
                {"majorResistance", 600}}));
    const int writes = int(h.db.writes().size());
    QVariantMap values = h.editor.open("");
    const QVariantMap noStock = h.save("", values);
    EXPECT_EQ(noStock.value("message"), QStringLiteral("Please select a stock"));
    EXPECT_FALSE(noStock.contains("problems")) << "no Required before a stock is chosen";

    values.insert("stockSymbol", "hidcl");
    values.insert("immediateSupport", "12,5");
    values.insert("majorSupport", "0");
    values.insert("majorResistance", "1,000");
    // Four of the six levels fail: one does not read as a number and three are still empty. The
    // two major levels pass, which shows that a typed 0 counts as filled in and that "1,000" reads
    // as 1000.
    const QVariantMap problems = h.problems("", values);
    EXPECT_EQ(problems,
        (QVariantMap {{"immediateSupport", "Invalid"}, {"immediateResistance", "Required"}, {"nextSupport", "Required"},
            {"nextResistance", "Required"}}))
        << "0 and 1,000 pass; the entry price is not checked";
    // The entry price may be left empty, but text that is not a number is still refused, with a
    // longer message than the levels get.
    values.insert("entryPrice", "letters");
    EXPECT_EQ(h.problems("", values).value("entryPrice"), QStringLiteral("Enter a valid number"));
    EXPECT_EQ(int(h.db.writes().size()), writes);

    // Fills just the four levels that failed; the major ones keep "0" and "1,000" from above,
    // which is why 1000 is expected in the store.
    for (const char *key : {"immediateSupport", "immediateResistance", "nextSupport", "nextResistance"})
        values.insert(key, "250");
    // Clears the letters typed earlier, which would block the save; the empty price is then stored
    // as 0.
    values.insert("entryPrice", "");
    const QVariantMap added = h.save("", values);
    EXPECT_EQ(added.value("message"), QStringLiteral("Added successfully"));
    const QVariantMap item = h.stored(h.addedId());
    EXPECT_EQ(item.value("majorResistance").toDouble(), 1000);
    EXPECT_EQ(item.value("entryPrice").toDouble(), 0);
    EXPECT_EQ(item.value("supportType"), QString()) << "none chosen: empty";
    EXPECT_EQ(item.value("trendDirection"), QString());
}

TEST(StocksNearSupportEditor, NextLevelsAtZeroOpenEmpty_AndMustBeFilledToUpdate)
{
    ResearchKindHarness<StocksNearSupportEditor, StocksNearSupportModel> h(adminStocksNearSupportProvider,
        "stocks_near_support",
        with(publishing(),
            {{"immediateSupport", 500}, {"immediateResistance", 540.5}, {"majorSupport", 0}, {"majorResistance", 600},
                {"nextSupport", 0}, {"nextResistance", 0}, {"entryPrice", 0}, {"supportType", "Old Zone"},
                {"trendDirection", "Sideways"}}));
    const QVariantMap values = h.editor.open("kept");
    EXPECT_EQ(values.value("majorSupport"), QStringLiteral("0.0"));
    EXPECT_EQ(values.value("nextSupport"), QString());
    EXPECT_EQ(values.value("entryPrice"), QString());
    // The stored zeros opened as empty inputs, so even an untouched save is refused until someone
    // fills them in.
    EXPECT_EQ(h.problems("kept", values), (QVariantMap {{"nextSupport", "Required"}, {"nextResistance", "Required"}}));

    QVariantMap filled = values;
    // A typed "0" satisfies the check although the stored 0 did not, because the check is on the
    // text of the input.
    filled.insert("nextSupport", "0");
    filled.insert("nextResistance", "0");
    EXPECT_EQ(h.save("kept", filled).value("message"), QStringLiteral("Updated successfully"));
    EXPECT_EQ(h.stored("kept").value("supportType"), QStringLiteral("Old Zone")) << "an unlisted kind is kept";
    EXPECT_EQ(h.stored("kept").value("entryPrice").toDouble(), 0);
}

TEST(BreakableResistanceEditor, TheLevelToBreakFollowsTheClosingResistance_OrKeepsTheStoredOne)
{
    const struct {
        const char *closing;
        bool editing;
        double closingResistance;
        double breakable;
    } cases[] = {
        {"250", false, 250, 250},
        {"", false, 0, 0},
        {"300.5", true, 300.5, 300.5},
        {"", true, 0, 410},
    };
    for (const auto &c : cases) {
        // Built anew for each case, so the edits always start from a stored level of 410 and not
        // from the 300.5 an earlier case saved.
        ResearchKindHarness<BreakableResistanceEditor, BreakableResistanceModel> h(adminBreakableResistanceProvider,
            "breakable_resistance",
            with(publishing(), {{"breakableResistanceLevel", 410}, {"closingResistance", 410}}));
        // An empty id means a new item, both to open() and to the save.
        const QString id = c.editing ? "kept" : "";
        QVariantMap values = h.editor.open(id);
        values.insert("stockSymbol", "NABIL");
        values.insert("closingResistance", c.closing);
        ASSERT_TRUE(h.save(id, values).value("ok").toBool()) << c.closing;
        const QVariantMap item = h.stored(c.editing ? "kept" : h.addedId());
        EXPECT_EQ(item.value("closingResistance").toDouble(), c.closingResistance) << c.closing << c.editing;
        EXPECT_EQ(item.value("breakableResistanceLevel").toDouble(), c.breakable) << c.closing << c.editing;
    }
}

TEST(BreakableResistanceEditor, AnEditKeepsTheLevelListsAndOpensZerosEmpty)
{
    ResearchKindHarness<BreakableResistanceEditor, BreakableResistanceModel> h(adminBreakableResistanceProvider,
        "breakable_resistance",
        with(publishing(),
            {{"breakableResistanceLevel", 410}, {"closingResistance", 0}, {"nextResistance", 450.25},
                {"closingSupport", 0}, {"nextSupport", 380}, {"entryPrice", 0}, {"targetLevels", numbers({450, 480.5})},
                {"keySupportLevels", numbers({380})}, {"keyResistanceLevels", numbers({410, 450})}}));
    const QVariantMap values = h.editor.open("kept");
    EXPECT_EQ(values.value("closingResistance"), QString());
    EXPECT_EQ(values.value("nextResistance"), QStringLiteral("450.25"));
    EXPECT_EQ(values.value("closingSupport"), QString());
    EXPECT_EQ(values.value("entryPrice"), QString());
    // Zeros that opened as empty inputs must be saved as 0 again. The helper ignores nulls but not
    // zeros, so a zero written back as null would fail here.
    h.expectUntouchedEditChangesOnly();
    EXPECT_EQ(h.stored("kept").value("targetLevels"), numbers({450, 480.5}));

    QVariantMap bad = values;
    // values was opened before the untouched save, which left its fields as they were, so it still
    // matches the stored item.
    bad.insert("nextSupport", "12,5");
    EXPECT_EQ(h.problems("kept", bad).keys(), QStringList {"nextSupport"});
}

TEST(StrongConsolidationEditor, CountsAreWholeNumbers)
{
    const struct {
        const char *days;
        const char *upper;
        bool saves;
        int storedDays;
    } cases[] = {
        {"12", "3", true, 12},
        {"", "", true, 0},
        {"1,000", "0", true, 1000},
        {"12.5", "3", false, 0},
        {"abc", "3", false, 0},
        {"12", "12,5", false, 0},
        {"-4", "3", false, 0},
        {"12", "-1", false, 0},
    };
    for (const auto &c : cases) {
        // A new harness for each row leaves at most one added item, so addedId() needs no clean-up
        // between rows.
        ResearchKindHarness<StrongConsolidationEditor, StrongConsolidationModel> h(adminStrongConsolidationProvider,
            "strong_consolidation",
            with(publishing(),
                {{"consolidationRangeLower", 250}, {"consolidationRangeUpper", 275}, {"nextSupport", 240},
                    {"nextResistance", 300}}));
        QVariantMap values = h.editor.open("");
        values.insert("stockSymbol", "NABIL");
        values.insert("consolidationDays", c.days);
        values.insert("upperRangeTouches", c.upper);
        const QVariantMap result = h.save("", values);
        EXPECT_EQ(result.value("ok").toBool(), c.saves) << c.days << " " << c.upper;
        // A refused save adds no item, so there is no document to look up and storedDays means
        // nothing in those rows.
        if (c.saves) {
            EXPECT_EQ(h.stored(h.addedId()).value("consolidationDays").toInt(), c.storedDays) << c.days;
        }
    }
}

TEST(StrongConsolidationEditor, EditOpensPricesAsStored_CountsAndEntryEmptyAtZero)
{
    ResearchKindHarness<StrongConsolidationEditor, StrongConsolidationModel> h(adminStrongConsolidationProvider,
        "strong_consolidation",
        with(publishing(),
            {{"consolidationRangeLower", 250}, {"consolidationRangeUpper", 275.5}, {"nextSupport", 0},
                {"nextResistance", 300}, {"consolidationDays", 0}, {"upperRangeTouches", 4}, {"lowerRangeTouches", 3},
                {"entryPrice", 0}}));
    const QVariantMap values = h.editor.open("kept");
    // Prices open with a decimal even at 0, so nextSupport shows "0.0". Counts open as whole
    // numbers, 4 as "4", and 0 leaves the input empty, as it does for the entry price.
    EXPECT_EQ(values.value("consolidationRangeLower"), QStringLiteral("250.0"));
    EXPECT_EQ(values.value("nextSupport"), QStringLiteral("0.0"));
    EXPECT_EQ(values.value("consolidationDays"), QString());
    EXPECT_EQ(values.value("upperRangeTouches"), QStringLiteral("4"));
    EXPECT_EQ(values.value("entryPrice"), QString());
    h.expectUntouchedEditChangesOnly();
}

TEST(BreakoutStockEditor, OnlyAStock_StoresZerosNoStageNoChecks)
{
    // The stored item has levels of its own, 455 and 520, so values leaking from it into the new
    // item would be noticed.
    ResearchKindHarness<BreakoutStockEditor, BreakoutStockModel> h(adminBreakoutStockProvider, "breakout_stock",
        with(publishing(), {{"nextSupport", 455}, {"nextResistance", 520}}));
    QVariantMap values = h.editor.open("");
    EXPECT_EQ(values.value("nextResistance"), QString()) << "a new item starts empty";
    values.insert("stockSymbol", "NABIL");
    EXPECT_EQ(h.save("", values).value("message"), QStringLiteral("Added"));
    const QVariantMap item = h.stored(h.addedId());
    for (const char *key : {"breakoutLevel", "dayLow", "dayHigh", "nextResistance", "closingSupport", "majorResistance",
             "majorSupport", "entryPrice", "nextSupport"})
        EXPECT_EQ(item.value(key).toDouble(), 0) << key;
    EXPECT_EQ(item.value("breakoutType"), QString());
    EXPECT_FALSE(item.value("volumeConfirmation").toBool());
    // Expects a stored empty list; a missing key would give an invalid variant, which is not equal
    // to one.
    EXPECT_EQ(item.value("keySupportLevels"), QVariantList());
    // The list now holds two items, and this picks the one that is not "kept" without relying on
    // their order.
    const BreakoutStockModel &listed
        = h.list.get()->items().at(0).id == "kept" ? h.list.get()->items().at(1) : h.list.get()->items().at(0);
    EXPECT_EQ(listed.confirmationCount(), 0);
}

TEST(BreakoutStockEditor, AnEditKeepsWhatTheFormDoesNotShow_AndChecksFollowTheBoxes)
{
    // Four of the five confirmations are on, and the stage is one the form does not list. The key
    // levels and nextSupport are there to prove that a save carries over what the form leaves out.
    ResearchKindHarness<BreakoutStockEditor, BreakoutStockModel> h(adminBreakoutStockProvider, "breakout_stock",
        with(publishing(),
            {{"breakoutLevel", 0}, {"dayLow", 480}, {"dayHigh", 0}, {"nextResistance", 0}, {"closingSupport", 470.5},
                {"majorResistance", 0}, {"majorSupport", 0}, {"entryPrice", 0}, {"nextSupport", 455},
                {"keySupportLevels", numbers({455, 440})}, {"keyResistanceLevels", numbers({520})},
                {"breakoutType", "Second Leg"}, {"volumeConfirmation", true}, {"candleClosingConfirmation", true},
                {"emaConfirmation", false}, {"pullbackConfirmation", true}, {"trendConfirmation", true}}));
    QVariantMap values = h.editor.open("kept");
    EXPECT_EQ(values.value("breakoutLevel"), QString()) << "0 opens empty";
    EXPECT_EQ(values.value("nextResistance"), QStringLiteral("0.0")) << "but not the next resistance";
    EXPECT_EQ(values.value("closingSupport"), QStringLiteral("470.5"));
    EXPECT_EQ(values.value("volumeConfirmation"), true);
    EXPECT_EQ(values.value("emaConfirmation"), false);
    h.expectUntouchedEditChangesOnly();
    EXPECT_EQ(h.stored("kept").value("breakoutType"), QStringLiteral("Second Leg")) << "an unlisted stage is kept";

    // An empty text stands for an unticked box, so the count checked below falls from four to
    // three.
    values.insert("trendConfirmation", "");
    values.insert("breakoutType", "Retest Done");
    ASSERT_TRUE(h.save("kept", values).value("ok").toBool());
    EXPECT_EQ(h.list.get()->items().at(0).confirmationCount(), 3);
    EXPECT_EQ(h.stored("kept").value("breakoutType"), QStringLiteral("Retest Done"));
    EXPECT_EQ(h.stored("kept").value("keySupportLevels"), numbers({455, 440}));
    EXPECT_EQ(h.stored("kept").value("nextSupport").toDouble(), 455);

    // A toggle goes through its own task and not through the form, so keeping the key levels has
    // to be checked separately from the save.
    test::waitFor(h.editor.toggleTask("kept"));
    h.loaded();
    EXPECT_EQ(h.stored("kept").value("keyResistanceLevels"), numbers({520})) << "a toggle keeps them too";
}
