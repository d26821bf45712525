/*
 * Runs the market tools' repositories, notifiers and card builders against an in-memory Firestore
 * and a fake sign-in, and checks both what is stored and what is shown. A test seeds documents or
 * saves through a repository, waits for the task or for loading to end, then compares the result
 * with the stored document or the rows. Date-dependent tests fix the fake clock first, since
 * labels, order and status follow from it. Where providers are used, the fakes must be put into
 * the container before the first read. A queued query failure is used up by the next query, so it
 * is set just before the call it should hit.
 */
#include "asynctesting.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "features/market_tools/education.h"
#include "features/market_tools/holdinginfo.h"
#include "features/market_tools/promoterunlocknotifier.h"
#include "features/market_tools/tradeablestocks.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The texts passed in end in Z, which makes Qt read them as UTC. Without it the same text would be
// taken as local time and the results would depend on the machine's zone.
QDateTime atUtc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Wraps the time as a Timestamp inside a QVariant, the form a document's date field holds, as
// opposed to plain ISO text.
QVariant stamp(const char *iso)
{
    return QVariant::fromValue(Timestamp::fromDateTime(atUtc(iso)));
}

// Keeps the list's order, so comparing the ids checks the sorting as well as the selection.
QStringList idsOf(const QList<PromoterUnlockModel> &records)
{
    QStringList ids;
    for (const auto &r : records)
        ids.append(r.id);
    return ids;
}

// Nepal midnight of a day of March 2025, as stored.
QVariant marchDay(int day)
{
    // The zone is 20700 seconds ahead of UTC, that is 5 h 45 min. Day 2 is therefore stored as
    // 2025-03-01T18:15:00Z, a UTC date one day earlier than the Nepal date.
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(2025, 3, day), QTime(0, 0), QTimeZone(20700))));
}

} // namespace

TEST(PromoterUnlockRepository, ReadsInEndOrderAndSkipsUnreadableDocuments)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    // The later date is stored first, so the expected order can't come from the order of
    // insertion.
    db->putDocument(QStringLiteral("promoter_unlocks/late"), {{QStringLiteral("lockInEndDate"), marchDay(20)}});
    db->putDocument(QStringLiteral("promoter_unlocks/early"), {{QStringLiteral("lockInEndDate"), marchDay(2)}});
    // A date held as text, and below it a document with no date at all, are left out of the result
    // without failing the read. The tradable stocks and the articles are stricter: there one
    // unreadable entry fails the whole list.
    db->putDocument(QStringLiteral("promoter_unlocks/text"),
        {{QStringLiteral("lockInEndDate"), QStringLiteral("02/03/2025")}, {QStringLiteral("symbol"), "X"}});
    db->putDocument(QStringLiteral("promoter_unlocks/none"), {{QStringLiteral("symbol"), "Y"}});
    PromoterUnlockRepository repository(db);
    const auto records = test::waitFor(repository.getAll());
    EXPECT_EQ(idsOf(records), (QStringList {QStringLiteral("early"), QStringLiteral("late")}));

    db->failNext(FakeFirestore::Operation::Query, QStringLiteral("unavailable"), QStringLiteral("offline"));
    // The message is part of what is checked, so the exception is caught by hand. If nothing is
    // thrown, the line after the call reports the failure.
    try {
        test::waitFor(repository.getAll());
        ADD_FAILURE() << "a refused query fails";
    } catch (const std::exception &error) {
        EXPECT_TRUE(
            QString::fromUtf8(error.what()).startsWith(QStringLiteral("Failed to fetch promoter unlock records: ")))
            << error.what();
    }
}

