/*
 * Turns the raw contents of calculator boxes into maps of finished text that an interface can show
 * as they are, and into a list model of SIP months. A calculator reads its boxes through boxValue,
 * tests them, runs the exact arithmetic and formats the result with the calc helpers. Input
 * without a figure gives a map with ready false, so the caller tests one key and needs no error
 * path. DeskCalcSheets keeps nothing between calls here, while DeskSipMonths holds its last inputs
 * and the months made from them. The SIP sheet and that model both go through DeskCalcMath::sip
 * under the same limit of years, so equal inputs give the same plan.
 */
#include "features/trade_calculators/deskcalcsheets.h"

#include "features/trade_calculators/calculatormodels.h"
#include "features/trade_calculators/deskcalcmath.h"
#include "features/trade_calculators/planningforms.h"
#include "features/trade_calculators/riskreward.h"
#include "market/notifiers/stocknotifier.h"

#include <QVariant>

#include <cmath>
#include <exception>

namespace tessaron {

using DeskFormKit::deskRs;

namespace {

// Percent boxes are divided by this to become rates, and fractions are multiplied by it to be
// shown as per cent.
const Decimal CalcHundred = Decimal::fromInt(100);

// For boxes that must be filled: an empty one becomes zero and then fails the same above-zero test
// as a typed 0 or a negative number.
Decimal boxOrZero(const std::optional<Decimal> &value)
{
    return value.value_or(Decimal());
}

// Only an empty or unreadable box takes the fallback. A typed 0 is a value and stays 0, so a
// charge can be set to nothing. The fallback has to be a number that fromDouble accepts, since its
// result is used directly.
Decimal boxOrDefault(const QVariant &box, double fallback)
{
    return DeskCalcSheets::boxValue(box).value_or(*Decimal::fromDouble(fallback));
}

// DeskFormat.percent of an exact figure: the sign follows what is shown.
QString calcPct(Decimal value, bool isSigned = true)
{
    // Rounding comes before the sign is chosen, so -0.004 reads "0.00%" with no minus, while -1.5
    // reads "-1.50%" and 1.5 reads "+1.50%".
    const Decimal shown = value.rounded(2);
    const QString magnitude = (shown.isNegative() ? -shown : shown).toFixed(2) + u'%';
    if (!isSigned || shown.isZero())
        return magnitude;
    return (shown.isNegative() ? QStringLiteral("-") : QStringLiteral("+")) + magnitude;
}

// A share of a base, unsigned; "" without a base.
QString calcPctOf(Decimal part, Decimal base)
{
    // The test also keeps a zero base out of the division. A part of 83.33 on a base of 500 reads
    // "16.67%".
    return base > Decimal() ? calcPct(part / base * CalcHundred, false) : QString();
}

QString calcWhole(Decimal value)
{
    return RiskReward::grouped(value, 0);
}

const char *calcSignTone(Decimal value)
{
    // Neutral means exactly zero; the value is compared as it comes, before any rounding for
    // display.
    return value > Decimal() ? "gain" : value < Decimal() ? "loss" : "neutral";
}

// One row of a sheet. The five keys are set in each row, with an empty note or a plain tone where
// there is nothing to say, so a reader can bind to them without testing for presence.
QVariantMap calcLine(const QString &label, const QString &value, const char *tone = "text", const QString &note = {},
    bool emphasis = false)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
        {QStringLiteral("tone"), QString::fromLatin1(tone)}, {QStringLiteral("note"), note},
        {QStringLiteral("emphasis"), emphasis}};
}

QVariantMap calcSheet(bool ready, const QString &hero, QVariantList lines, const QString &subtitle = {},
    const char *subtitleTone = "text")
{
    // The common keys are present whether or not the sheet is ready. The pill starts as an invalid
    // QVariant and the message as empty text; sell() and sip() overwrite them where they have
    // something to show.
    return {{QStringLiteral("ready"), ready}, {QStringLiteral("hero"), hero}, {QStringLiteral("lines"), lines},
        {QStringLiteral("subtitle"), subtitle}, {QStringLiteral("subtitleTone"), QString::fromLatin1(subtitleTone)},
        {QStringLiteral("pill"), QVariant()}, {QStringLiteral("message"), QString()}};
}

