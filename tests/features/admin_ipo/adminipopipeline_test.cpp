/*
 * Drives AdminIpoPipeline through its repository against a Firestore held in memory, and checks
 * both what the page would show and what is left in the documents. SetUp stores two records,
 * builds the pipeline and waits for the first load. An edit then goes from formFor() through
 * saveTask(), which ends in a map with "ok", "message" and, for refused input, "errors" by field.
 * A successful write also reloads the list, so tests that read the list or a form afterwards wait
 * for loading() to fall first.
 */
#include "features/admin_ipo/adminipopipeline.h"

#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Noon in Nepal. A date rebuilt from its day alone would land on Nepal's midnight, 18:15 UTC the
// day before, so a save that fails to keep the stored time shows up as a changed value.
QVariant at(int y, int m, int d)
{
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(y, m, d), QTime(6, 15), Qt::UTC)));
}

// Two records written by the back office, with fields the sheet never shows.
class AdminIpoPipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The full record: it carries prices, percentages and a nested map, so an edit that writes
        // back just the sheet's own fields would be caught losing the rest.
        db->putDocument("ipo_pipeline/older",
            {{"symbol", "HIDCL"}, {"company", "Hydro Investment"}, {"sector", "Hydro"}, {"units", 500000},
                {"amount", 50000000}, {"issueManager", "Global IME Capital"}, {"type", "rightShare"},
                {"applicationDate", at(2025, 1, 10)}, {"dateOfSebon", at(2024, 12, 1)}, {"openingDate", at(2025, 2, 1)},
                {"closingDate", at(2025, 2, 5)}, {"createdAt", at(2024, 12, 2)}, {"updatedAt", at(2024, 12, 2)},
                {"createdBy", "staff-1"}, {"issuePrice", 100}, {"priceMax", 0}, {"minApplyUnits", 10},
                {"maxApplyUnits", 5000}, {"subscriptionPercent", 312.5}, {"eps", 12.25}, {"bookValue", 140},
                {"promoterPercent", 70}, {"publicPercent", 30}, {"exchange", "NEPSE"}, {"registrar", "NIBL Ace"},
                {"allotmentDate", at(2025, 2, 20)}, {"listingDate", at(2025, 3, 1)},
                {"categories", QVariantMap {{"general", 70}}}});
        // The sparse record has no opening, closing or update time, and an amount that an integer
        // conversion would cut to 1250000.
        db->putDocument("ipo_pipeline/newer",
            {{"symbol", "NABIL"}, {"company", "Nabil Bank"}, {"sector", "Banking"}, {"units", 1000},
                {"amount", 1250000.5}, {"issueManager", "NIBL Ace"}, {"type", "ipo"},
                {"applicationDate", at(2025, 3, 1)}, {"dateOfSebon", at(2025, 2, 1)}, {"createdAt", at(2025, 2, 2)}});
        // Building the pipeline starts the first load, so the records have to be stored above this
        // line. Without the wait a test could read an empty list.
        pipeline = std::make_unique<AdminIpoPipeline>(repository, clock);
        test::waitUntil([&] { return !pipeline->loading(); }, 5s);
    }

    // Reads rows(), which the type filter narrows, while records() holds the list whatever the
    // filter.
    QStringList shownIds() const
    {
        QStringList ids;
        for (const QVariant &row : pipeline->rows())
            ids << row.toMap().value("id").toString();
        return ids;
    }

    // The order of these members matters: the database is built with the clock, the repository
    // with the database. Destruction runs backwards, so the pipeline goes before the repository
    // and clock it was given.
    test::FakeClock clock {QDateTime(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC)};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    IpoPipelineRepository repository {db};
    std::unique_ptr<AdminIpoPipeline> pipeline;
};

} // namespace