TEST(PromoterUnlockRepository, CreateStoresUnderANewRandomIdAndWritesTheStoredForm)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    PromoterUnlockRepository repository(db);
    PromoterUnlockModel record;
    // An id set by the caller is not used: create() picks a new one and returns it in the stored
    // record, which is the only way here to find the document.
    record.id = QStringLiteral("old-id");
    record.symbol = QStringLiteral("NABIL");
    record.name = QStringLiteral("Nabil Bank");
    record.totalShare = 1000;
    record.lockedShare = 400;
    // 18:15 UTC is midnight in Nepal, so this lock ends on 2 March there, not on 1 March.
    record.lockInEndDate = atUtc("2025-03-01T18:15:00Z");
    record.allotmentDate = atUtc("2022-03-01T18:15:00Z");
    record.type = PromoterUnlockType::mutualFund;
    const PromoterUnlockModel stored = test::waitFor(repository.create(record));
    EXPECT_NE(stored.id, QStringLiteral("old-id"));
    EXPECT_EQ(stored.id.size(), 36);
    EXPECT_FALSE(db->document(QStringLiteral("promoter_unlocks/old-id")));
    const auto doc = db->document(QStringLiteral("promoter_unlocks/") + stored.id);
    ASSERT_TRUE(doc);
    // The id lives in the document's path alone and is not repeated among its fields.
    EXPECT_FALSE(doc->contains(QStringLiteral("id")));
    // The enum is stored as the text mutual_fund; reading it back below must give the same enum
    // value, so both directions of the mapping are covered.
    EXPECT_EQ(doc->value(QStringLiteral("type")).toString(), QStringLiteral("mutual_fund"));
    EXPECT_EQ(doc->value(QStringLiteral("lockedShare")).toLongLong(), 400);
    EXPECT_TRUE(doc->value(QStringLiteral("createdBy")).isNull());
    // The read-back record is the one written, with the server's times.
    const auto back = test::waitFor(repository.getAll());
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(back[0].type, PromoterUnlockType::mutualFund);
    // Neither time was set on the record passed to create(), so both come from the write itself.
    EXPECT_TRUE(back[0].createdAt && back[0].updatedAt);

    // The id now names no document. update() must fail here, not quietly create one.
    record.id = QStringLiteral("missing");
    EXPECT_THROW(test::waitFor(repository.update(record)), std::exception) << "an update of a missing document fails";
}

