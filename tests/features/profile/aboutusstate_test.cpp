#include "asynctesting.h"
#include "core/config/appconfigmodel.h"
#include "features/profile/aboutusstate.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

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
    AppConfigModel config;
    EXPECT_EQ(AboutUsState::appNameOf(config), QStringLiteral("Tessaron"));
    EXPECT_EQ(AboutUsState::versionTextOf(config), QStringLiteral("Version 1.0.0"));
    config.appName = QStringLiteral("Tessaron Pro");
    config.appVersion = QStringLiteral("2.4.1");
    EXPECT_EQ(AboutUsState::appNameOf(config), QStringLiteral("Tessaron Pro"));
    EXPECT_EQ(AboutUsState::versionTextOf(config), QStringLiteral("Version 2.4.1"));
}

} // namespace
} // namespace tessaron
