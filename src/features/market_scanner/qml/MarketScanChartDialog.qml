import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart

// The levels chart of a row: its last three months of daily candles with
// the scanner's levels over them.
Item {
    id: chart

    property string symbol
    property int chartKind: FeatureChartKinds.FeatureChartKind.pivot
    property string chartTitle
    // Set by the dialog that shows this.
    property var dialog: null

    objectName: "levelsChart"
    implicitWidth: 760
    implicitHeight: column.implicitHeight

    Column {
    id: column
    width: chart.width

    Item {
        width: chart.width
        height: 32 + 2 * 14
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            DeskSymbolBadge { symbol: chart.symbol; size: 32 }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: chart.symbol + ", " + chart.chartTitle
                style: DeskText.title.size(15)
            }
        }
        DeskIconButton {
            objectName: "chartClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "x"
            tooltip: "Close"
            pressAction: () => { if (chart.dialog) chart.dialog.closeWith(undefined) }
        }
    }
    Rectangle {
        width: chart.width
        height: 1
        color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x14 / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x14 / 255)
    }
    Item {
        width: chart.width
        height: card.height + 32
        FeatureChartCard {
            id: card
            x: 16
            y: 16
            width: chart.width - 32
            symbol: chart.symbol
            kind: chart.chartKind
            chartHeight: 380
        }
    }
    }
}