// The rows keep their labels and have empty values, so the sheet holds its layout while the boxes
// are still being filled.
QVariantMap calcNotReady(QVariantList labels)
{
    return calcSheet(false, {}, std::move(labels));
}

} // namespace

std::optional<Decimal> DeskCalcSheets::boxValue(const QVariant &value)
{
    // A box that was never set arrives as an invalid or null variant. Empty text and text that is
    // no number are caught by the ok flag below, and infinities and not-a-number by isfinite. Zero
    // and negative numbers pass, so callers test the range themselves.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return Decimal::fromDouble(number);
}

QVariant DeskCalcSheets::liveStock(StockNotifier *stocks, const QString &symbol) const
{
    if (!stocks || symbol.isEmpty())
        return {};
    // The list is held in a local so that it outlives the loop over it.
    const QList<StockModel> listed = stocks->stocks();
    for (const StockModel &stock : listed) {
        // Case is ignored, so "nabil" finds "NABIL". The first match wins and goes out as a copy
        // inside the variant, which does not follow later quotes; no match gives an invalid
        // variant.
        if (stock.symbol.compare(symbol, Qt::CaseInsensitive) == 0)
            return QVariant::fromValue(stock);
    }
    return {};
}

QString DeskCalcSheets::rs(const QVariant &value) const
{
    // Zero counts as a value here and reads "Rs 0.00"; only a box without a number reads "-".
    const std::optional<Decimal> exact = boxValue(value);
    return exact ? deskRs(*exact) : QStringLiteral("-");
}

QVariantMap DeskCalcSheets::buy(const QVariant &units, const QVariant &price, const QVariant &brokerPct,
    const QVariant &sebonPct, const QVariant &dpFee) const
{
    // Built ahead of the tests because both ways out without a figure return it. Its labels and
    // order repeat those of the finished sheet below, so a row added to one belongs in the other
    // too.
    const QVariantList labels {calcLine(QStringLiteral("Share amount"), {}),
        calcLine(QStringLiteral("Broker commission"), {}), calcLine(QStringLiteral("SEBON fee"), {}),
        calcLine(QStringLiteral("DP fee"), {}), calcLine(QStringLiteral("Total charges"), {}, "loss"),
        calcLine(QStringLiteral("Cost per share"), {}), calcLine(QStringLiteral("Total"), {}, "text", {}, true)};
    const Decimal u = boxOrZero(boxValue(units));
    const Decimal p = boxOrZero(boxValue(price));
    if (u <= Decimal() || p <= Decimal())
        return calcNotReady(labels);
    // Arithmetic on Decimal can throw when a result is beyond its range, so the calculation and
    // the formatting both sit inside the try.
    try {
        // The fields are filled by position: units, price, SEBON rate, broker rate, DP fee. The
        // two rates stand in the opposite order to this method's parameters, and as both are
        // Decimal the compiler would accept a swap. The rates go in as fractions, so a typed 0.4
        // becomes 0.004, while the DP fee is an amount in rupees and is not divided.
        const BuyCalculationResult r = StockCalculatorService::instance().calculateBuy(
            {u, p, boxOrDefault(sebonPct, sebonDefault()) / CalcHundred,
                boxOrDefault(brokerPct, brokerDefault()) / CalcHundred, boxOrDefault(dpFee, dpDefault())});
        // The hero repeats the Total row, and the note on the charges is their share of the bare
        // share amount, not of the total paid.
        return calcSheet(true, deskRs(r.totalPayingAmount),
            {calcLine(QStringLiteral("Share amount"), deskRs(r.totalShareAmount)),
                calcLine(QStringLiteral("Broker commission"), deskRs(r.brokerCommission)),
                calcLine(QStringLiteral("SEBON fee"), deskRs(r.sebonCommission)),
                calcLine(QStringLiteral("DP fee"), deskRs(r.dpFee)),
                calcLine(QStringLiteral("Total charges"), deskRs(r.totalCharges), "loss",
                    calcPctOf(r.totalCharges, r.totalShareAmount)),
                calcLine(QStringLiteral("Cost per share"), deskRs(r.costPerShare)),
                calcLine(QStringLiteral("Total"), deskRs(r.totalPayingAmount), "text", {}, true)},
            deskRs(r.costPerShare) + QStringLiteral(" per share"));
    } catch (const std::exception &) {
        return calcNotReady(labels); // beyond the exact range: no figure
    }
}

