#include "features/ipo/ipoissuerow.h"

#include "kits/desk/deskformat.h"

#include <algorithm>

namespace tessaron {

IpoIssueRow IpoIssueRow::from(const IpoPipelineModel &issue, const QString &status, const QDateTime &now)
{
    IpoIssueRow row;
    row.id = issue.id;
    row.symbol = issue.symbol;
    row.company = issue.company;
    row.sector = issue.sector;
    row.status = status;
    row.subtitle = ipodisplay::subtitle(issue, status, now);
    const QString opening = issue.openingDateLongDisplay();
    const QString closing = issue.closingDateLongDisplay();
    row.openText = opening.isEmpty() ? QStringLiteral("N/A") : opening;
    row.closeText = closing.isEmpty() ? QStringLiteral("N/A") : closing;
    row.priceText = issue.issuePriceDisplay();
    row.tenUnitsText = issue.tenUnitsCostDisplay();
    row.unitsText = issue.totalUnitsDisplay();
    if (status == QLatin1String("open") && issue.subscriptionPercent > 0)
        row.subscriptionText = ipodisplay::subscriptionText(issue.subscriptionPercent);
    row.issuePrice = issue.issuePrice.toString();
    row.minApplyUnits = issue.minApplyUnits;
    row.maxApplyUnits = issue.maxApplyUnits;
    row.openingMs = issue.openingDate ? issue.openingDate->toMSecsSinceEpoch() : -1;
    row.closingMs = issue.closingDate ? issue.closingDate->toMSecsSinceEpoch() : -1;
    row.units = issue.units;
    return row;
}

namespace ipolists {

IpoIssueLists split(const QList<IpoPipelineModel> &active, const QList<IpoPipelineModel> &closed, IpoPipelineType type,
    const QDateTime &now)
{
    IpoIssueLists lists;
    for (const IpoPipelineModel &issue : active) {
        if (issue.type != type)
            continue;
        (issue.isOpenOn(now) ? lists.open : lists.upcoming).append(issue);
    }
    std::stable_sort(lists.open.begin(), lists.open.end(), [](const auto &a, const auto &b) {
        if (a.closingDate.has_value() != b.closingDate.has_value())
            return a.closingDate.has_value();
        return a.closingDate && *a.closingDate < *b.closingDate;
    });
    // Active issues come sorted by opening date, undated last.
    for (const IpoPipelineModel &issue : closed) {
        if (issue.type == type)
            lists.closed.append(issue);
    }
    return lists;
}

QList<IpoPipelineModel> pipelineOf(
    const QList<IpoPipelineModel> &all, IpoPipelineType type, const QSet<QString> &tradedSymbols, const QDateTime &now)
{
    QList<IpoPipelineModel> issues;
    for (const IpoPipelineModel &issue : all) {
        if (issue.type == type && !issue.isAlreadyListed(now) && !tradedSymbols.contains(issue.symbol))
            issues.append(issue);
    }
    return issues;
}

QList<IpoIssueRow> rows(const QList<IpoPipelineModel> &issues, const QString &status, const QDateTime &now)
{
    QList<IpoIssueRow> out;
    out.reserve(issues.size());
    for (const IpoPipelineModel &issue : issues)
        out.append(IpoIssueRow::from(issue, status, now));
    return out;
}

QList<IpoIssueRow> tableRows(const QList<IpoPipelineModel> &issues, const QString &status, const QDateTime &now)
{
    QList<IpoIssueRow> out = rows(issues, status, now);
    for (IpoIssueRow &row : out) {
        if (row.units > 0)
            row.unitsText = DeskFormat::compact(double(row.units));
    }
    return out;
}

} // namespace ipolists

} // namespace tessaron

#include "moc_ipoissuerow.cpp"
