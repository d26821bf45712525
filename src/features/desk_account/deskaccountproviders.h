#pragma once

#include "core/config/configproviders.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authproviders.h"
#include "features/desk_account/deskaccountflows.h"
#include "features/desk_account/deskaccountstate.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/market_tools/tradeablestocks.h"
#include "features/portfolio_switch/portfolioswitchproviders.h"
#include "kits/snackbar/snackbarproviders.h"

namespace tessaron {

// The flows the accounts feature lends the window; it fills them in at start-up.
// A switch to the classic style runs the forced classic holdings rebuild.
inline const Provider<DeskAccountFlows> deskAccountFlowsProvider {"deskAccountFlowsProvider",
    [](Ref &ref) {
        auto flows = std::make_shared<DeskAccountFlows>();
        auto sync = ref.watch(classicHoldingsSyncProvider);
        flows->setClassicHoldingsSync([sync] { return sync->run(true); });
        return flows;
    },
    ProviderLifetime::KeepAlive};

// The state of the open account window; it goes with the window.
inline const auto deskAccountStateProvider
    = construct<DeskAccountState>("deskAccountStateProvider", ProviderLifetime::AutoDispose, userProvider,
        lazy(authRepositoryProvider), isAdminProvider, clockProvider, appSnackBarProvider, boxStoreProvider,
        portfolioStyleProvider, deskNotificationSettingsProvider, deskSystemToastsProvider, urlLauncherProvider,
        lazy(appConfigProvider), lazy(remoteConfigServiceProvider), deskAccountFlowsProvider);

// QML: DeskAccountWatch { id: account } gives account.value, the window's state.
class DeskAccountWatch : public ProviderWatchOf<DeskAccountState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskAccountState *value READ value NOTIFY valueChanged)
public:
    explicit DeskAccountWatch(QObject *parent = nullptr) : ProviderWatchOf(deskAccountStateProvider, parent) { }
};

} // namespace tessaron