QVariantMap DeskCalcSheets::sell(const QVariant &units, const QVariant &buyPrice, const QVariant &sellPrice,
    bool institutional, bool overYear, const QVariant &brokerPct, const QVariant &sebonPct, const QVariant &dpFee) const
{
    const QVariantList labels {calcLine(QStringLiteral("Sell amount"), {}), calcLine(QStringLiteral("Buy amount"), {}),
        calcLine(QStringLiteral("Broker commission"), {}), calcLine(QStringLiteral("SEBON fee"), {}),
        calcLine(QStringLiteral("DP fee"), {}), calcLine(QStringLiteral("Capital gains tax"), {}),
        calcLine(QStringLiteral("Total charges"), {}, "loss"), calcLine(QStringLiteral("Profit"), {}),
        calcLine(QStringLiteral("Total"), {}, "text", {}, true)};
    const Decimal u = boxOrZero(boxValue(units));
    const Decimal bought = boxOrZero(boxValue(buyPrice));
    const Decimal sold = boxOrZero(boxValue(sellPrice));
    // All three boxes are needed, the buy price included, because profit and tax depend on it.
    if (u <= Decimal() || bought <= Decimal() || sold <= Decimal())
        return calcNotReady(labels);
    try {
        // Filled by position as in buy(), with the SEBON rate ahead of the broker rate and both as
        // fractions.
        const SellCalculationResult r = StockCalculatorService::instance().calculateSell(
            {u, bought, sold, institutional ? SellerType::institutional : SellerType::individual,
                overYear ? HoldTime::moreThanOneYear : HoldTime::lessThanOneYear,
                boxOrDefault(sebonPct, sebonDefault()) / CalcHundred,
                boxOrDefault(brokerPct, brokerDefault()) / CalcHundred, boxOrDefault(dpFee, dpDefault())});
        // One tone serves both the profit row and the subtitle, so the two cannot disagree.
        const char *tone = calcSignTone(r.profit);
        const bool flat = r.profit.isZero();
        // The tax rate comes back as a fraction and is multiplied by 100 for its note, while
        // profitPercentage is already in per cent and is shown as it comes. A loss of 500 gives a
        // row "Loss" with "-Rs 500.00" and a subtitle "Loss Rs 500.00": the word carries the sign
        // there, so the amount is made positive.
        QVariantMap result = calcSheet(true, deskRs(r.receivableAmount),
            {calcLine(QStringLiteral("Sell amount"), deskRs(r.totalShareAmount)),
                calcLine(QStringLiteral("Buy amount"), deskRs(r.purchasedAmount)),
                calcLine(QStringLiteral("Broker commission"), deskRs(r.brokerCommission)),
                calcLine(QStringLiteral("SEBON fee"), deskRs(r.sebonCommission)),
                calcLine(QStringLiteral("DP fee"), deskRs(r.dpFee)),
                calcLine(QStringLiteral("Capital gains tax"), deskRs(r.capitalGainTax), "text",
                    calcPct(r.capitalGainTaxRate * CalcHundred, false)),
                calcLine(QStringLiteral("Total charges"), deskRs(r.totalCharges), "loss"),
                calcLine(r.profit < Decimal() ? QStringLiteral("Loss") : QStringLiteral("Profit"), deskRs(r.profit),
                    tone, flat ? QString() : calcPct(r.profitPercentage)),
                calcLine(QStringLiteral("Total"), deskRs(r.receivableAmount), "text", {}, true)},
            flat ? QStringLiteral("No profit or loss")
                 : (r.isProfit ? QStringLiteral("Profit ") : QStringLiteral("Loss "))
                    + deskRs(r.profit < Decimal() ? -r.profit : r.profit),
            tone);
        // The pill is a number, not text, rounded to the two decimals shown. With no profit or
        // loss it keeps the invalid variant from calcSheet, which a reader can tell apart from 0.
        if (!flat)
            result.insert(QStringLiteral("pill"), r.profitPercentage.rounded(2).toDouble());
        return result;
    } catch (const std::exception &) {
        return calcNotReady(labels);
    }
}

