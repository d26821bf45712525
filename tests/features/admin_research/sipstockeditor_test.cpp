/*
 * Checks how the SIP stock editor reads amounts and a multi-line reasons text, and how it shows
 * them again. New items are saved from the blank form and read back from the database; the seeded
 * item is opened and saved untouched to show that nothing is lost on the way through text.
 */
#include "features/admin_research/sipstockeditor.h"

#include "editorfixture.h"

using namespace tessaron;

namespace {

class SipStockEditorTest : public test::EditorFixture<SipStockEditor, SipStockModel> {
protected:
    // The reasons hold a repeated entry and one with a comma, so joining by commas or removing
    // duplicates would show up as a changed item.
    SipStockEditorTest()
        : EditorFixture(adminSipStockProvider, "sip_stocks",
            {{"stockSymbol", "NICA"}, {"stockName", "NIC Asia"}, {"suggestedSipAmount", 5000}, {"targetPrice", 750.25},
                {"targetDuration", "3 years"},
                {"reasons", QVariantList {"Strong deposits", "Low NPL, rising", "Strong deposits"}},
                {"isPublished", false}, {"createdAt", test::timestampOf(test::SeededAt)}, {"createdBy", "staff-1"}})
    {
    }
};

} // namespace

TEST_F(SipStockEditorTest, AmountsAndReasons_ReadAsTyped)
{
    struct Case {
        const char *amount, *target, *reasons;
        double storedAmount, storedTarget;
        QStringList storedReasons;
    };
    // Reasons are split at line ends, trimmed, and dropped when blank. In the last row the "\r\n"
    // and the line of a tab and a blank leave no trace, "Dividend, bonus" stays one reason, and
    // the second "Growth" is kept. Empty amounts are stored as 0.
    const Case cases[] {
        {"", "", "", 0, 0, {}},
        {"1,250,000", "1250000.50", "Growth\n\nLow debt", 1250000, 1250000.5, {"Growth", "Low debt"}},
        {"2500.6", "750", "  Growth  \r\n\t\n Dividend, bonus \nGrowth", 2500.6, 750,
            {"Growth", "Dividend, bonus", "Growth"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        QVariantMap values = editor.open("");
        values.insert({{"stockSymbol", "hidcl"}, {"suggestedSipAmount", c.amount}, {"targetPrice", c.target},
            {"reasons", c.reasons}});
        ASSERT_EQ(save("", values).value("message"), QStringLiteral("Added"));
        const QString id = addedId();
        const QVariantMap item = stored(id);
        EXPECT_EQ(item.value("suggestedSipAmount").toDouble(), c.storedAmount);
        EXPECT_EQ(item.value("targetPrice").toDouble(), c.storedTarget);
        EXPECT_EQ(item.value("reasons").toStringList(), c.storedReasons);
        EXPECT_EQ(item.value("targetDuration"), QString());
        // Leaves the seeded item alone in the list again, so the next row's addedId() finds its
        // own item.
        db.removeDocument(items + id);
        list.get()->refresh();
        loaded();
    }

    QVariantMap values = editor.open("");
    // Dots do not group thousands and "12,5" is not a decimal, so both fields are refused in one
    // go. The keys come back in alphabetical order because the map is sorted.
    values.insert({{"stockSymbol", "hidcl"}, {"suggestedSipAmount", "1.250.000"}, {"targetPrice", "12,5"}});
    const int before = writes();
    const QVariantMap refused = save("", values);
    EXPECT_EQ(refused.value("problems").toMap().keys(), (QStringList {"suggestedSipAmount", "targetPrice"}));
    EXPECT_EQ(writes(), before);
}

TEST_F(SipStockEditorTest, Edit_OpensReasonsOnePerLine_AndAnUntouchedSaveChangesOnlyTheUpdateTime)
{
    const QVariantMap values = editor.open("kept");
    EXPECT_EQ(values.value("reasons"), QStringLiteral("Strong deposits\nLow NPL, rising\nStrong deposits"));
    // The stored 5000 opens with a decimal, yet saving that text must still count as no change.
    EXPECT_EQ(values.value("suggestedSipAmount"), QStringLiteral("5000.0"));
    EXPECT_EQ(values.value("targetPrice"), QStringLiteral("750.25"));
    EXPECT_EQ(values.value("targetDuration"), QStringLiteral("3 years"));
    expectUntouchedEditChangesOnly({"updatedAt"});
}
