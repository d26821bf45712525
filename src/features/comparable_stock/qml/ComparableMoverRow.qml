import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// One ranked mover: rank, symbol with its sector, price and the day's change
// in the side's colour.
ScannerPressable {
    id: row
    objectName: "moversRow"

    property var mover: null
    property color sideColor: AppColors.gain
    property var tapAction: null

    readonly property real change: mover ? mover.changePct : 0

    implicitHeight: DesignMetrics.w(60)
    pressedScale: 0.985
    onTapped: if (row.tapAction) row.tapAction(row.mover)

    Rectangle {
        width: row.width
        height: row.height
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.color: AppColors.border
        AppText {
            id: rank
            objectName: "moversRank"
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(26)
            text: String(row.mover ? row.mover.rank : 0).padStart(2, "0")
            style: AppTextStyle.text13Bold.textTertiary
        }
        Column {
            anchors.left: rank.right
            anchors.leftMargin: DesignMetrics.w(8)
            anchors.right: price.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                elide: Text.ElideRight
                text: row.mover ? row.mover.symbol : ""
                style: AppTextStyle.text14Bold.textPrimary
            }
            AppText {
                visible: text.length > 0
                width: parent.width
                elide: Text.ElideRight
                text: row.mover ? row.mover.sector.toUpperCase() : ""
                style: AppTextStyle.text10Medium.textTertiary
            }
        }
        AppText {
            id: price
            anchors.right: pill.left
            anchors.rightMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            text: ComparableKit.rupees(row.mover ? row.mover.ltp : 0)
            style: AppTextStyle.text13SemiBold.textPrimary
        }
        Rectangle {
            id: pill
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(DesignMetrics.w(64), changeText.implicitWidth + DesignMetrics.w(14))
            height: changeText.implicitHeight + DesignMetrics.w(8)
            radius: DesignMetrics.w(8)
            color: AppColors.withOpacityFactor(row.sideColor, 0.14)
            AppText {
                id: changeText
                objectName: "moversChange"
                anchors.centerIn: parent
                text: DeskFormat.percent(row.change, 1)
                style: AppTextStyle.text12Bold.color(row.sideColor)
            }
        }
    }
}
