/*
 * These tests drive the profile editor from picking a photo through upload to the user update.
 * Uploads and updates are held by the fakes, so a test can stop a save between its steps and check
 * what has been written so far. A save with a picked photo must upload it first, because the
 * update carries the stored address. Failures at either step end the save with false and a snack
 * bar message, and keep the picked photo.
 */
#include "asynctesting.h"
#include "core/firebase/storage/storageexception.h"
#include "features/auth/authexception.h"
#include "features/profile/profileproviders.h"
#include "kits/snackbar/appsnackbar.h"
#include "profiletesting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Renaming finishes at once, so a save is held up only by the upload and the user update.
class NamingAuth : public AuthRepository {
public:
    QCoro::Task<> updateDisplayName(QString name) override
    {
        names.append(name);
        co_return;
    }
    QStringList names;
};

// Keeps what it was asked to write; updates answer when the test says.
class HeldUsers : public UserRepository {
public:
    QCoro::Task<UserModel> updateUser(QString uid, QVariantMap updates) override
    {
        // Recorded before anything is awaited, so a test sees the write while its answer is still
        // held.
        writes.append(updates);
        // The coroutine takes what it needs as parameters, which are copied into its frame.
        // Captures would live in the lambda object, which is gone once updateUser returns, while
        // the task may still be suspended.
        auto written = [](HeldUsers *self, QString uid, QVariantMap updates) -> QCoro::Task<UserModel> {
            co_await self->updates.call();
            UserModel user = self->stored;
            user.uid = uid;
            user.fullName = updates.value(QStringLiteral("fullName"), user.fullName).toString();
            user.phoneNumber = updates.value(QStringLiteral("phoneNumber")).toString();
            // A missing photo address leaves the stored one in place, whereas a missing phone
            // number becomes empty.
            if (updates.contains(QStringLiteral("photoUrl")))
                user.photoUrl = updates.value(QStringLiteral("photoUrl")).toString();
            user.userLevel = userLevelFromString(updates.value(QStringLiteral("userLevel")).toString());
            co_return user;
        };
        return written(this, uid, updates);
    }
    UserModel stored;
    QList<QVariantMap> writes;
    test::HeldCalls<void> updates;
};

// The tests rely on both the old photo address and the beginner level being set here.
UserModel asha()
{
    UserModel user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("asha@example.com");
    user.fullName = QStringLiteral("Asha Gurung");
    user.photoUrl = QStringLiteral("https://photos.invalid/old.jpg");
    user.userLevel = UserLevel::beginner;
    return user;
}

class ProfileEdit : public ::testing::Test {
protected:
    ProfileEdit()
    {
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, users);
        container.overrideWithValue<FirebaseStorage>(firebaseStorageProvider, storage);
        // The user is set before the edit state is read, so the state opens with this user's
        // values.
        container.read(userProvider)->setUser(asha());
        state = container.read(profileEditStateProvider);
        bar = container.read(appSnackBarProvider);
    }

    // Writes a real file for the state to read. The local QFile is closed, and so flushed, when
    // the function returns; the folder is removed with the fixture.
    QUrl photoFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    }

    // True means only that a pick could begin, not that the file was accepted: a cancelled or
    // refused file also returns true, so callers check the preview or the message.
    bool pick(const QUrl &file)
    {
        if (!state->beginPick())
            return false;
        state->finishPick(file);
        return true;
    }

    QTemporaryDir folder;
    std::shared_ptr<NamingAuth> auth = std::make_shared<NamingAuth>();
    std::shared_ptr<HeldUsers> users = std::make_shared<HeldUsers>();
    std::shared_ptr<test::HeldStorage> storage = std::make_shared<test::HeldStorage>();
    ProviderContainer container;
    std::shared_ptr<ProfileEditState> state;
    std::shared_ptr<AppSnackBar> bar;
};

