#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/ohlcseries.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/resultnotifier.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;

// One stock's last 90 daily bars, for the smart-money charts and any other
// feature that draws a stock's recent candles.
class SmcCandlesNotifier : public ResultNotifier<OhlcSeries> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SmcCandlesWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    // The OhlcSeries as the chart takes it.
    Q_PROPERTY(QVariant series READ qmlSeries NOTIFY stateChanged)
    // Bars with an open, a high, a low and a close.
    Q_PROPERTY(int candleCount READ candleCount NOTIFY stateChanged)
public:
    static constexpr int limit = 90;

    SmcCandlesNotifier(QString symbol, std::shared_ptr<PriceChartRepository> repository);
    ~SmcCandlesNotifier() override;

    const QString &symbol() const { return m_symbol; }
    OhlcSeries series() const { return value().value_or(OhlcSeries()); }
    int candleCount() const;
    bool isEmpty() const override { return candleCount() == 0; }

protected:
    QCoro::Task<OhlcSeries> fetch() override;
    void show(const OhlcSeries &) override { }

private:
    QVariant qmlSeries() const;

    QString m_symbol;
    std::shared_ptr<PriceChartRepository> m_repository;
};

// How long a stock's candles stay after they were first asked for, even
// with nobody watching: reopening its sheet within it loads nothing.
inline constexpr std::chrono::seconds smcCandlesKeepFor {180};

// Holds each symbol's notifier for smcCandlesKeepFor after making it; asked
// for again meanwhile, it is the same one.
class SmcCandlesKeeper {
public:
    SmcCandlesKeeper(std::shared_ptr<PriceChartRepository> repository, Clock &clock);
    ~SmcCandlesKeeper();

    std::shared_ptr<SmcCandlesNotifier> obtain(const QString &symbol);
    bool holds(const QString &symbol) const;

private:
    struct Held {
        std::shared_ptr<SmcCandlesNotifier> value;
        std::shared_ptr<ClockTimer> release;
    };
    std::shared_ptr<PriceChartRepository> m_repository;
    Clock &m_clock;
    QHash<QString, Held> m_held;
};

inline const Provider<SmcCandlesKeeper> smcCandlesKeeperProvider {"smcCandlesKeeperProvider",
    [](Ref &ref) {
        return std::make_shared<SmcCandlesKeeper>(ref.watch(priceChartRepositoryProvider), *ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

// By symbol (trimmed, upper case); dropped once unwatched after its keep.
inline const ProviderFamily<SmcCandlesNotifier, QString> smcCandleProvider {"smcCandleProvider",
    [](Ref &ref, const QString &symbol) { return ref.watch(smcCandlesKeeperProvider)->obtain(symbol); },
    ProviderLifetime::AutoDispose};

// QML: SmcCandlesWatch { symbol: row.symbol } gives value, that stock's candles.
class SmcCandlesWatch : public SymbolWatchOf<SmcCandlesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SmcCandlesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SmcCandlesWatch(QObject *parent = nullptr) : SymbolWatchOf(smcCandleProvider, parent) { }
};

} // namespace tessaron
