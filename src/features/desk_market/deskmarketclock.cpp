/*
 * Splits a market's "as of" label into its day and its trailing clock time, and turns three counts
 * into bar segments. The functions keep no state beyond two patterns, each compiled on first use.
 * The clock and the dashboard pill read labels through different patterns, so a change to one does
 * not reach the other.
 */
#include "features/desk_market/deskmarketclock.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

const QRegularExpression &clockPattern()
{
    // The comma is optional and spaces may follow the time, so both "3:00 PM" and "Jul 3, 3:00 PM
    // " match.
    static const QRegularExpression pattern(QStringLiteral(R"(,?\s*(\d{1,2}:\d{2}\s?[AP]M)\s*$)"));
    return pattern;
}

const QRegularExpression &homeClockPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(,\s*(\d{1,2}:\d{2}\s*[AP]M)$)"));
    return pattern;
}

} // namespace

std::optional<QString> DeskMarketClock::time() const
{
    if (!asOf)
        return std::nullopt;
    const QRegularExpressionMatch match = clockPattern().match(*asOf);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::optional<QString> DeskMarketClock::day() const
{
    if (!asOf)
        return std::nullopt;
    QString label = asOf->trimmed();
    if (label.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch match = clockPattern().match(label);
    // The whole match goes, comma included: "Jul 3, 3:00 PM" leaves "Jul 3", and "3:00 PM" alone
    // leaves nothing.
    if (match.hasMatch())
        label.remove(match.capturedStart(0), match.capturedLength(0));
    label = label.trimmed();
    if (label.isEmpty())
        return std::nullopt;
    return label;
}

HomeFreshness homeMarketFreshness(bool hasSummary, const QString &marketStatus, const std::optional<QString> &asOf)
{
    if (!hasSummary)
        return {};
    const bool live = marketStatus == QLatin1String("open");
    if (!asOf || asOf->isEmpty())
        return {std::nullopt, live};
    const QRegularExpressionMatch match = homeClockPattern().match(*asOf);
    if (live)
        return {match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt, true};
    // A closed market whose label does not match shows the label whole; a live one shows no text.
    return {match.hasMatch() ? asOf->left(match.capturedStart(0)) : *asOf, false};
}

QList<DeskBreadthSegment> deskBreadthSegments(int up, int flat, int down)
{
    // Clamped before the gaps are decided: 3, -1, 2 gives up without a gap and down with one.
    up = std::max(up, 0);
    flat = std::max(flat, 0);
    down = std::max(down, 0);
    QList<DeskBreadthSegment> segments;
    if (up > 0)
        segments.append({DeskBreadthSegment::up, up, false});
    if (flat > 0)
        segments.append({DeskBreadthSegment::flat, flat, up > 0});
    if (down > 0)
        segments.append({DeskBreadthSegment::down, down, up > 0 || flat > 0});
    return segments;
}

} // namespace tessaron