TEST(ProfileEditValidation, NameAndPhone_AreCheckedAsTheFieldsSay)
{
    struct Case {
        const char *text;
        const char *message;
    };
    for (const Case &c : std::initializer_list<Case> {
             {"", "Enter your name"}, {"   ", "Enter your name"}, {" A ", "Name is too short"}, {"Al", ""}})
        EXPECT_EQ(ProfileEditState::nameError(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;
    // The phone number may be left out. Digits are what counts, not length: "+ 98 765 +" has ten
    // characters but five digits and fails, while "123 4567" has seven digits and passes.
    for (const Case &c :
        std::initializer_list<Case> {{"", ""}, {"  ", ""}, {"+ 98 765 +", "Enter a valid phone number"},
            {"12345", "Enter a valid phone number"}, {"123 4567", ""}, {"+977 9800000000", ""}})
        EXPECT_EQ(ProfileEditState::phoneError(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;
}

TEST_F(ProfileEdit, OpensWithTheUsersValues_AndTappingTheChosenLevelClearsIt)
{
    EXPECT_EQ(state->name(), QStringLiteral("Asha Gurung"));
    EXPECT_EQ(state->email(), QStringLiteral("asha@example.com"));
    EXPECT_EQ(state->level(), QStringLiteral("beginner"));
    state->toggleLevel(QStringLiteral("beginner"));
    EXPECT_EQ(state->level(), QString());
    state->toggleLevel(QStringLiteral("pro"));
    EXPECT_EQ(state->level(), QStringLiteral("pro"));
}

TEST_F(ProfileEdit, SaveWithoutAPhoto_WritesTheCurrentPhotoAndTheLevelWithItsTime)
{
    state->toggleLevel(QStringLiteral("beginner")); // no level
    auto save = state->saveProfile(QStringLiteral("  Asha G  "), QString());
    EXPECT_TRUE(state->saving());
    // A QCoro task starts running when called, so with no photo to upload the write is already
    // there before the save is awaited.
    ASSERT_EQ(users->writes.size(), 1);
    const QVariantMap write = users->writes.first();
    EXPECT_EQ(write.value(QStringLiteral("fullName")), QStringLiteral("Asha G"));
    EXPECT_EQ(write.value(QStringLiteral("photoUrl")), QStringLiteral("https://photos.invalid/old.jpg"));
    EXPECT_EQ(write.value(QStringLiteral("phoneNumber")), QString());
    // Both checks are needed: value() on a missing key also gives a null variant, so only
    // contains() proves that the cleared level is really sent.
    EXPECT_TRUE(write.contains(QStringLiteral("userLevel")));
    EXPECT_TRUE(write.value(QStringLiteral("userLevel")).isNull());
    EXPECT_TRUE(write.contains(QStringLiteral("userLevelUpdatedAt")));
    EXPECT_EQ(storage->uploads.count(), 0);

    users->updates.answer(0);
    EXPECT_TRUE(test::waitFor(std::move(save)));
    EXPECT_FALSE(state->saving());
}

TEST_F(ProfileEdit, PickedPhoto_IsUploadedOnSave_AndItsAddressSaved)
{
    // The capital extension is deliberate input: the stored object below must be named avatar.png
    // in lower case.
    ASSERT_TRUE(pick(photoFile(QStringLiteral("me.PNG"), QByteArray("png-bytes"))));
    EXPECT_TRUE(state->hasPickedPhoto());
    EXPECT_FALSE(state->picking());

    auto save = state->saveProfile(QStringLiteral("Asha"), QStringLiteral("9800000001"));
    EXPECT_FALSE(state->beginPick()) << "no picking while a save runs";
    EXPECT_TRUE(users->writes.isEmpty()) << "nothing is written before the photo is stored";
    // Letting the upload finish moves the save on to its user update, which is held in turn.
    storage->answerUploads();
    ASSERT_EQ(users->writes.size(), 1);
    EXPECT_EQ(users->writes.first().value(QStringLiteral("photoUrl")),
        QStringLiteral("https://storage.invalid/users/u1/profile/avatar.png?token=t"));
    EXPECT_EQ(storage->objects.value(QStringLiteral("users/u1/profile/avatar.png")).bytes, QByteArray("png-bytes"));
    users->updates.answer(0);
    EXPECT_TRUE(test::waitFor(std::move(save)));
}

TEST_F(ProfileEdit, FailedUpload_WritesNothing_AndSaysSo)
{
    ASSERT_TRUE(pick(photoFile(QStringLiteral("me.jpg"), QByteArray("jpg"))));
    auto save = state->saveProfile(QStringLiteral("Asha"), QString());
    // The upload fails before the update step, so no write may exist and the old profile stays as
    // it was.
    storage->uploads.fail(0, StorageException(QStringLiteral("unknown"), QStringLiteral("offline")));
    EXPECT_FALSE(test::waitFor(std::move(save)));
    EXPECT_TRUE(users->writes.isEmpty());
    EXPECT_EQ(bar->message(), QStringLiteral("Could not upload your photo. Check your connection and try again."));
    EXPECT_FALSE(state->saving());
    EXPECT_TRUE(state->hasPickedPhoto());
}

TEST_F(ProfileEdit, FailedUpdate_KeepsThePickedPhoto_AndTheNextSaveUploadsItAgain)
{
    ASSERT_TRUE(pick(photoFile(QStringLiteral("me.webp"), QByteArray("webp"))));
    auto first = state->saveProfile(QStringLiteral("Asha"), QString());
    storage->answerUploads();
    // Here the photo is already stored when the update fails. The pick is kept all the same, and
    // the next save repeats the upload instead of reusing the first address.
    users->updates.fail(0, UserStoreError(QStringLiteral("Failed to update user: offline")));
    EXPECT_FALSE(test::waitFor(std::move(first)));
    EXPECT_EQ(bar->message(), QStringLiteral("Could not save your profile. Try again."));
    EXPECT_TRUE(state->hasPickedPhoto());

    auto second = state->saveProfile(QStringLiteral("Asha"), QString());
    EXPECT_EQ(storage->uploads.count(), 2);
    storage->answerUploads();
    // Index 0 was the failed update, so the second save waits on index 1.
    users->updates.answer(1);
    EXPECT_TRUE(test::waitFor(std::move(second)));
}

TEST_F(ProfileEdit, RefusedOrCancelledPick_KeepsTheEarlierPhoto)
{
    const QUrl first = photoFile(QStringLiteral("first.jpg"), QByteArray("first"));
    ASSERT_TRUE(pick(first));
    // An empty address stands for a dialog closed without a choice.
    ASSERT_TRUE(pick(QUrl()));
    EXPECT_EQ(state->pickedPreview(), first) << "a cancelled dialog keeps the earlier photo";
    // 5 * 1024 * 1024 is 5,242,880, so this file is one byte over 5 MB.
    ASSERT_TRUE(pick(photoFile(QStringLiteral("huge.jpg"), QByteArray(5'242'881, 'x'))));
    EXPECT_EQ(bar->message(), QStringLiteral("Choose a photo smaller than 5 MB."));
    EXPECT_EQ(state->pickedPreview(), first);
    // The preview and the bytes to upload must both still belong to the first file; a refused pick
    // may not replace just one of them.
    EXPECT_EQ(state->pickedPhoto()->bytes, QByteArray("first"));
}

} // namespace
} // namespace tessaron