TEST(PromoterUnlockNotifier, SplitsByHolderAndStatusAndOrdersByNearness)
{
    // 1 March 2025 in Nepal.
    test::FakeClock clock(atUtc("2025-03-01T06:00:00Z"));
    auto db = std::make_shared<FakeFirestore>(clock);
    // Takes a day of March 2025 and derives the symbol from the id, so p10 gets the symbol P10.
    auto put = [&](const char *id, int day, const char *type) {
        db->putDocument(QStringLiteral("promoter_unlocks/") + QLatin1String(id),
            {{QStringLiteral("lockInEndDate"), marchDay(day)}, {QStringLiteral("type"), QLatin1String(type)},
                {QStringLiteral("symbol"), QLatin1String(id).toString().toUpper()}});
    };
    // Promoters: 3 upcoming (10th, 3rd, 2nd) and 2 unlocked (today, 1st... and earlier).
    put("p10", 10, "promoter");
    put("p3", 3, "promoter");
    put("p2", 2, "promoter");
    put("ptoday", 1, "promoter");
    // Shares its end date with ptoday and is removed again before the notifier is built, so it
    // must not show up in any list or count below.
    put("pearly", 1, "promoter");
    // Written out in full because marchDay() only covers March; 20 February gives a lock that
    // ended before today.
    db->putDocument(QStringLiteral("promoter_unlocks/pold"),
        {{QStringLiteral("lockInEndDate"),
             QVariant::fromValue(
                 Timestamp::fromDateTime(QDateTime(QDate(2025, 2, 20), QTime(0, 0), QTimeZone(20700))))},
            {QStringLiteral("type"), QStringLiteral("promoter")}});
    put("m5", 5, "mutual_fund");
    db->removeDocument(QStringLiteral("promoter_unlocks/pearly"));

    PromoterUnlockRepository repository(db);
    // Building the notifier starts the first load, with no refresh() needed, so the documents have
    // to be in place by now.
    PromoterUnlockNotifier notifier(repository, clock);
    test::waitOrFail([&] { return !notifier.loading(); });
    ASSERT_EQ(notifier.error(), QString());

    const auto now = clock.now();
    // Upcoming locks run from the soonest to the furthest: 2, 3, then 10 March, though they were
    // stored in the opposite order.
    EXPECT_EQ(idsOf(PromoterUnlockNotifier::filterItems(notifier.records(), PromoterUnlockType::promoter, true, now)),
        (QStringList {QStringLiteral("p2"), QStringLiteral("p3"), QStringLiteral("p10")}));
    // Unlocked ones run the other way, latest end first: 1 March before 20 February. The clock
    // stands at 11:45 on 1 March in Nepal, and a lock counts as unlocked from the start of its end
    // day.
    EXPECT_EQ(idsOf(PromoterUnlockNotifier::filterItems(notifier.records(), PromoterUnlockType::promoter, false, now)),
        (QStringList {QStringLiteral("ptoday"), QStringLiteral("pold")}))
        << "a lock ending today is unlocked, at the top";
    EXPECT_EQ(idsOf(PromoterUnlockNotifier::filterItems(notifier.records(), PromoterUnlockType::mutualFund, true, now)),
        (QStringList {QStringLiteral("m5")}));
    // The desktop sections' counts: status for the selected holder, holder for the status.
    EXPECT_EQ(notifier.countOf(0, true), 3);
    // The first argument selects the holder, 0 for promoters and 1 for mutual funds; the second is
    // true for upcoming and false for unlocked.
    EXPECT_EQ(notifier.countOf(0, false), 2);
    EXPECT_EQ(notifier.countOf(1, true), 1);
    EXPECT_EQ(notifier.countOf(1, false), 0);
    const QVariantList rows = notifier.rowsOf(0, false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value<LockInRow>().pillLabel, QStringLiteral("Today"));
    // The label is the Nepal date. The stored instant is 2025-02-28T18:15:00Z, so formatting it in
    // UTC would print Feb 28.
    EXPECT_EQ(rows[0].value<LockInRow>().endDate, QStringLiteral("Mar 1, 2025"));

    // A failed refresh puts the error in the list's place.
    db->failNext(FakeFirestore::Operation::Query, QStringLiteral("unavailable"));
    notifier.refresh();
    test::waitOrFail([&] { return !notifier.loading(); });
    EXPECT_NE(notifier.error(), QString());
    // Six records had been read before the refresh. They are dropped on failure, not shown next to
    // the error.
    EXPECT_TRUE(notifier.isEmpty());
}

TEST(IsAdminNotifier, OnlyTheBooleanClaimTrueIsAnAdministrator)
{
    // QVariant::toBool() gives true for the text "true" and for the number 1 as well, so the
    // notifier has to look at the claim's type and not just convert it.
    const struct {
        const char *what;
        QVariant claim;
        bool admin;
    } cases[] = {
        {"boolean true", true, true},
        {"text true", QStringLiteral("true"), false},
        {"number 1", 1, false},
        {"boolean false", false, false},
        {"missing", QVariant(), false},
    };
    for (const auto &c : cases) {
        test::FakeClock clock;
        // Each case gets its own container, so a notifier made for one claim can't be handed out
        // for the next.
        ProviderContainer container;
        auto auth = std::make_shared<FakeFirebaseAuth>(clock);
        const FirebaseUser user = auth->addUser(QStringLiteral("a@example.com"), QStringLiteral("secret-123"));
        // An invalid QVariant stands for the missing claim: no claims are set at all, which
        // differs from a claim holding false.
        if (c.claim.isValid())
            auth->setCustomClaims(user.uid, {{QStringLiteral("admin"), c.claim}});
        // Signing in comes before the provider is read, so the notifier's first check already sees
        // this user.
        auth->signInAs(user.uid);
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        auto notifier = container.read(isAdminProvider);
        test::waitOrFail([&] { return !notifier->loading(); });
        EXPECT_EQ(notifier->isAdmin(), c.admin) << c.what;
    }
}

