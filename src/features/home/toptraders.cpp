#include "features/home/toptraders.h"

#include "features/models/turnovervolumeutils.h"

#include <algorithm>

namespace tessaron::toptraders {

int clampTab(int index)
{
    return std::clamp(index, 0, TabCount - 1);
}

RankingType rankingType(int tab)
{
    return rankingchoices::rankingTypes().at(clampTab(tab));
}

QString percentText(int tab, double percent)
{
    if (clampTab(tab) <= 1)
        return QString::number(percent, 'f', 2) + QLatin1Char('%');
    return TurnoverVolumeUtils::formatChangePercent(percent);
}

} // namespace tessaron::toptraders
