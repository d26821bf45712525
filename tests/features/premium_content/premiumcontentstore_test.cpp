/*
 * Tests reading and writing research items through the repository, and the list and item providers
 * above it, against an in-memory database. The fixture gives each test a fresh clock, database and
 * repository. Tests put documents straight into the database, may arrange for the next operation
 * of one kind to fail, then wait for the repository's task or the provider's loading to end. The
 * common thread is that a failure, an empty result and a missing item have to stay distinct.
 */
#include "asynctesting.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "features/premium_content/premiumcontentrepository.h"
#include "features/premium_content/researchnotifiers.h"

#include <gtest/gtest.h>

using namespace tessaron;
using Op = FakeFirestore::Operation;

namespace {

// Ends in a slash because the tests append the document id directly.
const QString SipItems = QStringLiteral("premium_content/sip_stocks/items/");
const QString AlertItems = QStringLiteral("premium_content/breakout_alerts/items/");

QVariant at(int day)
{
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(2025, 1, day), QTime(5, 0), Qt::UTC)));
}

// The day goes into both the symbol and createdAt, so the order of a list can be read from its
// symbols: day 23 gives "S23".
QVariantMap sip(int day, bool published)
{
    return {{"stockSymbol", QStringLiteral("S%1").arg(day)}, {"stockName", "Stock"}, {"suggestedSipAmount", 5000},
        {"targetPrice", 850}, {"targetDuration", "3 years"}, {"createdAt", at(day)}, {"createdBy", "admin"},
        {"isPublished", published}};
}

// Takes a QVariant and not a day so that a test can store a null publishedAt. That differs from a
// document without the key, which the listing test makes by removing it.
QVariantMap alert(const QVariant &publishedAt, bool published)
{
    return {{"symbol", "DEUBL"}, {"stockName", "Deurali"}, {"pattern", "Resistance Breakout"}, {"buyLevel", 450},
        {"stopLoss", 430}, {"reasoning", "Volume"}, {"createdAt", at(1)}, {"createdBy", "admin"},
        {"isPublished", published}, {"publishedAt", publishedAt}};
}

QStringList symbolsOf(const QList<SipStockModel> &items)
{
    QStringList out;
    for (const SipStockModel &item : items)
        out.append(item.stockSymbol);
    return out;
}

// The order of the members matters: the database is built on the clock and the repository on the
// database, and they are destroyed in reverse.
class ResearchStore : public ::testing::Test {
protected:
    test::FakeClock clock;
    FakeFirestore db {clock};
    PremiumContentRepository store {db};
};

} // namespace

TEST_F(ResearchStore, Lists_NewestFirst_UpToTheLimit_PublishedOnlyOnRequest)
{
    // Days 4, 8, ... 24 are unpublished.
    for (int day = 1; day <= 24; ++day)
        db.putDocument(SipItems + QString::number(day), sip(day, day % 4 != 0));

    // 24 days less 6 drafts gives 18, under the limit of 20. Had the limit come before the filter,
    // days 5 to 24 would have left 15, so the count shows that drafts don't use up places.
    const QList<SipStockModel> published = test::waitFor(store.list<SipStockModel>(true));
    EXPECT_EQ(published.size(), 18);
    EXPECT_EQ(published.first().stockSymbol, "S23");
    EXPECT_FALSE(symbolsOf(published).contains("S24"));

    // With drafts included there are 24 candidates; the newest 20 run from day 24 back to day 5.
    const QList<SipStockModel> all = test::waitFor(store.list<SipStockModel>(false));
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(all.first().stockSymbol, "S24");
    EXPECT_EQ(all.last().stockSymbol, "S5");
}

