#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/statenotifier.h"
#include "features/ai_watchlist/aiwatchlistrepository.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tessaron {

// Everything the factor watchlist shows: the discovery document, the query,
// the last reply and the flags. It loads the discovery once, scans at once,
// then re-scans 280 ms after the last change of a control; of overlapping
// scans only the latest publishes. Kept for the application's life, so the
// page, its sheets and the desktop page share one.
class AiWatchlistNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AiWatchlistWatch")
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingDiscovery READ isLoadingDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY stateChanged)
    Q_PROPERTY(QString discoveryError READ discoveryErrorText NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanErrorText NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(int returned READ returned NOTIFY stateChanged)
    Q_PROPERTY(QString asOfText READ asOfText NOTIFY stateChanged)
    Q_PROPERTY(QString asOfDate READ asOfDate NOTIFY stateChanged)
    Q_PROPERTY(QString preset READ presetKey NOTIFY stateChanged)
    Q_PROPERTY(QString sector READ sectorSlug NOTIFY stateChanged)
    Q_PROPERTY(bool guard READ guard NOTIFY stateChanged)
    Q_PROPERTY(double minPrice READ minPrice NOTIFY stateChanged)
    Q_PROPERTY(double minTurnover READ minTurnover NOTIFY stateChanged)
    Q_PROPERTY(bool filtersChanged READ filtersChanged NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sectors READ sectorList NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap weights READ weightsMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantList rows READ rowMaps NOTIFY rowsChanged)
    Q_PROPERTY(int responseSerial READ responseSerial NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds kDebounce {280};

    AiWatchlistNotifier(AiWatchlistRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~AiWatchlistNotifier() override;

    const std::optional<WatchlistDiscovery> &discovery() const { return m_discovery; }
    const WatchlistQuery &query() const { return m_query; }
    const std::optional<WatchlistResponse> &response() const { return m_response; }
    bool hasDiscovery() const { return m_discovery.has_value(); }
    bool isLoadingDiscovery() const { return m_isLoadingDiscovery; }
    bool isScanning() const { return m_isScanning; }
    bool hasApplied() const { return m_hasApplied; }
    const std::optional<QString> &discoveryError() const { return m_discoveryError; }
    const std::optional<QString> &scanError() const { return m_scanError; }
    bool hasResponse() const { return m_response.has_value(); }
    bool isEmpty() const override { return !m_response || m_response->results.isEmpty(); }
    // The guard, price or turnover differ from the discovery's defaults.
    bool filtersChanged() const;

    // Never throw: a failure shows as discoveryError or scanError.
    QCoro::Task<> loadDiscovery();
    QCoro::Task<> scan();
    void setPreset(WatchlistPreset preset);
    void setSector(std::optional<QString> slug);
    void setGuard(bool on);
    void setLiquidity(std::optional<double> minPrice, std::optional<double> minTurnover);
    void resetLiquidity();

    // QML's commands.
    Q_INVOKABLE void setPresetKey(const QString &key) { setPreset(watchlistPresetFromKey(key)); }
    // "" is all sectors.
    Q_INVOKABLE void setSectorSlug(const QString &slug);
    Q_INVOKABLE void setGuardOn(bool on) { setGuard(on); }
    Q_INVOKABLE void setMinPrice(double value) { setLiquidity(value, std::nullopt); }
    Q_INVOKABLE void setMinTurnover(double value) { setLiquidity(std::nullopt, value); }
    Q_INVOKABLE void resetLiquidityDefaults() { resetLiquidity(); }
    Q_INVOKABLE QCoro::QmlTask rescan();
    Q_INVOKABLE QCoro::QmlTask reloadDiscovery();
    // The fresh row of one stock for a preset as the detail sheet reads it; null when none came.
    Q_INVOKABLE QCoro::QmlTask fetchSymbol(const QString &symbol, const QString &presetKey);

    QString discoveryErrorText() const { return m_discoveryError.value_or(QString()); }
    QString scanErrorText() const { return m_scanError.value_or(QString()); }
    int returned() const { return m_response ? m_response->meta.returned : 0; }
    // "Dec 15"; empty when the reply's date is unreadable.
    QString asOfText() const;
    // The reply's date as sent; empty without a reply.
    QString asOfDate() const { return m_response ? m_response->meta.asOfDate : QString(); }
    QString presetKey() const { return watchlistPresetKey(m_query.preset); }
    QString sectorSlug() const { return m_query.sector.value_or(QString()); }
    bool guard() const { return m_query.guard; }
    double minPrice() const { return m_query.minPrice; }
    double minTurnover() const { return m_query.minTurnover; }
    QVariantList sectorList() const;
    QVariantMap weightsMap() const;
    QVariantList rowMaps() const;
    int responseSerial() const { return m_responseSerial; }

    // A row as QML reads it: its fields, summary, chips, breakdown, band and sentence.
    static QVariantMap rowMap(const AiWatchlistRow &row);

Q_SIGNALS:
    // A re-scan replaced a reply that was on screen.
    void rescanned();
    // The reply's rows changed: a new reply, or none.
    void rowsChanged();

protected:
    QCoro::Task<> load() override { return loadDiscovery(); }

private:
    void liveScan();
    void setQuery(WatchlistQuery query);

    AiWatchlistRepository &m_repository;
    Clock &m_clock;
    std::optional<WatchlistDiscovery> m_discovery;
    WatchlistQuery m_query;
    std::optional<WatchlistResponse> m_response;
    bool m_hasApplied = false;
    bool m_isLoadingDiscovery = true;
    bool m_isScanning = false;
    std::optional<QString> m_discoveryError;
    std::optional<QString> m_scanError;
    int m_responseSerial = 0;
    std::unique_ptr<ClockTimer> m_debounce;
    LatestCall m_discoveryCall;
    LatestCall m_scanCall; // only the latest scan publishes
    LatestCall m_symbolCall;
};

inline const auto aiWatchlistProvider = construct<AiWatchlistNotifier>(
    "aiWatchlistProvider", ProviderLifetime::KeepAlive, aiWatchlistRepositoryProvider, clockProvider);

// QML: AiWatchlistWatch { id: ai } gives ai.value, the notifier.
class AiWatchlistWatch : public ProviderWatchOf<AiWatchlistNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AiWatchlistNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AiWatchlistWatch(QObject *parent = nullptr) : ProviderWatchOf(aiWatchlistProvider, parent) { }
};

} // namespace tessaron
