/*
 * The about page's name, version and contact rows are first checked through static helpers that
 * take a bare configuration. The last test then runs the whole state in a provider container, with
 * an in-memory Firestore and a launcher that records addresses. It follows one failed read, a
 * retry that succeeds and the opening of a contact.
 */
#include "asynctesting.h"
#include "core/config/appconfigmodel.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "features/profile/aboutusstate.h"
#include "features/profile/profileproviders.h"
#include "recordinglauncher.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Reduces the rows to their kinds, so that one list comparison checks both which contacts are
// present and their order.
QStringList kinds(const QVariantList &contacts)
{
    QStringList shown;
    for (const QVariant &row : contacts)
        shown.append(row.toMap().value(QStringLiteral("kind")).toString());
    return shown;
}

TEST(AboutUsState, Contacts_ListOnlyTheFilledOnesInOrder)
{
    AppConfigModel config;
    EXPECT_TRUE(AboutUsState::contactsOf(config).isEmpty());

    // WhatsApp is filled in first but ends up last: the rows keep the fixed order email, phone,
    // whatsapp, whatever order the fields were set in.
    config.whatsappNumber = QStringLiteral("+977 980-0000000");
    EXPECT_EQ(kinds(AboutUsState::contactsOf(config)), QStringList {QStringLiteral("whatsapp")});

    config.contactEmail = QStringLiteral("help@tessaron.app");
    EXPECT_EQ(
        kinds(AboutUsState::contactsOf(config)), (QStringList {QStringLiteral("email"), QStringLiteral("whatsapp")}));

    config.contactNumber = QStringLiteral("01-5550000");
    const QVariantList all = AboutUsState::contactsOf(config);
    EXPECT_EQ(kinds(all), (QStringList {QStringLiteral("email"), QStringLiteral("phone"), QStringLiteral("whatsapp")}));
    EXPECT_EQ(all[1].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Phone"));
    EXPECT_EQ(all[1].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("01-5550000"));
}

TEST(AboutUsState, NameAndVersion_FallBackWhenTheDocumentHasNone)
{
    // A default configuration has neither name nor version, so both texts come from the built-in
    // values.
    AppConfigModel config;
    EXPECT_EQ(AboutUsState::appNameOf(config), QStringLiteral("Tessaron"));
    EXPECT_EQ(AboutUsState::versionTextOf(config), QStringLiteral("Version 1.0.0"));
    config.appName = QStringLiteral("Tessaron Pro");
    config.appVersion = QStringLiteral("2.4.1");
    EXPECT_EQ(AboutUsState::appNameOf(config), QStringLiteral("Tessaron Pro"));
    EXPECT_EQ(AboutUsState::versionTextOf(config), QStringLiteral("Version 2.4.1"));
}

// A configuration that could not be read is a failure with a way to read it
// again, never the built-in version and "no contacts"; a number written with
// blanks still opens.
TEST(AboutUsState, AFailedReadShowsAsFailed_RetryShowsTheDocument_AndThePhoneOpens)
{
    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    db->putDocument(QStringLiteral("app_config/settings"),
        {{QStringLiteral("appVersion"), QStringLiteral("2.4.1")},
            {QStringLiteral("contactNumber"), QStringLiteral(" +977 01 555 0000 ")}});
    // The failure is queued, and both overrides are made, before the subscription below, so that
    // the first read already goes to the fake and fails.
    db->failNext(FakeFirestore::Operation::Get, QStringLiteral("unavailable"));
    auto launcher = std::make_shared<test::RecordingLauncher>();
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, db);
    container.overrideWithValue<UrlLauncher>(urlLauncherProvider, launcher);
    auto about = container.subscribe(aboutUsStateProvider);

    EXPECT_TRUE(about->loading()) << "nothing is shown before the first answer";
    EXPECT_FALSE(about->failed());
    // The answer arrives asynchronously, so the test waits for loading to end before looking at
    // the outcome.
    test::waitOrFail([&] { return !about->loading(); });
    EXPECT_TRUE(about->failed());

    // The queued failure was used up by the first read, so this one reaches the stored document.
    about->retry();
    test::waitOrFail([&] { return !about->loading(); });
    EXPECT_FALSE(about->failed());
    EXPECT_EQ(about->versionText(), QStringLiteral("Version 2.4.1"));
    ASSERT_EQ(about->contacts().size(), 1);

    // Blanks are removed from the number, inside as well as around it, and the leading plus stays:
    // " +977 01 555 0000 " opens as tel:+977015550000. A hyphen is kept, as the last check shows.
    about->openContact(QStringLiteral("phone"));
    EXPECT_EQ(launcher->opened, QStringList {QStringLiteral("tel:+977015550000")});
    EXPECT_EQ(AboutUsState::phoneAddress(QStringLiteral("01-5550000")), QStringLiteral("tel:01-5550000"));
}

} // namespace
} // namespace tessaron
