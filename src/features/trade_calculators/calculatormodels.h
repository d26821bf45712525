/*
 * Declares the records that go into and come out of the buy and sell calculations, and the service
 * that turns one into the other. Callers fill an input, pass it to the shared service and read the
 * result; rates travel as fractions and are turned into percent only for display.
 */
#pragma once

#include "core/base/decimal.h"

#include <QJsonObject>
#include <QString>

namespace tessaron {

enum class SellerType { individual, institutional };
// Changes the tax rate of an individual seller only.
enum class HoldTime { lessThanOneYear, moreThanOneYear };

QString sellerTypeName(SellerType type);
QString holdTimeName(HoldTime time);

// Amounts in rupees, rates as fractions of the amount (0.0033 is 0.33 %).
struct BuyCalculationInput {
    Decimal units;
    Decimal buyingPricePerUnit;
    Decimal sebonRate;
    Decimal brokerRate;
    // A flat amount added once per transaction, whatever the number of units.
    Decimal dpFee;

    QString toString() const;
    QJsonObject toJson() const;
    friend bool operator==(const BuyCalculationInput &, const BuyCalculationInput &) = default;
};

struct BuyCalculationResult {
    Decimal totalShareAmount;
    Decimal sebonCommission;
    Decimal brokerCommission;
    Decimal dpFee;
    Decimal totalCharges;
    Decimal costPerShare;
    Decimal totalPayingAmount;
    // Holds the same value as totalPayingAmount.
    Decimal netInvestment;

    QString toString() const;
    QJsonObject toJson() const;
    friend bool operator==(const BuyCalculationResult &, const BuyCalculationResult &) = default;
};

// Callers fill this by position in braces, so moving a field changes what they pass.
struct SellCalculationInput {
    Decimal units;
    Decimal purchasedPricePerUnit;
    Decimal sellingPricePerUnit;
    SellerType sellerType = SellerType::individual;
    HoldTime holdTime = HoldTime::moreThanOneYear;
    Decimal sebonRate;
    Decimal brokerRate;
    Decimal dpFee;

    QString toString() const;
    QJsonObject toJson() const;
    friend bool operator==(const SellCalculationInput &, const SellCalculationInput &) = default;
};

struct SellCalculationResult {
    Decimal totalShareAmount;
    Decimal purchasedAmount;
    Decimal sebonCommission;
    Decimal brokerCommission;
    Decimal dpFee;
    Decimal capitalGainTax;
    // A fraction such as 0.05, set only when there is a taxable gain.
    Decimal capitalGainTaxRate;
    Decimal totalCharges;
    Decimal receivableAmount;
    Decimal profit;
    // Already in percent of the purchased amount, unlike the rate above.
    Decimal profitPercentage;
    // True only above zero; breaking even leaves it false.
    bool isProfit = false;

    QString toString() const;
    QJsonObject toJson() const;
    friend bool operator==(const SellCalculationResult &, const SellCalculationResult &) = default;
};

// Together with the == operators these let the records serve as keys in QHash and QSet, which find
// them through the namespace.
size_t qHash(const BuyCalculationInput &value, size_t seed = 0);
size_t qHash(const BuyCalculationResult &value, size_t seed = 0);
size_t qHash(const SellCalculationInput &value, size_t seed = 0);
size_t qHash(const SellCalculationResult &value, size_t seed = 0);

// The buy and sell arithmetic: no state, one shared instance. Nothing is
// rounded inside (beyond the twelve places of Decimal); the formats round.
class StockCalculatorService {
public:
    static StockCalculatorService &instance();

    BuyCalculationResult calculateBuy(const BuyCalculationInput &input) const;
    SellCalculationResult calculateSell(const SellCalculationInput &input) const;

    // The application's money style: "Rs 50.2 K", "Rs 501.91", "-Rs 5.2 K".
    static QString formatCurrency(Decimal amount, int decimalPlaces = 2);
    // 7.5 gives "7.50%".
    static QString formatPercentage(Decimal percent);

private:
    StockCalculatorService() = default;
};

} // namespace tessaron
