#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/candleseries.h"
#include "features/chart/udfchartrepository.h"
#include "features/swing/swingrepository.h"
#include "market/repositories/resultnotifier.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;
struct SwingQuery;

// Which analysis a stock shows: the list's turn size and recency decide it.
struct SwingAnalysisKey {
    int maxBarsSince = 10;
    QString symbol; // upper case
    double thresholdPct = 8.0;
    bool operator==(const SwingAnalysisKey &) const = default;
};
SwingAnalysisKey swingSymbolKey(const QString &symbol, const SwingQuery &query);
SwingAnalysisKey swingSymbolKey(const QString &symbol, int maxBarsSince, double thresholdPct);
// The family's key text.
QString providerKey(const SwingAnalysisKey &key);

// How long a stock's analysis and candles stay after they were made, even
// with nobody watching: reopening the stock within it loads nothing.
inline constexpr std::chrono::seconds swingKeepFor {180};

// Holds what it made for swingKeepFor after making it; a value asked for
// again meanwhile is the same one.
template <typename T> class SwingKeeper {
public:
    explicit SwingKeeper(Clock &clock) : m_clock(clock) { }

    std::shared_ptr<T> obtain(const QString &key, const std::function<std::shared_ptr<T>()> &make)
    {
        // Released entries go here, not in their timer's own callback.
        m_held.removeIf([](const auto &entry) { return !entry.value().value; });
        if (const auto found = m_held.constFind(key); found != m_held.cend())
            return found->value;
        Held held;
        held.value = make();
        held.release = m_clock.singleShot(swingKeepFor, [this, key] {
            if (const auto found = m_held.find(key); found != m_held.end())
                found->value.reset();
        });
        m_held.insert(key, held);
        return held.value;
    }
    bool holds(const QString &key) const
    {
        const auto found = m_held.constFind(key);
        return found != m_held.cend() && found->value;
    }

private:
    struct Held {
        std::shared_ptr<T> value;
        std::shared_ptr<ClockTimer> release;
    };
    Clock &m_clock;
    QHash<QString, Held> m_held;
};

// One stock's swing analysis: loading, then the analysis or the failure's sentence.
class SwingAnalysisNotifier : public ResultNotifier<SwingAnalysis> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SwingAnalysisWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QVariant analysis READ qmlAnalysis NOTIFY stateChanged)
public:
    SwingAnalysisNotifier(SwingAnalysisKey key, std::shared_ptr<SwingRepository> repository);
    ~SwingAnalysisNotifier() override;

    const SwingAnalysisKey &key() const { return m_key; }
    QString symbol() const { return m_key.symbol; }
    bool isEmpty() const override { return !value(); }

protected:
    QCoro::Task<SwingAnalysis> fetch() override;
    void show(const SwingAnalysis &) override { }

private:
    QVariant qmlAnalysis() const;

    SwingAnalysisKey m_key;
    std::shared_ptr<SwingRepository> m_repository;
};

// One stock's daily candles of the detail chart: three months' timeframe,
// 260 bars back.
class SwingCandlesNotifier : public ResultNotifier<CandleSeries> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SwingCandlesWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY stateChanged)
public:
    static constexpr int countback = 260;

    SwingCandlesNotifier(QString symbol, std::shared_ptr<UdfChartRepository> repository);
    ~SwingCandlesNotifier() override;

    const QString &symbol() const { return m_symbol; }
    CandleSeries series() const { return value().value_or(CandleSeries()); }
    int candleCount() const { return value() ? int(value()->candles().size()) : 0; }
    bool isEmpty() const override { return candleCount() == 0; }

protected:
    QCoro::Task<CandleSeries> fetch() override;
    void show(const CandleSeries &) override { }

private:
    QString m_symbol;
    std::shared_ptr<UdfChartRepository> m_repository;
};

class SwingAnalysisKeeper : public SwingKeeper<SwingAnalysisNotifier> {
public:
    SwingAnalysisKeeper(std::shared_ptr<SwingRepository> repository, Clock &clock)
        : SwingKeeper(clock), m_repository(std::move(repository))
    {
    }
    std::shared_ptr<SwingAnalysisNotifier> obtain(const SwingAnalysisKey &key);

private:
    std::shared_ptr<SwingRepository> m_repository;
};

class SwingCandlesKeeper : public SwingKeeper<SwingCandlesNotifier> {
public:
    SwingCandlesKeeper(std::shared_ptr<UdfChartRepository> repository, Clock &clock)
        : SwingKeeper(clock), m_repository(std::move(repository))
    {
    }
    std::shared_ptr<SwingCandlesNotifier> obtain(const QString &symbol);

private:
    std::shared_ptr<UdfChartRepository> m_repository;
};

inline const Provider<SwingAnalysisKeeper> swingAnalysisKeeperProvider {"swingAnalysisKeeperProvider",
    [](Ref &ref) {
        return std::make_shared<SwingAnalysisKeeper>(ref.watch(swingRepositoryProvider), *ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

// Each entry lives while watched and at least swingKeepFor after it was made.
inline const ProviderFamily<SwingAnalysisNotifier, SwingAnalysisKey> swingAnalysisProvider {"swingAnalysisProvider",
    [](Ref &ref, const SwingAnalysisKey &key) { return ref.watch(swingAnalysisKeeperProvider)->obtain(key); },
    ProviderLifetime::AutoDispose};

inline const Provider<SwingCandlesKeeper> swingCandlesKeeperProvider {"swingCandlesKeeperProvider",
    [](Ref &ref) {
        return std::make_shared<SwingCandlesKeeper>(ref.watch(udfChartRepositoryProvider), *ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

inline const ProviderFamily<SwingCandlesNotifier, QString> swingCandlesProvider {"swingCandlesProvider",
    [](Ref &ref, const QString &symbol) { return ref.watch(swingCandlesKeeperProvider)->obtain(symbol); },
    ProviderLifetime::AutoDispose};

// QML: SwingAnalysisWatch { symbol: "NABIL"; thresholdPct: swing.value.thresholdPct;
// maxBarsSince: swing.value.maxBarsSince } gives value, that analysis; an
// empty symbol names none.
class SwingAnalysisWatch : public ProviderWatchOf<SwingAnalysisNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SwingAnalysisNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY keyChanged)
    Q_PROPERTY(double thresholdPct READ thresholdPct WRITE setThresholdPct NOTIFY keyChanged)
    Q_PROPERTY(int maxBarsSince READ maxBarsSince WRITE setMaxBarsSince NOTIFY keyChanged)
public:
    explicit SwingAnalysisWatch(QObject *parent = nullptr);

    QString symbol() const { return m_key.symbol; }
    void setSymbol(const QString &symbol);
    double thresholdPct() const { return m_key.thresholdPct; }
    void setThresholdPct(double value);
    int maxBarsSince() const { return m_key.maxBarsSince; }
    void setMaxBarsSince(int value);

Q_SIGNALS:
    void keyChanged();

private:
    void rewatch();
    SwingAnalysisKey m_key;
    bool m_watching = false;
};

// QML: SwingCandlesWatch { symbol: "NABIL" } gives value, the detail chart's candles.
class SwingCandlesWatch : public SymbolWatchOf<SwingCandlesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SwingCandlesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SwingCandlesWatch(QObject *parent = nullptr) : SymbolWatchOf(swingCandlesProvider, parent) { }
};

} // namespace tessaron
