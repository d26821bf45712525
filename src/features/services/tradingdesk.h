#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "features/services/servicecatalogue.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class SecureStore;
class TradingDeskLoadGate;

enum class TradingDeskToggle { added, removed, full, notAllowed };
// "TradingDeskToggle." followed by the value's name.
QString tradingDeskToggleText(TradingDeskToggle toggle);

// What a pin or unpin tells the user; no message for a fixed tool.
struct TradingDeskPinOutcome {
    std::optional<TradingDeskToggle> result; // none when the desk failed
    QString message;
    bool error = false;
};

// The user's Trading Desk: the four fixed tools, then up to eight pinned
// titles kept in the secure store under "customTradingDeskItems".
// A failed read is retried by the next action; a failed write puts the
// previous desk back.
class TradingDeskNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TradingDeskWatch")
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(bool full READ isFull NOTIFY titlesChanged)
public:
    static constexpr auto StorageKey = "customTradingDeskItems";
    static constexpr int MaxPinned = 8;

    explicit TradingDeskNotifier(SecureStore &store, QObject *parent = nullptr);
    ~TradingDeskNotifier() override;

    const QStringList &titles() const { return m_titles; }
    bool isFull() const { return m_titles.size() >= MaxPinned; }
    Q_INVOKABLE bool isSelected(const QString &title) const { return m_titles.contains(title); }
    Q_INVOKABLE static bool isFixed(const QString &title);

    // Reads the saved desk once; after a failed read the next call reads again.
    Q_INVOKABLE void init();
    QCoro::Task<> ensureLoaded();
    // Raises when the saved desk cannot be read or the change cannot be kept.
    // A fixed tool, or one that cannot be pinned, is notAllowed.
    QCoro::Task<TradingDeskToggle> toggleService(QString title);
    // The fixed tools, then each pinned one.
    QList<ServiceItem> getTradingDeskItems() const;

    // QML: desk.togglePin(title).then(outcome => ...) with message and error.
    Q_INVOKABLE QCoro::QmlTask togglePin(const QString &title);

Q_SIGNALS:
    void titlesChanged();

private:
    enum class Load { idle, loading, loaded };
    QCoro::Task<> load();
    void publish(QStringList titles);

    SecureStore &m_store;
    QStringList m_titles;
    Load m_load = Load::idle;
    // Wakes the actions waiting for the load, also when the desk goes.
    std::shared_ptr<TradingDeskLoadGate> m_gate;
};

// The pin operation of every surface: toggles and words the outcome.
QCoro::Task<TradingDeskPinOutcome> toggleTradingDeskPin(TradingDeskNotifier &desk, QString title);

inline const auto tradingDeskProvider
    = construct<TradingDeskNotifier>("tradingDeskProvider", ProviderLifetime::AutoDispose, settingsStoreProvider);

// QML: TradingDeskWatch { id: desk } gives desk.value.
class TradingDeskWatch : public ProviderWatchOf<TradingDeskNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TradingDeskNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TradingDeskWatch(QObject *parent = nullptr) : ProviderWatchOf(tradingDeskProvider, parent) { }
};

} // namespace tessaron
