import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The selected index's value, change, percent change and turnover.
Rectangle {
    id: box

    property var summary: ({})

    implicitHeight: DesignMetrics.w(64)
    color: AppColors.card

    Row {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: DesignMetrics.w(8)
        anchors.rightMargin: DesignMetrics.w(8)

        Repeater {
            model: [
                ["Value", box.summary.value, AppColors.textPrimary, true],
                ["Change", box.summary.change, box.summary.rising ? AppColors.gain : AppColors.loss, false],
                ["% Change", box.summary.percent, box.summary.rising ? AppColors.gain : AppColors.loss, false],
                ["Turnover", box.summary.turnover, AppColors.textPrimary, false]
            ]
            Item {
                id: cell
                required property int index
                required property var modelData
                objectName: "summary" + index
                width: cells.width / 4
                height: cells.height

                Rectangle {
                    visible: cell.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: DesignMetrics.w(36)
                    color: AppColors.divider
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(8)
                    spacing: DesignMetrics.w(2)
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData[0]
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                    AppText {
                        objectName: "summaryValue"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData[1] ?? ""
                        style: cell.modelData[3] ? AppTextStyle.text14Bold : AppTextStyle.text14SemiBold
                        color: cell.modelData[2]
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
