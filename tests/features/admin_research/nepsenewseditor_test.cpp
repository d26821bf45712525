/*
 * Runs the news editor on a stored item and on new ones: a test takes the form map from
 * editor.open(), changes its texts, saves it and reads the stored document back. Refused saves are
 * checked twice, by the key in the problems map and by a write count that has not moved. Times are
 * compared with the fixture's clock, so the expected dates are exact.
 */
#include "features/admin_research/nepsenewseditor.h"

#include "editorfixture.h"

using namespace tessaron;

namespace {

class NepseNewsEditorTest : public test::EditorFixture<NepseNewsEditor, NepseNewsModel> {
protected:
    NepseNewsEditorTest()
        : EditorFixture(adminNepseNewsProvider, "nepse_news",
            {{"title", "Policy rate cut"}, {"content", "The central bank cut rates."},
                {"marketImpact", "Banks may gain"}, {"impactType", "positive"},
                {"affectedSectors", QVariantList {"Banking", "Finance"}}, {"affectedStocks", QVariantList {"NABIL"}},
                {"sourceUrl", "https://example.com/news/1"}, {"publishedDate", test::timestampOf(test::SeededAt)},
                {"isPublished", true}, {"createdAt", test::timestampOf(test::SeededAt)}, {"createdBy", "staff-1"}})
    {
    }
    // Starts from the blank form, so the impact type and dates stay the editor's own defaults and
    // just the three required texts are filled in. Stocks are left as opened, which lets the first
    // test show that they are not needed.
    QVariantMap filled() const
    {
        QVariantMap values = editor.open("");
        values.insert({{"title", "Hydro boost"}, {"content", "New plants"}, {"marketImpact", "Hydro up"}});
        return values;
    }
};

} // namespace

TEST_F(NepseNewsEditorTest, Save_NeedsNoStock_ButTitleContentAndImpact_AndParsesTheLists)
{
    const int before = writes();
    // One text is emptied at a time on a fresh form, so the problems map must hold exactly that
    // key and no other.
    for (const char *key : {"title", "content", "marketImpact"}) {
        QVariantMap values = filled();
        values.insert(key, "");
        EXPECT_EQ(save("", values).value("problems").toMap().keys(), QStringList {key});
    }
    EXPECT_EQ(writes(), before);

    QVariantMap values = filled();
    // Splitting at the commas gives " nabil ", " ", "NIC", "", "  Upper " and "". Parts are
    // trimmed and the empty ones dropped, leaving three, and "nabil" keeps its lower case.
    values.insert({{"title", "  "}, {"affectedStocks", " nabil , ,NIC,,  Upper ,"}, {"affectedSectors", ""}});
    EXPECT_EQ(values.value("impactType"), QStringLiteral("neutral"));
    ASSERT_EQ(save("", values).value("message"), QStringLiteral("News added successfully"));
    const QVariantMap item = stored(addedId());
    EXPECT_EQ(item.value("title"), QStringLiteral("  ")) << "a title of blanks passes";
    EXPECT_EQ(item.value("affectedStocks").toStringList(), (QStringList {"nabil", "NIC", "Upper"}));
    EXPECT_EQ(item.value("affectedSectors").toStringList(), QStringList());
    EXPECT_EQ(item.value("impactType"), QStringLiteral("neutral"));
    EXPECT_TRUE(item.value("sourceUrl").isNull());
    EXPECT_EQ(item.value("publishedDate").value<Timestamp>().toDateTime(), clock.now());
    EXPECT_FALSE(item.contains("publishedAt"));
}

TEST_F(NepseNewsEditorTest, SourceAddress_IsNoneOrHttp_AnythingElseIsRefused)
{
    struct Case {
        const char *typed;
        QVariant stored; // null: none; invalid: refused
    };
    const Case cases[] {
        {"", QVariant::fromValue(nullptr)},
        {"   ", QVariant::fromValue(nullptr)},
        {"https://example.com/a?b=1", "https://example.com/a?b=1"},
        {" http://sharesansar.example/news ", "http://sharesansar.example/news"},
        {"javascript:alert(1)", {}},
        {"ftp://example.com/file", {}},
        {"www.example.com", {}},
        {"https://", {}},
        {"file:///etc/passwd", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QVariantMap values = filled();
        values.insert("sourceUrl", c.typed);
        const int before = writes();
        const QVariantMap result = save("", values);
        // Validity has to be asked before nullness: an invalid QVariant is null too, so a refused
        // row would otherwise pass for one that stores no address.
        if (!c.stored.isValid()) {
            EXPECT_EQ(result.value("problems").toMap().value("sourceUrl"),
                QStringLiteral("Enter a web address starting with http:// or https://"));
            EXPECT_EQ(writes(), before);
            continue;
        }
        ASSERT_TRUE(result.value("ok").toBool());
        const QString id = addedId();
        const QVariant sourceUrl = stored(id).value("sourceUrl");
        if (c.stored.isNull())
            EXPECT_TRUE(sourceUrl.isNull());
        else
            EXPECT_EQ(sourceUrl, c.stored);
        // The item is taken out behind the list's back, so the list is refreshed and waited for.
        // Otherwise addedId() in the next row could still find this row's item.
        db.removeDocument(items + id);
        list.get()->refresh();
        loaded();
    }
}

TEST_F(NepseNewsEditorTest, UntouchedEdit_ChangesOnlyTheUpdateAndPublishedDates_AndTheToggleKeepsThePublishedDate)
{
    const QVariantMap values = editor.open("kept");
    EXPECT_EQ(values.value("affectedSectors"), QStringLiteral("Banking, Finance"));
    EXPECT_EQ(values.value("impactType"), QStringLiteral("positive"));
    expectUntouchedEditChangesOnly({"updatedAt", "publishedDate"});
    const QVariant published = stored("kept").value("publishedDate");
    EXPECT_EQ(published.value<Timestamp>().toDateTime(), clock.now());

    // An hour passes first, so a toggle that stamped the published date again would give a
    // different value.
    clock.advance(std::chrono::hours(1));
    toggle("kept");
    EXPECT_FALSE(stored("kept").value("isPublished").toBool());
    EXPECT_EQ(stored("kept").value("publishedDate"), published);
}
