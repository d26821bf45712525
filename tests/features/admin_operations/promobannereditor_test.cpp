/*
 * Checks the banner editor from the choice of an image to the saved document, with the file
 * dialog, the storage bucket, the database and the clock replaced by fakes. An upload takes the
 * prepared file, stores it under a name made from the clock and hands back its link; a save takes
 * the texts as arguments and the remaining choices from what was set on the editor since it was
 * opened. The banner list follows the database, so a test lets events run before reading it.
 * Expected ends are written as Nepal times, independent of the device's zone.
 */
#include "features/admin_operations/promobannereditor.h"

#include "core/firebase/storage/firebasestorage.h"
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"
#include "features/promo_banners/promobannerrepository.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QJSEngine>

#include <ctime>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::promobanneredit;

namespace {

// The file dialog, answered with a prepared file.
class PreparedPicker : public ImportFilePicker {
public:
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override
    {
        // With no file prepared the answer is no list at all, which differs from an empty list.
        if (!file)
            co_return std::nullopt;
        // The file is copied and stays prepared, so a second upload picks the same one again.
        co_return QList<PickedImportFile> {*file};
    }
    std::optional<PickedImportFile> file;
};

// The bucket: what was stored, under which name and type.
class RecordingStorage : public FirebaseStorage {
public:
    struct Stored {
        QByteArray bytes;
        StorageMetadata metadata;
    };
    QCoro::Task<StorageMetadata> upload(QString path, QByteArray bytes, QString type, QString cache) override
    {
        // Fails once: the flag is cleared before the throw, so the next upload goes through.
        // Thrown inside a coroutine, the exception reaches the caller when the task is awaited.
        if (failing) {
            failing = false;
            throw StorageException(QStringLiteral("unauthorized"), QStringLiteral("refused"));
        }
        StorageMetadata metadata;
        metadata.contentType = type;
        metadata.cacheControl = cache;
        metadata.downloadUrl = QUrl(QStringLiteral("https://storage.invalid/") + path);
        // A second upload to the same path replaces the first, as QMap::insert does.
        objects.insert(path, {bytes, metadata});
        co_return metadata;
    }
    // An unknown path gives an empty link, not an error.
    QCoro::Task<QUrl> downloadUrl(QString path) override { co_return objects.value(path).metadata.downloadUrl; }
    QCoro::Task<> remove(QString path) override
    {
        objects.remove(path);
        co_return;
    }
    QMap<QString, Stored> objects;
    bool failing = false;
};

QDateTime nepal(QDate day, QTime time)
{
    // A fixed offset from UTC, so the moment is the same whatever zone the test has set for the
    // device.
    return QDateTime(day, time, Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

// The device's zone for one scope.
class InZone {
public:
    // qgetenv answers a null array for an unset variable and an empty one for a variable set to
    // nothing. The destructor relies on that difference to restore either state.
    explicit InZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has read; tzset makes it read TZ again.
        tzset();
    }
    // Runs also when a failed assert returns early, so a changed zone does not leak into the tests
    // that follow.
    ~InZone()
    {
        if (m_old.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

class PromoBannerEditorTest : public ::testing::Test {
protected:
    // The editor exists already but holds its storage as a Lazy, so the bucket set here still
    // reaches it. The stored banner names an unknown tool and ends two days after the clock's
    // start, on 3 March at 10:15.
    PromoBannerEditorTest()
    {
        container.overrideWithValue<FirebaseStorage>(firebaseStorageProvider, storage);
        db->putDocument(QStringLiteral("app_config/promo_banners/items/stored"),
            {{"title", "Stored"}, {"imageUrl", "https://example.com/a.png"}, {"action", "feature"},
                {"featureKey", "no_such_tool"}, {"frequency", "once"}, {"isActive", true},
                {"expiresAt", QVariant::fromValue(Timestamp::fromDateTime(clock.now().addDays(2)))}});
    }
    QVariantMap save(const QString &title, const QString &image)
    {
        QVariantMap result = test::waitFor(editor.saveTask(title, QString(), image));
        QCoreApplication::processEvents(); // the list follows the database
        return result;
    }

    // Sunday 10:15 in Nepal.
    test::FakeClock clock {nepal(QDate(2026, 3, 1), QTime(10, 15))};
    // Declared in order of use: the repository needs the database and the clock, the list needs
    // the repository, and the editor needs both and the picker. Destruction runs the other way,
    // the editor first.
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>();
    ProviderContainer container;
    PromoBannerRepository repository {*db, clock};
    AdminPromoBanners banners {repository};
    PreparedPicker picker;
    PromoBannerEditor editor {
        repository, banners, Lazy<FirebaseStorage>(container, firebaseStorageProvider), picker, clock};
};

} // namespace

TEST(PromoBannerUpload, TheStoredName_TakesTheLowerCasedExtension_AndItsType)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1767000000123);
    const struct {
        const char *file;
        const char *path;
        const char *type;
    } cases[] = {
        {"photo.JPEG", "promo_banners/1767000000123.jpg", "image/jpeg"},
        {"offer.png", "promo_banners/1767000000123.png", "image/png"},
        {"banner.final.webp", "promo_banners/1767000000123.webp", "image/webp"},
        {"moving.gif", "promo_banners/1767000000123.gif", "image/jpeg"},
        {"noextension", "promo_banners/1767000000123.noextension", "image/jpeg"},
    };
    // Only the part after the last dot counts, so "banner.final.webp" gives webp, and a name
    // without a dot counts as extension entirely. JPEG is shortened to jpg. An unlisted kind such
    // as gif keeps its extension but gets the type image/jpeg.
    for (const auto &c : cases) {
        EXPECT_EQ(uploadPath(QString::fromUtf8(c.file), at), QString::fromUtf8(c.path)) << c.file;
        EXPECT_EQ(contentTypeOf(extensionOf(QString::fromUtf8(c.file))), QString::fromUtf8(c.type)) << c.file;
    }
}

TEST_F(PromoBannerEditorTest, AnImageOfFiveMegabytes_IsUploaded_AndOneByteMore_IsRefused)
{
    // The limit itself is allowed: MaxImageBytes passes and one byte more is refused before the
    // bucket is reached. The bytes are a repeated x, so the size alone decides here.
    picker.file = PickedImportFile {QStringLiteral("photo.JPEG"), QByteArray(MaxImageBytes + 1, 'x'), {}};
    const QVariantMap refused = test::waitFor(editor.uploadTask());
    EXPECT_EQ(refused.value("message"), QStringLiteral("Choose an image smaller than 5 MB."));
    EXPECT_TRUE(storage->objects.isEmpty());

    picker.file = PickedImportFile {QStringLiteral("photo.JPEG"), QByteArray(MaxImageBytes, 'x'), {}};
    const QVariantMap taken = test::waitFor(editor.uploadTask());
    EXPECT_EQ(taken.value("message"), QString());
    // The name can be foretold because the editor reads the same fake clock, and photo.JPEG ends
    // in jpg.
    const QString path = QStringLiteral("promo_banners/%1.jpg").arg(clock.now().toMSecsSinceEpoch());
    // An assert, since the iterator found below may not be read when the path is missing.
    ASSERT_TRUE(storage->objects.contains(path)) << storage->objects.keys().join(',').toStdString();
    const auto stored = storage->objects.constFind(path);
    EXPECT_EQ(stored->bytes.size(), MaxImageBytes);
    EXPECT_EQ(stored->metadata.contentType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(stored->metadata.cacheControl, QStringLiteral("public,max-age=604800"));
    EXPECT_EQ(taken.value("imageUrl").toString(), stored->metadata.downloadUrl.toString());
    EXPECT_FALSE(editor.uploading());

    // A failed upload says what to do instead.
    storage->failing = true;
    const QVariantMap failed = test::waitFor(editor.uploadTask());
    EXPECT_EQ(
        failed.value("message"), QStringLiteral("Could not upload the image. You can paste an image link instead."));
}

TEST_F(PromoBannerEditorTest, Saving_ChecksThePictureTheEndAndTheTool_InThatOrder_BeforeWriting)
{
    editor.open(QString());
    const QString image = QStringLiteral("https://example.com/banner.png");
    struct Case {
        const char *name;
        QString image;
        int endDays; // from now; 0 keeps the editor's
        const char *featureKey;
        const char *message;
    };
    // The cases with several faults fix the order of the checks: a missing picture comes before a
    // link of the wrong kind, then the end, then the tool. "not a web link" also has a past end
    // and no tool, yet only the link is named.
    const Case cases[] = {
        {"everything wrong", QString(), -1, "", "Add the banner image."},
        {"spaces for a picture", QStringLiteral("   "), 3, "", "Add the banner image."},
        {"not a web link", QStringLiteral("file:///etc/passwd"), -1, "",
            "The image link must start with http:// or https://."},
        {"script link", QStringLiteral("javascript:alert(1)"), 3, "",
            "The image link must start with http:// or https://."},
        {"ended", image, -1, "", "Pick an end date in the future."},
        {"no tool", image, 3, "", "Choose which feature the banner opens."},
        {"unknown tool", image, 3, "no_such_tool", "Choose which feature the banner opens."},
    };
    for (const Case &c : cases) {
        editor.setFeatureKey(QString::fromUtf8(c.featureKey));
        // An end of -1 picks 28 February, which closes at 23:59:59, before the clock's 10:15 on 1
        // March. An end of 3 picks 4 March and passes, which leaves the tool as the next thing to
        // fail.
        editor.pickEndDay(MarketTime::toNepal(clock.now()).date().addDays(c.endDays));
        const QVariantMap result = save(QStringLiteral("Offer"), c.image);
        EXPECT_EQ(result.value("message").toString(), QString::fromUtf8(c.message)) << c.name;
    }
    // The one banner is the fixture's own.
    EXPECT_EQ(banners.banners().size(), 1) << "nothing was written";

    // With nothing to open, the picked key is dropped; paused, it says so.
    editor.setAction(QStringLiteral("none"));
    editor.setActive(false);
    const QVariantMap saved = save(QStringLiteral("  Dashain Early Bird "), QStringLiteral(" ") + image);
    EXPECT_EQ(saved.value("message"), QStringLiteral("Banner saved as paused"));
    ASSERT_EQ(banners.banners().size(), 2);
    PromoBanner added;
    // The new id is not known to the test, so the added banner is found as the one that is not
    // "stored".
    for (const PromoBanner &banner : banners.banners()) {
        if (banner.id != QStringLiteral("stored"))
            added = banner;
    }
    EXPECT_EQ(added.title, QStringLiteral("Dashain Early Bird"));
    EXPECT_EQ(added.imageUrl, image);
    EXPECT_FALSE(added.featureKey.has_value());
    EXPECT_FALSE(added.isActive);
}

TEST_F(PromoBannerEditorTest, Ends_AreNepalTimes_ADayChoiceKeepsTheClock_APickedDayEndsAtItsLastSecond)
{
    // New York starts summer time on 8 March 2026: the end must not move with it.
    for (const char *zone : {"Asia/Kathmandu", "America/New_York", "Pacific/Kiritimati", "UTC"}) {
        SCOPED_TRACE(zone);
        // Lives for one round of the loop, so the old zone is back before the next one is set.
        const InZone device(zone);
        editor.open(QString());
        EXPECT_EQ(editor.endChoice(), DefaultEnd);
        // 345600 seconds are 4 * 86400, so the new banner ends on 5 March at 10:15.
        EXPECT_EQ(editor.expiresAt(), clock.now().addSecs(345600)) << "a new banner ends in four days";

        // The 3 names a choice and not a number of days: the end moves seven days on, from 1 to 8
        // March, and keeps the clock's 10:15.
        editor.pickEnd(3);
        EXPECT_EQ(editor.expiresAt(), nepal(QDate(2026, 3, 8), QTime(10, 15)));
        EXPECT_EQ(editor.endText(), QStringLiteral("Sun, 8 Mar 2026 \u00b7 10:15 AM"));

        // Today may be picked, since its end is the last second of the day, still ahead of 10:15.
        // The text leaves out the seconds and shows 11:59 PM.
        editor.pickEndDay(QDate(2026, 3, 1));
        EXPECT_EQ(editor.endChoice(), PickDate);
        EXPECT_EQ(editor.expiresAt(), nepal(QDate(2026, 3, 1), QTime(23, 59, 59)));
        EXPECT_EQ(editor.endText(), QStringLiteral("Sun, 1 Mar 2026 \u00b7 11:59 PM"));
        EXPECT_EQ(editor.endDay(), QStringLiteral("2026-03-01"));

        // The picker answers local midnight of the chosen day.
        QJSEngine engine;
        // JavaScript counts months from 0, so this is 2 March. The day has to be read in the
        // device's zone: in Kiritimati, 14 hours ahead of UTC, that midnight is 15:45 on 1 March
        // in Nepal, and a day taken from Nepal time would be one too early.
        editor.pickEndDate(engine.evaluate(QStringLiteral("new Date(2026, 2, 2)")));
        EXPECT_EQ(editor.expiresAt(), nepal(QDate(2026, 3, 2), QTime(23, 59, 59)));

        // The list shows the stored end, two days on, in Nepal time too.
        QCoreApplication::processEvents(); // the list follows the database
        ASSERT_EQ(banners.rows().size(), 1);
        EXPECT_EQ(banners.rows()[0].toMap().value("endsText"), QStringLiteral("3 Mar, 10:15 AM"));
    }
}

TEST_F(PromoBannerEditorTest, AStoredBanner_OpensWithItsValues_AndSavesOverItself)
{
    // The banner is opened by its id, so the test first waits until the list has arrived.
    test::waitUntil([this] { return !banners.loading(); });
    const QVariantMap texts = editor.open(QStringLiteral("stored"));
    EXPECT_EQ(texts.value("title"), QStringLiteral("Stored"));
    EXPECT_TRUE(editor.isEdit());
    EXPECT_EQ(editor.frequency(), QStringLiteral("once"));
    // The stored end is a moment and not one of the offered choices, so none is marked.
    EXPECT_EQ(editor.endChoice(), -1);
    // Its tool left the catalogue.
    EXPECT_EQ(save(QStringLiteral("Stored"), texts.value("imageUrl").toString()).value("message"),
        QStringLiteral("Choose which feature the banner opens."));
    // Without a tool to open, the stale key no longer stops the save. The end is not picked again:
    // the stored one, two days ahead, still counts as future.
    editor.setAction(QStringLiteral("none"));
    EXPECT_EQ(save(QStringLiteral("Stored again"), texts.value("imageUrl").toString()).value("message"),
        QStringLiteral("Banner published"));
    EXPECT_EQ(db->document(QStringLiteral("app_config/promo_banners/items/stored"))->value("title"),
        QStringLiteral("Stored again"));
    // Still one banner, so the save replaced the document and did not add a second.
    EXPECT_EQ(banners.banners().size(), 1);
}

TEST_F(PromoBannerEditorTest, Preview_SaysWhyItCannotShow_NoLinkOrOneOfTheWrongKind)
{
    // A new banner has no tool chosen yet, but the preview's image problem speaks of the picture
    // alone.
    editor.open(QString());
    const struct {
        QString image;
        const char *problem;
    } cases[] = {
        {QString(), "Add the banner image first."},
        {QStringLiteral("  "), "Add the banner image first."},
        {QStringLiteral("file:///tmp/banner.png"), "The image link must start with http:// or https://."},
        {QStringLiteral("banner.png"), "The image link must start with http:// or https://."},
        {QStringLiteral("https://example.com/banner.png"), ""},
    };
    // "banner.png" has no scheme and gets the same answer as a file link; spaces count as no
    // picture. An empty problem means that the picture can be shown.
    for (const auto &c : cases) {
        const QVariantMap view = editor.preview(QStringLiteral("Offer"), QString(), c.image);
        EXPECT_EQ(view.value("imageProblem").toString(), QString::fromUtf8(c.problem)) << c.image.toStdString();
    }
}
