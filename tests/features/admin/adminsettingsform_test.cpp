/*
 * Tests the admin settings form from the stored document to the fields and back. A notifier reads
 * the configuration through the repository, the form fills its fields from the notifier, and a
 * save writes the trimmed texts into the same Firestore document. The form counts as ready only
 * after a successful read, and until then a save is refused, so empty fields can't replace stored
 * values. The fake Firestore holds or fails single operations to reach the states in between.
 */
#include "features/admin/adminsettingsform.h"

#include "core/config/appconfignotifier.h"
#include "core/config/appconfigrepository.h"
#include "core/firebase/testing/fakefirestore.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using Operation = FakeFirestore::Operation;

namespace {

const QString SettingsPath = QStringLiteral("app_config/settings");

// Gives each test its own stored document, clock and repository. The notifier and the form are
// built in the tests, since some must hold or fail the first read before it starts.
class AdminSettingsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stores only some of the texts the form edits, plus "extra", which shows whether a save
        // leaves other fields of the document alone.
        db->putDocument(SettingsPath,
            {{"appName", "Tessaron"}, {"appVersion", "0.1.0"}, {"contactEmail", "support@tessaron.app"},
                {"privacyPolicyUrl", "https://tessaron.app/privacy"}, {"aboutContent", "Line one\nLine two"},
                {"extra", "kept"}});
    }
    // Runs a save to its end and returns its result: "ok", and a "message" for the user.
    QVariantMap saved(AdminSettingsForm &form) { return test::waitFor(form.saveTask()); }

    // Members are initialised in this order and each is built from the one before it, so they
    // can't be rearranged.
    test::FakeClock clock;
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<AppConfigRepository> repository = std::make_shared<AppConfigRepository>(db);
};

} // namespace

TEST_F(AdminSettingsFormTest, AConfigurationArrivingLate_FillsTheFields_AndSavingWaitsForIt)
{
    // Has to come before the notifier is made, or the first read could finish before the form is
    // looked at in its empty state.
    db->hold();
    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return db->pendingOperations() == 1; }, 5s);
    EXPECT_FALSE(form.ready());
    EXPECT_EQ(form.values().value("appName").toString(), QString());
    // Nothing read yet: saving writes nothing (no empties over the stored values).
    EXPECT_FALSE(saved(form).value("ok").toBool());
    EXPECT_EQ(db->writes().size(), 0);

    db->release();
    test::waitOrFail([&] { return form.ready(); }, 5s);
    EXPECT_EQ(form.values().value("appName").toString(), QStringLiteral("Tessaron"));
    EXPECT_EQ(form.values().value("aboutContent").toString(), QStringLiteral("Line one\nLine two"));
}

// Once filled, the form keeps its own values: a later configuration replaces neither the typed
// name nor the version nobody touched.
TEST_F(AdminSettingsFormTest, TypedValues_AreKept_WhenTheConfigurationArrivesAgain)
{
    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return form.ready(); }, 5s);
    form.setValue("appName", "Typed");
    db->putDocument(SettingsPath, {{"appName", "Changed elsewhere"}, {"appVersion", "0.2.0"}});
    // Makes the notifier read the changed document, so the form really is offered the new values.
    test::waitFor(config.fetchConfig());
    EXPECT_EQ(form.values().value("appName").toString(), QStringLiteral("Typed"));
    EXPECT_EQ(form.values().value("appVersion").toString(), QStringLiteral("0.1.0"));
}

// Trimming takes the spaces at both ends of a text but keeps the line break inside it, so "
// First\nSecond " is stored as "First\nSecond".
TEST_F(AdminSettingsFormTest, Save_WritesTheNineTrimmedTexts_MergedIntoTheDocument)
{
    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return form.ready(); }, 5s);
    form.setValue("appName", "  Tessaron Pro  ");
    form.setValue("aboutContent", " First\nSecond ");
    const QVariantMap result = saved(form);
    EXPECT_TRUE(result.value("ok").toBool());
    EXPECT_EQ(result.value("message").toString(), QStringLiteral("Settings saved successfully"));
    const QVariantMap stored = db->document(SettingsPath).value_or(QVariantMap());
    EXPECT_EQ(stored.value("appName").toString(), QStringLiteral("Tessaron Pro"));
    EXPECT_EQ(stored.value("aboutContent").toString(), QStringLiteral("First\nSecond"));
    EXPECT_EQ(stored.value("contactEmail").toString(), QStringLiteral("support@tessaron.app"));
    EXPECT_EQ(stored.value("contactNumber").toString(), QString());
    // The form has no say over this field; it survives because the save merges and doesn't replace
    // the document.
    EXPECT_EQ(stored.value("extra").toString(), QStringLiteral("kept"));
    EXPECT_TRUE(stored.contains("updatedAt"));
    EXPECT_FALSE(form.saving());
}

// The form stays ready with its text after the failure, so the same save can be tried again.
TEST_F(AdminSettingsFormTest, AFailedWrite_SaysSo_AndKeepsWhatWasTyped)
{
    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return form.ready(); }, 5s);
    form.setValue("appName", "Typed");
    db->failNext(Operation::Set, "unavailable", "down");
    const QVariantMap result = saved(form);
    EXPECT_FALSE(result.value("ok").toBool());
    EXPECT_EQ(result.value("message").toString(), QStringLiteral("Failed to save settings"));
    EXPECT_EQ(form.values().value("appName").toString(), QStringLiteral("Typed"));
    EXPECT_TRUE(form.ready());
}

TEST_F(AdminSettingsFormTest, AFailedRead_CannotSave_UntilARetryReads)
{
    // Set up before the notifier exists, because the failure is meant for its very first read.
    db->failNext(Operation::Get, "unavailable", "down");
    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return !form.loadError().isEmpty(); }, 5s);
    EXPECT_FALSE(form.ready());
    // A failed read leaves the form as empty as one still under way, so saving is refused here
    // too.
    EXPECT_FALSE(saved(form).value("ok").toBool());
    EXPECT_EQ(db->writes().size(), 0);
    form.retry();
    test::waitOrFail([&] { return form.ready(); }, 5s);
    EXPECT_EQ(form.values().value("appName").toString(), QStringLiteral("Tessaron"));
}

TEST_F(AdminSettingsFormTest, Addresses_EmptyOrHttp)
{
    const struct {
        const char *text;
        bool fine;
    } cases[] = {{"", true}, {"   ", true}, {"https://tessaron.app/terms", true}, {" http://x.org ", true},
        {"tessaron.app/terms", false}, {"ftp://tessaron.app", false}, {"javascript:alert(1)", false},
        {"https://", false}};
    for (const auto &c : cases)
        EXPECT_EQ(AdminSettingsForm::isWebAddressOrEmpty(QString::fromLatin1(c.text)), c.fine) << c.text;

    AppConfigNotifier config(repository);
    AdminSettingsForm form(config);
    test::waitOrFail([&] { return form.ready(); }, 5s);
    // Problems are kept by field name, and a single one stops the whole save: nothing is written,
    // not even the valid fields.
    form.setValue("termsAndConditionsUrl", "tessaron.app/terms");
    EXPECT_FALSE(form.problems().value("termsAndConditionsUrl").toString().isEmpty());
    EXPECT_TRUE(form.problems().value("privacyPolicyUrl").toString().isEmpty());
    EXPECT_FALSE(saved(form).value("ok").toBool());
    EXPECT_EQ(db->writes().size(), 0);
}