QVariantMap DeskCalcSheets::adjustment(const QString &type, const QVariant &price, const QVariant &percent) const
{
    const QVariantList labels {calcLine(QStringLiteral("Market price"), {}),
        calcLine(QStringLiteral("Price drop"), {}, "loss"),
        calcLine(QStringLiteral("Adjusted price"), {}, "text", {}, true)};
    const Decimal market = boxOrZero(boxValue(price));
    const Decimal p = boxOrZero(boxValue(percent));
    // A percent above zero is required, which also keeps the divisor below above 100.
    if (market <= Decimal() || p <= Decimal())
        return calcNotReady(labels);
    try {
        // In hundredths: 100 old shares, and for a right issue p new ones paid at Rs 100.
        const Decimal held
            = type == QStringLiteral("Right Share") ? market * CalcHundred + p * CalcHundred : market * CalcHundred;
        // At a price of 500 and 20%, a bonus gives 50000 / 120 = 416.67, a drop of 83.33. A right
        // issue adds the 2000 paid for the new shares: 52000 / 120 = 433.33, a drop of 66.67. The
        // type is matched by its exact text, and any other text takes the bonus path.
        const Decimal adjusted = held / (CalcHundred + p);
        const Decimal drop = market - adjusted;
        return calcSheet(true, deskRs(adjusted),
            {calcLine(QStringLiteral("Market price"), deskRs(market)),
                calcLine(QStringLiteral("Price drop"), deskRs(drop), "loss", calcPctOf(drop, market)),
                calcLine(QStringLiteral("Adjusted price"), deskRs(adjusted), "text", {}, true)});
    } catch (const std::exception &) {
        return calcNotReady(labels);
    }
}

QVariantMap DeskCalcSheets::sip(const QVariant &monthly, const QVariant &yearlyPct, const QVariant &years) const
{
    const QVariantList labels {calcLine(QStringLiteral("Invested"), {}), calcLine(QStringLiteral("Gain"), {}, "gain")};
    const Decimal amount = boxOrZero(boxValue(monthly));
    const Decimal yearly = boxOrZero(boxValue(yearlyPct));
    const Decimal span = boxOrZero(boxValue(years));
    // Tested before the plan is built, so a very large number of years never starts the month
    // loop. Exactly MaxYears is allowed. This is the one case here that explains itself with a
    // message; empty boxes just leave the sheet not ready.
    if (span > Decimal::fromInt(SipCalculatorForm::MaxYears)) {
        QVariantMap result = calcNotReady(labels);
        result.insert(QStringLiteral("message"), SipCalculatorForm::yearsLimitMessage());
        return result;
    }
    try {
        const std::optional<DeskCalcMath::SipPlan> plan = DeskCalcMath::sip(amount, yearly, span);
        // Two different cases end here: none when an input is not above zero, and a plan without
        // months when the years come to less than one month.
        if (!plan || plan->months.isEmpty())
            return calcNotReady(labels);
        // The chart's points; the month table formats its own rows (DeskSipMonths).
        QVariantList values;
        // Kept the same length as the values, one point a month, so the two chart lines share
        // their positions.
        QVariantList invested;
        values.reserve(plan->months.size());
        invested.reserve(plan->months.size());
        for (const DeskCalcMath::SipMonth &m : plan->months) {
            values.append(m.balance.toDouble()); // drawing only
            // Payments are equal, so the sum paid in by a month is the amount times its number,
            // and the last point matches plan->invested.
            invested.append((m.amount * Decimal::fromInt(m.month)).toDouble());
        }
        // The gain's note is the return over the whole span, not a yearly rate: 1000 a month at
        // 12% for one year ends at 12682.50, a gain of 682.50 on 12000, or "+5.69%".
        QVariantMap result = calcSheet(true, deskRs(plan->value),
            {calcLine(QStringLiteral("Invested"), deskRs(plan->invested)),
                calcLine(QStringLiteral("Gain"), deskRs(plan->gain), "gain",
                    plan->invested > Decimal() ? calcPct(plan->gain / plan->invested * CalcHundred) : QString())},
            QString::number(plan->months.size()) + QStringLiteral(" months"));
        // Only a finished sheet has this key; readers test ready before they use it.
        result.insert(QStringLiteral("chart"),
            QVariantMap {{QStringLiteral("value"), values}, {QStringLiteral("invested"), invested}});
        return result;
    } catch (const std::exception &) {
        return calcNotReady(labels);
    }
}

