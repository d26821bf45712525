import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// The seven factor scores of a row on a seven-axis radar.
WatchlistRadarPainter {
    id: radar
    property var row: ({})
    property real size: DesignMetrics.w(190)

    readonly property string colorKey: AiWatchlistWords.scoreColorKey(row.score ?? 0)
    width: size
    height: size
    values: AiWatchlistWords.factors().map(f => ((row.breakdown ?? {})[f.key] ?? { score: 0 }).score / 100)
    labels: AiWatchlistWords.factors().map(f => f.shortLabel)
    shapeColor: colorKey === "gain" ? AppColors.gain : colorKey === "loss" ? AppColors.loss : colorKey
    ringColor: AppColors.border
    spokeColor: AppColors.textTertiary
    labelColor: AppColors.textSecondary
    Accessible.role: Accessible.Graphic
    Accessible.name: "Factor radar"
}
