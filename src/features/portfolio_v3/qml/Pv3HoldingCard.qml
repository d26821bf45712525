import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// One open holding: symbol and units, value, and the profit in percent, or
// today's move in rupees with `todaysMove` (when a live price moved it).
Pv3Card {
    id: card
    objectName: "pv3HoldingCard_" + (holding.symbol || "")

    property var holding: ({})
    property var opened: null
    property var more: null
    property bool todaysMove: false
    readonly property bool showToday: todaysMove && !!holding.showToday

    function tone(sign) { return sign > 0 ? AppColors.gain : (sign < 0 ? AppColors.loss : AppColors.textSecondary) }

    padding: DesignMetrics.w(14)
    tapAction: opened
    longPressAction: more
    Item {
        width: parent ? parent.width : 0
        height: Math.max(left.implicitHeight, right.implicitHeight)
        Column {
            id: left
            anchors.left: parent.left
            anchors.right: right.left
            anchors.rightMargin: DesignMetrics.w(8)
            spacing: DesignMetrics.w(2)
            AppText {
                width: parent ? parent.width : 0
                elide: Text.ElideRight
                style: AppTextStyle.text15Bold.poppins
                color: AppColors.textPrimary
                text: card.holding.symbol || ""
            }
            AppText {
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: (card.holding.unitsText || "") + (card.holding.hasPrice ? " · " + card.holding.ltpText : "")
            }
        }
        Row {
            id: right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(4)
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    anchors.right: parent.right
                    style: AppTextStyle.text14SemiBold.poppins
                    color: AppColors.textPrimary
                    text: card.holding.hasPrice ? card.holding.valueText : "—"
                }
                AppText {
                    objectName: "holdingFigure"
                    anchors.right: parent.right
                    style: AppTextStyle.text11Medium.poppins
                    color: card.showToday ? card.tone(card.holding.todaySign) : card.tone(card.holding.pnlSign)
                    text: card.showToday ? card.holding.todayText : card.holding.pnlPercentText
                }
            }
            Pv3Pressable {
                objectName: "holdingMore"
                accessibleName: "More for " + (card.holding.symbol || "")
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(28)
                height: width
                tapAction: card.more
                AppIcon {
                    anchors.centerIn: parent
                    name: "ellipsis-vertical"
                    size: DesignMetrics.w(16)
                    color: AppColors.textTertiary
                }
            }
        }
    }
}
