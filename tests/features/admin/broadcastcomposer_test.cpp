/*
 * Tests how an admin writes a notification to all users. A draft is worked out from title, message
 * and picked tool without sending anything, and shows which tool the button would open and whether
 * there is a preview. Sending checks the fields first, then writes one request document in the
 * name of the signed-in user. The fake Firestore records each write, so the tests can compare the
 * stored fields and see that a refused message wrote nothing.
 */
#include "features/admin/broadcastcomposer.h"

#include "core/di/providercontainer.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using Operation = FakeFirestore::Operation;

namespace {

// Signs in one user before each test, because a request carries the sender's uid.
class BroadcastComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The composer is already built when this runs. It takes the sign-in service through Lazy,
        // so this override only has to be in place before the first use.
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        uid = auth->addUser(QStringLiteral("root@example.com"), QStringLiteral("pass-123456")).uid;
        auth->signInAs(uid);
    }
    // Sends and waits for the result. By default no tool is picked and the message is also saved
    // to the database.
    QVariantMap sent(const QString &title, const QString &message, const QString &picked = {}, bool save = true)
    {
        return test::waitFor(composer.sendTask(title, message, picked, save));
    }

    test::FakeClock clock;
    FakeFirestore db {clock};
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(clock);
    ProviderContainer container;
    QString uid;
    // Built from the database and the container, so it has to stay below both.
    BroadcastComposer composer {db, Lazy<FirebaseAuth>(container, firebaseAuthProvider)};
};

} // namespace

// A picked tool wins over one named in the message, and only the latter is marked "(from text)".
// The preview needs some text that isn't blank, and a title alone is enough.
TEST_F(BroadcastComposerTest, FeatureRow_FollowsThePickThenTheText)
{
    const struct {
        const char *title;
        const char *message;
        const char *picked;
        const char *row;
        bool preview;
    } cases[] = {
        {"", "", "", "No button", false},
        {"   ", "  ", "", "No button", false},
        {"Heads up", "Who leads? broker_dominance", "", "Broker Dominance (from text)", true},
        {"Heads up", "Who leads? broker_dominance", "rsi_filter", "RSI Filter", true},
        {"NABIL", "", "", "No button", true},
    };
    for (const auto &c : cases) {
        const QVariantMap draft = composer.draft(
            QString::fromLatin1(c.title), QString::fromLatin1(c.message), QString::fromLatin1(c.picked));
        EXPECT_EQ(draft.value("featureRow").toString(), QString::fromLatin1(c.row)) << c.message;
        EXPECT_EQ(draft.value("showsPreview").toBool(), c.preview) << c.message;
    }
    const QVariantMap fromText = composer.draft("Heads up", "Who leads? broker_dominance", "");
    EXPECT_EQ(fromText.value("featureTitle").toString(), QStringLiteral("Broker Dominance"));
    EXPECT_TRUE(fromText.value("bodyHtml").toString().contains(QStringLiteral("Broker Dominance")));
    // Looks for the raw id only where it stands right before a closing tag, as visible text would.
    // The id elsewhere in the markup is not ruled out.
    EXPECT_FALSE(fromText.value("bodyHtml").toString().contains(QStringLiteral("broker_dominance</")));
}

// The tool's id is used twice: in the body it is replaced by the readable name, and in "feature"
// it is stored unchanged.
TEST_F(BroadcastComposerTest, Send_WritesOneRequestInTheSendersName)
{
    const QVariantMap result = sent("  Heads up  ", "Who leads? broker_dominance", "", false);
    EXPECT_TRUE(result.value("ok").toBool());
    EXPECT_EQ(result.value("message").toString(), QStringLiteral("Notification sent successfully!"));
    ASSERT_EQ(db.writes().size(), 1);
    const FakeFirestore::Write &write = db.writes().first();
    EXPECT_TRUE(write.path.startsWith(QStringLiteral("broadcast_notifications/")));
    EXPECT_EQ(write.data.value("title").toString(), QStringLiteral("Heads up"));
    EXPECT_EQ(write.data.value("body").toString(), QStringLiteral("Who leads? Broker Dominance"));
    EXPECT_EQ(write.data.value("feature").toString(), QStringLiteral("broker_dominance"));
    EXPECT_EQ(write.data.value("saveToDatabase").toBool(), false);
    EXPECT_EQ(write.data.value("sentBy").toString(), uid);
    // The time is handed over as a FieldValue and not as a date taken from the local clock.
    EXPECT_TRUE(write.data.value("createdAt").canConvert<FieldValue>());

    // No tool named: no "feature" at all.
    sent("Market closed", "Back tomorrow");
    ASSERT_EQ(db.writes().size(), 2);
    EXPECT_FALSE(db.writes().last().data.contains("feature"));
    EXPECT_TRUE(db.writes().last().data.value("saveToDatabase").toBool());
}

// Both fields are checked before the result is returned, so two blank ones give two errors at
// once. The general message stays empty, as it is kept for the outcome of a write.
TEST_F(BroadcastComposerTest, Send_BlankFieldsAreRefused_AndAFailedWriteSaysWhy)
{
    const struct {
        const char *title;
        const char *message;
        const char *titleError;
        const char *messageError;
    } cases[] = {{"   ", "Body", "Title is required", ""}, {"Title", " \n ", "", "Message is required"},
        {"", "", "Title is required", "Message is required"}};
    for (const auto &c : cases) {
        const QVariantMap result = sent(QString::fromLatin1(c.title), QString::fromLatin1(c.message));
        EXPECT_FALSE(result.value("ok").toBool());
        EXPECT_EQ(result.value("titleError").toString(), QString::fromLatin1(c.titleError));
        EXPECT_EQ(result.value("messageError").toString(), QString::fromLatin1(c.messageError));
        EXPECT_EQ(result.value("message").toString(), QString());
    }
    // Covers all three cases together: none of them got as far as a write.
    EXPECT_TRUE(db.writes().isEmpty());

    db.failNext(Operation::Set, "permission-denied", "Missing or insufficient permissions.");
    const QVariantMap failed = sent("Title", "Body");
    EXPECT_FALSE(failed.value("ok").toBool());
    // Only the opening words are compared; the reason for the failure follows them.
    EXPECT_TRUE(failed.value("message").toString().startsWith(QStringLiteral("Failed to send: ")));
    // The flag is cleared after a failure too, so the composer doesn't stay busy.
    EXPECT_FALSE(composer.sending());
}
