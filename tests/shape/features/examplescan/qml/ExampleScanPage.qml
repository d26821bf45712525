import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.ExampleScan
import Tessaron.Theme

// The stocks of one RSI zone, with the zone to choose and a refresh button.
Page {
    id: page
    objectName: "exampleScanPage"
    background: Rectangle { color: AppColors.background }

    ExampleScanWatch { id: scan }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Repeater {
                model: ["oversold", "overbought"]
                Button {
                    required property string modelData
                    objectName: modelData
                    text: modelData
                    checked: scan.value && scan.value.zone === modelData
                    onClicked: scan.value.zone = modelData
                }
            }
            Button { objectName: "refresh"; text: "Refresh"; onClicked: scan.value.refresh() }
        }
        Label {
            objectName: "error"
            visible: text !== ""
            text: scan.value ? scan.value.error : ""
            color: AppColors.textSecondary
        }
        ListView {
            objectName: "rows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: scan.value ? scan.value.rows : null
            delegate: Label {
                required property string symbol
                required property double rsi
                text: symbol + "  " + rsi.toFixed(1)
                color: AppColors.textPrimary
            }
            BusyIndicator { anchors.centerIn: parent; running: scan.value && scan.value.loading }
        }
    }
}
