#pragma once

#include "core/di/providerwatch.h"
#include "features/watchlist/watchlistproviders.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

// How a watchlist action went, for the snack bar and the haptic the screen gives.
struct WatchlistActionOutcome {
    bool done = false;
    QString tone; // "success", "neutral", "error", or empty for no message
    QString message;
    QString haptic; // "light", "success" or empty
    bool operator==(const WatchlistActionOutcome &) const = default;
    QVariantMap toMap() const;
};

// Put one stock into the selected watchlist, take it out again, or prefill
// its price alert; the lists, their items and the alerts stay the watchlist
// subsystem's. Whether a stock is saved is read from the selected list's items.
class AiWatchlistActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AiWatchlistActionsWatch")
    Q_PROPERTY(QStringList savedSymbols READ savedSymbols NOTIFY savedChanged)
public:
    AiWatchlistActions(WatchlistRepository &repository, WatchlistsNotifier &lists,
        SelectedWatchlistIdNotifier &selection, WatchlistNotifier &items, QObject *parent = nullptr);

    // The selected list's symbols, upper-cased; empty while it has no items loaded.
    QStringList savedSymbols() const;
    Q_INVOKABLE bool watchlistHasSymbol(const QString &symbol) const;

    QCoro::Task<WatchlistActionOutcome> saveToWatchlist(QString displayName, QString symbol);
    QCoro::Task<WatchlistActionOutcome> removeFromWatchlist(QString symbol);
    QCoro::Task<WatchlistActionOutcome> toggle(QString displayName, QString symbol);
    // QML: settles with {done, tone, message, haptic}.
    Q_INVOKABLE QCoro::QmlTask toggleWatchlist(const QString &displayName, const QString &symbol);

    // One price 5 % above the last (rounded to 2 places), none without a price.
    Q_INVOKABLE static QVariantList alertPrefill(double lastPrice);
    // The alert sheet's stock: the symbol, the price and the name (the symbol when empty).
    Q_INVOKABLE static QVariantMap alertStock(const QString &displayName, const QString &symbol, double lastPrice);

Q_SIGNALS:
    void savedChanged();

private:
    QCoro::Task<std::optional<QString>> resolveTargetWatchlistId();

    WatchlistRepository &m_repository;
    WatchlistsNotifier &m_lists;
    SelectedWatchlistIdNotifier &m_selection;
    WatchlistNotifier &m_items;
};

inline const auto aiWatchlistActionsProvider
    = construct<AiWatchlistActions>("aiWatchlistActionsProvider", ProviderLifetime::AutoDispose,
        watchlistRepositoryProvider, watchlistsProvider, selectedWatchlistIdProvider, watchlistProvider);

// QML: AiWatchlistActionsWatch { id: actions } gives actions.value.
class AiWatchlistActionsWatch : public ProviderWatchOf<AiWatchlistActions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AiWatchlistActions *value READ value NOTIFY valueChanged)
public:
    explicit AiWatchlistActionsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(aiWatchlistActionsProvider, parent) { }
};

} // namespace tessaron
