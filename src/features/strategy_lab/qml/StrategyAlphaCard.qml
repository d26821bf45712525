import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The plan page's card: a rounded box in the card colour with a thin border,
// its one column of content padded inside.
Rectangle {
    id: card

    property real pad: DesignMetrics.w(16)
    default property alias content: body.data
    readonly property alias body: body

    implicitHeight: body.implicitHeight + 2 * pad
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: body
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(10)
    }
}
