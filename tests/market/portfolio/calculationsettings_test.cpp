/*
 * Checks how CalculationSettings is written to JSON and read back, and which stored texts fall
 * back to the defaults. The settings are changed through with... calls that return a new value.
 */
#include "market/models/jsonreaderror.h"
#include "market/portfolio/calculationsettings.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(CalculationSettings, JsonFormHasExactlyTheThreeKeys)
{
    const CalculationSettings settings
        = CalculationSettings {}.withTaxpayerType(TaxpayerType::Institution).withAssumeLongTerm(true);
    // QJsonObject keeps its keys sorted, which fixes this text. deductExitCharges was never set,
    // so its true is the default.
    EXPECT_EQ(QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact),
        QByteArray(R"({"assumeLongTerm":true,"deductExitCharges":true,"taxpayerType":"institution"})"));
    EXPECT_EQ(CalculationSettings::fromJson(settings.toJson()), settings);
    EXPECT_EQ(CalculationSettings::fromStoredText(settings.toStoredText()), settings);
    EXPECT_NE(settings, settings.withDeductExitCharges(false));
}

// One wrong value discards the whole text: "no" loses the valid institution beside it. A null
// counts as absent and keeps the rest.
TEST(CalculationSettings, StoredTextThatDoesNotReadGivesTheDefaults)
{
    const CalculationSettings defaults;
    const CalculationSettings institution = defaults.withTaxpayerType(TaxpayerType::Institution);
    const struct {
        std::optional<QString> text;
        CalculationSettings expected;
    } cases[] = {
        {std::nullopt, defaults},
        {QString(), defaults},
        {QStringLiteral("{}"), defaults},
        {QStringLiteral("not json"), defaults},
        {QStringLiteral("[1,2]"), defaults},
        {QStringLiteral(R"({"taxpayerType":"company"})"), defaults},
        {QStringLiteral(R"({"taxpayerType":3})"), defaults},
        {QStringLiteral(R"({"taxpayerType":"institution","deductExitCharges":null})"), institution},
        {QStringLiteral(R"({"taxpayerType":"institution","deductExitCharges":"no"})"), defaults},
        {QStringLiteral(R"({"deductExitCharges":false,"assumeLongTerm":true})"),
            defaults.withDeductExitCharges(false).withAssumeLongTerm(true)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CalculationSettings::fromStoredText(c.text), c.expected)
            << c.text.value_or(QStringLiteral("<none>")).toStdString();
    // fromJson() throws where fromStoredText() falls back, and the number 1 is not taken for true.
    EXPECT_THROW(CalculationSettings::fromJson(QJsonObject {{QStringLiteral("assumeLongTerm"), 1}}), JsonReadError);
}
