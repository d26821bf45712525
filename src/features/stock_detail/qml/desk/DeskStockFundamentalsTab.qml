import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// The company's published reports side by side, newest first, each figure
// with its change against the next older report. The labels stay in place
// while many reports scroll sideways.
Flickable {
    id: tab
    objectName: "deskStockFundamentalsTab"

    property string symbol
    readonly property real labelWidth: 190
    readonly property real columnWidth: 136
    readonly property real headerHeight: 40
    readonly property real rowHeight: 44
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    readonly property color newestColor: DeskPalette.isDark ? "#009E72" : "#007A58"

    contentHeight: panel.height + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    FundamentalsWatch { id: watch; symbol: tab.symbol }
    DeskFundamentalsGrid { id: grid; document: watch.value }

    function toneColor(tone) {
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss : DeskPalette.neutral
    }

    DeskPanel {
        id: panel
        y: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1280, tab.width - 32)
        title: "Fundamentals"

        Item {
            implicitHeight: grid.view === "reports" ? reports.height
                          : grid.view === "loading" ? skeleton.height : 260
            DeskPanelSkeleton { id: skeleton; width: parent.width; lines: 7; visible: grid.view === "loading" }
            DeskError {
                objectName: "fundamentalsError"
                anchors.fill: parent
                visible: grid.view === "error"
                retryAction: () => { if (watch.value) watch.value.refresh() }
            }
            DeskEmpty {
                objectName: "fundamentalsEmpty"
                anchors.fill: parent
                visible: grid.view === "empty"
                icon: "file-text"
                title: "No reports"
            }

            // One stop of the Tab chain, heard as the panel's table; Left and
            // Right scroll the reports sideways, a report at a time.
            Item {
                id: reports
                objectName: "fundamentalsGrid"
                visible: grid.view === "reports"
                width: parent.width
                height: tab.headerHeight + grid.rowLabels.length * tab.rowHeight + (block.width > sideways.width ? 10 : 0)
                activeFocusOnTab: visible || activeFocus
                Accessible.role: Accessible.Table
                Accessible.name: panel.title
                Accessible.focusable: true
                Keys.onPressed: event => {
                    const step = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1 : 0
                    if (step === 0 || event.modifiers !== Qt.NoModifier)
                        return
                    event.accepted = true
                    const last = Math.max(0, sideways.contentWidth - sideways.width)
                    sideways.contentX = Math.max(0, Math.min(last, sideways.contentX + step * tab.columnWidth))
                }
                DeskFocusRing {
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: 8
                    shown: reports.activeFocus
                }

                Column {
                    id: labels
                    width: tab.labelWidth
                    Item {
                        width: parent.width
                        height: tab.headerHeight
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Period"
                            style: DeskText.overline
                        }
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: tab.hairline }
                    }
                    Repeater {
                        model: grid.rowLabels
                        Item {
                            required property string modelData
                            required property int index
                            width: labels.width
                            height: tab.rowHeight
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 8
                                text: parent.modelData
                                style: DeskText.label
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Rectangle {
                                visible: parent.index < grid.rowLabels.length - 1
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: tab.hairline
                            }
                        }
                    }
                }

                Flickable {
                    id: sideways
                    objectName: "fundamentalsReports"
                    anchors.left: labels.right
                    anchors.right: parent.right
                    height: parent.height
                    contentWidth: block.width
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

                    Item {
                        id: block
                        width: Math.max(sideways.width, tab.columnWidth * grid.columns.length)
                        height: tab.headerHeight + grid.rowLabels.length * tab.rowHeight
                        // Hairlines across the whole block, level with the labels'.
                        Repeater {
                            model: grid.rowLabels.length
                            Rectangle {
                                required property int index
                                y: tab.headerHeight + index * tab.rowHeight - 1
                                width: block.width
                                height: 1
                                color: tab.hairline
                            }
                        }
                        Row {
                            Repeater {
                                model: grid.columns
                                Item {
                                    id: reportColumn
                                    required property var modelData
                                    required property int index
                                    readonly property bool newest: index === 0
                                    objectName: "fundamentalsColumn" + index
                                    width: tab.columnWidth
                                    height: block.height
                                    Rectangle {
                                        objectName: "newestTint"
                                        anchors.fill: parent
                                        visible: reportColumn.newest
                                        color: Qt.rgba(0, 0.62, 0.447, DeskPalette.isDark ? 0.06 : 0.04)
                                    }
                                    AppText {
                                        objectName: "fundamentalsPeriod"
                                        x: 8
                                        width: parent.width - 16
                                        height: tab.headerHeight
                                        verticalAlignment: Text.AlignVCenter
                                        horizontalAlignment: Text.AlignRight
                                        text: reportColumn.modelData.label
                                        style: DeskText.label.size(11.5).weight(600)
                                               .color(reportColumn.newest ? tab.newestColor : DeskPalette.textSecondary)
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                    Repeater {
                                        model: reportColumn.modelData.values.length
                                        Column {
                                            required property int index
                                            readonly property string change: reportColumn.modelData.changes[index]
                                            x: 8
                                            y: tab.headerHeight + index * tab.rowHeight + (tab.rowHeight - height) / 2
                                            width: reportColumn.width - 16
                                            AppText {
                                                objectName: "fundamentalsValue"
                                                width: parent.width
                                                horizontalAlignment: Text.AlignRight
                                                text: reportColumn.modelData.values[parent.index]
                                                style: DeskText.number
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                            AppText {
                                                objectName: "fundamentalsChange"
                                                width: parent.width
                                                visible: parent.change.length > 0
                                                horizontalAlignment: Text.AlignRight
                                                text: parent.change
                                                style: DeskText.numberSmall.size(11)
                                                       .color(tab.toneColor(reportColumn.modelData.tones[parent.index]))
                                                maximumLineCount: 1
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
