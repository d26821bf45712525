import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Swing

// The desktop swing detail: the tool header with the price, the large chart
// with its period and layer toggles on the left, and a side panel with the
// signal, the verdict and the Room, Pattern and Moves tabs.
Rectangle {
    id: desk
    objectName: "swingDetailDesktop"

    property var detail: null

    readonly property real sideWidth: width >= 1400 ? 420 : width >= 1100 ? 380 : 340

    color: DeskPalette.background

    DeskToolHeader {
        id: header
        objectName: "swingDetailHeader"
        width: parent.width
        title: desk.detail ? desk.detail.code : ""
        caption: desk.detail ? desk.detail.companyName : ""
        icon: DeskSymbolBadge { symbol: desk.detail ? desk.detail.code : ""; size: 32 }
        trailing: Row {
            objectName: "headerPrice"
            visible: desk.detail && desk.detail.hasAnalysis
            spacing: 8
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: desk.detail && desk.detail.hasAnalysis ? DeskFormat.price(desk.detail.analysis.ltp) : ""
                style: DeskText.numberLarge.size(20)
            }
            DeskChangePill {
                anchors.verticalCenter: parent.verticalCenter
                visible: desk.detail && desk.detail.change !== null && desk.detail.change !== undefined
                value: desk.detail ? desk.detail.change : null
            }
        }
        actions: [
            DeskButton {
                objectName: "stockPage"
                label: "Stock page"
                icon: "external-link"
                compact: true
                pressAction: () => desk.detail.openStock()
            }
        ]
    }

    Item {
        id: area
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        // Loading: the layout of the data, in bars.
        RowLayout {
            objectName: "detailDeskLoading"
            anchors.fill: parent
            visible: desk.detail && desk.detail.analysisState === "loading"
            spacing: 0
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                DeskBrokerSurface {
                    anchors.fill: parent
                    anchors.margins: 16
                    Column {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 16
                        DeskSkeleton { width: 180; height: 14 }
                        DeskSkeleton { width: parent.width; height: parent.height - 30 }
                    }
                }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: DeskPalette.border }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 380
                color: DeskPalette.surface
                Column {
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    DeskSkeleton { width: parent.width; height: 70 }
                    DeskSkeleton { width: parent.width; height: 104 }
                    Item { width: 1; height: 4 }
                    DeskSkeleton { width: parent.width; height: 34 }
                    Repeater { model: 5; DeskSkeleton { width: parent.width; height: 40 } }
                }
            }
        }

        DeskError {
            objectName: "detailDeskError"
            anchors.centerIn: parent
            visible: desk.detail && desk.detail.analysisState === "error"
            retryAction: () => desk.detail.retryAnalysis()
        }

        RowLayout {
            objectName: "detailDeskData"
            anchors.fill: parent
            visible: desk.detail && desk.detail.analysisState === "data"
            spacing: 0

            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: parent.visible
                sourceComponent: SwingDeskChart {
                    analysis: desk.detail.analysis
                    candles: desk.detail.candlesSource
                    setup: desk.detail.setup
                    keyLevel: desk.detail.hasRow ? desk.detail.row.keyLevel : null
                    onRetry: desk.detail.retryCandles()
                }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: DeskPalette.border }
            Rectangle {
                objectName: "detailDeskSide"
                Layout.fillHeight: true
                implicitWidth: desk.sideWidth
                color: DeskPalette.surface

                Flickable {
                    id: side
                    anchors.fill: parent
                    contentHeight: sideColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: sideColumn
                        width: side.width
                        Column {
                            id: sideHead
                            x: 16
                            width: parent.width - 32
                            topPadding: 16
                            bottomPadding: 12
                            spacing: 10
                            DeskScanCallout {
                                objectName: "detailCallout"
                                width: parent.width
                                visible: desk.detail && desk.detail.hasRow
                                title: desk.detail && desk.detail.hasRow ? SwingKit.setupTitle(desk.detail.row.setup) : ""
                                icon: desk.detail && desk.detail.hasRow
                                      ? SwingWords.glyph(SwingKit.setupIcon(desk.detail.row.setup)) : "info"
                                tint: desk.detail && desk.detail.hasRow ? ScanKit.tone(AppColors[desk.detail.row.tone]) : null
                                body: desk.detail && desk.detail.hasRow ? ScanKit.monthFirst(desk.detail.row.card.subtitle) : ""
                                HoverHandler { id: calloutHover }
                                ToolTip.visible: calloutHover.hovered && ToolTip.text.length > 0
                                ToolTip.delay: 500
                                ToolTip.text: desk.detail && desk.detail.hasRow ? desk.detail.row.why : ""
                            }
                            DeskSwingVerdict {
                                width: parent.width
                                source: desk.detail ? desk.detail.analysisSource : null
                            }
                        }
                        Item { id: tabsSlot; width: 1; height: 46 }
                        Loader {
                            width: parent.width
                            sourceComponent: desk.detail ? [room, pattern, moves][Math.max(0, Math.min(2, desk.detail.tab))] : null
                        }
                    }

                    // The tab strip stays at the top once scrolled to.
                    Rectangle {
                        objectName: "deskTabsHeader"
                        y: Math.max(tabsSlot.y, side.contentY)
                        z: 2
                        width: side.width
                        height: 46
                        color: DeskPalette.surface
                        DeskTabStrip {
                            objectName: "deskTabs"
                            anchors.centerIn: parent
                            width: parent.width - 32
                            labels: ["Room", "Pattern", "Moves"]
                            current: desk.detail ? desk.detail.tab : 0
                            onChosen: index => desk.detail.tab = index
                        }
                    }
                }
            }
        }
    }

    Component { id: room; SwingRoomSection { analysis: desk.detail.analysis } }
    Component { id: pattern; SwingTurnsSection { analysis: desk.detail.analysis } }
    Component { id: moves; SwingMovesSection { analysis: desk.detail.analysis } }
}
