import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Home

// One group of the change summary over the live stock list: its table, a
// spinner while the list loads, the error with "Retry" after a failure.
Item {
    id: view

    property int tab: 0

    signal open(string location)

    readonly property color tint: AppColors.withOpacityFactor(
        tab === 1 || tab === 4 ? AppColors.loss : tab === 2 ? AppColors.textSecondary : AppColors.gain, 0.06)

    ChangeSummaryTableModel {
        id: table
        tab: view.tab
    }

    ListView {
        id: list
        objectName: "changeRows"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.fill: parent
        clip: true
        visible: table.status === "success"
        model: table.status === "success" ? table.rows : null
        header: ChangeSummaryHeader {
            width: list.width
            model: table
        }
        delegate: Rectangle {
            id: row
            required property string symbol
            required property string ltpText
            required property string highText
            required property string lowText
            required property string changeText
            required property string changePercentText
            required property string previousCloseText
            required property bool positive
            width: list.width
            height: DesignMetrics.w(44)
            color: view.tint
            Row {
                x: DesignMetrics.w(8)
                width: parent.width - 2 * DesignMetrics.w(8)
                height: parent.height
                Repeater {
                    model: [row.symbol, row.ltpText, row.highText, row.lowText, row.changeText, row.changePercentText,
                        row.previousCloseText]
                    AppText {
                        required property int index
                        required property string modelData
                        objectName: "changeCell" + index
                        width: parent.width / 7
                        height: parent.height
                        leftPadding: 2
                        rightPadding: 2
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        style: AppTextStyle.text12Bold
                        color: index === 0 ? AppColors.brandGreen
                            : index === 4 || index === 5 ? (row.positive ? AppColors.gain : AppColors.loss)
                            : AppColors.textPrimary
                        // A long symbol may end in "…"; a price shrinks to stay whole
                        // in a seventh of a phone's width.
                        elide: Text.ElideRight
                        fontSizeMode: index === 0 ? Text.FixedSize : Text.HorizontalFit
                        minimumPixelSize: 8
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
                onClicked: view.open(RouteLocations.stockDetail(row.symbol))
            }
        }
        ScrollBar.vertical: ScrollBar { }
    }

    ProgressRing {
        anchors.centerIn: parent
        width: DesignMetrics.w(28)
        height: DesignMetrics.w(28)
        color: AppColors.brandGreen
        visible: table.status === "loading"
    }

    Column {
        objectName: "changeError"
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        visible: table.status === "error"
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Error loading data"
            style: AppTextStyle.text14Medium.textSecondary
        }
        CustomButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Retry"
            onPressed: table.retry()
        }
    }
}
