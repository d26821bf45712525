import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// The headline index in one strip: its value and change, the day's figures
// and, where there is room, turnover, volume and the 52-week range.
DeskPanel {
    id: strip
    objectName: "deskIndexStrip"

    // From DeskMarketIndicesModel.headline; empty without a headline.
    property var headline: ({})

    readonly property real inner: width - 2 * padding
    readonly property bool widest: inner >= 1000
    readonly property bool rangeShown: headline.range === true && inner >= 820

    function figure(value) {
        return value !== undefined && value !== 0 && isFinite(value) ? DeskFormat.price(value) : "-"
    }

    RowLayout {
        implicitHeight: 76
        spacing: 16

        Column {
            Layout.preferredWidth: 250
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            AppText { text: "NEPSE"; style: DeskText.overline }
            Row {
                width: parent.width
                spacing: 10
                AppText {
                    objectName: "deskIndexStripValue"
                    width: Math.min(implicitWidth, parent.width - change.width - 10)
                    text: strip.figure(strip.headline.currentValue)
                    style: DeskText.numberHero.size(28)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                DeskChangeText {
                    id: change
                    anchors.baseline: parent.children[0].baseline
                    value: strip.headline.change !== undefined ? strip.headline.change : null
                    percent: false
                }
            }
            DeskChangePill { value: strip.headline.percent !== undefined ? strip.headline.percent : null }
        }
        Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: DeskPalette.border }
        Repeater {
            model: [["Prev close", "previousClose"], ["Open", "open"], ["High", "high"], ["Low", "low"]]
            DeskStat {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: modelData[0]
                value: strip.figure(strip.headline[modelData[1]])
            }
        }
        Rectangle { visible: strip.widest; Layout.fillHeight: true; implicitWidth: 1; color: DeskPalette.border }
        DeskStat {
            visible: strip.widest
            label: "Turnover"
            value: strip.headline.turnover > 0 ? DeskFormat.rupees(strip.headline.turnover) : "-"
        }
        DeskStat {
            visible: strip.widest
            label: "Vol"
            value: strip.headline.volume > 0 ? DeskFormat.compact(strip.headline.volume) : "-"
        }
        Rectangle { visible: strip.rangeShown; Layout.fillHeight: true; implicitWidth: 1; color: DeskPalette.border }
        DeskRangeBar {
            objectName: "deskIndexStripRange"
            visible: strip.rangeShown
            Layout.preferredWidth: strip.widest ? 200 : 170
            Layout.alignment: Qt.AlignVCenter
            label: "52W range"
            low: strip.headline.yearLow || 0
            high: strip.headline.yearHigh || 0
            current: strip.headline.currentValue || 0
        }
    }
}
