/*
 * Defines the weekly trade setup form for the shared research editor: a choice of trade type, four
 * price levels and the free texts. The levels are handled by index, so fields(), fill() and read()
 * all depend on one fixed order. Only the levels can raise problems here; the other values are
 * taken as they come.
 */
#include "features/admin_research/weeklytradesetupeditor.h"

#include "features/admin_research/researchentrytexts.h"
#include "features/admin_research/researchform.h"

namespace tessaron {

namespace {
// The order is shared with level(), with the array in fill() and with the indexes in fields().
// Swapping two entries here alone would store one level under another's name.
const QString levels[] {QStringLiteral("minorSupport"), QStringLiteral("minorResistance"),
    QStringLiteral("majorSupport"), QStringLiteral("majorResistance")};

// Gives a reference into item, so read() can write through it: index 2 is item.majorSupport. The
// index is not checked and must be 0 to 3.
double &level(WeeklyTradeSetupModel &item, int index)
{
    double *fields[] {&item.minorSupport, &item.minorResistance, &item.majorSupport, &item.majorResistance};
    return *fields[index];
}
} // namespace

QVariantMap WeeklyTradeSetupKind::texts()
{
    return researchentry::texts(QStringLiteral("Weekly Trade Setups"), QStringLiteral("No Weekly Trade Setups"),
        QStringLiteral("Add Weekly Trade Setup"));
}

QVariantList WeeklyTradeSetupKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    const QString text = QStringLiteral("text");
    // Built apart from the list below because its options have to be added to the map first.
    QVariantMap tradeType = field(QStringLiteral("tradeType"), QStringLiteral("Trade Type"), QStringLiteral("choice"),
        1, QStringLiteral("Trade Type"));
    // The "value" strings are the ones fill() writes and read() compares; the labels can change
    // freely, these cannot.
    tradeType.insert(QStringLiteral("options"),
        QVariantList {QVariantMap {{QStringLiteral("value"), QStringLiteral("swing")},
                          {QStringLiteral("label"), QStringLiteral("Swing")},
                          {QStringLiteral("tone"), QStringLiteral("#009E72")}},
            QVariantMap {{QStringLiteral("value"), QStringLiteral("positional")},
                {QStringLiteral("label"), QStringLiteral("Positional")},
                {QStringLiteral("tone"), QStringLiteral("#7C3AED")}}});
    return {tradeType,
        field(levels[0], QStringLiteral("Minor Support"), number, 1, QStringLiteral("Minor Levels"), true),
        field(levels[1], QStringLiteral("Minor Resistance"), number, 1, QString(), true),
        field(levels[2], QStringLiteral("Major Support"), number, 1, QStringLiteral("Major Levels"), true),
        field(levels[3], QStringLiteral("Major Resistance"), number, 1, QString(), true),
        field(QStringLiteral("riskRewardRatio"), QStringLiteral("Risk:Reward Ratio (e.g., 1:2)"), text),
        field(QStringLiteral("keyObservations"), QStringLiteral("Key Observations"), text, 3),
        field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), text, 3)};
}

void WeeklyTradeSetupKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    // A copy of the levels in the same order, since item is const and level() needs a record it
    // may change.
    const double stored[] {item.minorSupport, item.minorResistance, item.majorSupport, item.majorResistance};
    for (int i = 0; i < 4; ++i)
        researchform::fillNumber(values, levels[i], stored[i], editing);
    values.insert(QStringLiteral("riskRewardRatio"), item.riskRewardRatio);
    values.insert(QStringLiteral("keyObservations"), item.keyObservations);
    // Any type other than positional is shown as swing.
    values.insert(QStringLiteral("tradeType"),
        item.tradeType == TradeType::positional ? QStringLiteral("positional") : QStringLiteral("swing"));
}

void WeeklyTradeSetupKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    for (int i = 0; i < 4; ++i)
        researchform::readNumber(level(item, i), values, levels[i], problems);
    item.riskRewardRatio = values.value(QStringLiteral("riskRewardRatio")).toString();
    item.keyObservations = values.value(QStringLiteral("keyObservations")).toString();
    // The match is exact, so a missing value, or "Positional" with a capital, gives swing and
    // raises no problem.
    item.tradeType = values.value(QStringLiteral("tradeType")).toString() == QLatin1String("positional")
        ? TradeType::positional
        : TradeType::swing;
}

} // namespace tessaron
