#pragma once

#include "core/di/providercontainer.h"
#include "features/home/livemarketsource.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class StockNotifier;

// Tables over the stock list: one sector sub-index's stocks and the stocks
// that pay a dividend.
namespace stocktables {

// The stocks whose sub-index id is `subIndexId`, in the list's order.
QList<StockModel> ofSubIndex(const QList<StockModel> &stocks, int subIndexId);
// "SN", "SYM", "LTP", "CH", "CH%", "PREV", "HIGH", "LOW"; the change's sign
// puts the "+" on both change cells.
QStringList sectorRow(int place, const StockModel &stock);

// Stocks with a dividend percent above 0 (none counts as 0), highest first.
QList<StockModel> byDividend(const QList<StockModel> &stocks);
// "SN", "SYM", "Div %", "LTP".
QStringList dividendRow(int place, const StockModel &stock);

} // namespace stocktables

// "/sector-stocks" on a phone. QML: SectorStocksPhoneModel { subIndexId: 51 }.
class SectorStocksPhoneModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int subIndexId READ subIndexId WRITE setSubIndexId NOTIFY changed)
    // "loading", "empty", "error" or "table".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QList<QStringList> rows READ rows NOTIFY changed)
public:
    explicit SectorStocksPhoneModel(QObject *parent = nullptr);
    ~SectorStocksPhoneModel() override;

    int subIndexId() const { return m_subIndexId; }
    void setSubIndexId(int id);
    const QString &status() const { return m_status; }
    const QList<QStringList> &rows() const { return m_rows; }

    // "Retry": the stock list is built again from scratch.
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<StockNotifier> m_stocks;
    int m_subIndexId = 0;
    QString m_status = QStringLiteral("loading");
    QList<QStringList> m_rows;
};

// "/highest-dividend": every stock paying a dividend, highest first.
class HighestDividendModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error", "empty" or "table".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QList<QStringList> rows READ rows NOTIFY changed)
public:
    explicit HighestDividendModel(QObject *parent = nullptr);
    ~HighestDividendModel() override;

    const QString &status() const { return m_status; }
    const QString &error() const { return m_error; }
    const QList<QStringList> &rows() const { return m_rows; }

    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<StockNotifier> m_stocks;
    QString m_status = QStringLiteral("loading");
    QString m_error;
    QList<QStringList> m_rows;
};

} // namespace tessaron
