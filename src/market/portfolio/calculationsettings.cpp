/*
 * Turns the valuation settings into JSON text and back. toStoredText writes toJson in compact
 * form; fromStoredText parses such text, passes the object to fromJson and answers a thrown
 * JsonReadError with the defaults. The with methods return changed copies and leave the original
 * as it was.
 */
#include "market/portfolio/calculationsettings.h"

#include "market/models/jsonreaderror.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace tessaron {

namespace {

bool readFlag(const QJsonObject &json, const char *key, bool absent)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return absent;
    // Checked before converting because toBool() gives false for a number or string, so "true" in
    // quotes would silently switch a flag off.
    if (!value.isBool())
        throw JsonReadError(QString::fromLatin1(key), QStringLiteral("expected a boolean"));
    return value.toBool();
}

} // namespace

// fromJson compares against this same text, so rewording the institution case makes settings
// already stored with it read as an individual.
QString storedText(TaxpayerType type)
{
    return type == TaxpayerType::Institution ? QStringLiteral("institution") : QStringLiteral("individual");
}

QJsonObject CalculationSettings::toJson() const
{
    return QJsonObject {
        {QStringLiteral("taxpayerType"), storedText(taxpayerType)},
        {QStringLiteral("deductExitCharges"), deductExitCharges},
        {QStringLiteral("assumeLongTerm"), assumeLongTerm},
    };
}

CalculationSettings CalculationSettings::fromJson(const QJsonObject &json)
{
    CalculationSettings settings;
    const QJsonValue taxpayer = json.value(QLatin1String("taxpayerType"));
    // Only a name of a value selects it; anything else is an individual.
    if (taxpayer.isString() && taxpayer.toString() == storedText(TaxpayerType::Institution))
        settings.taxpayerType = TaxpayerType::Institution;
    // These defaults repeat the header's member initialisers; change both together, or "{}" and
    // empty text would load different settings.
    settings.deductExitCharges = readFlag(json, "deductExitCharges", true);
    settings.assumeLongTerm = readFlag(json, "assumeLongTerm", false);
    return settings;
}

CalculationSettings CalculationSettings::fromStoredText(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    // One bad flag discards everything: {"taxpayerType":"institution","assumeLongTerm":1} throws
    // on the 1 and loads as an individual.
    try {
        return fromJson(document.object());
    } catch (const JsonReadError &) {
        return {};
    }
}

QString CalculationSettings::toStoredText() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

CalculationSettings CalculationSettings::withTaxpayerType(TaxpayerType type) const
{
    CalculationSettings copy = *this;
    copy.taxpayerType = type;
    return copy;
}

CalculationSettings CalculationSettings::withDeductExitCharges(bool deduct) const
{
    CalculationSettings copy = *this;
    copy.deductExitCharges = deduct;
    return copy;
}

CalculationSettings CalculationSettings::withAssumeLongTerm(bool assume) const
{
    CalculationSettings copy = *this;
    copy.assumeLongTerm = assume;
    return copy;
}

} // namespace tessaron