TEST_F(AdminIpoPipelineTest, List_NewestApplicationFirst_FilteredByType)
{
    // Application dates decide: 1 March 2025 comes before 10 January 2025.
    EXPECT_EQ(shownIds(), (QStringList {"newer", "older"}));
    pipeline->setTypeFilter(3); // Right Share
    EXPECT_EQ(shownIds(), QStringList {"older"});
    pipeline->setTypeFilter(4); // FPO: none, though other records exist
    EXPECT_TRUE(shownIds().isEmpty());
    // -1 lifts the filter, and both records come back without a new read being asked for.
    pipeline->setTypeFilter(-1);
    EXPECT_EQ(shownIds().size(), 2);
}

TEST_F(AdminIpoPipelineTest, UntouchedEdit_ChangesNoStoredFieldButUpdateTime)
{
    const QVariantMap before = *db->document("ipo_pipeline/older");
    // The clock stands at 5 March 2025 and the stored update time is 2 December 2024, so a save
    // that sets it must change it.
    const QVariantMap result = test::waitFor(pipeline->saveTask(pipeline->formFor("older"), "older"), 5s);
    EXPECT_EQ(result.value("message"), "Updated successfully");
    QVariantMap after = *db->document("ipo_pipeline/older");
    EXPECT_NE(after.value("updatedAt"), before.value("updatedAt"));
    QVariantMap expected = before;
    expected.remove("updatedAt");
    after.remove("updatedAt");
    // The keys are compared first because the loop below walks the saved document alone and would
    // not notice a field that was dropped.
    EXPECT_EQ(after.keys(), expected.keys());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        EXPECT_EQ(it.value(), expected.value(it.key())) << it.key().toStdString();

    // A sparse record reads back the same, fraction of a rupee included.
    const IpoPipelineModel sparse = IpoPipelineModel::fromMap("newer", *db->document("ipo_pipeline/newer"));
    ASSERT_TRUE(test::waitFor(pipeline->saveTask(pipeline->formFor("newer"), "newer"), 5s).value("ok").toBool());
    // Compared as models, so what counts is that the record reads the same, not that the raw
    // document has the same keys. The update time is checked first and then levelled, which lets
    // one comparison cover all the other fields.
    IpoPipelineModel reread = IpoPipelineModel::fromMap("newer", *db->document("ipo_pipeline/newer"));
    EXPECT_NE(reread.updatedAt, sparse.updatedAt);
    reread.updatedAt = sparse.updatedAt;
    EXPECT_EQ(reread, sparse);
}

// An update that just leaves out an empty date would keep the old one in the document. The opening
// date is checked as well, to show that the cleared field alone goes.
TEST_F(AdminIpoPipelineTest, ClearingAnOptionalDate_RemovesTheStoredOne)
{
    QVariantMap fields = pipeline->formFor("older");
    fields.insert("closingDate", "");
    const QVariantMap result = test::waitFor(pipeline->saveTask(fields, "older"), 5s);
    ASSERT_TRUE(result.value("ok").toBool());
    // The form asked for at the end should reflect the reloaded list, not the records read before
    // the save.
    test::waitUntil([&] { return !pipeline->loading(); }, 5s);
    const IpoPipelineModel read = IpoPipelineModel::fromMap("older", *db->document("ipo_pipeline/older"));
    EXPECT_FALSE(read.closingDate);
    EXPECT_TRUE(read.openingDate);
    EXPECT_EQ(pipeline->formFor("older").value("closingDate"), "");
}