QVariantMap DeskCalcSheets::graham(const QVariant &eps, const QVariant &bookValue) const
{
    const QVariantList labels {calcLine(QStringLiteral("EPS"), {}), calcLine(QStringLiteral("Book value"), {}),
        calcLine(QStringLiteral("Graham number"), {}, "text", {}, true)};
    const Decimal e = boxOrZero(boxValue(eps));
    const Decimal b = boxOrZero(boxValue(bookValue));
    // With both figures above zero the product is positive, so the square root below is always of
    // a positive number. A company with negative earnings gets no figure.
    if (e <= Decimal() || b <= Decimal())
        return calcNotReady(labels);
    try {
        // The product is exact; its root is no decimal, so it is read back from a double.
        const Decimal product = *Decimal::fromString(u"22.5") * e * b;
        // An EPS of 20 and a book value of 150 give 22.5 x 20 x 150 = 67500, whose root reads "Rs
        // 259.81".
        const std::optional<Decimal> root = Decimal::fromDouble(std::sqrt(product.toDouble()));
        if (!root)
            return calcNotReady(labels);
        return calcSheet(true, deskRs(*root),
            {calcLine(QStringLiteral("EPS"), deskRs(e)), calcLine(QStringLiteral("Book value"), deskRs(b)),
                calcLine(QStringLiteral("Graham number"), deskRs(*root), "text", {}, true)});
    } catch (const std::exception &) {
        return calcNotReady(labels);
    }
}

QVariantMap DeskCalcSheets::average(const QVariantList &buys) const
{
    QList<std::pair<Decimal, Decimal>> pairs;
    pairs.reserve(buys.size());
    for (const QVariant &buy : buys) {
        const QVariantMap entry = buy.toMap();
        // Boxes left empty go in as zero pairs and are not dropped, because the row labels below
        // count positions in this list. An entry without one of the keys also becomes zero.
        pairs.append({boxOrZero(boxValue(entry.value(QStringLiteral("units")))),
            boxOrZero(boxValue(entry.value(QStringLiteral("price"))))});
    }
    // Only the totals are listed for the state without a figure; the rows for single buys exist
    // once a pair counts.
    const QVariantList totals {calcLine(QStringLiteral("Total units"), {}), calcLine(QStringLiteral("Total cost"), {}),
        calcLine(QStringLiteral("Average price"), {}, "text", {}, true)};
    try {
        const std::optional<std::pair<Decimal, Decimal>> result = DeskCalcMath::average(pairs);
        if (!result)
            return calcNotReady(totals);
        const auto &[units, price] = *result;
        QVariantList lines;
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            const auto &[u, p] = pairs.at(i);
            // The same test as in DeskCalcMath::average, so the rows listed are exactly the buys
            // that were summed. The two have to change together.
            if (u <= Decimal() || p <= Decimal())
                continue;
            // The number is the buy's place in the form: with the second box empty, the third
            // still reads "Buy 3".
            lines.append(calcLine(QStringLiteral("Buy %1").arg(i + 1), deskRs(u * p), "text",
                calcWhole(u) + QStringLiteral(" × ") + RiskReward::grouped(p, 2)));
        }
        lines.append(calcLine(QStringLiteral("Total units"), calcWhole(units)));
        // average() returns units and price but not the cost, so it is multiplied back. Buys of 10
        // at 100 and 20 at 130 give 30 units at 120, a cost of 3600.
        lines.append(calcLine(QStringLiteral("Total cost"), deskRs(units * price)));
        lines.append(calcLine(QStringLiteral("Average price"), deskRs(price), "text", {}, true));
        return calcSheet(true, deskRs(price), lines, calcWhole(units) + QStringLiteral(" units"));
    } catch (const std::exception &) {
        return calcNotReady(totals);
    }
}

DeskSipMonths::DeskSipMonths(QObject *parent) : QAbstractListModel(parent) { }

