#pragma once

#include "market/portfolio/healthanalysis.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct Holding;
struct PortfolioTotals;
struct RiskAnalysis;

enum class ShareWidget { Overview, Concentration, Contribution, Risk };
// How much a shared picture reveals: weights and returns only, sectors in
// place of stock names, or rupee amounts as well.
enum class SharePrivacy { PercentOnly, SectorsOnly, Full };

QString shareWidgetLabel(ShareWidget card); // "Overview", "Concentration", "Profit sources", "Risk"

struct ShareRow {
    QString label;
    double percent = 0;
    std::optional<double> returnPercent;
    std::optional<double> amount;

    friend bool operator==(const ShareRow &, const ShareRow &) = default;
};

struct ShareablePortfolio {
    static constexpr int MaxRows = 4;

    ShareWidget card = ShareWidget::Overview;
    SharePrivacy privacy = SharePrivacy::PercentOnly;
    std::optional<QString> portfolioName;
    QDateTime createdAt;
    QString periodLabel;
    QList<ShareRow> rows;
    std::optional<double> returnPercent;
    std::optional<int> holdingCount;
    std::optional<double> marketValue;
    std::optional<double> totalProfit;
    std::optional<QString> headline;
    std::optional<QString> subline;
    std::optional<QString> highlight;
};

// The content of the share cards, from the portfolio's figures at one
// privacy level; none when a card has nothing to show.
namespace ShareableBuilder {

std::optional<ShareablePortfolio> overview(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const QList<Holding> &holdings, const PortfolioTotals &totals);
std::optional<ShareablePortfolio> concentration(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const PortfolioAnalysis &analysis);
std::optional<ShareablePortfolio> contribution(const QDateTime &now, const std::optional<QString> &name,
    SharePrivacy privacy, const SectorLookup &sectorOf, const PortfolioAnalysis &analysis);
std::optional<ShareablePortfolio> risk(const QDateTime &now, const std::optional<QString> &name, SharePrivacy privacy,
    const SectorLookup &sectorOf, const RiskAnalysis &analysis);

// Rows of one label summed, in the order of their first row, then largest
// share first; the returns go.
QList<ShareRow> mergeByLabel(const QList<ShareRow> &rows);

} // namespace ShareableBuilder
} // namespace tessaron
