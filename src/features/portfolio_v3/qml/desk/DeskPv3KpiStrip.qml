import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PortfolioV3

// The key figures of the active portfolio: the current value beside six
// figures, in one row from 1180, two rows beside the value from 680, and
// under it below that.
DeskPanel {
    id: strip
    objectName: "deskPv3KpiStrip"
    property var book: null // DeskPv3Book
    readonly property bool nonePriced: !!book && book.nonePriced
    readonly property int cellCount: book ? book.kpiCount : 0
    readonly property real inner: width - 2 * padding
    readonly property string mode: inner >= 1180 ? "row" : inner >= 680 ? "beside" : "stacked"
    readonly property color divider: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.08)

    DeskPv3Tone { id: tone }

    Item {
        implicitHeight: strip.mode === "row" ? 78 : strip.mode === "beside" ? 160 : 84 + 17 + 160

        Item {
            id: hero
            objectName: "deskPv3Hero"
            width: strip.mode === "row" ? 260 : strip.mode === "beside" ? Math.min(250, strip.inner * 0.3) : parent.width
            height: strip.mode === "stacked" ? 84 : parent.height
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16
                spacing: 4
                AppText { text: "Current value"; style: DeskText.overline }
                Item { width: 1; height: 2 }
                AppText {
                    objectName: "deskPv3HeroValue"
                    width: parent.width
                    text: strip.nonePriced ? "Loading prices" : (strip.book ? strip.book.currentValue : "")
                    style: strip.nonePriced ? DeskText.numberLarge.color(DeskPalette.textMuted) : DeskText.numberHero.size(28)
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 12
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "deskPv3HeroAfterCosts"
                    visible: !strip.nonePriced
                    width: parent.width
                    text: strip.book ? strip.book.afterCosts : ""
                    style: DeskText.caption.size(11.5)
                    elide: Text.ElideRight
                    HoverHandler { id: heroHover }
                    ToolTip.visible: heroHover.hovered
                    ToolTip.delay: 400
                    ToolTip.text: "After broker charges, SEBON fee, DP charge and tax"
                }
            }
        }
        Rectangle {
            visible: strip.mode !== "stacked"
            x: hero.width
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: strip.mode === "row" ? 52 : 120
            color: strip.divider
        }
        Rectangle {
            visible: strip.mode === "stacked"
            x: 16
            y: hero.height + 8
            width: parent.width - 32
            height: 1
            color: strip.divider
        }
        Column {
            x: strip.mode === "stacked" ? 0 : hero.width + 17
            y: strip.mode === "stacked" ? hero.height + 17 : (parent.height - height) / 2
            width: parent.width - x
            // By counts, so new figures update the cells in place.
            Repeater {
                model: strip.mode === "row" ? 1 : 2
                delegate: Column {
                    id: cellRow
                    required property int index
                    readonly property int first: strip.mode === "row" || index === 0 ? 0 : 3
                    readonly property int count: strip.mode === "row" ? strip.cellCount
                                                 : index === 0 ? Math.min(3, strip.cellCount) : Math.max(0, strip.cellCount - 3)
                    width: parent.width
                    Rectangle {
                        visible: cellRow.index > 0
                        x: 16
                        width: parent.width - 32
                        height: 1
                        color: strip.divider
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: cellRow.count
                            delegate: Item {
                                id: kpiBox
                                required property int index
                                width: cellRow.width / Math.max(1, cellRow.count)
                                height: 78
                                // Writes the stat's texts itself.
                                DeskPv3KpiCell {
                                    id: kpi
                                    book: strip.book
                                    index: cellRow.first + kpiBox.index
                                    stat: kpiStat
                                }
                                Rectangle {
                                    visible: parent.index > 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 1
                                    height: 40
                                    color: strip.divider
                                }
                                DeskStat {
                                    id: kpiStat
                                    objectName: "deskPv3Kpi"
                                    x: 16
                                    y: 14
                                    width: parent.width - 24
                                    valueColor: tone.of(kpi.tone, DeskPalette.text)
                                    subColor: tone.of(kpi.subTone, DeskPalette.textSecondary)
                                    tooltip: kpi.hint
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