TEST(IsAdminNotifier, FailuresAndNoUserAreNo)
{
    test::FakeClock clock;
    ProviderContainer container;
    auto auth = std::make_shared<FakeFirebaseAuth>(clock);
    const FirebaseUser user = auth->addUser(QStringLiteral("a@example.com"), QStringLiteral("secret-123"));
    auth->setCustomClaims(user.uid, {{QStringLiteral("admin"), true}});
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    auto notifier = container.read(isAdminProvider);
    // With nobody signed in the check still has to finish; loading must not stay on while waiting
    // for a user.
    test::waitOrFail([&] { return !notifier->loading(); });
    EXPECT_FALSE(notifier->isAdmin()) << "nobody signed in";

    auth->signInAs(user.uid); // tells the notifier, which asks again
    // Waits for the answer itself. Loading is already false from the first check, so waiting on it
    // could end before the new check has begun.
    test::waitOrFail([&] { return notifier->isAdmin(); });

    auth->setTokenFailure(QStringLiteral("network-request-failed"));
    // waitFor() passes on a task's exception, so this line also shows that check() handles the
    // token failure itself. The earlier yes must not survive it.
    test::waitFor(notifier->check());
    EXPECT_FALSE(notifier->isAdmin()) << "a refresh that fails is a plain no";
}

TEST(TradeableStocksNotifier, AddEditAndRemoveKeepTheFirstSave)
{
    // Fixes the day of the first save, which the card's label must still show after the edit.
    test::FakeClock clock(atUtc("2025-03-01T06:00:00Z"));
    auto db = std::make_shared<FakeFirestore>(clock);
    ProviderContainer container;
    auto auth = std::make_shared<FakeFirebaseAuth>(clock);
    const FirebaseUser admin = auth->addUser(QStringLiteral("admin@example.com"), QStringLiteral("secret-123"));
    auth->signInAs(admin.uid);
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    container.overrideWithValue<Firestore>(firestoreProvider, db);
    auto stocks = container.read(tradeableStocksProvider);
    test::waitOrFail([&] { return !stocks->loading(); });
    EXPECT_TRUE(stocks->isEmpty());

    // The symbol as typed, upper-cased but not trimmed; a repeat is a second entry.
    TradeableStock typed;
    typed.id = QStringLiteral("ignored");
    typed.symbol = QStringLiteral("nabil ");
    typed.note = QStringLiteral("Breakout <b>watch</b>");
    test::waitFor(stocks->addStock(typed));
    ASSERT_EQ(stocks->stocks().size(), 1);
    // A copy taken before the edit; the list's own entry is replaced later, and the checks below
    // compare against this first state.
    const TradeableStock first = stocks->stocks()[0];
    EXPECT_EQ(first.symbol, QStringLiteral("NABIL "));
    EXPECT_EQ(first.note, QStringLiteral("Breakout <b>watch</b>"));
    EXPECT_EQ(first.createdBy, admin.uid);
    const auto doc = db->document(QStringLiteral("tradeable_stocks/") + first.id);
    ASSERT_TRUE(doc);
    // The keys of a QVariantMap come out sorted, so the expected names are in alphabetical order.
    // A first save writes no id and no updatedAt.
    EXPECT_EQ(QStringList(doc->keys()),
        (QStringList {QStringLiteral("createdAt"), QStringLiteral("createdBy"), QStringLiteral("isActive"),
            QStringLiteral("note"), QStringLiteral("symbol")}));

    // Moves four days on, so an edit that rewrote createdAt would be caught: the label would read
    // Mar 05 instead of Mar 01.
    clock.setNow(atUtc("2025-03-05T06:00:00Z"));
    // The edit carries no creation time or author, yet createdAt must stay as first saved and only
    // updatedAt be filled in.
    test::waitFor(
        stocks->updateStock({first.id, QStringLiteral("NABIL"), QStringLiteral("Retest held"), {}, {}, {}, true}));
    ASSERT_EQ(stocks->stocks().size(), 1);
    EXPECT_EQ(stocks->stocks()[0].note, QStringLiteral("Retest held"));
    EXPECT_EQ(stocks->stocks()[0].createdAt, first.createdAt);
    EXPECT_TRUE(stocks->stocks()[0].updatedAt.has_value());
    EXPECT_EQ(stocks->cardRows()->rows()[0].addedLabel, QStringLiteral("Added Mar 01, 2025"));

    test::waitFor(stocks->deleteStock(first.id));
    EXPECT_TRUE(stocks->isEmpty());
    // Removing only sets isActive to false. The entry leaves the list because the query filters on
    // that flag, while the document remains.
    EXPECT_EQ(db->document(QStringLiteral("tradeable_stocks/") + first.id)->value(QStringLiteral("isActive")), false)
        << "a removed entry is kept, switched off";
}

