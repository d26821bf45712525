/*
 * Checks how the investment stock editor reads its three figures and what an untouched edit leaves
 * in the store. The fixture inherits the harness, so the tests call save(), stored() and the rest
 * directly on a database seeded with one "kept" stock.
 */
#include "features/admin_research/investmentstockeditor.h"

#include "editorfixture.h"

using namespace tessaron;

namespace {

class InvestmentStockEditorTest : public test::EditorFixture<InvestmentStockEditor, InvestmentStockModel> {
protected:
    InvestmentStockEditorTest()
        : EditorFixture(adminInvestmentStockProvider, "investment_stocks",
            {{"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"eps", 12}, {"pe", 15.5}, {"divYield", 0},
                {"reason", "Steady dividends"}, {"remarks", "Long hold"}, {"isPublished", true},
                {"publishedAt", test::timestampOf(test::SeededAt)}, {"createdAt", test::timestampOf(test::SeededAt)},
                {"createdBy", "staff-1"}})
    {
    }
};

} // namespace

TEST_F(InvestmentStockEditorTest, Figures_ReadAsNumbers_OrAreRefusedWithNothingWritten)
{
    struct Case {
        const char *eps, *pe, *divYield;
        double storedEps, storedPe, storedYield;
        QStringList problems;
    };
    // Empty figures are stored as 0, and commas are accepted between groups of three digits, so
    // "1,250,000" is 1250000 but "12,5" is refused. The last row's stored values are not looked
    // at, since its save writes nothing.
    const Case cases[] {
        {"", "", "", 0, 0, 0, {}},
        {"-3.5", "15", "2.456", -3.5, 15, 2.456, {}},
        {"1,250,000", "1250000.50", "0", 1250000, 1250000.5, 0, {}},
        {"12,5", "abc", "2.5", 0, 0, 0, {"eps", "pe"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eps);
        QVariantMap values = editor.open("");
        values.insert({{"stockSymbol", "upper"}, {"eps", c.eps}, {"pe", c.pe}, {"divYield", c.divYield}});
        const int before = writes();
        const QVariantMap result = save("", values);
        if (!c.problems.isEmpty()) {
            // keys() of a QVariantMap come out sorted, so the expected names must be listed
            // alphabetically.
            EXPECT_EQ(result.value("problems").toMap().keys(), c.problems);
            EXPECT_EQ(writes(), before);
            continue;
        }
        ASSERT_EQ(result.value("message"), QStringLiteral("Added"));
        const QString id = addedId();
        const QVariantMap item = stored(id);
        EXPECT_EQ(item.value("eps").toDouble(), c.storedEps);
        EXPECT_EQ(item.value("pe").toDouble(), c.storedPe);
        EXPECT_EQ(item.value("divYield").toDouble(), c.storedYield);
        EXPECT_EQ(item.value("stockSymbol"), QStringLiteral("UPPER"));
        EXPECT_EQ(item.value("reason"), QString());
        EXPECT_TRUE(item.value("remarks").isNull());
        EXPECT_TRUE(item.value("publishedAt").isNull());
        // This removal goes straight to the database and not through the editor, so the list is
        // refreshed by hand. Otherwise addedId() could return the old item in the next case.
        db.removeDocument(items + id);
        list.get()->refresh();
        loaded();
    }
}

TEST_F(InvestmentStockEditorTest, Edit_OpensTwelveAsTwelvePointZero_AndAnUntouchedSaveChangesOnlyTheUpdateTime)
{
    const QVariantMap values = editor.open("kept");
    EXPECT_EQ(values.value("eps"), QStringLiteral("12.0"));
    EXPECT_EQ(values.value("pe"), QStringLiteral("15.5"));
    // Zero opens as a figure on this sheet, not as an empty input.
    EXPECT_EQ(values.value("divYield"), QStringLiteral("0.0"));
    EXPECT_EQ(values.value("reason"), QStringLiteral("Steady dividends"));
    EXPECT_EQ(values.value("remarks"), QStringLiteral("Long hold"));
    EXPECT_FALSE(values.contains("date")) << "no date on this sheet";
    expectUntouchedEditChangesOnly({"updatedAt"});
}
