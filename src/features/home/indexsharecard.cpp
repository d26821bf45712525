/*
 * Builds the texts for sharing an index: its value, labelled figures, market status, the message
 * to send and a signature. The functions keep no state and work from an optional index and an
 * optional summary, each with a fallback when one is absent. summaryText joins the others' wording
 * into one message, using isSector for its title and statusText for its status line.
 */
#include "features/home/indexsharecard.h"

#include "kits/desk/deskformat.h"
#include "market/models/turnovervolumeutils.h"
#include "market/utils/marketindexutils.h"

#include <QStringList>

#include <cmath>

namespace tessaron::indexshare {

// The type's case is ignored, and no index at all counts as not a sector.
bool isSector(const std::optional<MarketIndexModel> &index)
{
    return index && index->type.toLower() == QLatin1String("sector");
}

QString valueText(const std::optional<MarketIndexModel> &index)
{
    return DeskFormat::price(index ? index->currentValue : 0.0);
}

// The pairs come in the order of the calls below, from none to six of them, so a caller cannot
// count on a label being at a fixed place.
QList<QPair<QString, QString>> stats(const std::optional<MarketIndexModel> &index)
{
    QList<QPair<QString, QString>> pairs;
    if (!index)
        return pairs;
    // NaN fails every "> 0" test, so it is left out like 0.
    const auto add = [&pairs](const char *label, double value, const QString &text) {
        if (value > 0)
            pairs.append({QString::fromLatin1(label), text});
    };
    add("OPEN", index->open, DeskFormat::price(index->open));
    add("HIGH", index->high, DeskFormat::price(index->high));
    add("LOW", index->low, DeskFormat::price(index->low));
    add("PREV CLOSE", index->previousClose, DeskFormat::price(index->previousClose));
    add("TURNOVER", index->turnover, DeskFormat::rupees(index->turnover));
    add("52W HIGH", index->fiftyTwoWeekHigh, DeskFormat::price(index->fiftyTwoWeekHigh));
    return pairs;
}

// The summary's own message wins over its open flag; without a summary the text is "Market
// closed".
QString statusText(const std::optional<MarketSummary> &summary)
{
    if (summary && !summary->marketStatusMessage.isEmpty())
        return summary->marketStatusMessage;
    return summary && summary->isOpen() ? QStringLiteral("Market open") : QStringLiteral("Market closed");
}

// The parts are lines joined by a newline, and an empty string among them makes a blank line. With
// no index the message is just "NEPSE index", the status and the link, with a blank line between
// each.
QString summaryText(const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary,
    const QString &asOf, const QString &link)
{
    QStringList lines;
    lines.append((index ? index->index : QStringLiteral("NEPSE"))
        + (isSector(index) ? QStringLiteral(" sector") : QStringLiteral(" index")));
    if (index) {
        // NaN is tested first because it fails ">= 0" and would otherwise get the falling arrow.
        // An unchanged index, at 0, gets the rising one.
        const QString arrow = std::isnan(index->change) ? QStringLiteral("•")
            : index->change >= 0                        ? QStringLiteral("▲")
                                                        : QStringLiteral("▼");
        lines.append(DeskFormat::price(index->currentValue) + QStringLiteral("  ") + arrow + QLatin1Char(' ')
            + MarketIndexUtils::formatChange(index->change) + QStringLiteral(" (")
            + TurnoverVolumeUtils::formatChangePercent(index->perChange) + QLatin1Char(')'));
        QStringList items;
        // A range needs both ends, so a missing high or low drops the whole item.
        if (index->high > 0 && index->low > 0)
            items.append(QStringLiteral("• Day range ") + DeskFormat::price(index->low) + QStringLiteral("–")
                + DeskFormat::price(index->high));
        if (index->turnover > 0)
            items.append(QStringLiteral("• Turnover ") + DeskFormat::rupees(index->turnover));
        if (index->fiftyTwoWeekHigh > 0)
            items.append(QStringLiteral("• 52-wk high ") + DeskFormat::price(index->fiftyTwoWeekHigh));
        // The blank line is added only along with items; otherwise it would meet the one before
        // the status and leave two in a row.
        if (!items.isEmpty()) {
            lines.append(QString());
            lines.append(items);
        }
    }
    lines.append(QString());
    lines.append(statusText(summary) + (asOf.isEmpty() ? QString() : QStringLiteral(" · as of ") + asOf));
    lines.append(QString());
    lines.append(QStringLiteral("Live NEPSE on Tessaron 👉 ") + link);
    return lines.join(QLatin1Char('\n'));
}

// Only the index's name goes in, not its figures, so a price tick leaves the signature as it was,
// while an index arriving changes it: key "nepse" and code "1D" give "nepse|1D|null" before there
// is one.
QString signature(const QString &indexKey, const QString &timeframeCode, const std::optional<MarketIndexModel> &index)
{
    return indexKey + QLatin1Char('|') + timeframeCode + QLatin1Char('|')
        + (index ? index->index : QStringLiteral("null"));
}

} // namespace tessaron::indexshare