TEST_F(AdminIpoPipelineTest, Add_StoresUnderAFreshIdWithNoAuthor)
{
    // An empty id asks for a blank form here, and makes saveTask() below add a record instead of
    // updating one.
    QVariantMap fields = pipeline->formFor("");
    // Inserting a map replaces the blank form's values for these keys and keeps its others, such
    // as the type. "12,50,000" and "1,250,000" are the Indian and the Western grouping of the same
    // number, and both must be accepted.
    fields.insert({{"symbol", " sjlic "}, {"company", "SuryaJyoti Life"}, {"sector", "Life Insurance"},
        {"units", "12,50,000"}, {"amount", "1,250,000"}, {"issueManager", "Sunrise Capital"}});
    const QVariantMap result = test::waitFor(pipeline->saveTask(fields, ""), 5s);
    EXPECT_EQ(result.value("message"), "Added successfully");
    test::waitUntil([&] { return !pipeline->loading(); }, 5s);
    ASSERT_EQ(pipeline->records().size(), 3);
    // The id is made up during the save, so the new record is found by its symbol, which must have
    // been trimmed and upper-cased from " sjlic ".
    const auto added = std::find_if(pipeline->records().cbegin(), pipeline->records().cend(),
        [](const IpoPipelineModel &r) { return r.symbol == "SJLIC"; });
    ASSERT_NE(added, pipeline->records().cend());
    EXPECT_FALSE(added->id.isEmpty());
    const QVariantMap doc = *db->document("ipo_pipeline/" + added->id);
    EXPECT_EQ(doc.value("units"), 1250000);
    EXPECT_EQ(doc.value("amount").toLongLong(), 1250000);
    // contains() separates a stored null from a missing field, since both give a null value. The
    // author is written as null, while an empty opening date is not written at all.
    EXPECT_TRUE(doc.contains("createdBy") && doc.value("createdBy").isNull());
    EXPECT_FALSE(doc.contains("openingDate"));
    // The type was not filled in above, so this is the blank form's default.
    EXPECT_EQ(doc.value("type"), "ipo");
}

TEST_F(AdminIpoPipelineTest, BadNumber_WritesNothing)
{
    QVariantMap fields = pipeline->formFor("newer");
    // Two digits after the comma fit neither grouping, so the text is refused rather than read as
    // 100.
    fields.insert("units", "1,00");
    const QVariantMap before = *db->document("ipo_pipeline/newer");
    const QVariantMap result = test::waitFor(pipeline->saveTask(fields, "newer"), 5s);
    EXPECT_FALSE(result.value("ok").toBool());
    EXPECT_EQ(result.value("errors").toMap().value("units"), "\"1,00\" is not a whole number");
    // The whole document is compared, so even a changed update time would fail here.
    EXPECT_EQ(*db->document("ipo_pipeline/newer"), before);
}

TEST_F(AdminIpoPipelineTest, Failures_SayWhyAndKeepTheList)
{
    // An armed failure hits one operation of its kind. That is why the same removal, tried again
    // at the end, goes through.
    db->failNext(FakeFirestore::Operation::Delete, "permission-denied", "Missing or insufficient permissions.");
    const QVariantMap removed = test::waitFor(pipeline->removeTask("older"), 5s);
    EXPECT_FALSE(removed.value("ok").toBool());
    EXPECT_TRUE(removed.value("message").toString().startsWith("Error: Failed to delete IPO pipeline record: "))
        << removed.value("message").toString().toStdString();
    EXPECT_TRUE(db->document("ipo_pipeline/older"));

    db->failNext(FakeFirestore::Operation::Update, "unavailable", "offline");
    const QVariantMap saved = test::waitFor(pipeline->saveTask(pipeline->formFor("older"), "older"), 5s);
    EXPECT_TRUE(saved.value("message").toString().startsWith("Error: Failed to update IPO pipeline record: "));
    // The saving flag has to fall after a failed write too, not just after a good one.
    EXPECT_FALSE(pipeline->saving());

    // The first refresh must report the failure, and the second, which succeeds, must wipe the
    // message. Both records are still listed because the earlier delete and update failed.
    db->failNext(FakeFirestore::Operation::Query, "unavailable", "offline");
    test::waitFor(pipeline->refreshTask(), 5s);
    EXPECT_TRUE(pipeline->error().startsWith("Failed to fetch IPO pipeline records: "));
    test::waitFor(pipeline->refreshTask(), 5s);
    EXPECT_TRUE(pipeline->error().isEmpty());
    EXPECT_EQ(shownIds().size(), 2);

    const QVariantMap deleted = test::waitFor(pipeline->removeTask("older"), 5s);
    EXPECT_TRUE(deleted.value("ok").toBool());
    test::waitUntil([&] { return !pipeline->loading(); }, 5s);
    EXPECT_EQ(shownIds(), QStringList {"newer"});
}
