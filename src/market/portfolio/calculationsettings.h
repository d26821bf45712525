#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron {

// Who pays the capital gains tax on a sale: an individual pays 5 % on a
// holding kept over a year and 7.5 % before; an institution a flat 10 %.
enum class TaxpayerType { Individual, Institution };

QString storedText(TaxpayerType type); // "individual", "institution"

// How holdings are valued, chosen per device and kept in the local box store
// as the JSON text of toJson.
struct CalculationSettings {
    static constexpr const char *StoreKey = "pv3_calculation_settings";

    TaxpayerType taxpayerType = TaxpayerType::Individual;
    // Value a holding at what a sale would bring in after charges and tax.
    bool deductExitCharges = true;
    // Count every holding as held for more than a year.
    bool assumeLongTerm = false;

    // Exactly the keys "taxpayerType", "deductExitCharges", "assumeLongTerm".
    QJsonObject toJson() const;
    // An unknown or missing taxpayer reads as an individual; a missing or null
    // flag as its default. A value of the wrong kind throws JsonReadError.
    static CalculationSettings fromJson(const QJsonObject &json);
    // The stored text, or the defaults when there is none, it is empty, it is
    // not a JSON object or it does not read: stored settings never fail.
    static CalculationSettings fromStoredText(const std::optional<QString> &text);
    QString toStoredText() const;

    CalculationSettings withTaxpayerType(TaxpayerType type) const;
    CalculationSettings withDeductExitCharges(bool deduct) const;
    CalculationSettings withAssumeLongTerm(bool assume) const;

    friend bool operator==(const CalculationSettings &, const CalculationSettings &) = default;
};

} // namespace tessaron
