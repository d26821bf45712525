/*
 * Works out four planning results: the price after a bonus or right issue, a SIP schedule, the
 * Graham number and an average purchase price. Each calculate() reads its fields as decimals,
 * stores the result in members and then calls showRows; the getters only format what is stored. It
 * returns a message when the arithmetic throws or a plan is too long. An empty return covers both
 * success and input that isn't above zero, and in the second case the stored result is left as it
 * was.
 */
#include "features/trade_calculators/planningforms.h"

#include "features/trade_calculators/riskreward.h"

#include <QVariantMap>

#include <cmath>
#include <exception>

namespace tessaron {

namespace {

const Decimal Hundred = Decimal::fromInt(100);

QString rupees(Decimal amount, int decimals)
{
    return RiskReward::rupees(amount, decimals);
}

} // namespace

// Members are initialised in the order the header declares them, so that order also decides the
// order in which the fields are added.
AdjustmentCalculatorForm::AdjustmentCalculatorForm(QObject *parent)
    : CalculatorForm(parent), m_marketPrice(addField()), m_percentage(addField())
{
}

// The type is stored unchecked, and a result worked out for the earlier type is hidden. In
// calculate() any text but "Right Share" counts as a bonus.
void AdjustmentCalculatorForm::setAdjustmentType(const QString &type)
{
    m_type = type;
    hideResult();
    Q_EMIT choiceChanged();
}

// At a price of 500 and 20 per cent, a bonus gives 50000 / 120 = 416.67 and a right share (50000 +
// 2000) / 120 = 433.33. Scaling by 100 leaves a single division, done last.
QString AdjustmentCalculatorForm::calculate()
{
    const Decimal price = m_marketPrice->numberOrZero();
    const Decimal percent = m_percentage->numberOrZero();
    if (price <= Decimal() || percent <= Decimal())
        return {};
    try {
        const Decimal base = Hundred + percent;
        // In hundredths: the price of 100 old shares, plus the new ones at Rs 100.
        const Decimal held
            = m_type == QStringLiteral("Right Share") ? price * Hundred + percent * Hundred : price * Hundred;
        m_adjusted = held / base;
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    showRows({});
    return {};
}

SipCalculatorForm::SipCalculatorForm(QObject *parent)
    : CalculatorForm(parent), m_amount(addField()), m_annualReturn(addField()), m_years(addField())
{
}

void SipCalculatorForm::setFrequency(const QString &frequency)
{
    m_frequency = frequency;
    hideResult();
    Q_EMIT choiceChanged();
}

QString SipCalculatorForm::yearsLimitMessage()
{
    return QStringLiteral("Investment period can be at most %1 years").arg(MaxYears);
}

// The return is earned on the balance before the new instalment. With 1000 a month at 12 per cent,
// month 1 earns 0 and ends at 1000, month 2 earns 1000 x 12 / 1200 = 10 and ends at 2010.
QString SipCalculatorForm::calculate()
{
    const Decimal amount = m_amount->numberOrZero();
    const Decimal annual = m_annualReturn->numberOrZero();
    const Decimal years = m_years->numberOrZero();
    if (amount <= Decimal() || annual <= Decimal() || years <= Decimal())
        return {};
    // Checked before the cast to int and the reserve below, so there are at most 600 periods.
    if (years > Decimal::fromInt(MaxYears))
        return yearsLimitMessage();
    const bool yearly = m_frequency == QStringLiteral("Yearly");
    // Part periods are dropped, after the conversion to months: 2.55 years make 30 monthly periods
    // (30.6) but 2 yearly ones. Less than one period gives an empty schedule and zero totals.
    const int periods = int(yearly ? years.floorWhole() : (years * Decimal::fromInt(12)).floorWhole());
    // The return of one period on a balance, in one rounding.
    const Decimal divisor = Decimal::fromInt(yearly ? 100 : 1200);
    try {
        // Collected in a local list and stored after the loop, so an exception on the way leaves
        // the earlier schedule and totals together.
        QList<ScheduleRow> schedule;
        schedule.reserve(periods);
        Decimal balance;
        for (int period = 1; period <= periods; ++period) {
            const Decimal earned = balance * annual / divisor;
            balance = balance + amount + earned;
            schedule.append({period, amount, earned, balance});
        }
        m_invested = amount * Decimal::fromInt(periods);
        m_expected = balance;
        m_schedule = std::move(schedule);
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    QVariantList rows;
    rows.reserve(m_schedule.size());
    for (const ScheduleRow &r : std::as_const(m_schedule))
        rows.append(QVariantMap {{QStringLiteral("period"), QString::number(r.period)},
            {QStringLiteral("sipAmount"), rupees(r.sipAmount, 0)},
            {QStringLiteral("returnOnInvestment"), rupees(r.returnOnInvestment, 2)},
            {QStringLiteral("balanceAmount"), rupees(r.balanceAmount, 0)}});
    showRows(std::move(rows));
    return {};
}

QVariantList SipCalculatorForm::summary() const
{
    return {row(QStringLiteral("Total Amount Invested"), rupees(m_invested, 2)),
        row(QStringLiteral("Total Amount Expected"), rupees(m_expected, 2)),
        row(QStringLiteral("Total Gain"), rupees(totalGain(), 2))};
}

// The totals come from the stored decimals, not from adding up the rounded row texts.
QVariantMap SipCalculatorForm::footer() const
{
    if (m_schedule.isEmpty())
        return {};
    return {{QStringLiteral("period"), QStringLiteral("Total")}, {QStringLiteral("sipAmount"), rupees(m_invested, 0)},
        {QStringLiteral("returnOnInvestment"), rupees(totalGain(), 0)},
        {QStringLiteral("balanceAmount"), rupees(m_expected, 0)}};
}

GrahamCalculatorForm::GrahamCalculatorForm(QObject *parent)
    : CalculatorForm(parent), m_eps(addField()), m_bookValue(addField())
{
}

// EPS 20 and book value 150 give 22.5 x 20 x 150 = 67500, whose root is about 259.81. Both inputs
// must be above zero: two negative ones would also have a positive product.
QString GrahamCalculatorForm::calculate()
{
    const Decimal eps = m_eps->numberOrZero();
    const Decimal book = m_bookValue->numberOrZero();
    if (eps <= Decimal() || book <= Decimal())
        return {};
    // A square root is no exact decimal: the product is, its root a double.
    try {
        const Decimal product = Decimal::fromString(u"22.5").value() * eps * book;
        m_text = QString::number(std::sqrt(product.toDouble()), 'f', 12);
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    showRows({});
    return {};
}

// Starts with two purchases, the smallest count at which canDelete() allows a removal.
AveragingCalculatorForm::AveragingCalculatorForm(QObject *parent) : CalculatorForm(parent)
{
    addEntry();
    addEntry();
}

QList<QObject *> AveragingCalculatorForm::entries() const
{
    return {m_entries.cbegin(), m_entries.cend()};
}

void AveragingCalculatorForm::addEntry()
{
    m_entries.append(new AveragingEntry(addField(), addField(), this));
    hideResult();
    Q_EMIT entriesChanged();
}

// Does nothing for an index out of range or when one entry is left, so the list never becomes
// empty.
void AveragingCalculatorForm::removeEntry(int index)
{
    if (!canDelete() || index < 0 || index >= m_entries.size())
        return;
    // Taken out of the list first, so entries() and calculate() no longer see it. The entry holds
    // its fields as plain pointers, so they are deleted separately; deleteLater keeps all three
    // alive until control is back in the event loop.
    AveragingEntry *entry = m_entries.takeAt(index);
    entry->units()->deleteLater();
    entry->price()->deleteLater();
    entry->deleteLater();
    hideResult();
    Q_EMIT entriesChanged();
}

// Weights each price by its units: 10 at 300 and 20 at 240 cost 7800 for 30 units, an average of
// 260.
QString AveragingCalculatorForm::calculate()
{
    Decimal cost;
    Decimal units;
    bool counted = false;
    try {
        for (const AveragingEntry *entry : std::as_const(m_entries)) {
            const Decimal u = entry->units()->numberOrZero();
            const Decimal p = entry->price()->numberOrZero();
            if (u <= Decimal() || p <= Decimal())
                continue;
            cost += u * p;
            units += u;
            counted = true;
        }
        // Without a complete purchase there is nothing to divide by, so it stops before the
        // division.
        if (!counted || units <= Decimal())
            return {};
        m_units = units;
        m_average = cost / units;
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    showRows({});
    return {};
}

} // namespace tessaron

#include "moc_planningforms.cpp"
