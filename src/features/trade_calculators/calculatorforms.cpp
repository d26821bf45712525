/*
 * Turns the text typed in the buy and sell tabs into decimals, runs them through
 * StockCalculatorService and keeps the outcome as display rows. Each field belongs to its form,
 * and a change to its text calls hideResult, so a result on screen goes away once its inputs
 * differ. calculate() checks the inputs, fills in default rates, converts percent to fractions and
 * ends in showRows. It returns an empty string then, or a sentence to show when the input or the
 * arithmetic fails.
 */
#include "features/trade_calculators/calculatorforms.h"

#include "features/trade_calculators/calculatormodels.h"

#include <QVariantMap>

#include <exception>

namespace tessaron {

namespace {

// The SEBON fee the exchange charges (0.015 %), the broker's usual flat rate
// and the DP fee; typed rates override them, unreadable ones fall back.
const QString DefaultSebonPercent = QStringLiteral("0.015");
const QString DefaultBrokerPercent = QStringLiteral("0.33");
const QString DefaultDpFee = QStringLiteral("25");

// The fallback is parsed on each call, even when the field reads, and dereferenced without a test,
// so it must be valid decimal text.
Decimal orDefault(const CalculatorField *field, const QString &fallback)
{
    return field->number().value_or(*Decimal::fromString(fallback));
}

// The service takes fractions: a typed 0.33 becomes 0.0033.
Decimal percentToFraction(Decimal percent)
{
    return percent / Decimal::fromInt(100);
}

QString money(Decimal amount, int decimals = 2)
{
    return StockCalculatorService::formatCurrency(amount, decimals);
}

} // namespace

void CalculatorField::setText(const QString &text)
{
    // Setting the same text again emits nothing, so a shown result stays up.
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

std::optional<Decimal> CalculatorField::number() const
{
    return Decimal::fromString(m_text);
}

CalculatorField *CalculatorForm::addField(const QString &initial)
{
    // The form is the QObject parent and deletes the field. The initial text goes in through the
    // constructor and emits no textChanged.
    auto *field = new CalculatorField(initial, this);
    connect(field, &CalculatorField::textChanged, this, &CalculatorForm::hideResult);
    return field;
}

void CalculatorForm::hideResult()
{
    // Only the first edit after a result signals; the rows themselves stay in m_rows until the
    // next showRows.
    if (!m_showResult)
        return;
    m_showResult = false;
    Q_EMIT resultChanged();
}

void CalculatorForm::showRows(QVariantList rows)
{
    m_rows = std::move(rows);
    // Rows and flag are both set before the one signal they share, so bindings read them as a
    // matching pair.
    m_showResult = true;
    Q_EMIT resultChanged();
}

QVariantMap CalculatorForm::row(const QString &label, const QString &value, const char *tone)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
        {QStringLiteral("tone"), QString::fromLatin1(tone)}};
}

BuyCalculatorForm::BuyCalculatorForm(QObject *parent)
    : CalculatorForm(parent),
      m_units(addField()),
      m_price(addField()),
      m_sebonRate(addField(DefaultSebonPercent)),
      m_brokerRate(addField(DefaultBrokerPercent)),
      m_dpFee(addField(DefaultDpFee))
{
}

