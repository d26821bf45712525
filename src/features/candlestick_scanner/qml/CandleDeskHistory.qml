import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// The stock history dialog's body: the patterns of the stock last loaded.
Item {
    id: body

    property var notifier: null
    property var dialog: null

    readonly property var n: notifier
    readonly property int count: n ? n.symbolRows.count : 0

    objectName: "candleDeskHistory"
    width: parent ? parent.width : 560
    implicitHeight: n !== null && n.isLoadingSymbol && count === 0 ? 240
                  : n !== null && n.symbolError.length > 0 ? 240
                  : count === 0 ? 200 : Math.max(120, Math.min(420, 40 * count + 36))

    DeskSkeletonRows {
        anchors.fill: parent
        visible: body.n !== null && body.n.isLoadingSymbol && body.count === 0
        count: 5
    }
    DeskError {
        objectName: "historyError"
        anchors.fill: parent
        visible: body.n !== null && body.n.symbolError.length > 0
        compact: true
    }
    DeskEmpty {
        objectName: "historyEmpty"
        anchors.fill: parent
        visible: body.n !== null && !body.n.isLoadingSymbol && body.n.symbolError.length === 0 && body.count === 0
        compact: true
        icon: "candlestick-chart"
        title: "No patterns"
    }
    Rectangle {
        anchors.fill: parent
        visible: body.count > 0 && body.n.symbolError.length === 0
        radius: 8
        color: "transparent"
        border.color: DeskPalette.border
        border.width: 1
        clip: true
        DeskTable {
            objectName: "historyTable"
            anchors.fill: parent
            anchors.margins: 1
            model: body.n ? body.n.symbolRows : null
            rowHeight: 40
            columns: [
                DeskColumn {
                    label: "Date"; width: 110; role: "date"
                    sortKey: row => row.date ? new Date(row.date).getTime() : 0
                    cell: Component { AppText { required property var row; verticalAlignment: Text.AlignVCenter; text: row.date ? DeskFormat.date(row.date) : "-"; style: DeskText.body } }
                },
                DeskColumn {
                    label: "Pattern"; flex: 3; role: "patternName"; sortRole: "patternName"
                    cell: Component { AppText { required property var row; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; text: ScanKit.sentenceCase(row.patternName); style: DeskText.body } }
                },
                DeskColumn {
                    label: "Bias"; width: 110; numeric: true; role: "bias"
                    cell: Component {
                        AppText {
                            required property var row
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            text: row.biasLabel
                            style: DeskText.body.weight(600).color(ScanKit.tone(CandleWords.biasColor(row.bias, AppColors.isDark)))
                        }
                    }
                }
            ]
        }
    }
}
