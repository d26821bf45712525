/*
 * Works out the charges, tax and profit of a share purchase or sale in decimals, and gives the
 * input and result records their text, JSON and hash. The calculations keep no state: each takes
 * an input record, logs its start and its outcome, and returns a filled result, while an exception
 * is logged and passed on to the caller. Text, JSON and hash of a record all come from one field
 * list built by RecordText, so they cover the same fields.
 */
#include "features/trade_calculators/calculatormodels.h"

#include "core/base/applogger.h"
#include "core/time/figureformat.h"

#include <QStringList>

#include <exception>

namespace tessaron {

namespace {

// Builds "Name(field: value, ...)" and the JSON map from one field list.
class RecordText {
public:
    explicit RecordText(const char *name) : m_name(QString::fromLatin1(name)) { }

    // The text keeps the decimal's own digits, while the JSON number is a double and can lose some
    // of them. Returning *this lets the calls be chained.
    RecordText &add(const char *field, Decimal value)
    {
        m_parts.append(QString::fromLatin1(field) + QStringLiteral(": ") + value.toString());
        m_json.insert(QString::fromLatin1(field), value.toDouble());
        return *this;
    }
    RecordText &add(const char *field, bool value)
    {
        m_parts.append(QString::fromLatin1(field) + QStringLiteral(": ")
            + (value ? QStringLiteral("true") : QStringLiteral("false")));
        m_json.insert(QString::fromLatin1(field), value);
        return *this;
    }
    // The text carries the enum's name and the JSON does not: "sellerType: SellerType.individual"
    // against plain "individual".
    RecordText &addEnum(const char *field, const char *enumName, const QString &valueName)
    {
        m_parts.append(
            QString::fromLatin1(field) + QStringLiteral(": ") + QString::fromLatin1(enumName) + u'.' + valueName);
        m_json.insert(QString::fromLatin1(field), valueName);
        return *this;
    }
    QString text() const { return m_name + u'(' + m_parts.join(QStringLiteral(", ")) + u')'; }
    // The reference lives only as long as this object; the toJson methods return a copy, made
    // before their temporary goes away.
    const QJsonObject &json() const { return m_json; }

private:
    QString m_name;
    // Keeps the fields in the order they were added, which the JSON object does not, since it
    // sorts its keys.
    QStringList m_parts;
    QJsonObject m_json;
};

// The order of the add calls fixes the text and with it the hash. A field added to the struct must
// be added here too: the defaulted == picks it up by itself, but the text, JSON and hash do not.
// The three builders below work the same way.
RecordText buyInputText(const BuyCalculationInput &v)
{
    RecordText r("BuyCalculationInput");
    r.add("units", v.units).add("buyingPricePerUnit", v.buyingPricePerUnit).add("sebonRate", v.sebonRate);
    r.add("brokerRate", v.brokerRate).add("dpFee", v.dpFee);
    return r;
}

RecordText buyResultText(const BuyCalculationResult &v)
{
    RecordText r("BuyCalculationResult");
    r.add("totalShareAmount", v.totalShareAmount).add("sebonCommission", v.sebonCommission);
    r.add("brokerCommission", v.brokerCommission).add("dpFee", v.dpFee).add("totalCharges", v.totalCharges);
    r.add("costPerShare", v.costPerShare).add("totalPayingAmount", v.totalPayingAmount);
    r.add("netInvestment", v.netInvestment);
    return r;
}

RecordText sellInputText(const SellCalculationInput &v)
{
    RecordText r("SellCalculationInput");
    r.add("units", v.units).add("purchasedPricePerUnit", v.purchasedPricePerUnit);
    r.add("sellingPricePerUnit", v.sellingPricePerUnit);
    // Enums go through their name functions, so the spelling there is what the JSON and the hash
    // see.
    r.addEnum("sellerType", "SellerType", sellerTypeName(v.sellerType));
    r.addEnum("holdTime", "HoldTime", holdTimeName(v.holdTime));
    r.add("sebonRate", v.sebonRate).add("brokerRate", v.brokerRate).add("dpFee", v.dpFee);
    return r;
}

RecordText sellResultText(const SellCalculationResult &v)
{
    RecordText r("SellCalculationResult");
    r.add("totalShareAmount", v.totalShareAmount).add("purchasedAmount", v.purchasedAmount);
    r.add("sebonCommission", v.sebonCommission).add("brokerCommission", v.brokerCommission).add("dpFee", v.dpFee);
    r.add("capitalGainTax", v.capitalGainTax).add("capitalGainTaxRate", v.capitalGainTaxRate);
    r.add("totalCharges", v.totalCharges).add("receivableAmount", v.receivableAmount).add("profit", v.profit);
    r.add("profitPercentage", v.profitPercentage).add("isProfit", v.isProfit);
    return r;
}

// The class first, then each field in order, as the records' text puts them.
size_t recordHash(const RecordText &text, size_t seed)
{
    // Equal records must hash alike, which rests on equal decimals printing the same text. The
    // record's name is part of that text, so two record types with the same figures still differ
    // in what is hashed.
    return qHash(text.text(), seed);
}

// Multiplying before dividing leaves the division as the one step that rounds. For 1 of 3 that
// gives 33.333333333333, where dividing first would give 33.3333333333. The whole must not be
// zero; calculateSell tests that before it calls.
Decimal percentOf(Decimal part, Decimal whole)
{
    return part * Decimal::fromInt(100) / whole; // one rounding
}

} // namespace

QString sellerTypeName(SellerType type)
{
    return type == SellerType::institutional ? QStringLiteral("institutional") : QStringLiteral("individual");
}

QString holdTimeName(HoldTime time)
{
    return time == HoldTime::lessThanOneYear ? QStringLiteral("lessThanOneYear") : QStringLiteral("moreThanOneYear");
}

QString BuyCalculationInput::toString() const
{
    return buyInputText(*this).text();
}
QJsonObject BuyCalculationInput::toJson() const
{
    return buyInputText(*this).json();
}
QString BuyCalculationResult::toString() const
{
    return buyResultText(*this).text();
}
QJsonObject BuyCalculationResult::toJson() const
{
    return buyResultText(*this).json();
}
QString SellCalculationInput::toString() const
{
    return sellInputText(*this).text();
}
QJsonObject SellCalculationInput::toJson() const
{
    return sellInputText(*this).json();
}
QString SellCalculationResult::toString() const
{
    return sellResultText(*this).text();
}
QJsonObject SellCalculationResult::toJson() const
{
    return sellResultText(*this).json();
}

size_t qHash(const BuyCalculationInput &value, size_t seed)
{
    return recordHash(buyInputText(value), seed);
}
size_t qHash(const BuyCalculationResult &value, size_t seed)
{
    return recordHash(buyResultText(value), seed);
}
size_t qHash(const SellCalculationInput &value, size_t seed)
{
    return recordHash(sellInputText(value), seed);
}
size_t qHash(const SellCalculationResult &value, size_t seed)
{
    return recordHash(sellResultText(value), seed);
}

StockCalculatorService &StockCalculatorService::instance()
{
    // Built on the first call; the language makes that first construction thread-safe.
    static StockCalculatorService shared;
    return shared;
}

// Units must not be zero, as the cost per share divides by them. Example: 100 units at 500 with
// rates 0.00015 and 0.0033 and a fee of 25 give an amount of 50000, commissions of 7.5 and 165,
// charges of 197.5, 50197.5 to pay and 501.975 per share.
BuyCalculationResult StockCalculatorService::calculateBuy(const BuyCalculationInput &input) const
{
    AppLogger::i(QStringLiteral("Calculating buy transaction: %1 units at %2")
                     .arg(input.units.toString(), input.buyingPricePerUnit.toString()));
    try {
        BuyCalculationResult r;
        r.totalShareAmount = input.units * input.buyingPricePerUnit;
        r.sebonCommission = input.sebonRate * r.totalShareAmount;
        r.brokerCommission = input.brokerRate * r.totalShareAmount;
        r.dpFee = input.dpFee;
        r.totalCharges = r.sebonCommission + r.brokerCommission + r.dpFee;
        r.totalPayingAmount = r.totalShareAmount + r.totalCharges;
        r.netInvestment = r.totalPayingAmount;
        // Spreads the charges over the units, so this is the break-even price before any selling
        // costs.
        r.costPerShare = r.totalPayingAmount / input.units;
        AppLogger::i(QStringLiteral("Buy calculation completed: Total to pay: ") + r.totalPayingAmount.toString());
        return r;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error calculating buy transaction"), QString::fromUtf8(error.what()));
        // A bare throw passes on the original exception with its type, so the caller can still
        // read what().
        throw;
    }
}

SellCalculationResult StockCalculatorService::calculateSell(const SellCalculationInput &input) const
{
    AppLogger::i(QStringLiteral("Calculating sell transaction: %1 units at %2")
                     .arg(input.units.toString(), input.sellingPricePerUnit.toString()));
    try {
        SellCalculationResult r;
        r.totalShareAmount = input.units * input.sellingPricePerUnit;
        r.purchasedAmount = input.units * input.purchasedPricePerUnit;
        // Both commissions are taken on the sale amount, not on the purchase.
        r.sebonCommission = input.sebonRate * r.totalShareAmount;
        r.brokerCommission = input.brokerRate * r.totalShareAmount;
        r.dpFee = input.dpFee;
        // Commissions and fee come off before tax, so a sale slightly above the purchase price can
        // still owe none.
        const Decimal taxableGain
            = r.totalShareAmount - r.purchasedAmount - r.sebonCommission - r.brokerCommission - r.dpFee;
        if (taxableGain > Decimal()) {
            // The institutional test comes first, so the hold time matters only for individuals: 5
            // % when long, 7.5 % when short.
            r.capitalGainTaxRate
                = *Decimal::fromString(input.sellerType == SellerType::institutional ? QStringView(u"0.10")
                        : input.holdTime == HoldTime::moreThanOneYear                ? u"0.05"
                                                                                     : u"0.075");
            r.capitalGainTax = taxableGain * r.capitalGainTaxRate;
        }
        // The tax joins the charges only here, because it depends on the gain left after the other
        // three.
        r.totalCharges = r.sebonCommission + r.brokerCommission + r.dpFee + r.capitalGainTax;
        r.receivableAmount = r.totalShareAmount - r.totalCharges;
        r.profit = r.receivableAmount - r.purchasedAmount;
        // A purchase amount of zero would be a division by zero, so the percentage is then 0.
        r.profitPercentage = r.purchasedAmount > Decimal() ? percentOf(r.profit, r.purchasedAmount) : Decimal();
        r.isProfit = r.profit > Decimal();
        AppLogger::i(QStringLiteral("Sell calculation completed: Profit: %1, Receivable: %2")
                         .arg(r.profit.toString(), r.receivableAmount.toString()));
        return r;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error calculating sell transaction"), QString::fromUtf8(error.what()));
        throw;
    }
}

QString StockCalculatorService::formatCurrency(Decimal amount, int decimalPlaces)
{
    return FigureFormat::rupees(amount, decimalPlaces);
}

// Expects a percent, not a fraction: a rate of 0.05 has to be multiplied by 100 first.
QString StockCalculatorService::formatPercentage(Decimal percent)
{
    return percent.toFixed(2) + u'%';
}

} // namespace tessaron
