/*
 * Examines a portfolio for concentration, sources of profit, trading costs and things worth doing.
 * analyse() first gathers the open holdings and their total value, because the concentration
 * shares are fractions of that total. Contributions and costs also take in closed holdings, whose
 * booked profit still counts, and the suggestions cover a closed one only when its price is
 * missing. The profit figures that depend on the holding period are given the same `now`, so the
 * parts agree with each other.
 */
#include "market/portfolio/healthanalysis.h"

#include "market/models/portfoliorecords.h"
#include "market/portfolio/holding.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tessaron {

namespace {

// Dereferences the parse result unchecked, so pass only literals that are valid decimals.
Decimal healthDecimal(const char16_t *text)
{
    return *Decimal::fromString(QStringView(text));
}

const Decimal Hundred = Decimal::fromInt(100);

QList<ConcentrationRisk> concentrationsOf(
    const QList<const Holding *> &open, const SectorLookup &sectorOf, Decimal totalValue)
{
    QList<ConcentrationRisk> found;
    // Without a positive total there are no shares to compute, and the divisions below would have
    // a zero divisor.
    if (totalValue <= Decimal())
        return found;
    const Decimal quarter = Decimal::fromInt(25);
    struct Sector {
        QString name;
        Decimal value;
        int holdings = 0;
    };
    // Sectors are kept in a list in order of first appearance, with the hash holding only their
    // index. Looping over the hash instead would make the order of equal percentages
    // unpredictable.
    QList<Sector> sectors;
    QHash<QString, qsizetype> sectorSlot;
    for (const Holding *h : open) {
        const Decimal value = h->currentValue();
        if (!(value > Decimal()))
            continue;
        const Decimal percent = value / totalValue * Hundred;
        // Exactly 25 % counts: 250 out of 1,000 is listed, 249 is not.
        if (percent >= quarter)
            found.append({h->symbol, percent, value, false});
        const QString sector = sectorOf ? sectorOf(h->symbol) : QString();
        if (sector.isEmpty())
            continue;
        auto slot = sectorSlot.constFind(sector);
        if (slot == sectorSlot.constEnd()) {
            // The index is the list's size before the append, so the insert and the append must
            // stay together.
            slot = sectorSlot.insert(sector, sectors.size());
            sectors.append({sector, {}, 0});
        }
        sectors[*slot].value += value;
        ++sectors[*slot].holdings;
    }
    for (const Sector &sector : sectors) {
        const Decimal percent = sector.value / totalValue * Hundred;
        // A sector of one stock is already listed as that stock.
        if (percent >= quarter && sector.holdings >= 2)
            found.append({sector.name, percent, sector.value, true});
    }
    std::stable_sort(found.begin(), found.end(),
        [](const ConcentrationRisk &a, const ConcentrationRisk &b) { return a.percent > b.percent; });
    return found;
}

QList<ProfitContribution> contributionsOf(const QList<Holding> &holdings, const QDateTime &now)
{
    const Decimal cent = healthDecimal(u"0.01");
    // The first pass must finish before any share is computed, since each share is divided by the
    // sum of all gains. Holdings with a missing price stay out of both passes because their profit
    // is unreliable.
    QList<std::pair<const Holding *, Decimal>> priced;
    Decimal gains;
    for (const Holding &h : holdings) {
        if (h.hasMissingPrice)
            continue;
        const Decimal profit = h.totalPnl(now);
        priced.append({&h, profit});
        if (profit > Decimal())
            gains += profit;
    }
    QList<ProfitContribution> found;
    for (const auto &[h, profit] : priced) {
        // Results within one cent of zero, either way, are left out.
        if (!((profit < Decimal() ? -profit : profit) > cent))
            continue;
        // Profits of 300, 100 and -50 give shares of 75, 25 and 0: losses do not reduce the
        // divisor.
        const Decimal share = gains > Decimal() && profit > Decimal() ? profit / gains * Hundred : Decimal();
        const Decimal invested = h->invested > Decimal() ? h->invested : h->soldUnits * h->wacc;
        found.append({h->symbol, profit, share, invested});
    }
    std::stable_sort(found.begin(), found.end(),
        [](const ProfitContribution &a, const ProfitContribution &b) { return a.profit > b.profit; });
    return found;
}

CostDrag costDragOf(const QList<Holding> &holdings, const QList<StockTransaction> &transactions, const QDateTime &now)
{
    CostDrag drag;
    for (const StockTransaction &row : transactions)
        drag.brokerCharges += row.commission;
    for (const Holding &h : holdings) {
        drag.taxPaid += h.realisedTax;
        // The total profit already has realised tax and commissions taken off, so both are added
        // back. A profit of 900 with 40 tax and 60 commission was 1,000 before costs, of which the
        // costs are 10 %.
        drag.profitBeforeCosts += h.totalPnl(now) + h.realisedTax;
    }
    drag.profitBeforeCosts += drag.brokerCharges;
    return drag;
}

// Sort rank of a suggestion: missing prices first because they distort other figures, then those
// with a deadline, then the rest.
int tier(const PortfolioAction &action)
{
    if (action.kind == ActionKind::MissingCostBasis)
        return 0;
    return action.daysLeft ? 1 : 2;
}

QList<PortfolioAction> actionsOf(
    const QList<Holding> &holdings, const CalculationSettings &settings, const QDateTime &now)
{
    const bool institution = settings.taxpayerType == TaxpayerType::Institution;
    // 7.5 % less 5 %: what a year's wait saves an individual.
    const Decimal longTermSaving = healthDecimal(u"0.025");
    const Decimal institutionRate = healthDecimal(u"0.10");
    const Decimal shortRate = healthDecimal(u"0.075");
    const Decimal longRate = healthDecimal(u"0.05");
    QList<PortfolioAction> actions;
    for (const Holding &h : holdings) {
        const bool open = h.isOpen();
        if (h.hasMissingPrice) {
            const QString detail = open ? QStringLiteral("Your profit on ") + h.symbol
                    + QStringLiteral(" is not right until you add what you paid.")
                                        : QStringLiteral("You sold ") + h.symbol
                    + QStringLiteral(
                        " but there is no sale price, so it looks like a total loss. Add the price to fix it.");
            actions.append({ActionKind::MissingCostBasis, h.symbol, h.symbol + QStringLiteral(" is missing a price"),
                detail, Decimal(), std::nullopt});
        }
        if (!open)
            continue;
        const std::optional<qint64> days = h.holdingDays(now);
        const Decimal gain = h.unrealisedPnl(now);
        // The window is day 320 to day 365; day 365 is still short term because the long rate
        // needs more than 365. At day 330 with a gain of 6,000 the saving is 150 with 35 days
        // left, and the same holding also gets the exit tax suggestion below.
        if (!institution && days && *days <= 365 && 365 - *days <= 45 && gain > Decimal()) {
            const Decimal saving = gain * longTermSaving;
            // Above 100, not from it: the rate difference falls a hair short of 2.5 %, so a gain of
            // exactly 4,000 saves just under 100 and is not worth the wait.
            if (saving > Hundred) {
                const int left = int(365 - *days);
                actions.append({ActionKind::LongTermSoon, h.symbol,
                    h.symbol + QStringLiteral(" reaches one year in ") + QString::number(left)
                        + (left == 1 ? QStringLiteral(" day") : QStringLiteral(" days")),
                    QStringLiteral("Selling after that pays 5% tax instead of 7.5%. On your profit so far, waiting "
                                   "saves about "),
                    saving, left});
            }
        }
        // The gain is zero for a holding without market value, so an unpriced one lands in neither
        // branch. A loss of 2,000 is worth 150 to an individual at 7.5 % and 200 to an institution
        // at 10 %.
        if (gain < Decimal::fromInt(-500)) {
            actions.append({ActionKind::HarvestableLoss, h.symbol, h.symbol + QStringLiteral(" is down"),
                QStringLiteral("If you sell it in the same year you book a gain, this loss reduces the gain you pay "
                               "tax on. Worth about "),
                -gain * (institution ? institutionRate : shortRate), std::nullopt});
        } else if (gain > Decimal::fromInt(5000)) {
            // The institution rate is tested first, so neither the holding period nor the
            // long-term assumption changes it.
            const Decimal rate = institution                         ? institutionRate
                : ((days && *days > 365) || settings.assumeLongTerm) ? longRate
                                                                     : shortRate;
            // The short rate is spelled out because formatting with no decimals would lose its
            // half percent.
            const QString shown = rate == shortRate ? QStringLiteral("7.5") : (rate * Hundred).toFixed(0);
            actions.append({ActionKind::TaxOnExit, h.symbol,
                QStringLiteral("Selling ") + h.symbol + QStringLiteral(" today costs tax"),
                QStringLiteral("Your gain is not all yours. At ") + shown + QStringLiteral("% you would pay about "),
                gain * rate, std::nullopt});
        }
    }
    std::stable_sort(actions.begin(), actions.end(), [](const PortfolioAction &a, const PortfolioAction &b) {
        const int ta = tier(a);
        const int tb = tier(b);
        if (ta != tb)
            return ta < tb;
        // Rank 1 is given only when daysLeft is set, so both dereferences hold. The nearest
        // deadline comes first, and equal ones fall through to the larger amount.
        if (ta == 1 && *a.daysLeft != *b.daysLeft)
            return *a.daysLeft < *b.daysLeft;
        return a.amount > b.amount;
    });
    return actions;
}

} // namespace

