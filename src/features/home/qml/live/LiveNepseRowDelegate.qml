import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One security of the live table, striped by its position.
Rectangle {
    id: row

    required property int index
    required property string symbol
    required property string ltp
    required property string high
    required property string low
    required property string change
    required property string changePercent
    required property string quantity
    required property bool rising

    signal open(string symbol)

    height: DesignMetrics.w(44)
    color: index % 2 === 0 ? AppColors.surface : AppColors.container

    Row {
        anchors.fill: parent
        Repeater {
            model: [row.symbol, row.ltp, row.high, row.low, row.change, row.changePercent, row.quantity]
            AppText {
                required property int index
                required property string modelData
                width: row.width / 7
                height: row.height
                leftPadding: 2
                rightPadding: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                style: AppTextStyle.text12SemiBold
                color: index === 0 ? AppColors.brandGreen
                    : index === 4 || index === 5 ? (row.rising ? AppColors.gain : AppColors.loss)
                    : AppColors.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.divider
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.open(row.symbol)
    }
}