QString BuyCalculatorForm::calculate()
{
    const Decimal units = m_units->numberOrZero();
    const Decimal price = m_price->numberOrZero();
    // Unreadable text arrives here as 0, so this one test covers it along with zero and negative
    // input. It also keeps units above zero for the cost per share division in calculateBuy.
    if (units <= Decimal() || price <= Decimal())
        return QStringLiteral("Please enter valid units and buying price");
    try {
        // The braces fill the input struct by position, so the order must follow its declaration.
        // The DP fee is an amount in rupees and is not divided by 100.
        const BuyCalculationResult r = StockCalculatorService::instance().calculateBuy(
            {units, price, percentToFraction(orDefault(m_sebonRate, DefaultSebonPercent)),
                percentToFraction(orDefault(m_brokerRate, DefaultBrokerPercent)), orDefault(m_dpFee, DefaultDpFee)});
        showRows({
            row(QStringLiteral("Total Share Amount"), money(r.totalShareAmount)),
            row(QStringLiteral("SEBON Commission"), money(r.sebonCommission)),
            row(QStringLiteral("Broker Commission"), money(r.brokerCommission)),
            row(QStringLiteral("DP Fee"), money(r.dpFee, 0)),
            row(QStringLiteral("Total Charges"), money(r.totalCharges)),
            row(QStringLiteral("Cost Per Share"), money(r.costPerShare)),
            row(QStringLiteral("Total Paying Amount"), money(r.totalPayingAmount), "emphasis"),
        });
    } catch (const std::exception &error) {
        // When the service throws, showRows is not reached and rows from an earlier run stay as
        // they were.
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    return {};
}

SellCalculatorForm::SellCalculatorForm(QObject *parent)
    : CalculatorForm(parent),
      m_units(addField()),
      m_purchasedPrice(addField()),
      m_sellingPrice(addField()),
      m_sebonRate(addField(DefaultSebonPercent)),
      m_brokerRate(addField(DefaultBrokerPercent)),
      m_dpFee(addField(DefaultDpFee))
{
}

QString SellCalculatorForm::sellerType() const
{
    // Only the flag is stored, so a label that setSellerType did not know reads back as
    // "Institutional".
    return m_institutional ? QStringLiteral("Institutional") : QStringLiteral("Individual");
}

QString SellCalculatorForm::holdTime() const
{
    return m_shortHold ? QStringLiteral("Less than 1 year") : QStringLiteral("More than 1 year");
}

void SellCalculatorForm::setBuyType(const QString &type)
{
    m_buyType = type;
    // The buy type does not enter the arithmetic, yet changing it hides the result as the other
    // two choices do.
    hideResult();
    Q_EMIT choiceChanged();
}

void SellCalculatorForm::setSellerType(const QString &label)
{
    m_institutional = label != QStringLiteral("Individual");
    hideResult();
    Q_EMIT choiceChanged();
}

void SellCalculatorForm::setHoldTime(const QString &label)
{
    // The label must match the one holdTime() returns letter for letter.
    m_shortHold = label == QStringLiteral("Less than 1 year");
    hideResult();
    Q_EMIT choiceChanged();
}

QString SellCalculatorForm::calculate()
{
    const Decimal units = m_units->numberOrZero();
    const Decimal bought = m_purchasedPrice->numberOrZero();
    const Decimal sold = m_sellingPrice->numberOrZero();
    if (units <= Decimal() || bought <= Decimal() || sold <= Decimal())
        return QStringLiteral("Please enter valid units, purchased price, and selling price");
    try {
        const SellCalculationResult r = StockCalculatorService::instance().calculateSell(
            {units, bought, sold, m_institutional ? SellerType::institutional : SellerType::individual,
                m_shortHold ? HoldTime::lessThanOneYear : HoldTime::moreThanOneYear,
                percentToFraction(orDefault(m_sebonRate, DefaultSebonPercent)),
                percentToFraction(orDefault(m_brokerRate, DefaultBrokerPercent)), orDefault(m_dpFee, DefaultDpFee)});
        // Breaking even is not a profit, so a profit of 0 gets the loss tone.
        const char *outcome = r.isProfit ? "gain" : "loss";
        // The tax rate comes back as a fraction and is multiplied by 100 for its label: 0.075
        // reads "7.50%".
        QVariantList rows {
            row(QStringLiteral("Total Share Amount"), money(r.totalShareAmount)),
            row(QStringLiteral("Purchased Amount"), money(r.purchasedAmount)),
            row(QStringLiteral("SEBON Commission"), money(r.sebonCommission)),
            row(QStringLiteral("Broker Commission"), money(r.brokerCommission)),
            row(QStringLiteral("DP Fee"), money(r.dpFee, 0)),
            row(QStringLiteral("Capital Gain Tax (%1)")
                    .arg(StockCalculatorService::formatPercentage(r.capitalGainTaxRate * Decimal::fromInt(100))),
                money(r.capitalGainTax)),
            row(QStringLiteral("Total Charges"), money(r.totalCharges)),
            row(QStringLiteral("Receivable Amount"), money(r.receivableAmount), "emphasis"),
            row(QStringLiteral("Profit/Loss"), money(r.profit), outcome),
        };
        // At exactly zero profit the percentage row is left out.
        if (!r.profit.isZero())
            rows.append(row(QStringLiteral("Profit/Loss %"),
                StockCalculatorService::formatPercentage(r.profitPercentage), outcome));
        showRows(std::move(rows));
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace tessaron

#include "moc_calculatorforms.cpp"
