/*
 * Checks that the tools a user pins to the trading desk survive a restart when the machine has no
 * keyring. Each Start is one run of the application, with its own provider container and a secure
 * store that throws on each call. The runs hand over no objects, so pins can pass from one to the
 * next just through the temporary user folders.
 */
#include "core/di/providercontainer.h"
#include "core/storage/securestore.h"
#include "core/storage/storageproviders.h"
#include "features/services/desktoolcatalog.h"
#include "features/services/tradingdesk.h"

#include "asynctesting.h"
#include "userfolders.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A machine without a keyring: the settings go to the owner's settings file.
class NoKeyring : public SecureStore {
public:
    // The co_return after the throw is never reached, but it makes this a coroutine. The exception
    // is then kept in the task and rethrown where the task is awaited.
    QCoro::Task<std::optional<QString>> read(QString) override
    {
        throw SecureStoreException(QStringLiteral("no keyring"), SecureStoreException::Cause::noKeyring);
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString, QString) override
    {
        throw SecureStoreException(QStringLiteral("no keyring"), SecureStoreException::Cause::noKeyring);
        co_return;
    }
    QCoro::Task<> remove(QString) override
    {
        throw SecureStoreException(QStringLiteral("no keyring"), SecureStoreException::Cause::noKeyring);
        co_return;
    }
};

// One start of the application: its providers over the user's folders.
struct Start {
    Start() { container.overrideWithValue<SecureStore>(secureStoreProvider, std::make_shared<NoKeyring>()); }
    // Reads the provider once and holds the result, so the steps of one run work on the same
    // notifier.
    TradingDeskNotifier &desk()
    {
        if (!held)
            held = container.read(tradingDeskProvider);
        return *held;
    }
    QStringList loaded()
    {
        test::waitFor(desk().ensureLoaded());
        return desk().titles();
    }
    TradingDeskToggle toggle(const char *title)
    {
        return test::waitFor(desk().toggleService(QString::fromLatin1(title)));
    }
    ProviderContainer container;
    std::shared_ptr<TradingDeskNotifier> held;
};

QStringList titlesOf(const QList<ServiceItem> &items)
{
    QStringList titles;
    for (const ServiceItem &item : items)
        titles << item.title;
    return titles;
}

} // namespace

TEST(TradingDeskIntegration, PinsAreKeptOverARestart_InPinningOrder_AndAnUnpinToo)
{
    // Declared before the Start objects, so the folders outlast them.
    test::TemporaryUserFolders homes;
    ASSERT_TRUE(homes.isValid());
    {
        Start first;
        EXPECT_TRUE(first.loaded().isEmpty()) << "a new user has only the fixed tools";
        EXPECT_EQ(first.toggle("Seasonality"), TradingDeskToggle::added);
        EXPECT_EQ(first.toggle("Calculator"), TradingDeskToggle::added);
        // Portfolio is one of the four fixed tools, so it cannot be pinned as well.
        EXPECT_EQ(first.toggle("Portfolio"), TradingDeskToggle::notAllowed);
    }
    {
        Start second;
        EXPECT_EQ(second.loaded(), (QStringList {QStringLiteral("Seasonality"), QStringLiteral("Calculator")}));
        // The four fixed tools come first, then the pins in pinning order: 4 + 2 = 6.
        EXPECT_EQ(titlesOf(second.desk().getTradingDeskItems()),
            (QStringList {QStringLiteral("Portfolio"), QStringLiteral("Watchlist"), QStringLiteral("Trade Notes"),
                QStringLiteral("Stock Alerts"), QStringLiteral("Seasonality"), QStringLiteral("Calculator")}));
        // The all-tools page's desk category is those tools.
        EXPECT_EQ(
            titlesOf(deskCategoryItems(ServiceSection::tradingDesk, second.desk().getTradingDeskItems())).size(), 6);
        EXPECT_EQ(second.toggle("Seasonality"), TradingDeskToggle::removed);
    }
    Start third;
    EXPECT_EQ(third.loaded(), QStringList {QStringLiteral("Calculator")});
}