TEST_F(ResearchStore, FailedReads_Throw_NeverAnEmptyKindOrAMissingItem)
{
    db.putDocument(SipItems + "good", sip(2, true));
    QVariantMap bad = sip(3, true);
    // Text where a number belongs makes this document unreadable. The good one beside it must not
    // be returned alone, as that would hide the loss.
    bad.insert("targetPrice", "850");
    db.putDocument(SipItems + "bad", bad);
    EXPECT_ANY_THROW(test::waitFor(store.list<SipStockModel>(true))) << "one unreadable document fails the list";

    db.removeDocument(SipItems + "bad");
    // failNext breaks one query and is then used up, which is why the same call succeeds two lines
    // down.
    db.failNext(Op::Query, "unavailable");
    EXPECT_THROW(test::waitFor(store.list<SipStockModel>(true)), FirebaseException);
    EXPECT_EQ(test::waitFor(store.list<SipStockModel>(true)).size(), 1);

    // The failure waits for a Get, so the putDocument that follows doesn't use it up and the first
    // byId meets it.
    db.failNext(Op::Get, "permission-denied");
    db.putDocument(AlertItems + "a1", alert(at(2), true));
    EXPECT_THROW(test::waitFor(store.byId<BreakoutAlertModel>("a1")), FirebaseException);
    EXPECT_TRUE(test::waitFor(store.byId<BreakoutAlertModel>("a1")).has_value());
    EXPECT_FALSE(test::waitFor(store.byId<BreakoutAlertModel>("gone")).has_value()) << "no such item is no failure";
}

TEST_F(ResearchStore, ReadById_IgnoresPublication_AndFindsItemsTheOrderedListLeavesOut)
{
    // Three states of the field that orders the list: a time, a null, and no key at all. The first
    // two are listed, while the last can be reached by id alone.
    db.putDocument(AlertItems + "listed", alert(at(3), true));
    db.putDocument(AlertItems + "draft", alert(QVariant(), false));
    QVariantMap unordered = alert(QVariant(), false);
    unordered.remove("publishedAt");
    db.putDocument(AlertItems + "unordered", unordered);

    const QList<BreakoutAlertModel> listed = test::waitFor(store.list<BreakoutAlertModel>());
    QStringList ids;
    for (const BreakoutAlertModel &item : listed)
        ids.append(item.id);
    EXPECT_TRUE(ids.contains("listed"));
    EXPECT_TRUE(ids.contains("draft")) << "alerts list unpublished items too";
    EXPECT_FALSE(ids.contains("unordered")) << "a document without the order field is never listed";

    EXPECT_TRUE(test::waitFor(store.byId<BreakoutAlertModel>("unordered")).has_value());
    const auto draft = test::waitFor(store.byId<BreakoutAlertModel>("draft"));
    ASSERT_TRUE(draft.has_value());
    EXPECT_FALSE(draft->isPublished);
    EXPECT_FALSE(test::waitFor(store.byId<BreakoutAlertModel>("missing")).has_value());
    // An empty id reads as no item. Writing is stricter: create and remove throw on one.
    EXPECT_FALSE(test::waitFor(store.byId<BreakoutAlertModel>("")).has_value());
}

TEST_F(ResearchStore, Writes_ReplaceOnCreate_StampTheServerTimeOnUpdate_AndPassTheDatabasesErrors)
{
    // The stored document has a key that the record doesn't know. If create merged instead of
    // replacing, that key would survive.
    db.putDocument(SipItems + "p1", [] {
        QVariantMap stored = sip(2, true);
        stored.insert("legacy", "kept?");
        return stored;
    }());
    SipStockModel record = SipStockModel::fromFirestore(DocumentSnapshot(SipItems + "p1", true, sip(2, false)));
    // A time that the record claims for itself. Create stores it unchanged, while update puts the
    // database clock's time in its place.
    record.updatedAt = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    test::waitFor(store.create(record));
    EXPECT_FALSE(db.document(SipItems + "p1")->contains("legacy")) << "create replaces the whole document";
    EXPECT_EQ(
        db.document(SipItems + "p1")->value("updatedAt").value<Timestamp>().toDateTime().date(), QDate(2020, 1, 1));

    test::waitFor(store.update(record));
    EXPECT_EQ(db.document(SipItems + "p1")->value("updatedAt").value<Timestamp>().toDateTime(), clock.now())
        << "update stores the server's time, whatever the record said";

    // Update needs a document that exists and must not make one as it fails. Remove is content
    // with a missing one, since the result is the same.
    record.id = "missing";
    EXPECT_THROW(test::waitFor(store.update(record)), FirebaseException);
    EXPECT_FALSE(db.document(SipItems + "missing").has_value());
    EXPECT_NO_THROW(test::waitFor(store.remove<SipStockModel>("missing")));
    record.id.clear();
    EXPECT_THROW(test::waitFor(store.create(record)), FirebaseException);
    EXPECT_THROW(test::waitFor(store.remove<SipStockModel>("")), FirebaseException);

    db.failNext(Op::Set, "permission-denied");
    record.id = "p2";
    EXPECT_THROW(test::waitFor(store.create(record)), FirebaseException);
}

