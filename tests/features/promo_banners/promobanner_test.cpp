/*
 * Tests the banner as data: reading and writing its Firestore fields, the repository's queries and
 * writes, the admin list, and the sizes and sources of pictures. The store tests run against a
 * fake Firestore that shares a clock with the repository, so expiry and server times can be
 * compared exactly. Listeners report later than the call that causes the change, so those tests
 * wait for a state before checking it. Reading is lenient and falls back to defaults, while
 * writing trims the texts.
 */
#include "core/firebase/fieldvalue.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/promo_banners/adminpromobanners.h"
#include "features/promo_banners/promobannerpictures.h"
#include "features/promo_banners/promobannerrepository.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

#include <QUrl>

using namespace tessaron;

namespace {

// Stored times are Timestamp values; a date kept in another type, such as text, is not read as
// one.
QVariant stamp(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

} // namespace

TEST(PromoBanner, Enums_ReadTheirNames_ElseTheFallback)
{
    // Each stored value is read as both enums, so a name that belongs to one shows the fallback of
    // the other.
    struct Case {
        QVariant stored;
        PromoBannerAction action;
        PromoBannerFrequency frequency;
    };
    // Names must match in letter case: "EveryLaunch" falls back to daily. Empty text, numbers and
    // missing values fall back too.
    const QList<Case> cases {
        {"feature", PromoBannerAction::feature, PromoBannerFrequency::daily},
        {"none", PromoBannerAction::none, PromoBannerFrequency::daily},
        {"once", PromoBannerAction::none, PromoBannerFrequency::once},
        {"everyLaunch", PromoBannerAction::none, PromoBannerFrequency::everyLaunch},
        {"EveryLaunch", PromoBannerAction::none, PromoBannerFrequency::daily},
        {"", PromoBannerAction::none, PromoBannerFrequency::daily},
        {7, PromoBannerAction::none, PromoBannerFrequency::daily},
        {QVariant(), PromoBannerAction::none, PromoBannerFrequency::daily},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(promoBannerActionFromString(c.stored), c.action) << c.stored.toString().toStdString();
        EXPECT_EQ(promoBannerFrequencyFromString(c.stored), c.frequency) << c.stored.toString().toStdString();
        EXPECT_EQ(promoBannerAudienceFromString(c.stored), PromoBannerAudience::everyone);
    }
    // This form carries the type's name; the documents store the bare name, such as "once".
    EXPECT_EQ(promoBannerTextForm(PromoBannerFrequency::daily), "PromoBannerFrequency.daily");
    EXPECT_EQ(promoBannerTextForm(PromoBannerAction::feature), "PromoBannerAction.feature");
}

TEST(PromoBanner, FromFirestore_WrongTypesReadEmpty_NoEndMeansOver)
{
    // Nothing is converted: the number 3 does not become a title, and the text "true" does not
    // make the banner active.
    const PromoBanner banner = PromoBanner::fromFirestore("b1",
        {{"title", 3}, {"ctaLabel", "  Go  "}, {"featureKey", ""}, {"imageUrl", " https://x/p.png "},
            {"isActive", "true"}, {"createdAt", "2025-01-01"}});
    EXPECT_EQ(banner.id, std::optional<QString>("b1"));
    EXPECT_EQ(banner.title, "");
    // The label is trimmed when it is asked for, not when it is read.
    EXPECT_EQ(banner.effectiveCtaLabel(), "Go");
    EXPECT_EQ(banner.featureKey, std::nullopt);
    EXPECT_EQ(banner.imageUrl, " https://x/p.png ") << "read as stored";
    EXPECT_TRUE(banner.hasImage());
    EXPECT_FALSE(banner.isActive);
    // A missing end reads as the epoch, which puts the banner in the past.
    EXPECT_EQ(banner.expiresAt, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    // The end instant itself already counts as expired.
    EXPECT_TRUE(banner.isExpiredAt(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)));
    EXPECT_EQ(banner.createdAt, std::nullopt);
    // A banner without a label of its own gets this default.
    EXPECT_EQ(PromoBanner().effectiveCtaLabel(), "Claim offer");
}

TEST(PromoBanner, ToFirestore_TrimsTexts_BlankKeyIsNull_ServerTimesWhereNone)
{
    PromoBanner banner;
    banner.title = " Offer ";
    banner.ctaLabel = " Claim ";
    banner.featureKey = "  ";
    banner.imageUrl = " https://x/p.png ";
    banner.frequency = PromoBannerFrequency::once;
    banner.isActive = true;
    banner.expiresAt = QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC);
    const QVariantMap stored = banner.toFirestore();
    EXPECT_EQ(stored.value("title"), "Offer");
    EXPECT_EQ(stored.value("ctaLabel"), "Claim");
    EXPECT_TRUE(stored.value("featureKey").isNull());
    EXPECT_EQ(stored.value("imageUrl"), "https://x/p.png");
    EXPECT_EQ(stored.value("frequency"), "once");
    EXPECT_EQ(stored.value("action"), "none");
    EXPECT_EQ(stored.value("expiresAt").value<Timestamp>(), Timestamp::fromDateTime(banner.expiresAt));
    // FieldValue is a placeholder that the server fills in on writing, so only its type can be
    // checked here.
    EXPECT_EQ(stored.value("createdAt").metaType(), QMetaType::fromType<FieldValue>());
    EXPECT_EQ(stored.value("updatedAt").metaType(), QMetaType::fromType<FieldValue>());