void DeskSipMonths::setInputs(const QVariantList &inputs)
{
    // Equal inputs stop here, so a repeated binding update neither resets the views nor emits a
    // signal.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    // The list holds the monthly amount, the yearly per cent and the years, in that order. A
    // missing position reads as an invalid variant and so as zero, which leaves the plan empty.
    const auto input = [&](int i) { return boxOrZero(DeskCalcSheets::boxValue(inputs.value(i))); };
    std::optional<DeskCalcMath::SipPlan> plan;
    // The plan is finished before the reset begins, so an exception cannot leave the model between
    // beginResetModel and endResetModel.
    try {
        // Above the limit the plan stays none and the table is empty; the message about it comes
        // from DeskCalcSheets::sip.
        if (input(2) <= Decimal::fromInt(SipCalculatorForm::MaxYears))
            plan = DeskCalcMath::sip(input(0), input(1), input(2));
    } catch (const std::exception &) {
        plan.reset(); // beyond the exact range: no months
    }
    beginResetModel();
    // The rows may change only between the two reset calls, as attached views read the count and
    // the data again after the second.
    m_months = plan ? plan->months : QList<DeskCalcMath::SipMonth> {};
    endResetModel();
    // Emitted last, so a handler that reads the model already finds the new months.
    Q_EMIT inputsChanged();
}

int DeskSipMonths::rowCount(const QModelIndex &parent) const
{
    // A flat list: a row has no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_months.size());
}

QVariant DeskSipMonths::data(const QModelIndex &index, int role) const
{
    // The only role is the one named in roleNames; other roles get an invalid variant.
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_months.size())
        return {};
    const DeskCalcMath::SipMonth &m = m_months.at(index.row());
    // A row is formatted when a view asks for it, so a long plan costs no text for rows that are
    // not requested.
    return QVariantMap {{QStringLiteral("month"), m.month},
        {QStringLiteral("invested"), deskRs(m.amount * Decimal::fromInt(m.month))},
        {QStringLiteral("earned"), deskRs(m.earned)}, {QStringLiteral("balance"), deskRs(m.balance)}};
}

