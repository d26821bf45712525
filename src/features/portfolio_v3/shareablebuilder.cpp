/*
 * Turns portfolio figures into the content of a single share card, or nullopt when there is too
 * little to draw it from. Each builder picks its usable items, makes a row for each, labels it by
 * symbol or sector, and passes the rows through a shared step that merges sectors and limits the
 * count. Privacy is applied while the content is built: rupee amounts are filled in only under
 * Full, and under SectorsOnly symbols are replaced before they reach a row or headline.
 */
#include "features/portfolio_v3/shareablebuilder.h"

#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/pv3format.h"
#include "market/portfolio/riskanalysis.h"

#include <algorithm>

namespace tessaron {

QString shareWidgetLabel(ShareWidget card)
{
    switch (card) {
    case ShareWidget::Overview: return QStringLiteral("Overview");
    case ShareWidget::Concentration: return QStringLiteral("Concentration");
    case ShareWidget::Contribution: return QStringLiteral("Profit sources");
    case ShareWidget::Risk: return QStringLiteral("Risk");
    }
    // Reached only by a value outside the enum, such as an int cast from elsewhere; it gets an
    // empty label.
    return {};
}

namespace ShareableBuilder {

namespace {

// A missing lookup, an unknown symbol or a blank sector all give "Other", so under SectorsOnly
// such holdings end up together in one row.
QString sectorName(const SectorLookup &sectorOf, const QString &symbol)
{
    const QString sector = sectorOf ? sectorOf(symbol).trimmed() : QString();
    return sector.isEmpty() ? QStringLiteral("Other") : sector;
}

QString labelFor(const SectorLookup &sectorOf, SharePrivacy privacy, const QString &symbol)
{
    return privacy == SharePrivacy::SectorsOnly ? sectorName(sectorOf, symbol) : symbol;
}

QList<ShareRow> finish(QList<ShareRow> rows, SharePrivacy privacy)
{
    // Merging comes before the cut, so a small holding still counts towards its sector instead of
    // being dropped first. Rows that aren't merged keep the caller's order, which then decides
    // which ones survive.
    if (privacy == SharePrivacy::SectorsOnly)
        rows = mergeByLabel(rows);
    if (rows.size() > ShareablePortfolio::MaxRows)
        rows.resize(ShareablePortfolio::MaxRows);
    return rows;
}

ShareablePortfolio base(ShareWidget card, const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const char *period)
{
    ShareablePortfolio content;
    content.card = card;
    content.privacy = privacy;
    content.portfolioName = name;
    content.createdAt = now;
    content.periodLabel = QLatin1String(period);
    return content;
}

// percent of part over whole, 0 when the whole is not above 0.
double shareOf(Decimal part, Decimal whole)
{
    // Covers a zero and a negative whole, so the division below is always by a positive number.
    // The part may be negative: -50 over 1000 gives -5.
    if (!(whole > Decimal()))
        return 0;
    return (part / whole * Decimal::fromInt(100)).toDouble();
}

QString wholePercent(double value)
{
    // A double that has no Decimal form becomes 0. The grouping commas are taken out for use
    // inside a sentence: 1234.4 reads "1234".
    return Pv3Format::amount(Decimal::fromDouble(value).value_or(Decimal()).rounded(0), 0).remove(QLatin1Char(','));
}

} // namespace

// Adds up rows that share a label and orders the result by percent, largest first; ties keep the
// order in which the labels first appeared. Banks 30, Hydro 35, Banks 10 becomes Banks 40, Hydro
// 35.
QList<ShareRow> mergeByLabel(const QList<ShareRow> &rows)
{
    QList<ShareRow> merged;
    for (const ShareRow &row : rows) {
        auto at = std::find_if(merged.begin(), merged.end(), [&](const ShareRow &m) { return m.label == row.label; });
        if (at == merged.end()) {
            // The return percent is dropped, because returns of separate holdings can't be added
            // into one for the group.
            merged.append({row.label, row.percent, std::nullopt, row.amount});
            continue;
        }
        at->percent += row.percent;
        if (at->amount && row.amount)
            *at->amount += *row.amount;
    }
    std::stable_sort(
        merged.begin(), merged.end(), [](const ShareRow &a, const ShareRow &b) { return a.percent > b.percent; });
    return merged;
}

std::optional<ShareablePortfolio> overview(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const QList<Holding> &holdings, const PortfolioTotals &totals)
{
    QList<Holding> open;
    for (const Holding &holding : holdings)
        if (holding.isOpen())
            open.append(holding);
    if (open.isEmpty())
        return std::nullopt;
    // The largest holdings must come first, since the row limit later cuts from the end without
    // sorting.
    std::stable_sort(open.begin(), open.end(),
        [](const Holding &a, const Holding &b) { return a.currentValue() > b.currentValue(); });
    // Row shares are taken over the open holdings' own sum. With values 600 and 400 the rows read
    // 60 and 40; a sum of 0 gives every row 0.
    Decimal total;
    for (const Holding &holding : open)
        total += holding.currentValue();

    ShareablePortfolio content = base(ShareWidget::Overview, now, name, privacy, "All");
    content.returnPercent = shareOf(totals.unrealised, totals.invested);
    QList<ShareRow> rows;
    for (const Holding &holding : open) {
        ShareRow row;
        row.label = labelFor(sectorOf, privacy, holding.symbol);
        row.percent = shareOf(holding.currentValue(), total);
        // A single holding's return is left out under SectorsOnly, while the portfolio's overall
        // return above is shown at every privacy level.
        if (privacy != SharePrivacy::SectorsOnly)
            row.returnPercent = shareOf(holding.unrealisedPnl(now), holding.invested);
        if (privacy == SharePrivacy::Full)
            row.amount = holding.currentValue().toDouble();
        rows.append(row);
    }
    content.rows = finish(rows, privacy);
    // Counts the open holdings before merging and cutting, so it can exceed the number of rows.
    content.holdingCount = int(open.size());
    if (privacy == SharePrivacy::Full) {
        content.marketValue = totals.marketValue.toDouble();
        content.totalProfit = totals.allTimeProfit().toDouble();
    }
    return content;
}

std::optional<ShareablePortfolio> concentration(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const PortfolioAnalysis &analysis)
{
    const std::optional<ConcentrationRisk> top = analysis.topRisk();
    if (!top)
        return std::nullopt;
    ShareablePortfolio content = base(ShareWidget::Concentration, now, name, privacy, "Now");
    QList<ShareRow> rows;
    for (const ConcentrationRisk &item : analysis.concentrations) {
        // Sector entries cover the same money as the holdings in them, so listing both would count
        // it twice.
        if (item.isSector)
            continue;
        ShareRow row;
        row.label = labelFor(sectorOf, privacy, item.name);
        row.percent = item.percent.toDouble();
        if (privacy == SharePrivacy::Full)
            row.amount = item.value.toDouble();
        rows.append(row);
    }
    content.rows = finish(rows, privacy);
    // The top risk can be a sector, whose name is already fit to show; a holding's symbol still
    // has to go through the privacy label.
    const QString label = top->isSector ? top->name : labelFor(sectorOf, privacy, top->name);
    content.headline
        = label + QStringLiteral(" is ") + wholePercent(top->percent.toDouble()) + QStringLiteral("% of the portfolio");
    if (privacy == SharePrivacy::Full) {
        // A tenth of the position's value: 50,000 gives 5,000. It is a rupee figure, so it is
        // worded only under Full.
        const QString tenth = Pv3Format::rupees(top->value / Decimal::fromInt(10), 0);
        content.subline = QStringLiteral("A 10% fall here costs ") + tenth;
        content.highlight = tenth;
    } else {
        content.subline = QStringLiteral("One holding drives most of the outcome");
    }
    return content;
}

std::optional<ShareablePortfolio> contribution(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const PortfolioAnalysis &analysis)
{
    // Losses and zero profits are left out, and the analysis's order is kept. That order decides
    // both the rows that survive the cut and the two holdings summed in the headline.
    QList<ProfitContribution> kept;
    for (const ProfitContribution &item : analysis.contributions)
        if (item.profit > Decimal())
            kept.append(item);
    if (kept.isEmpty())
        return std::nullopt;
    ShareablePortfolio content = base(ShareWidget::Contribution, now, name, privacy, "All");
    QList<ShareRow> rows;
    for (const ProfitContribution &item : kept) {
        ShareRow row;
        row.label = labelFor(sectorOf, privacy, item.symbol);
        row.percent = item.sharePercent.toDouble();
        if (privacy == SharePrivacy::Full)
            row.amount = item.profit.toDouble();
        rows.append(row);
    }
    content.rows = finish(rows, privacy);
    if (kept.size() < 2) {
        content.headline = labelFor(sectorOf, privacy, kept.first().symbol) + QStringLiteral(" made ")
            + wholePercent(kept.first().sharePercent.toDouble()) + QStringLiteral("% of the gains");
    } else {
        // The two shares are added as decimals and rounded once, so 30.4 and 20.4 read 51 rather
        // than 50. No symbol is named, so no privacy label is needed.
        content.headline = QStringLiteral("Two holdings made ")
            + wholePercent((kept.at(0).sharePercent + kept.at(1).sharePercent).toDouble())
            + QStringLiteral("% of the gains");
    }
    content.subline = QStringLiteral("Share of total profit");
    return content;
}

std::optional<ShareablePortfolio> risk(const QDateTime &now, const std::optional<QString> &name, SharePrivacy privacy,
    const SectorLookup &sectorOf, const RiskAnalysis &analysis)
{
    // Holdings with too few returns are left out entirely, and at least two must remain for a
    // comparison.
    QList<HoldingRisk> reliable;
    for (const HoldingRisk &item : analysis.holdings)
        if (item.returnCount >= RiskAnalysis::ReliableReturnCount)
            reliable.append(item);
    if (reliable.size() < 2)
        return std::nullopt;
    double weights = 0;
    for (const HoldingRisk &item : reliable)
        weights += item.riskWeight();
    // Guards the division below when the weights add up to nothing.
    if (!(weights > 0))
        return std::nullopt;
    ShareablePortfolio content = base(ShareWidget::Risk, now, name, privacy, "Now");
    QList<ShareRow> rows;
    // Each share is of the kept holdings' combined risk weight, not of the whole portfolio:
    // weights 0.3 and 0.1 give 75 and 25. Amounts stay empty at every privacy level.
    for (const HoldingRisk &item : reliable)
        rows.append(
            {labelFor(sectorOf, privacy, item.symbol), item.riskWeight() / weights * 100, std::nullopt, std::nullopt});
    content.rows = finish(rows, privacy);
    content.headline = QStringLiteral("The biggest holding is not the biggest risk");
    content.subline = QStringLiteral("Weight x volatility. The ranking is the insight.");
    return content;
}

} // namespace ShareableBuilder
} // namespace tessaron
