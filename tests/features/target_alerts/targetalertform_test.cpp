/*
 * Checks the rules behind the alert form: how typed text is cut to a price, which save check
 * reports first, how prices become field texts, and which alerts each status filter keeps. Free
 * functions carry most of these rules; the form object is exercised only for its texts and its
 * map-shaped check result. Prices leave the checks as exact decimals or exact texts.
 */
#include "features/target_alerts/targetalertform.h"
#include "features/target_alerts/targetalertnotifier.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

Decimal formPrice(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

TEST(TargetAlertForm, TypingKeepsTheLeadingPriceOnly)
{
    // The longest start that reads as a price is kept and everything after it is dropped. Decimals
    // are cut, not rounded (12.345 gives 12.34), a comma ends the number, and leading zeros stay
    // as typed.
    const std::pair<const char *, const char *> cases[] = {
        {"12.345", "12.34"},
        {"12a", "12"},
        {"abc", ""},
        {"1.2.3", "1.2"},
        {".5", ".5"},
        {"-5", ""},
        {"1,250", "1"},
        {"0007.10", "0007.10"},
    };
    for (const auto &[typed, kept] : cases)
        EXPECT_EQ(filteredLevelText(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
}

TEST(TargetAlertForm, SaveChecksRunInOrder)
{
    struct Case {
        QStringList fields;
        bool hasStock;
        QList<int> invalid;
        const char *error;
    };
    // Bad fields are reported by index with an empty error, even when the stock is missing too.
    // Blank fields are skipped, not invalid. Duplicates are compared by value, so 10 and 10.00
    // clash while 10.001 does not.
    const QList<Case> cases {
        {{"0"}, true, {0}, ""},
        {{"100", "0.00", "."}, true, {1, 2}, ""},
        {{"0", ""}, false, {0}, ""}, // the field checks come before the stock
        {{"", "  "}, true, {}, "Add at least one price level"},
        {{"10", "10.00"}, true, {}, "Remove duplicate price levels"},
        {{"10", "10.001"}, true, {}, ""},
        {{"300", "100"}, false, {}, "Please select a stock"},
        {{" 250 ", ""}, true, {}, ""},
    };
    for (const Case &c : cases) {
        const TargetLevelCheck check = checkTargetLevels(c.fields, c.hasStock);
        EXPECT_EQ(check.invalid, c.invalid) << c.fields.join('|').toStdString();
        EXPECT_EQ(check.error, QString::fromLatin1(c.error)) << c.fields.join('|').toStdString();
    }
    const TargetLevelCheck ok = checkTargetLevels({"300", "", "100", "200.50"}, true);
    EXPECT_EQ(ok.prices, (QList<Decimal> {formPrice("300"), formPrice("100"), formPrice("200.5")}))
        << "field order, empty fields left out";
}

TEST(TargetAlertForm, FieldTextAndDeleteQuestion)
{
    TargetAlertForm form;
    EXPECT_EQ(form.fieldText(1050), "1050.00");
    EXPECT_EQ(form.fieldText(1250.5), "1250.50");
    EXPECT_EQ(form.fieldText(0.1), "0.10");
    EXPECT_EQ(form.deleteQuestion(QStringLiteral("Stoploss"), QStringLiteral("XYZ")), "Remove stoploss alert for XYZ?");
    // Unlike fieldText(), check() does not pad: 1250.5 stays 1250.5.
    const QVariantMap check = form.check({"1250.5", "0.1"}, true);
    EXPECT_EQ(check.value("prices").toStringList(), (QStringList {"1250.5", "0.1"})) << "exact texts go to the save";
}

TEST(TargetAlertFilter, StatusPicksActivePausedAndHit)
{
    auto alert = [](const char *id, bool enabled, QList<bool> triggered) {
        TargetAlert a;
        a.id = QString::fromLatin1(id);
        a.enabled = enabled;
        for (const bool t : triggered)
            a.priceLevels.append({Decimal::fromInt(a.priceLevels.size() + 1), t, std::nullopt});
        return a;
    };
    // A partly triggered alert is still active, and so is an enabled alert with no levels. Once
    // all its levels are triggered, an enabled alert moves from active to hit.
    const QList<TargetAlert> alerts {alert("on", true, {false, true}), alert("off", false, {false}),
        alert("done", true, {true, true}), alert("empty", true, {})};
    const std::pair<const char *, QStringList> cases[] = {
        {"all", {"on", "off", "done", "empty"}},
        {"active", {"on", "empty"}},
        {"paused", {"off"}},
        {"hit", {"done"}},
        {"whatever", {"on", "off", "done", "empty"}},
    };
    for (const auto &[status, ids] : cases) {
        QStringList got;
        for (const TargetAlert &a : filterTargetAlerts(alerts, QString::fromLatin1(status)))
            got.append(a.id);
        EXPECT_EQ(got, ids) << status;
    }
}

} // namespace