TEST(TradeableStocksRepository, OneUnreadableEntryOrARefusedQueryFailsTheList_AndThePageSaysSo)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, db);
    auto repository = container.read(tradeableStocksRepositoryProvider);
    const QVariantMap good {{QStringLiteral("symbol"), "NTC"}, {QStringLiteral("note"), "n"},
        {QStringLiteral("createdAt"), stamp("2025-03-01T06:00:00Z")}, {QStringLiteral("isActive"), true}};
    db->putDocument(QStringLiteral("tradeable_stocks/a"), good);
    // The variants are copies of the good entry with one field changed, so each outcome has a
    // single cause.
    QVariantMap noTime = good;
    noTime.remove(QStringLiteral("createdAt"));
    db->putDocument(QStringLiteral("tradeable_stocks/b"), noTime); // never returned: ordered by createdAt
    QVariantMap noFlag = good;
    noFlag.remove(QStringLiteral("isActive"));
    db->putDocument(QStringLiteral("tradeable_stocks/c"), noFlag); // never returned: filtered on isActive
    // Only entry a has both the flag and the time. The other two drop out in the query, before
    // anything tries to read them.
    EXPECT_EQ(test::waitFor(repository->fetchStocks()).size(), 1);

    // This entry passes the filter and the ordering, and breaks only when its author, a number, is
    // read. That fails the whole fetch, good entry included.
    QVariantMap badAuthor = good;
    badAuthor.insert(QStringLiteral("createdBy"), 7);
    db->putDocument(QStringLiteral("tradeable_stocks/d"), badAuthor);
    EXPECT_ANY_THROW(test::waitFor(repository->fetchStocks()));
    db->removeDocument(QStringLiteral("tradeable_stocks/d"));

    // Queued before subscribing, because the subscription starts the first load.
    db->failNext(FakeFirestore::Operation::Query, "unavailable");
    auto page = container.subscribe(tradeableStocksProvider);
    test::waitOrFail([&] { return !page.get()->loading(); });
    EXPECT_EQ(page.get()->phaseName(), QStringLiteral("failed")) << "not \"No tradable stocks yet\"";
    page.get()->refresh();
    test::waitOrFail([&] { return !page.get()->loading(); });
    // The failure was used up by the first load, so the refresh reads entry a and the page
    // recovers without being rebuilt.
    EXPECT_EQ(page.get()->phaseName(), QStringLiteral("filled"));
}

