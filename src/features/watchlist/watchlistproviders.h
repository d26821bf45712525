/*
 * Wires the watchlist feature into the provider container and gives QML one watch type per
 * notifier. Dependencies run from the repository to the lists, the selection, the selected list's
 * items and the table, while the alerts hang off the repository alone. Each watch type only hands
 * its provider to the base, which supplies value and its change signal.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistrepository.h"
#include "features/watchlist/watchlisttable.h"
#include "market/notifiers/stockproviders.h"

namespace tessaron {

// The notifiers store the repository as a plain reference, so it has to outlive them.
inline const auto watchlistRepositoryProvider = construct<WatchlistRepository>(
    "watchlistRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
// The lists, the selection and the selected list's items live for the run;
// signing out invalidates them (making the lists chains that step) so the
// next account starts afresh.
extern const Provider<WatchlistsNotifier> watchlistsProvider;
// Built on the lists, so invalidating those takes the selection and then the items along; the
// sign-out step names neither.
inline const auto selectedWatchlistIdProvider = construct<SelectedWatchlistIdNotifier>(
    "selectedWatchlistIdProvider", ProviderLifetime::KeepAlive, watchlistsProvider);
// The providers follow the order of the constructor's parameters: repository, then selection.
inline const auto watchlistProvider = construct<WatchlistNotifier>(
    "watchlistProvider", ProviderLifetime::KeepAlive, watchlistRepositoryProvider, selectedWatchlistIdProvider);
// Does not depend on the lists, which is why the sign-out step has to invalidate it by name.
inline const auto alertProvider
    = construct<AlertNotifier>("alertProvider", ProviderLifetime::AutoDispose, watchlistRepositoryProvider);
// Per page: a page opened anew sorts by the change in percent again.
inline const auto watchlistTableProvider = construct<WatchlistTable>(
    "watchlistTableProvider", ProviderLifetime::AutoDispose, watchlistProvider, stockProvider);

// QML: WatchlistsWatch { id: lists } gives lists.value, the notifier.
class WatchlistsWatch : public ProviderWatchOf<WatchlistsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WatchlistsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit WatchlistsWatch(QObject *parent = nullptr) : ProviderWatchOf(watchlistsProvider, parent) { }
};

// Qt does not support Q_OBJECT in class templates, so each notifier needs a class of its own to
// declare value with its concrete type.
class SelectedWatchlistWatch : public ProviderWatchOf<SelectedWatchlistIdNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SelectedWatchlistIdNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SelectedWatchlistWatch(QObject *parent = nullptr)
        : ProviderWatchOf(selectedWatchlistIdProvider, parent) { }
};

class WatchlistItemsWatch : public ProviderWatchOf<WatchlistNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WatchlistNotifier *value READ value NOTIFY valueChanged)
public:
    explicit WatchlistItemsWatch(QObject *parent = nullptr) : ProviderWatchOf(watchlistProvider, parent) { }
};

class StockAlertsWatch : public ProviderWatchOf<AlertNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AlertNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StockAlertsWatch(QObject *parent = nullptr) : ProviderWatchOf(alertProvider, parent) { }
};

class WatchlistTableWatch : public ProviderWatchOf<WatchlistTable> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WatchlistTable *value READ value NOTIFY valueChanged)
public:
    explicit WatchlistTableWatch(QObject *parent = nullptr) : ProviderWatchOf(watchlistTableProvider, parent) { }
};

} // namespace tessaron
