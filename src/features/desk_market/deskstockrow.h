#pragma once

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

struct StockModel;

// One stock of a market table with the values its cells show; figures that a
// stock may lack (trades, the 52-week range) are undefined in QML.
struct DeskStockRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString securityName MEMBER securityName)
    Q_PROPERTY(QString sectorName MEMBER sectorName)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(double openPrice MEMBER openPrice)
    Q_PROPERTY(double highPrice MEMBER highPrice)
    Q_PROPERTY(double lowPrice MEMBER lowPrice)
    Q_PROPERTY(double previousClose MEMBER previousClose)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(QVariant trades MEMBER trades)
    Q_PROPERTY(QVariant rangeLow MEMBER rangeLow)
    Q_PROPERTY(QVariant rangeHigh MEMBER rangeHigh)
    Q_PROPERTY(QVariant rangePosition MEMBER rangePosition)
    Q_PROPERTY(int circuit MEMBER circuit)
    // The row's 1-based place in a ranked list, 0 in others.
    Q_PROPERTY(int rank MEMBER rank)
public:
    QString symbol;
    QString companyName;
    QString securityName;
    QString sectorName;
    double ltp = 0;
    double change = 0;
    double changePercent = 0;
    double openPrice = 0;
    double highPrice = 0;
    double lowPrice = 0;
    double previousClose = 0;
    double volume = 0;
    double turnover = 0;
    QVariant trades;
    QVariant rangeLow;
    QVariant rangeHigh;
    QVariant rangePosition;
    int circuit = 0;
    int rank = 0;

    static DeskStockRow of(const StockModel &stock);
    bool operator==(const DeskStockRow &) const = default;
};

} // namespace tessaron
