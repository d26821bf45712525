#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/marketdepth.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

namespace tessaron {

class FirebaseFunctions;

struct MarketDepthResponse {
    MarketDepth marketDepth;
    qint64 totalBuyQty = 0;
    qint64 totalSellQty = 0;

    bool operator==(const MarketDepthResponse &) const = default;
};

// The book of a stock as last loaded.
struct MarketDepthState {
    MarketDepth marketDepth;
    qint64 totalBuyQty = 0;
    qint64 totalSellQty = 0;
    QString symbol;

    bool hasData() const
    {
        return !marketDepth.buyMarketDepthList.isEmpty() || !marketDepth.sellMarketDepthList.isEmpty();
    }
    bool operator==(const MarketDepthState &) const = default;
};

// One shown level of the book, texts ready for its table.
struct DepthLevelRow {
    Q_GADGET
    Q_PROPERTY(QString orders MEMBER orders)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString price MEMBER price)
public:
    int index = 0;
    QString orders;
    QString quantity;
    QString price;

    bool operator==(const DepthLevelRow &) const = default;
};

// Reads the reply of "get_market_depth". "success" false fails with its
// "error" (or a fixed sentence); a reply, "data", list or level of the wrong
// kind fails the call.
MarketDepthResponse parseMarketDepthResult(const QVariant &result);

class MarketDepthService {
public:
    explicit MarketDepthService(std::shared_ptr<FirebaseFunctions> functions);
    virtual ~MarketDepthService();

    // Virtual so that tests hold its replies. The symbol goes as given.
    virtual QCoro::Task<MarketDepthResponse> getMarketDepth(QString symbol);

protected:
    MarketDepthService() = default;

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// One stock's book, loaded on creation and on refresh(); the latest load
// wins. A failed load is the notifier's error and keeps the book shown
// before: with none, the phase is "failed", never an empty book of zeros.
class MarketDepthNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MarketDepthWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalBuyQty READ totalBuyQty NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalSellQty READ totalSellQty NOTIFY stateChanged)
    Q_PROPERTY(double buyShare READ buyShare NOTIFY stateChanged)
    Q_PROPERTY(QString buyTotalText READ buyTotalText NOTIFY stateChanged)
    Q_PROPERTY(QString sellTotalText READ sellTotalText NOTIFY stateChanged)
    Q_PROPERTY(QString buyShareText READ buyShareText NOTIFY stateChanged)
    Q_PROPERTY(QString sellShareText READ sellShareText NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *buyLevels READ buyLevels CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *sellLevels READ sellLevels CONSTANT)
public:
    MarketDepthNotifier(QString symbol, std::shared_ptr<MarketDepthService> service, QObject *parent = nullptr);
    ~MarketDepthNotifier() override;

    const MarketDepthState &state() const { return m_state; }
    const QString &symbol() const { return m_symbol; }
    bool hasData() const { return m_state.hasData(); }
    qint64 totalBuyQty() const { return m_state.totalBuyQty; }
    qint64 totalSellQty() const { return m_state.totalSellQty; }
    // The buy side's part of both totals; 0 with no orders.
    double buyShare() const;
    // "3,000 Units (75.0%)"
    QString buyTotalText() const;
    QString sellTotalText() const;
    QString buyShareText() const;
    QString sellShareText() const;
    GadgetList<DepthLevelRow> *buyLevels() { return &m_buyLevels; }
    GadgetList<DepthLevelRow> *sellLevels() { return &m_sellLevels; }
    bool isEmpty() const override { return !hasData(); }

    // The tables show the best five levels of a side.
    static constexpr int ShownLevels = 5;

protected:
    QCoro::Task<> load() override;

private:
    QString m_symbol;
    std::shared_ptr<MarketDepthService> m_service;
    MarketDepthState m_state;
    GadgetList<DepthLevelRow> m_buyLevels {&DepthLevelRow::index};
    GadgetList<DepthLevelRow> m_sellLevels {&DepthLevelRow::index};
    LatestCall m_call;
};

namespace depthformat {
// Two decimals in Indian grouping: "12,34,567.50".
QString price(double value);
// "12,34,567".
QString quantity(qint64 value);
// "+1.50 (+0.75%)" parts: "+" from zero up, "-" below ("0.00" for a fall too small to show).
QString signedPrice(double value);
QString signedPercent(double value);
} // namespace depthformat

inline const auto marketDepthServiceProvider = construct<MarketDepthService>(
    "marketDepthServiceProvider", ProviderLifetime::KeepAlive, firebaseFunctionsProvider);
inline const auto marketDepthProvider = constructFamily<MarketDepthNotifier, QString>(
    "marketDepthProvider", ProviderLifetime::AutoDispose, marketDepthServiceProvider);

// QML: MarketDepthWatch { symbol: "NABIL" }; watch it only while the market
// is open.
class MarketDepthWatch : public SymbolWatchOf<MarketDepthNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketDepthNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MarketDepthWatch(QObject *parent = nullptr) : SymbolWatchOf(marketDepthProvider, parent) { }
};

// The quote texts of the depth tab's summary card, from QML.
class DepthFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString price(double value) const { return depthformat::price(value); }
    Q_INVOKABLE QString signedPrice(double value) const { return depthformat::signedPrice(value); }
    Q_INVOKABLE QString signedPercent(double value) const { return depthformat::signedPercent(value); }
    Q_INVOKABLE QString quantity(qint64 value) const { return depthformat::quantity(value); }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::DepthLevelRow)