TEST_F(ResearchStore, Lists_ReadingShowsPublished_AdminWritesReread_AndAFailedWriteKeepsTheList)
{
    ProviderContainer container;
    // The fixture owns the database, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a member. The container is local to the test and goes before the
    // fixture does.
    container.overrideWithValue<Firestore>(firestoreProvider, std::shared_ptr<Firestore>(&db, [](Firestore *) {}));
    db.putDocument(SipItems + "p1", sip(2, true));
    db.putDocument(SipItems + "draft", sip(3, false));

    auto reading = container.subscribe(sipStockProvider);
    auto admin = container.subscribe(adminSipStockProvider);
    // The two lists load separately, so both have to finish before either is judged.
    test::waitOrFail([&] { return !reading.get()->loading() && !admin.get()->loading(); });
    EXPECT_EQ(reading.get()->items().size(), 1);
    EXPECT_EQ(admin.get()->items().size(), 2);

    SipStockModel added = admin.get()->items().first();
    // A new id on a copy of a listed item makes create add a document and not replace the one it
    // was copied from.
    added.id = "p9";
    test::waitFor(admin.get()->create(added));
    EXPECT_EQ(admin.get()->items().size(), 3) << "the write's future ends after the list was read again";
    EXPECT_EQ(reading.get()->items().size(), 1) << "writes reach no reading list already loaded";

    // The update is refused, so the future passes the error on. The list must keep its three items
    // and must not be left loading.
    db.failNext(Op::Update, "permission-denied");
    EXPECT_THROW(test::waitFor(admin.get()->updateItem(added)), FirebaseException);
    EXPECT_EQ(admin.get()->items().size(), 3);
    EXPECT_FALSE(admin.get()->loading());

    db.failNext(Op::Query, "unavailable");
    // Refresh just starts the read. The checks have to wait until loading ends, or they would see
    // the state from before the failure.
    reading.get()->refresh();
    test::waitOrFail([&] { return !reading.get()->loading(); });
    EXPECT_FALSE(reading.get()->error().isEmpty()) << "a failed read is an error, not an empty list";
    EXPECT_EQ(reading.get()->items().size(), 1) << "what was shown stays beside the error";
    EXPECT_EQ(reading.get()->phaseName(), QStringLiteral("filled"));
    reading.get()->refresh();
    test::waitOrFail([&] { return !reading.get()->loading(); });
    EXPECT_TRUE(reading.get()->error().isEmpty()) << "the retry reads again";
}

TEST_F(ResearchStore, AnItemThatFailedToLoad_IsFailed_AnItemWithoutADocumentIsEmpty)
{
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, std::shared_ptr<Firestore>(&db, [](Firestore *) {}));
    db.putDocument(AlertItems + "a1", alert(at(2), true));
    // Set before subscribing, because the subscription starts the first read and that is the one
    // meant to fail.
    db.failNext(Op::Get, "unavailable");
    // The key is the kind and the id joined by a slash, the same names that the document path
    // uses.
    auto failed = container.subscribe(researchItemProvider(QStringLiteral("breakout_alerts/a1")));
    test::waitOrFail([&] { return !failed.get()->loading(); });
    EXPECT_EQ(failed.get()->phaseName(), QStringLiteral("failed"));
    EXPECT_FALSE(failed.get()->found());
    failed.get()->refresh();
    test::waitOrFail([&] { return !failed.get()->loading(); });
    EXPECT_EQ(failed.get()->phaseName(), QStringLiteral("filled")) << "Retry reads it again";

    // This read succeeds and finds no document, so the phase is "empty". A page can then offer a
    // retry for "failed" and say that the item is gone for this one.
    auto missing = container.subscribe(researchItemProvider(QStringLiteral("breakout_alerts/none")));
    test::waitOrFail([&] { return !missing.get()->loading(); });
    EXPECT_EQ(missing.get()->phaseName(), QStringLiteral("empty"));
}

TEST(ResearchLists, WithoutADatabase_ShowTheError)
{
    // No database is put into this container. The list must still finish loading and carry an
    // error, or its page would wait for ever.
    ProviderContainer container;
    auto reading = container.subscribe(weeklySummaryProvider);
    test::waitOrFail([&] { return !reading.get()->loading(); });
    EXPECT_FALSE(reading.get()->error().isEmpty());
}
