/*
 * Holds the bars' rules as free functions that work from their arguments alone and keep no state,
 * so the same input gives the same answer.
 */
#include "desktop/shell/deskbars.h"

#include "market/models/marketasof.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

constexpr double BreadthFrom = 320;
constexpr double TurnoverFrom = 470;
constexpr double ChipWidth = 175;
constexpr int MainIndexCount = 4;

} // namespace

DeskStatusFill deskStatusFill(double width, bool hasSummary, int indexCount)
{
    DeskStatusFill fill;
    fill.breadth = hasSummary && width >= BreadthFrom;
    fill.turnover = hasSummary && width >= TurnoverFrom;
    // With a summary and a width of 800, 290 + 150 = 440 is reserved; 360 / 175 rounds down to 2
    // extra chips, so 3 are shown if there are that many indices.
    const double reserved = (fill.breadth ? 290 : 170) + (fill.turnover ? 150 : 0);
    const double fits = std::floor((width - reserved) / ChipWidth);
    // Converting NaN or an infinity to int is undefined, so those count as no extra chip; clamping
    // before the cast also turns a negative remainder into 0.
    const int extra = std::isfinite(fits) ? int(std::clamp(fits, 0.0, 3.0)) : 0;
    fill.chips = std::min(extra + 1, std::clamp(indexCount, 0, MainIndexCount));
    return fill;
}

QString deskIndexChipName(const QString &name)
{
    // Without a regular expression: the bars name their chips on every tick.
    constexpr QLatin1String word("index");
    QStringView bare = QStringView(name).trimmed();
    if (bare.endsWith(word, Qt::CaseInsensitive))
        bare.chop(word.size());
    // Trims again, as cutting the word from "NEPSE Index" leaves a blank at the end.
    return bare.trimmed().toString();
}

QList<MarketIndexModel> deskMainIndices(const QList<MarketIndexModel> &indices)
{
    QList<MarketIndexModel> main;
    // Points into the given list, or is null when NEPSE is not there; then the first four are
    // taken in list order.
    const MarketIndexModel *nepse = nepseIndexIn(indices);
    if (nepse)
        main.append(*nepse);
    for (const MarketIndexModel &index : indices) {
        if (main.size() == MainIndexCount)
            break;
        // Compares addresses, not values, so just the element already added is skipped.
        if (&index != nepse)
            main.append(index);
    }
    return main;
}

QString deskMarketStatusText(const std::optional<MarketSummary> &summary)
{
    if (!summary)
        return QStringLiteral("Connecting");
    return summary->isOpen() ? QStringLiteral("Market open") : QStringLiteral("Market closed");
}

ThemeMode deskThemeToggleTarget(ThemeMode mode, bool lookIsDark)
{
    const bool dark = mode == ThemeMode::dark || (mode == ThemeMode::system && lookIsDark);
    return dark ? ThemeMode::light : ThemeMode::dark;
}

} // namespace tessaron

#include "moc_deskbars.cpp"
