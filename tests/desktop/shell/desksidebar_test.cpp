/*
 * Checks what the sidebar shows: initials and name of the account, the two destination groups and
 * their images. The helper functions and the model are tested directly. The account is tested
 * through a ProviderContainer, where a change in the user store has to reach it.
 */
#include "desktop/shell/desknavigation.h"
#include "desktop/shell/desksidebar.h"
#include "desktop/shell/desksidebaraccount.h"
#include "features/auth/authproviders.h"
#include "features/auth/usernotifier.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(DeskSidebar, InitialsTakeTheFirstLettersOfTheFirstTwoWords)
{
    // Words are split at any run of blanks or tabs, and only the first two count: "Sita Kumari
    // Sharma" gives "SK", not "SS". Letters are raised to capitals, accented ones included, and a
    // single word gives a single letter.
    const struct {
        const char *name;
        const char *initials;
    } table[] = {
        {"Your account", "YA"}, {"Sita Kumari Sharma", "SK"}, {"ram", "R"}, {"  ram \t  bahadur  ", "RB"}, {"", ""},
        {"   ", ""}, {"élan vital", "ÉV"},
        {"\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80S"}, // a character outside the basic plane stays whole
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(deskInitials(QString::fromUtf8(row.name)), QString::fromUtf8(row.initials));
    }
}

TEST(DeskSidebar, AccountNameFallsBackToYourAccount)
{
    EXPECT_EQ(deskAccountName(std::nullopt), "Your account");
    // A name of blanks counts as no name, even though a user with an email is signed in.
    EXPECT_EQ(deskAccountName(DeskAccountUser {"   ", "a@b.np", {}}), "Your account");
    EXPECT_EQ(deskAccountName(DeskAccountUser {"  Sita Sharma ", {}, {}}), "Sita Sharma");
}

TEST(DeskSidebar, GroupsListMarketAndToolsDestinationsInOrder)
{
    const auto ids = [](const QVariantList &items) {
        QStringList list;
        for (const QVariant &item : items)
            list.append(item.toMap().value("id").toString());
        return list;
    };
    const DeskSidebarModel model;
    EXPECT_EQ(ids(model.market()), QStringList({"dashboard", "workspace", "live", "heatmap", "news"}));
    EXPECT_EQ(
        ids(model.tools()), QStringList({"smart_money", "scanner", "trade_lab", "trade_tools", "premium", "services"}));
    // Index 3 relies on the order checked just above, where "trade_tools" is fourth.
    const QVariantMap tradeTools = model.tools().at(3).toMap();
    EXPECT_EQ(tradeTools.value("label"), "Trade Tools");
    EXPECT_EQ(tradeTools.value("image"), "/qt/qml/Tessaron/Services/assets/images/icons/calculator.svg");
    EXPECT_EQ(model.market().at(2).toMap().value("heavy"), true);
}

TEST(DeskSidebar, EveryDestinationImageIsBundled)
{
    for (const DeskDestination &destination : deskDestinations()) {
        // Not every destination has an svg, and an empty path has no file to look for.
        if (destination.svg.isEmpty())
            continue;
        SCOPED_TRACE(destination.svg.toStdString());
        // The image path starts at "/qt/qml" without a scheme. The colon in front makes it a Qt
        // resource path, so this looks inside the binary and not on disk.
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + deskSidebarImage(destination.svg)));
    }
}

TEST(DeskSidebarAccount, FollowsTheUserStoreAndSignalsOnlyChanges)
{
    ProviderContainer container;
    // Both objects have to come from the same container, otherwise the account would follow a
    // different user store.
    const std::shared_ptr<UserNotifier> users = container.read(userProvider);
    const std::shared_ptr<DeskSidebarAccount> account = container.read(deskSidebarAccountProvider);
    QSignalSpy changed(account.get(), &DeskSidebarAccount::changed);

    EXPECT_FALSE(account->signedIn());
    EXPECT_EQ(account->name(), "Your account");
    EXPECT_EQ(account->initials(), "YA");
    EXPECT_TRUE(account->email().isEmpty());

    UserModel sita;
    sita.uid = QStringLiteral("u1");
    sita.email = QStringLiteral("sita@example.np");
    sita.fullName = QStringLiteral("Sita Kumari Sharma");
    users->setUser(sita);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(account->signedIn());
    EXPECT_EQ(account->name(), "Sita Kumari Sharma");
    EXPECT_EQ(account->initials(), "SK");
    EXPECT_EQ(account->email(), "sita@example.np");

    // The same user again must not signal, so the count stays at 1 and bindings are not run again
    // for nothing.
    users->setUser(sita);
    EXPECT_EQ(changed.count(), 1);
    // Signing out is a change like any other and brings the count to 2.
    users->clearUser();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(account->signedIn());
}