TEST(EducationRepository, PublishedArticlesGroupedInTheOrderTheyFirstAppear)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    // An invalid order or a null date leaves that field out of the document. An invalid published
    // value is still stored under its key, as an empty value.
    auto article
        = [&](const char *id, const char *category, QVariant order, const char *created, QVariant published = true) {
              QVariantMap data {{QStringLiteral("title"), QLatin1String(id).toString()},
                  {QStringLiteral("content"), "text"}, {QStringLiteral("category"), QLatin1String(category).toString()},
                  {QStringLiteral("isPublished"), published}};
              if (order.isValid())
                  data.insert(QStringLiteral("order"), order);
              if (created)
                  data.insert(QStringLiteral("createdAt"), QString::fromLatin1(created));
              db->putDocument(QStringLiteral("education/") + QLatin1String(id), data);
          };
    article("t1", "Trading", 1, "2025-03-01T10:00:00");
    article("b1", "Basics", 1, "2025-03-03T10:00:00"); // same order, newer: first
    article("lower", "trading", 2, "2025-03-01T10:00:00");
    // Reads back as order 2 but is sorted by the stored 2.7. If it were cut to 2 before sorting,
    // it would tie with "lower" and come first as the newer of the two.
    article("t2", "Trading", 2.7, "2025-03-02T10:00:00");
    article("draft", "Basics", 0, "2025-03-01T10:00:00", false);
    article("unset", "Basics", 0, "2025-03-01T10:00:00", QVariant());
    article("noorder", "Basics", QVariant(), "2025-03-01T10:00:00");
    article("nodate", "Basics", 0, nullptr);

    EducationRepository repository(db);
    const auto articles = test::waitFor(repository.fetchArticles());
    QStringList ids;
    for (const auto &a : articles)
        ids.append(a.id);
    // b1 and t1 share order 1, so the newer date, 3 March, wins. The draft, the unset one and
    // those lacking an order or a date are absent.
    EXPECT_EQ(
        ids, (QStringList {QStringLiteral("b1"), QStringLiteral("t1"), QStringLiteral("lower"), QStringLiteral("t2")}));
    EXPECT_EQ(articles[3].order, 2);

    QStringList cards;
    // Only the first card of a group carries the heading. Trading opens with t1, so t2 is pulled
    // up next to it, ahead of "lower", which stood before it in the list.
    for (const EducationCard &card : education::cards(articles))
        cards.append(card.heading + QLatin1Char(':') + card.id);
    EXPECT_EQ(cards,
        (QStringList {QStringLiteral("Basics:b1"), QStringLiteral("Trading:t1"), QStringLiteral(":t2"),
            QStringLiteral("trading:lower")}))
        << "\"Trading\" and \"trading\" are two groups; a group keeps list order";
    EXPECT_EQ(education::cards(articles)[0].dateLabel, QStringLiteral("Mar 03, 2025"));

    // Published, ordered and dated, so the query returns it; only the missing title makes it
    // unreadable.
    db->putDocument(QStringLiteral("education/untitled"),
        {{QStringLiteral("content"), "x"}, {QStringLiteral("category"), "Basics"}, {QStringLiteral("order"), 0},
            {QStringLiteral("isPublished"), true}, {QStringLiteral("createdAt"), stamp("2025-03-01T06:00:00Z")}});
    EXPECT_ANY_THROW(test::waitFor(repository.fetchArticles())) << "one unreadable article fails the list";
    db->removeDocument(QStringLiteral("education/untitled"));
    db->failNext(FakeFirestore::Operation::Query, "unavailable");
    EXPECT_ANY_THROW(test::waitFor(repository.fetchArticles())) << "a refused query is no empty list";
    // Both obstacles are gone, the document removed and the queued failure spent, so the same
    // repository returns the four articles again.
    EXPECT_EQ(test::waitFor(repository.fetchArticles()).size(), 4);
}

