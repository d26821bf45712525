/*
 * Sizes a trade from capital, entry, stop and target, charges it with commissions, and turns the
 * outcome into texts for a page. The functions in RiskReward do the arithmetic and formatting; the
 * planner reads its four fields and passes the numbers on. Each field edit runs updatePreviews(),
 * which leaves a preview empty while its inputs are incomplete. calculate() is stricter: it stops
 * at the first bad input with a sentence, and only a full pass replaces the stored result. Both
 * catch exceptions from the arithmetic, so very large inputs end as empty previews or an error
 * sentence.
 */
#include "features/trade_calculators/riskreward.h"

#include "core/time/formatnpr.h"

#include <QVariantList>

#include <algorithm>
#include <exception>

namespace tessaron {

namespace {

const Decimal RiskHundred = Decimal::fromInt(100);

Decimal percentOfWhole(Decimal part, Decimal whole)
{
    // Multiplying first leaves the rounding to the division: 54.50 of 1235 is 5450 / 1235, or 4.41
    // %. The whole must not be zero; the callers pass a capital or an entry price already known to
    // be positive.
    return part * RiskHundred / whole;
}

// "4.41% (Rs 54.50)": the percent, then the amount.
QString previewText(Decimal amount, Decimal entry)
{
    return percentOfWhole(amount, entry).toFixed(2) + QStringLiteral("% (") + RiskReward::npr(amount) + u')';
}

double barFill(Decimal part, Decimal capital)
{
    // The clamp keeps the bar drawable: a net loss gives 0, a loss above the capital gives 1, and
    // 150 of 1000 gives 0.15.
    return std::clamp((part / capital).toDouble(), 0.0, 1.0);
}

} // namespace

namespace RiskReward {

std::optional<qint64> maxQuantity(Decimal capital, Decimal entryPrice)
{
    if (capital <= Decimal() || entryPrice <= Decimal())
        return std::nullopt;
    // The quotient rounds at its last place: step back when it rounded up to a whole share.
    qint64 shares = (capital / entryPrice).floorWhole();
    if (entryPrice * Decimal::fromInt(shares) > capital)
        --shares;
    // Raising to the minimum can cost more than the capital: 1000 at a price of 250 buys 4 shares,
    // becomes 10 and needs 2500. calculate() reports that through exceedsCapital instead of
    // refusing the trade.
    return std::max(shares, MinimumQuantity);
}

// Stop below entry is needed here because their difference is the divisor of the ratio. With
// capital 100000, entry 500, stop 450 and target 600, the plan is 200 shares, a risk of 50 and a
// reward of 100 per share, and a ratio of 2.
RiskRewardResult calculate(Decimal capital, Decimal entryPrice, Decimal stopLoss, Decimal target)
{
    RiskRewardResult r;
    r.quantity = maxQuantity(capital, entryPrice).value_or(MinimumQuantity);
    const Decimal shares = Decimal::fromInt(r.quantity);
    r.totalInvestment = shares * entryPrice;
    r.exceedsCapital = r.totalInvestment > capital;
    r.buyCommission = CommissionUtils::calculateBuyCommission(r.totalInvestment);
    // The charges of selling at the stop count only towards maxLoss; the result keeps the sale at
    // the target alone.
    const CommissionBreakdown stopSale = CommissionUtils::calculateSellCommission(stopLoss * shares);
    r.riskPerShare = entryPrice - stopLoss;
    r.rewardPerShare = target - entryPrice;
    // The gain passed along is gross, before either commission comes off: 200 shares with a reward
    // of 100 each pass 20000.
    r.targetSellCommission
        = CommissionUtils::calculateSellCommission(target * shares, {shares * r.rewardPerShare, false, false});
    r.riskRewardRatio = r.rewardPerShare / r.riskPerShare;
    // Losing costs more than the price drop, since both the purchase and the sale at the stop are
    // charged.
    r.maxLoss = shares * r.riskPerShare + r.buyCommission.total + stopSale.total;
    // The total of the target sale already contains the capital gains tax, so the tax must not be
    // subtracted a second time.
    r.netProfit = shares * r.rewardPerShare - r.buyCommission.total - r.targetSellCommission.total;
    // The first two percentages are measured against the capital, the next two against the entry
    // price.
    r.lossPercent = percentOfWhole(r.maxLoss, capital);
    r.profitPercent = percentOfWhole(r.netProfit, capital);
    r.stopLossPercent = percentOfWhole(r.riskPerShare, entryPrice);
    r.targetPercent = percentOfWhole(r.rewardPerShare, entryPrice);
    r.capitalGainsTax = r.targetSellCommission.cgt;
    return r;
}

Rating rating(Decimal ratio)
{
    // Dereferencing without a check relies on each bound being a literal that parses. Building the
    // bounds from text also avoids the binary rounding of a double.
    const auto at = [](const char *bound) { return *Decimal::fromString(QString::fromLatin1(bound)); };
    const QString favorable = QStringLiteral("This is a favorable setup!");
    const QString adjust = QStringLiteral("Consider adjusting your targets.");
    // Bounds are inclusive and tested from the highest down, so the order matters: a ratio of
    // exactly 2 is "Good", while 1.99 falls through to "Acceptable".
    if (ratio >= at("2.5"))
        return {QStringLiteral("Excellent"), QStringLiteral("gain"), favorable};
    if (ratio >= at("2"))
        return {QStringLiteral("Good"), QStringLiteral("brand"), favorable};
    if (ratio >= at("1.5"))
        return {
            QStringLiteral("Acceptable"), QStringLiteral("amber"), QStringLiteral("Acceptable, but aim for higher.")};
    if (ratio >= at("1"))
        return {QStringLiteral("Poor"), QStringLiteral("poorLoss"), adjust};
    return {QStringLiteral("Bad"), QStringLiteral("loss"), adjust};
}

QString grouped(Decimal amount, int decimals)
{
    // Rounding comes before grouping, and the sign is set aside so that groupIndian() gets bare
    // digits. With two decimals, -123456.5 becomes "-123456.50", the part "123456" becomes
    // "1,23,456", and the pieces join as "-1,23,456.50".
    const QString text = amount.toFixed(decimals);
    const bool negative = text.startsWith(u'-');
    const QString figure = negative ? text.mid(1) : text;
    const qsizetype point = figure.indexOf(u'.');
    const QString whole = groupIndian(point < 0 ? figure : figure.left(point));
    return (negative ? QStringLiteral("-") : QString()) + whole + (point < 0 ? QString() : figure.mid(point));
}

QString rupees(Decimal amount, int decimals)
{
    // The amount is negated before grouping, otherwise grouped() would add a second minus after
    // the mark.
    if (amount < Decimal())
        return QStringLiteral("-Rs ") + grouped(-amount, decimals);
    return QStringLiteral("Rs ") + grouped(amount, decimals);
}

QString npr(Decimal amount)
{
    return rupees(amount, 2);
}

} // namespace RiskReward

RiskRewardPlanner::RiskRewardPlanner(QObject *parent)
    : CalculatorForm(parent), m_capital(addField()), m_entry(addField()), m_stop(addField()), m_target(addField())
{
    for (CalculatorField *field : {m_capital, m_entry, m_stop, m_target})
        connect(field, &CalculatorField::textChanged, this, &RiskRewardPlanner::updatePreviews);
}

Decimal RiskRewardPlanner::capitalValue() const
{
    QString text = m_capital->text();
    text.remove(u',');
    return Decimal::fromString(text).value_or(Decimal());
}

void RiskRewardPlanner::updatePreviews()
{
    const Decimal capital = capitalValue();
    const Decimal entry = entryValue();
    const Decimal stop = stopValue();
    const Decimal target = targetValue();
    QString quantity, investment, risk, reward;
    try {
        // Each preview depends only on its own inputs: quantity and investment need capital and
        // entry, risk needs entry and stop, reward needs entry and target. One can therefore show
        // while the others are still empty.
        if (const auto shares = RiskReward::maxQuantity(capital, entry)) {
            quantity = RiskReward::grouped(Decimal::fromInt(*shares), 0) + QStringLiteral(" units");
            investment = RiskReward::npr(Decimal::fromInt(*shares) * entry);
        }
        if (entry > Decimal() && stop > Decimal() && stop < entry)
            risk = previewText(entry - stop, entry);
        if (entry > Decimal() && target > Decimal() && target > entry)
            reward = previewText(target - entry, entry);
    } catch (const std::exception &) {
        quantity = investment = risk = reward = QString(); // beyond the exact range: no preview
    }
    // Many edits leave the texts as they were, such as typing "100.0" over "100"; the signal is
    // then held back.
    if (quantity == m_maxQuantity && investment == m_investment && risk == m_risk && reward == m_reward)
        return;
    m_maxQuantity = quantity;
    m_investment = investment;
    m_risk = risk;
    m_reward = reward;
    Q_EMIT previewsChanged();
}

void RiskRewardPlanner::selectStock(const QString &symbol, double ltp)
{
    m_symbol = symbol;
    // A price that cannot become a Decimal is stored as "0.00", which calculate() later refuses as
    // an entry price.
    m_ltp = Decimal::fromDouble(ltp).value_or(Decimal()).toFixed(2);
    Q_EMIT stockChanged();
    // The previews are not refreshed here; they follow the entry field's textChanged.
    m_entry->setText(m_ltp);
    hideResult();
}

void RiskRewardPlanner::clearStock()
{
    m_symbol.clear();
    m_ltp.clear();
    Q_EMIT stockChanged();
    m_entry->setText(QString());
    hideResult();
}

// The checks for positive values come before the comparisons, so an empty stop is reported as
// missing and not as being below the entry. An early return leaves m_result and m_resultView as
// they were.
QString RiskRewardPlanner::calculate()
{
    const Decimal capital = capitalValue();
    const Decimal entry = entryValue();
    const Decimal stop = stopValue();
    const Decimal target = targetValue();
    if (capital <= Decimal())
        return QStringLiteral("Please enter valid total capital");
    if (entry <= Decimal())
        return QStringLiteral("Please enter valid entry price");
    if (stop <= Decimal())
        return QStringLiteral("Please enter valid stop loss price");
    if (target <= Decimal())
        return QStringLiteral("Please enter valid target price");
    // Equality is refused too, since a stop at the entry price would make the ratio divide by
    // zero.
    if (stop >= entry)
        return QStringLiteral("Stop loss must be below entry price");
    if (target <= entry)
        return QStringLiteral("Target must be above entry price");
    RiskRewardResult r;
    try {
        r = RiskReward::calculate(capital, entry, stop, target);
    } catch (const std::exception &error) {
        return QStringLiteral("Calculation error: ") + QString::fromUtf8(error.what());
    }
    const RiskReward::Rating rated = RiskReward::rating(r.riskRewardRatio);
    QVariantList warnings;
    if (r.exceedsCapital)
        warnings.append(QVariantMap {{QStringLiteral("title"), QStringLiteral("Investment exceeds your capital!")},
            {QStringLiteral("text"),
                QStringLiteral("Total investment (%1) is more than your available capital.")
                    .arg(RiskReward::npr(r.totalInvestment))},
            {QStringLiteral("tone"), QStringLiteral("loss")}});
    // Exactly 15 % passes without a warning: with entry 500, a stop of 425 is accepted quietly,
    // while 424 gives 15.20 % and warns.
    if (r.stopLossPercent > Decimal::fromInt(15))
        warnings.append(QVariantMap {{QStringLiteral("title"), QStringLiteral("Stop loss beyond circuit breaker")},
            {QStringLiteral("text"),
                QStringLiteral("Your stop loss (%1%) exceeds NEPSE's daily circuit limit of 15%.")
                    .arg(r.stopLossPercent.toFixed(2))},
            {QStringLiteral("tone"), QStringLiteral("amber")}});
    // A target above the entry can still lose money when the charges exceed the gross gain.
    const bool netLoss = r.netProfit.isNegative();
    // Amounts are rounded into text here, while m_result keeps the unrounded values. The two fills
    // are fractions of the capital from 0 to 1, and the sell commission is shown without the tax,
    // which has its own entry.
    m_resultView = {
        {QStringLiteral("warnings"), warnings},
        {QStringLiteral("ratio"), QStringLiteral("1:") + r.riskRewardRatio.toFixed(2)},
        {QStringLiteral("rating"), rated.word},
        {QStringLiteral("ratingTone"), rated.tone},
        {QStringLiteral("note"), rated.note},
        {QStringLiteral("maxLoss"), RiskReward::npr(r.maxLoss)},
        {QStringLiteral("netProfit"), RiskReward::npr(r.netProfit)},
        {QStringLiteral("riskFill"), barFill(r.maxLoss, capital)},
        {QStringLiteral("rewardFill"), barFill(r.netProfit, capital)},
        {QStringLiteral("quantity"), RiskReward::grouped(Decimal::fromInt(r.quantity), 0) + QStringLiteral(" units")},
        {QStringLiteral("totalInvestment"), RiskReward::npr(r.totalInvestment)},
        {QStringLiteral("riskPerShare"), RiskReward::npr(r.riskPerShare)},
        {QStringLiteral("rewardPerShare"), RiskReward::npr(r.rewardPerShare)},
        {QStringLiteral("buyCommission"), RiskReward::npr(r.buyCommission.total)},
        {QStringLiteral("sellCommission"), RiskReward::npr(r.targetSellCommission.total - r.capitalGainsTax)},
        {QStringLiteral("capitalGainsTax"), RiskReward::npr(r.capitalGainsTax)},
        {QStringLiteral("ifStopHits"), u'-' + RiskReward::npr(r.maxLoss)},
        {QStringLiteral("lossPill"), r.lossPercent.toFixed(2) + QStringLiteral("% loss")},
        // A net loss at the target keeps its minus instead of a plus.
        {QStringLiteral("ifTargetHits"),
            netLoss ? u'-' + RiskReward::npr(-r.netProfit) : u'+' + RiskReward::npr(r.netProfit)},
        {QStringLiteral("profitPill"), r.profitPercent.toFixed(2) + QStringLiteral("% gain")},
    };
    // Both copies of the result are in place before showRows() runs, so a reader it wakes finds
    // the new values.
    m_result = r;
    showRows({});
    return {};
}

} // namespace tessaron

#include "moc_riskreward.cpp"
