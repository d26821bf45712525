import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Shell

// The bar along the bottom of the window: whether the market is open, how
// fresh its data is, the main indices and the market's breadth, as many as
// the width allows. It watches the market itself.
//   DeskStatusBar { Layout.fillWidth: true }
Rectangle {
    id: bar

    implicitHeight: 30
    color: DeskPalette.chrome

    MarketSummaryStreamWatch {
        id: summaries
    }

    MarketIndicesWatch {
        id: indices
    }

    DeskBarsMarket {
        id: market
        summaries: summaries.value
        indices: indices.value
        stripWidth: strip.width
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: DeskPalette.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 1
        spacing: 0

        MarketDot {
            objectName: "statusDot"
            live: market.open
        }

        Item {
            implicitWidth: 6
        }

        AppText {
            objectName: "statusText"
            text: market.statusText
            style: market.connecting ? DeskText.caption.weight(600)
                 : DeskText.caption.weight(600).color(market.open ? DeskPalette.gain : DeskPalette.textSecondary)
            maximumLineCount: 1
        }

        Rectangle {
            objectName: "asOfDot"
            visible: market.asOf.length > 0
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            implicitWidth: 3
            implicitHeight: 3
            radius: 1.5
            color: DeskPalette.textMuted
        }

        AppText {
            objectName: "asOfText"
            visible: market.asOf.length > 0
            text: market.asOf
            style: DeskText.caption
            maximumLineCount: 1
        }

        Item {
            implicitWidth: 16
        }

        Item {
            id: strip
            objectName: "statusStrip"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Row {
                anchors.verticalCenter: parent.verticalCenter

                // A live tick updates the figures that moved in the chips
                // shown, instead of making them anew.
                Repeater {
                    model: market.chips

                    IndexChip {
                        required property string chipName
                        required property real chipValue
                        required property real chipPercent

                        anchors.verticalCenter: parent.verticalCenter
                        name: chipName
                        value: chipValue
                        percent: chipPercent
                    }
                }

                Breadth {
                    objectName: "statusBreadth"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: market.showsBreadth
                    summary: market.summary
                    turnover: market.showsTurnover
                }
            }
        }
    }
}
