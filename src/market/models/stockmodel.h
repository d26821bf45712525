#pragma once

#include "market/models/marketdepth.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One listed security: identity, the day's quote, order-book depth,
// fundamentals and holding structure. Each field is stored in JSON under its
// own name. QML reads the plain fields (the optional ones stay C++ only).
struct StockModel {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(QString companyEmail MEMBER companyEmail)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(double highPrice MEMBER highPrice)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString instrumentType MEMBER instrumentType)
    Q_PROPERTY(double lowPrice MEMBER lowPrice)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(qint64 totalBuyQty MEMBER totalBuyQty)
    Q_PROPERTY(qint64 totalSellQty MEMBER totalSellQty)
    Q_PROPERTY(double openPrice MEMBER openPrice)
    Q_PROPERTY(double previousClose MEMBER previousClose)
    Q_PROPERTY(QString regulatoryBody MEMBER regulatoryBody)
    Q_PROPERTY(QString sectorName MEMBER sectorName)
    Q_PROPERTY(qint64 sectorId MEMBER sectorId)
    Q_PROPERTY(qint64 subIndexId MEMBER subIndexId)
    Q_PROPERTY(QString securityName MEMBER securityName)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(qint64 totalTradeQuantity MEMBER totalTradeQuantity)
    Q_PROPERTY(double totalTradeValue MEMBER totalTradeValue)
    Q_PROPERTY(QString updatedAt MEMBER updatedAt)
    Q_PROPERTY(QString website MEMBER website)

public:
    QString symbol;
    double change = 0;
    double changePercent = 0;
    QString companyEmail;
    QString companyName;
    QString createdAt;
    double highPrice = 0;
    qint64 id = 0;
    QString instrumentType;
    double lowPrice = 0;
    double ltp = 0;
    MarketDepth marketDepth;
    qint64 totalBuyQty = 0;
    qint64 totalSellQty = 0;
    double openPrice = 0;
    double previousClose = 0;
    QString regulatoryBody;
    QString sectorName;
    qint64 sectorId = 0;
    qint64 subIndexId = 0;
    QString securityName;
    QString status;
    qint64 totalTradeQuantity = 0;
    double totalTradeValue = 0;
    QString updatedAt;
    QString website;
    std::optional<double> closePrice;
    std::optional<qint64> totalTrades;
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<QString> businessDate;
    std::optional<double> eps;
    std::optional<QString> epsFiscalYear;
    std::optional<qint64> epsQuarter;
    std::optional<double> peRatio;
    std::optional<double> bookValue;
    std::optional<double> pbv;
    std::optional<double> oneYearYield;
    std::optional<double> dividendPercent;
    std::optional<QString> dividendFiscalYear;
    std::optional<double> avg120Day;
    std::optional<double> avg180Day;
    std::optional<double> sharesOutstanding;
    std::optional<double> listedSharesMerolagani;
    std::optional<double> paidupValueMerolagani;
    std::optional<double> totalPaidupValueMerolagani;
    std::optional<double> marketCapMerolagani;
    // Read back as "" when missing or null; only records built in code hold no value.
    std::optional<QString> financialDataUpdatedAt;
    std::optional<QString> holdingListedDate;
    std::optional<qint64> holdingPublicShares;
    std::optional<double> holdingPublicSharePercent;
    std::optional<qint64> holdingPromoterShares;
    std::optional<double> holdingPromoterSharePercent;
    std::optional<QString> holdingUnlockingDate;

    // Throws JsonReadError naming the key when "symbol" is missing or not a
    // text, or when any key holds a value of the wrong kind.
    static StockModel fromJson(const QJsonObject &json);
    // Every field, absent values as null, the depth as a nested object.
    QJsonObject toJson() const;
    // The same object as compact JSON text, appended to `out`: it reads back
    // as the text of toJson() does, written without building the object.
    void appendJson(QByteArray &out) const;
    // "StockModel(symbol: NABIL, change: 1.5, ...)" for log lines.
    QString toString() const;

    // Out of line: a record this wide costs every unit that copies or moves
    // one a good deal of code otherwise.
    StockModel();
    StockModel(const StockModel &);
    StockModel(StockModel &&) noexcept;
    StockModel &operator=(const StockModel &);
    StockModel &operator=(StockModel &&) noexcept;
    ~StockModel();

    // Field by field, as a defaulted one would.
    bool operator==(const StockModel &) const;
};

size_t qHash(const StockModel &stock, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::StockModel)