TEST(HoldingInfoRepository, SaveMergesTheSixFieldsAndClearRemovesThem)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    db->putDocument(QStringLiteral("stocks/NABIL"), {{QStringLiteral("ltp"), 512.5}});
    HoldingInfoRepository repository(db);
    // Gives an explicit null date, a date as text and no public figures at all, to show how each
    // is stored. The symbol picks the document to merge into.
    test::waitFor(repository.save({{QStringLiteral("symbol"), QStringLiteral("NABIL")},
        {QStringLiteral("holdingListedDate"), QVariant::fromValue(nullptr)},
        {QStringLiteral("holdingUnlockingDate"), QStringLiteral("2026-01-01")},
        {QStringLiteral("holdingPromoterShares"), qint64(162000000)},
        {QStringLiteral("holdingPromoterSharePercent"), 60.0}}));
    const auto saved = db->document(QStringLiteral("stocks/NABIL"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value(QStringLiteral("ltp")).toDouble(), 512.5) << "the other fields stay";
    // Tested apart from the null below, since value() on a missing key also gives a null QVariant.
    // The field must be present and empty.
    EXPECT_TRUE(saved->contains(QStringLiteral("holdingListedDate")));
    EXPECT_TRUE(saved->value(QStringLiteral("holdingListedDate")).isNull());
    EXPECT_EQ(saved->value(QStringLiteral("holdingUnlockingDate")).toString(), QStringLiteral("2026-01-01"));
    EXPECT_EQ(saved->value(QStringLiteral("holdingPublicShares")).toLongLong(), 0);
    // Not passed to save(), so this is the default, and it has to be stored as a double and not as
    // an integer.
    EXPECT_EQ(saved->value(QStringLiteral("holdingPublicSharePercent")).metaType().id(), QMetaType::Double);
    EXPECT_EQ(saved->value(QStringLiteral("holdingPromoterShares")).toLongLong(), 162000000);

    test::waitFor(repository.save({{QStringLiteral("symbol"), QStringLiteral("NEW")},
        {QStringLiteral("holdingListedDate"), atUtc("2008-03-10T00:00:00Z")}}));
    const auto created = db->document(QStringLiteral("stocks/NEW"));
    ASSERT_TRUE(created);
    // Sorted to match the map's key order. Equality with the whole key list also shows that the
    // symbol is not stored as a field.
    QStringList six = HoldingInfoRepository::holdingKeys();
    six.sort();
    EXPECT_EQ(QStringList(created->keys()), six) << "a new document holds only the six fields";
    // A QDateTime is converted to a Timestamp on saving, whereas the date given as text above
    // stayed text.
    EXPECT_EQ(created->value(QStringLiteral("holdingListedDate")).metaType(), QMetaType::fromType<Timestamp>());

    test::waitFor(repository.clearHoldingInfo(QStringLiteral("NABIL")));
    // Comparing the whole map shows that the six fields are removed, not set to null, and that the
    // price stays.
    EXPECT_EQ(db->document(QStringLiteral("stocks/NABIL")), (QVariantMap {{QStringLiteral("ltp"), 512.5}}));

    // The symbol becomes part of the path. "A/B" would give stocks/A/B, three segments, while a
    // Firestore document path has an even number.
    const struct {
        QVariantMap info;
        const char *what;
    } refused[] = {{{}, "no symbol"}, {{{QStringLiteral("symbol"), 7}}, "a symbol that is no text"},
        {{{QStringLiteral("symbol"), QStringLiteral("A/B")}}, "a symbol of two segments"}};
    for (const auto &r : refused) {
        try {
            test::waitFor(repository.save(r.info));
            ADD_FAILURE() << r.what;
        } catch (const std::exception &error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Failed to save holding info: ")))
                << r.what;
        }
    }
    try {
        test::waitFor(repository.clearHoldingInfo(QStringLiteral("GONE")));
        ADD_FAILURE() << "a missing document";
    } catch (const std::exception &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Failed to clear holding info: ")));
    }
    // The failed clear must not leave an empty document behind.
    EXPECT_FALSE(db->document(QStringLiteral("stocks/GONE")));
}
