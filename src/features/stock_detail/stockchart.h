#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/stock_detail/stockchartdata.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// A chart reply the service refuses; the message is the failure's text.
class StockChartException : public AppException {
public:
    explicit StockChartException(QString message) : AppException(AppExceptionKind::unknown, std::move(message)) { }
};

// Loads a stock's price line from "/api/stocks/{symbol}/chart?range=".
class StockChartService {
public:
    explicit StockChartService(std::shared_ptr<RestClient> client);
    virtual ~StockChartService();

    // The symbol is sent as it came, as one path segment; the range
    // upper-cased. A status other than 200, a body that is not an object or
    // one without a "points" array fail with StockChartException; a
    // transport failure with the client's AppException. Virtual so that
    // tests hold its replies.
    virtual QCoro::Task<StockChartDataResponse> getStockPriceGraph(QString symbol, QString range);

protected:
    StockChartService() = default; // a test's fake

private:
    std::shared_ptr<RestClient> m_client;
};

inline const auto stockChartServiceProvider
    = construct<StockChartService>("stockChartServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// One stock's price line for the selected period (1D at first). The newest
// load wins: a quick second period's reply is never overwritten by the
// first's late one. A failed load is the notifier's error: a reload of the
// shown period keeps its line, another period's failure shows none (phase
// "failed"), so a failure never reads as a period without prices.
class StockChartNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockChartWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString timeframe READ timeframeText WRITE selectTimeframeText NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframeTexts CONSTANT)
    Q_PROPERTY(QVariantList points READ pointList NOTIFY stateChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
public:
    StockChartNotifier(QString symbol, StockChartService &service, QObject *parent = nullptr);
    ~StockChartNotifier() override;

    const QString &symbol() const { return m_symbol; }
    StockChartTimeframe timeframe() const { return m_timeframe; }
    // The period the shown line was loaded for.
    StockChartTimeframe loadedTimeframe() const { return m_loaded; }
    const StockChartDataResponse &data() const { return m_data; }
    const QStringList &labels() const { return m_data.labels; }
    QVariantList pointList() const;
    bool hasData() const { return !m_data.points.isEmpty(); }
    bool isEmpty() const override { return !hasData(); }

    // Nothing when it is the current period; else loads it.
    void selectTimeframe(StockChartTimeframe timeframe);
    QString timeframeText() const { return stockChartTimeframeText(m_timeframe); }
    void selectTimeframeText(const QString &text);
    static QStringList timeframeTexts();
    Q_INVOKABLE void refreshData() { reload(); }

protected:
    QCoro::Task<> load() override;

private:
    QString m_symbol;
    StockChartService &m_service;
    StockChartTimeframe m_timeframe = StockChartTimeframe::d1;
    StockChartTimeframe m_loaded = StockChartTimeframe::d1;
    StockChartDataResponse m_data;
    LatestCall m_call;
};

// Released when no screen watches it; a later watch starts at 1D afresh.
inline const auto stockChartProvider = constructFamily<StockChartNotifier, QString>(
    "stockChartProvider", ProviderLifetime::AutoDispose, stockChartServiceProvider);

// QML: StockChartWatch { symbol: "NABIL" } gives value, the symbol's price line.
class StockChartWatch : public SymbolWatchOf<StockChartNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockChartNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StockChartWatch(QObject *parent = nullptr) : SymbolWatchOf(stockChartProvider, parent) { }
};

} // namespace tessaron