std::optional<Decimal> CostDrag::percentOfProfit() const
{
    // A zero or negative profit has no meaningful percentage, so the result is empty rather than
    // 0.
    if (!(profitBeforeCosts > Decimal()))
        return std::nullopt;
    return (brokerCharges + taxPaid) / profitBeforeCosts * Hundred;
}

std::optional<ConcentrationRisk> PortfolioAnalysis::topRisk() const
{
    // The list is already sorted largest first, so its front is the top risk, be it a stock or a
    // sector.
    return concentrations.isEmpty() ? std::nullopt : std::optional<ConcentrationRisk>(concentrations.front());
}

namespace PortfolioAnalyser {

PortfolioAnalysis analyse(const QList<Holding> &holdings, const SectorLookup &sectorOf,
    const CalculationSettings &settings, const QList<StockTransaction> &transactions, const QDateTime &now)
{
    PortfolioAnalysis analysis;
    // These pointers refer into `holdings`, which must not change while they are in use.
    QList<const Holding *> open;
    QSet<QString> sectors;
    for (const Holding &h : holdings) {
        if (!h.isOpen())
            continue;
        open.append(&h);
        analysis.totalValue += h.currentValue();
        const QString sector = sectorOf ? sectorOf(h.symbol) : QString();
        if (!sector.isEmpty())
            sectors.insert(sector);
    }
    analysis.openCount = int(open.size());
    analysis.sectorCount = int(sectors.size());
    analysis.concentrations = concentrationsOf(open, sectorOf, analysis.totalValue);
    analysis.contributions = contributionsOf(holdings, now);
    analysis.actions = actionsOf(holdings, settings, now);
    analysis.costDrag = costDragOf(holdings, transactions, now);
    return analysis;
}

} // namespace PortfolioAnalyser
} // namespace tessaron