    // A creation time that is already known is written back as it is, so saving again does not
    // make the banner look new.
    banner.createdAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(banner.toFirestore().value("createdAt").value<Timestamp>(), Timestamp::fromDateTime(*banner.createdAt));
}

namespace {

class BannerStore : public ::testing::Test {
protected:
    // Stores a banner that would be live: active, with a picture and a day left to run. Entries in
    // change replace fields, and an empty value removes its field, so {"expiresAt", {}} gives a
    // banner without an end.
    void put(const QString &id, int createdMinutesAgo, QVariantMap change = {})
    {
        QVariantMap data {{"title", id}, {"action", "none"}, {"imageUrl", "https://x/" + id + ".png"},
            {"isActive", true}, {"expiresAt", stamp(clock.now().addDays(1))},
            {"createdAt", stamp(clock.now().addSecs(-60 * createdMinutesAgo))}};
        for (auto it = change.cbegin(); it != change.cend(); ++it) {
            if (it.value().isValid())
                data.insert(it.key(), it.value());
            else
                data.remove(it.key());
        }
        firestore.putDocument(PromoBanner::Collection + "/" + id, data);
    }
    QStringList liveIds()
    {
        QStringList ids;
        for (const PromoBanner &banner : test::waitFor(store.fetchLive()))
            ids << banner.id.value_or("?");
        return ids;
    }

    // The order matters: the Firestore takes the clock, and the repository takes both.
    test::FakeClock clock;
    FakeFirestore firestore {clock};
    PromoBannerRepository store {firestore, clock};
};

} // namespace

TEST_F(BannerStore, FetchLive_KeepsPublishedUnexpiredPictures_NewestFirst)
{
    put("older", 60);
    put("newer", 5);
    // Removing the field overrides the one minute given, so there is no creation time. The banner
    // is still live but sorts last.
    put("undated", 1, {{"createdAt", {}}});
    // Ends at this very instant, which is already too late.
    put("ends-now", 2, {{"expiresAt", stamp(clock.now())}});
    put("no-end", 3, {{"expiresAt", {}}});
    put("blank-picture", 4, {{"imageUrl", "   "}});
    put("paused", 6, {{"isActive", false}});
    // Of the seven, the ended, endless, pictureless and paused ones drop out; the rest go by age,
    // 5 minutes before 60.
    EXPECT_EQ(liveIds(), (QStringList {"newer", "older", "undated"}));
}

TEST_F(BannerStore, Writes_UpdateReplacesTheDocument_SetActiveTouchesTwoFields)
{
    put("b1", 10, {{"ctaLabel", "Old"}});
    // Has no label, so the "Old" stored above must vanish if the document is replaced and would
    // survive a merge.
    PromoBanner banner = PromoBanner::fromFirestore("b1", {{"title", "New title"}, {"imageUrl", "https://x/b.png"}});
    banner.createdAt.reset();
    test::waitFor(store.update(banner));
    QVariantMap stored = *firestore.document(PromoBanner::Collection + "/b1");
    EXPECT_EQ(stored.value("title"), "New title");
    EXPECT_EQ(stored.value("ctaLabel"), "") << "the whole document replaced";
    // The fake server takes its time from the same clock, which stands still here, so the times
    // match exactly.
    EXPECT_EQ(stored.value("createdAt").value<Timestamp>(), Timestamp::fromDateTime(clock.now()))
        << "no creation time: the server's";

    test::waitFor(store.setActive("b1", true));
    stored = *firestore.document(PromoBanner::Collection + "/b1");
    EXPECT_TRUE(stored.value("isActive").toBool());
    // The title is still there, so this write merges instead of replacing.
    EXPECT_EQ(stored.value("title"), "New title");

    // The banner still carries the id b1, yet create adds a second document beside it.
    test::waitFor(store.create(banner));
    EXPECT_EQ(firestore.paths().size(), 2);
    test::waitFor(store.remove("b1"));
    EXPECT_FALSE(firestore.document(PromoBanner::Collection + "/b1").has_value());
}