QHash<int, QByteArray> DeskSipMonths::roleNames() const
{
    // The whole row goes out as one map under this name, so a delegate reads modelData.month,
    // modelData.balance and so on.
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

QString DeskCalcSheets::gap(const QVariant &entry, const QVariant &level, bool stopSide) const
{
    const Decimal e = boxOrZero(boxValue(entry));
    const Decimal v = boxOrZero(boxValue(level));
    // A stop has to lie below the entry and a target above it. A level on the wrong side, or equal
    // to the entry, gives empty text and not a misleading distance.
    if (e <= Decimal() || v <= Decimal() || (stopSide ? v >= e : v <= e))
        return {};
    const Decimal move = v - e;
    // The percentage carries the direction, so the amount is shown without a sign: an entry of 500
    // and a stop of 450 read "-10.00%" and "Rs 50.00".
    return calcPct(move / e * CalcHundred) + QStringLiteral("  ·  ") + deskRs(move < Decimal() ? -move : move);
}

QVariantMap DeskCalcSheets::riskReward(
    const QVariant &capital, const QVariant &entry, const QVariant &stop, const QVariant &target) const
{
    const Decimal c = boxOrZero(boxValue(capital));
    const Decimal e = boxOrZero(boxValue(entry));
    const Decimal s = boxOrZero(boxValue(stop));
    const Decimal t = boxOrZero(boxValue(target));
    // Starts as not ready and is filled in place, so the early exits return it as it stands.
    // Unlike calcSheet, it has no rows until there is a result; until then only these two keys
    // exist.
    QVariantMap result {{QStringLiteral("ready"), false}, {QStringLiteral("message"), QString()}};
    if (c <= Decimal() || e <= Decimal() || s <= Decimal() || t <= Decimal())
        return result;
    // The stop is tested first, so when both levels are wrong its message is the one shown. Past
    // both tests stop < entry < target holds, which the calculation relies on for a positive risk
    // and reward.
    if (e <= s) {
        result.insert(QStringLiteral("message"), QStringLiteral("Stop loss must be below entry"));
        return result;
    }
    if (t <= e) {
        result.insert(QStringLiteral("message"), QStringLiteral("Target must be above entry"));
        return result;
    }
    try {
        const RiskRewardResult r = RiskReward::calculate(c, e, s, t);
        const RiskReward::Rating rated = RiskReward::rating(r.riskRewardRatio);
        QVariantList warnings;
        // Warnings stand beside the result and do not hold it back: the figures are still shown
        // for a position that costs more than the capital.
        if (r.exceedsCapital)
            warnings.append(QVariantMap {{QStringLiteral("text"),
                                             QStringLiteral("Above capital: ") + calcWhole(Decimal::fromInt(r.quantity))
                                                 + QStringLiteral(" shares cost ") + deskRs(r.totalInvestment)},
                {QStringLiteral("tone"), QStringLiteral("loss")}});
        // Strictly above, so exactly 15 gives no warning. The percentage is held as a positive
        // number and negated for display, so 16 reads "-16.00%".
        if (r.stopLossPercent > Decimal::fromInt(15))
            warnings.append(QVariantMap {{QStringLiteral("text"),
                                             QStringLiteral("Stop loss ") + calcPct(-r.stopLossPercent)
                                                 + QStringLiteral(" is past the 15% circuit")},
                {QStringLiteral("tone"), QStringLiteral("amber")}});
        // The sell total includes the capital gains tax. It is taken out here because the tax has
        // its own row, and would otherwise appear twice in the fees.
        const Decimal sellFees = r.targetSellCommission.total - r.targetSellCommission.cgt;
        const Decimal span = r.riskPerShare + r.rewardPerShare;
        result.insert(QStringLiteral("ready"), true);
        result.insert(QStringLiteral("hero"), QStringLiteral("1 : ") + r.riskRewardRatio.toFixed(2));
        result.insert(QStringLiteral("rating"), rated.word);
        // The rating's tone passes through unchanged except poorLoss, which is shown in the
        // ordinary loss tone.
        result.insert(QStringLiteral("ratingTone"),
            rated.tone == QStringLiteral("poorLoss") ? QStringLiteral("loss") : rated.tone);
        result.insert(QStringLiteral("warnings"), warnings);
        // maxLoss is a positive amount, so its minus is added by hand. deskRs writes the minus of
        // a negative net profit itself, so only the plus is added, and zero reads "+Rs 0.00".
        result.insert(QStringLiteral("lines"),
            QVariantList {calcLine(QStringLiteral("At stop loss"), QStringLiteral("-") + deskRs(r.maxLoss), "loss",
                              calcPct(-r.lossPercent)),
                calcLine(QStringLiteral("At target"),
                    (r.netProfit < Decimal() ? QString() : QStringLiteral("+")) + deskRs(r.netProfit), "gain",
                    calcPct(r.profitPercent))});
        result.insert(QStringLiteral("position"),
            QVariantList {calcLine(QStringLiteral("Shares"), calcWhole(Decimal::fromInt(r.quantity))),
                calcLine(QStringLiteral("Investment"), deskRs(r.totalInvestment)),
                calcLine(QStringLiteral("Risk per share"), deskRs(r.riskPerShare), "loss"),
                calcLine(QStringLiteral("Reward per share"), deskRs(r.rewardPerShare), "gain")});
        result.insert(QStringLiteral("fees"),
            QVariantList {calcLine(QStringLiteral("Buy commission"), deskRs(r.buyCommission.total)),
                calcLine(QStringLiteral("Sell commission"), deskRs(sellFees)),
                calcLine(
                    QStringLiteral("Capital gains tax"), deskRs(r.capitalGainsTax), "text", QStringLiteral("7.5%")),
                calcLine(QStringLiteral("Net profit"), deskRs(r.netProfit), calcSignTone(r.netProfit), {}, true)});
        // The fraction is where the entry lies between stop and target: a risk of 50 against a
        // reward of 150 gives 50 / 200 = 0.25. The middle, 0.5, stands in when there is no span to
        // divide by.
        result.insert(QStringLiteral("map"),
            QVariantMap {{QStringLiteral("stop"), RiskReward::grouped(s, 2)},
                {QStringLiteral("entry"), RiskReward::grouped(e, 2)},
                {QStringLiteral("target"), RiskReward::grouped(t, 2)},
                {QStringLiteral("stopPct"), calcPct(-r.stopLossPercent)},
                {QStringLiteral("targetPct"), calcPct(r.targetPercent)},
                {QStringLiteral("risk"), QStringLiteral("Risk ") + RiskReward::grouped(r.riskPerShare, 2)},
                {QStringLiteral("reward"), QStringLiteral("Reward ") + RiskReward::grouped(r.rewardPerShare, 2)},
                {QStringLiteral("fraction"), span > Decimal() ? (r.riskPerShare / span).toDouble() : 0.5}});
        return result;
    } catch (const std::exception &) {
        return result;
    }
}

} // namespace tessaron

#include "moc_deskcalcsheets.cpp"
