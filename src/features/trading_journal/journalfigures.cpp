/*
 * Works out the numbers shown for a trade plan from the plan itself and the last price, which is
 * copied out of the stock when the object is built. Cost, stop, target and price must be above 0
 * before they enter a subtraction or a division here; otherwise the answer is 0 or nullopt. The
 * ratio rests on risk and reward, and both of those rest on the plan's average cost.
 */
#include "features/trading_journal/journalfigures.h"

#include "market/models/stockmodel.h"

namespace tessaron {

JournalFigures::JournalFigures(TradingJournalModel plan, const StockModel *stock) : m_plan(std::move(plan))
{
    if (!stock)
        return;
    m_hasStock = true;
    // A price that fromDouble cannot convert becomes 0, so hasStock() can be true while the
    // figures below still have no price to work with.
    m_ltp = Decimal::fromDouble(stock->ltp).value_or(Decimal());
    m_changePercent = stock->changePercent;
}

JournalFigures JournalFigures::of(TradingJournalModel plan, const QList<StockModel> &stocks)
{
    const QString symbol = plan.stockSymbol.toUpper();
    const StockModel *match = nullptr;
    for (const StockModel &stock : stocks) {
        if (stock.symbol.toUpper() == symbol)
            match = &stock;
    }
    // The constructor reads through match but does not keep it, so the list need not outlive the
    // result.
    return JournalFigures(std::move(plan), match);
}

Decimal JournalFigures::bestTarget() const
{
    Decimal best;
    for (const SellingTarget &target : m_plan.sellingTargets)
        best = std::max(best, target.price);
    return best;
}

std::optional<Decimal> JournalFigures::firstTarget() const
{
    if (m_plan.sellingTargets.isEmpty())
        return std::nullopt;
    return m_plan.sellingTargets.first().price;
}

std::optional<Decimal> JournalFigures::risk() const
{
    const Decimal cost = wacc();
    const Decimal stop = m_plan.stopLoss;
    // A cost of 500 with a stop of 450 gives 50; a stop of 500 or more gives none.
    if (cost > Decimal() && stop > Decimal() && stop < cost)
        return cost - stop;
    return std::nullopt;
}

std::optional<Decimal> JournalFigures::reward() const
{
    const Decimal cost = wacc();
    const Decimal best = bestTarget();
    if (cost > Decimal() && best > Decimal() && best > cost)
        return best - cost;
    return std::nullopt;
}

std::optional<Decimal> JournalFigures::ratio() const
{
    const auto down = risk();
    const auto up = reward();
    // With a cost of 500, a stop of 450 and a best target of 620, this is 120 / 50 = 2.4.
    if (down && up && *down > Decimal())
        return *up / *down;
    return std::nullopt;
}

bool JournalFigures::showsProfit() const
{
    return m_plan.status == JournalStatus::Active && m_ltp > Decimal() && units() > Decimal() && wacc() > Decimal();
}

Decimal JournalFigures::pnl() const
{
    const Decimal shares = units();
    const Decimal cost = wacc();
    if (shares > Decimal() && m_ltp > Decimal() && cost > Decimal())
        return (m_ltp - cost) * shares;
    return {};
}

Decimal JournalFigures::pnlPercent() const
{
    const Decimal committed = capital();
    // The base is the capital with fees, and the check avoids dividing by 0. A pnl of 1,200 on
    // 10,000 gives 12.
    return committed > Decimal() ? pnl() / committed * Decimal::fromInt(100) : Decimal();
}

std::optional<Decimal> JournalFigures::distancePercent(Decimal level) const
{
    // A level of 380 against a last price of 400 gives -5.
    if (m_ltp > Decimal() && level > Decimal())
        return (level - m_ltp) / m_ltp * Decimal::fromInt(100);
    return std::nullopt;
}

JournalTone JournalFigures::ratioTone(std::optional<Decimal> ratio)
{
    if (!ratio)
        return JournalTone::muted;
    if (*ratio >= Decimal::fromInt(2))
        return JournalTone::gain;
    if (*ratio >= Decimal::fromInt(1))
        return JournalTone::text;
    return JournalTone::loss;
}

JournalTone JournalFigures::profitTone(Decimal profit)
{
    if (profit > Decimal())
        return JournalTone::gain;
    if (profit < Decimal())
        return JournalTone::loss;
    return JournalTone::neutral;
}

QString journalToneName(JournalTone tone)
{
    switch (tone) {
    case JournalTone::muted: return QStringLiteral("muted");
    case JournalTone::text: return QStringLiteral("text");
    case JournalTone::gain: return QStringLiteral("gain");
    case JournalTone::loss: return QStringLiteral("loss");
    case JournalTone::neutral: return QStringLiteral("neutral");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("text");
}

} // namespace tessaron
