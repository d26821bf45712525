import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The loading state of a list: `itemCount` shimmering cards shaped like its
// rows (a title bar, a subtitle bar and a round mark). Widths and the card's
// content height are in design units.
ListView {
    id: list
    highlightMoveDuration: 0
    highlightResizeDuration: 0

    property int itemCount: 8
    property real titleWidth: 180
    property real subtitleWidth: 140
    property real itemHeight: 80

    readonly property real padding: DesignMetrics.w(12)

    model: itemCount
    leftMargin: padding
    rightMargin: padding
    topMargin: padding
    bottomMargin: padding

    delegate: Item {
        width: list.width - list.leftMargin - list.rightMargin
        height: card.height + DesignMetrics.w(12)

        CustomContainer {
            id: card
            width: parent.width
            padding: DesignMetrics.w(16)
            radius: DesignMetrics.w(12)
            color: AppColors.card

            LoadingCardShimmer {
                implicitHeight: DesignMetrics.w(list.itemHeight)
                titleWidth: DesignMetrics.w(list.titleWidth)
                subtitleWidth: DesignMetrics.w(list.subtitleWidth)
            }
        }
    }
}
