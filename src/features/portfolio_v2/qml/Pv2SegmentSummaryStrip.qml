import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A segment's own totals above its holdings: invested, value, P&L.
Rectangle {
    id: strip
    objectName: "pv2SegmentStrip"

    property var figures: ({})
    readonly property color tone: figures.up === false ? AppColors.loss : AppColors.gain

    implicitHeight: cells.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Row {
        id: cells
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        Repeater {
            model: [
                { label: "Invested", value: strip.figures.invested || "", sub: "", colored: false },
                { label: "Value", value: strip.figures.value || "", sub: "", colored: false },
                { label: "P&L", value: strip.figures.pnl || "", sub: strip.figures.percent || "", colored: true },
            ]
            Item {
                id: cell
                required property var modelData
                required property int index
                objectName: "stripCell_" + modelData.label
                width: cells.width / 3
                height: column.implicitHeight
                Rectangle {
                    visible: cell.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: DesignMetrics.w(28)
                    color: AppColors.divider
                }
                Column {
                    id: column
                    x: DesignMetrics.w(12)
                    width: parent.width - 2 * x
                    AppText { style: AppTextStyle.text10Medium.poppins; color: AppColors.textTertiary; text: cell.modelData.label }
                    AppText {
                        objectName: "stripValue"
                        width: parent.width
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        style: AppTextStyle.text13SemiBold.poppins
                        color: cell.modelData.colored ? strip.tone : AppColors.textPrimary
                        text: cell.modelData.value
                    }
                    AppText {
                        visible: cell.modelData.sub !== ""
                        style: AppTextStyle.text10Medium.poppins
                        color: strip.tone
                        text: cell.modelData.sub
                    }
                }
            }
        }
    }
}