TEST(PromoBannerRepository, PicturesOfTheProductionStorage_AreServedByTheRunsOwn)
{
    // Takes the place of the scheme, host and /v0 of a stored address; the rest, with its encoded
    // %2F and query, is kept as it was.
    const QUrl standIn(QStringLiteral("http://127.0.0.1:4000/v0"));
    const QString stored
        = QStringLiteral("https://firebasestorage.googleapis.com/v0/b/app/o/promo_banners%2Fa.png?alt=media");
    EXPECT_EQ(PromoBannerRepository::servedFrom(stored, standIn),
        "http://127.0.0.1:4000/v0/b/app/o/promo_banners%2Fa.png?alt=media");
    // Without a storage of the run's own the address stays unchanged, as do addresses on other
    // hosts.
    EXPECT_EQ(PromoBannerRepository::servedFrom(stored, QUrl()), stored);
    EXPECT_EQ(
        PromoBannerRepository::servedFrom("https://cdn.example.com/a.png", standIn), "https://cdn.example.com/a.png");
}

TEST_F(BannerStore, WatchAll_ListsEveryBannerNewestFirst_OnEachChange)
{
    // Paused, and the next one has no end: fetchLive would leave out both, the watch must not.
    put("older", 60, {{"isActive", false}});
    put("newer", 5, {{"expiresAt", {}}});
    QList<QStringList> seen;
    // The registration is declared after the list its callback fills, so it goes first when the
    // test ends.
    const ListenerRegistration watching = store.watchAll([&](QList<PromoBanner> banners) {
        QStringList ids;
        for (const PromoBanner &banner : banners)
            ids << banner.id.value_or("?");
        seen << ids;
    });
    test::waitOrFail([&] { return !seen.isEmpty(); });
    EXPECT_EQ(seen.last(), (QStringList {"newer", "older"})) << "no filtering";
    put("newest", 1);
    // Waits for the size, since a change may be reported after put has returned.
    test::waitOrFail([&] { return seen.last().size() == 3; });
    EXPECT_EQ(seen.last(), (QStringList {"newest", "newer", "older"}));
}

TEST_F(BannerStore, AdminList_FollowsEveryChange_AndStopsWithItsOwner)
{
    put("b1", 10, {{"isActive", false}});
    // Held by pointer so that the test can end its life before the store's.
    auto list = std::make_unique<AdminPromoBanners>(store);
    EXPECT_TRUE(list->loading());
    test::waitOrFail([&] { return !list->loading(); });
    ASSERT_EQ(list->banners().size(), 1);
    EXPECT_FALSE(list->rows().first().toMap().value("isActive").toBool());

    test::waitFor(store.setActive("b1", true));
    test::waitOrFail([&] { return list->banners().first().isActive; });
    // Destroying the list has to remove its listener, which would otherwise go on reporting to an
    // object that is gone.
    list.reset();
    EXPECT_EQ(firestore.listenerCount(), 0);
}

TEST(PromoBannerPictures, CoverSize_CoversTheBoxInTheOriginalsShape_NeverLarger)
{
    struct Case {
        const char *name;
        QSize original;
        QSize box;
        QSize expected;
    };
    // The larger of the two side ratios decides: 1200x600 for 400x500 gives 1/3 and 5/6, so 5/6
    // makes it 1000x500. A ratio above 1 would enlarge, so 300x900, with 4/3 for its width, keeps
    // its size. An empty QSize means no box and leaves the original.
    const QList<Case> cases {
        {"tall, twice the box", {800, 1000}, {400, 500}, {400, 500}},
        {"wide: the height covers", {1200, 600}, {400, 500}, {1000, 500}},
        {"narrow: the width covers", {500, 2000}, {400, 500}, {400, 1600}},
        {"odd scale rounds up", {1001, 1001}, {400, 500}, {500, 500}},
        {"smaller than the box stays", {200, 250}, {400, 500}, {200, 250}},
        {"one side short stays", {300, 900}, {400, 500}, {300, 900}},
        {"the box exactly", {400, 500}, {400, 500}, {400, 500}},
        {"a high-density box", {800, 1000}, {800, 1000}, {800, 1000}},
        {"no box", {800, 1000}, {}, {800, 1000}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PromoBannerPictures::coverSize(c.original, c.box), c.expected) << c.name;
}

TEST(PromoBannerPictures, SourceFor_NamesTheProvider_NoPictureNoSource)
{
    EXPECT_EQ(PromoBannerPictures::sourceFor(""), "");
    EXPECT_EQ(PromoBannerPictures::sourceFor("   "), "");
    // Outer spaces are trimmed, the inner one becomes %20. Slashes and the question mark are
    // encoded too, so the whole address is one piece after the provider's name.
    const QString source = PromoBannerPictures::sourceFor(" https://x/b.png?alt=media&token=a b ");
    EXPECT_EQ(source, "image://promobannerpicture/https%3A%2F%2Fx%2Fb.png%3Falt%3Dmedia%26token%3Da%20b");
    EXPECT_EQ(QUrl::fromPercentEncoding(source.mid(27).toLatin1()), "https://x/b.png?alt=media&token=a b");
}
