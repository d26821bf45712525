import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.DeskAlerts

// The stock alerts table: its columns follow the width (Change from 640,
// the row buttons from 820, 24 wider from 1100); a new column set starts
// again on the Distance sort, ascending: hit alerts first, then reached, then nearest.
Item {
    id: box

    property var page: null
    property var rowsModel: null
    readonly property real w: width
    readonly property int extra: w >= 1100 ? 24 : 0
    readonly property bool showChange: w >= 640
    readonly property bool showButtons: w >= 820
    readonly property int columnCount: 5 + (showChange ? 1 : 0) + (showButtons ? 1 : 0)
    readonly property int distanceIndex: showChange ? 4 : 3

    Loader {
        id: tableLoader
        anchors.fill: parent
        // Keyed by the number of columns, so the sort starts over when it changes.
        property int key: box.columnCount
        onKeyChanged: { active = false; active = true }
        sourceComponent: tableComponent
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPressedChanged: if (pressed) box.page.lastPointer = box.mapToGlobal(point.position.x, point.position.y)
    }

    Component {
        id: tableComponent
        DeskTable {
            objectName: "deskStockAlertsTable"
            // Heard by the heading above it.
            Accessible.name: "Alerts"
            model: box.rowsModel
            rowHeight: 44
            horizontalPadding: 12
            rowBackground: DeskPalette.surface
            initialSortColumn: box.distanceIndex
            initialAscending: true
            rowTap: row => box.page.edit(row)
            rowSecondaryTap: row => box.page.menu(row)
            empty: Component {
                DeskEmpty {
                    compact: true
                    icon: "search"
                    title: "No alerts match"
                    actionLabel: "Show all"
                    action: () => box.page.clearFilters()
                }
            }
            columns: box.columnList()
        }
    }

    function columnList() {
        const list = [stockColumn, whenColumn, ltpColumn]
        if (showChange)
            list.push(changeColumn)
        list.push(distanceColumn, onColumn)
        if (showButtons)
            list.push(buttonsColumn)
        return list
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 3; sortKey: row => row.symbol
        cell: Component {
            Item {
                required property var row
                HomeSymbolCell {
                    anchors.fill: parent
                    anchors.rightMargin: 10
                    opacity: row.enabled ? 1 : 0.55
                    symbol: row.symbol
                    caption: row.name
                }
            }
        }
    }
    DeskColumn {
        id: whenColumn
        label: "Alert when"; width: 160 + box.extra; sortKey: row => row.typeOrder
        cell: Component {
            Row {
                required property var row
                readonly property color tone: row.alertType === "priceAbove" ? DeskPalette.gain
                                            : row.alertType === "priceBelow" ? DeskPalette.loss
                                            : row.alertType === "percentageChange" ? DeskPalette.blue
                                            : row.alertType === "volumeChange" ? DeskPalette.cyan : DeskPalette.textMuted
                spacing: 6
                opacity: row.enabled ? 1 : 0.55
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 14
                    color: parent.tone
                    name: row.alertType === "priceAbove" ? "trending-up" : row.alertType === "priceBelow" ? "trending-down"
                        : row.alertType === "percentageChange" ? "activity" : row.alertType === "volumeChange" ? "bar-chart-2" : "bell-off"
                }
                AppText {
                    objectName: "deskAlertCondition"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.conditionWords + " "
                    style: DeskText.label
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.conditionValue
                    style: DeskText.number
                }
            }
        }
    }
    DeskColumn {
        id: ltpColumn
        label: "LTP"; width: 88 + box.extra; numeric: true; sortKey: row => row.price
        cell: Component { HomeNum { required property var row; text: DeskFormat.price(row.price) } }
    }
    DeskColumn {
        id: changeColumn
        label: "Change"; width: 88 + box.extra; numeric: true; sortKey: row => row.change
        cell: Component {
            Item {
                required property var row
                DeskChangePill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.change !== null && row.change !== undefined
                    compact: true
                    value: row.change
                }
                HomeNum {
                    anchors.fill: parent
                    visible: row.change === null || row.change === undefined
                    small: true
                    text: "-"
                }
            }
        }
    }
    DeskColumn {
        id: distanceColumn
        label: "Distance"; width: 104 + box.extra; numeric: true; tooltip: "From LTP to the alert price"
        sortKey: row => row.distanceKey
        cell: Component {
            Item {
                required property var row
                DeskAlertStatusTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width)
                    visible: row.status !== "active"
                    status: row.status
                    note: row.status === "triggered" ? row.when : ""
                }
                DeskDistanceCell {
                    anchors.fill: parent
                    visible: row.status === "active" && (row.priceKind || row.closeness === "Reached")
                    distance: row.distance
                }
                HomeNum {
                    objectName: "deskAlertCloseness"
                    anchors.fill: parent
                    visible: row.status === "active" && !row.priceKind && row.closeness !== "Reached"
                    small: true
                    color: row.closeness === "-" ? null : DeskPalette.textSecondary
                    text: row.closeness
                }
            }
        }
    }
    DeskColumn {
        id: onColumn
        label: "On"; width: 62; numeric: true
        cell: Component {
            Item {
                required property var row
                DeskSwitch {
                    objectName: "deskStockAlertSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: row.enabled
                    enabled: !row.pending
                    tooltip: row.enabled ? "Turn off" : "Turn on"
                    // A reader hears the stock along with the verb.
                    accessibleName: tooltip + " alert for " + row.symbol
                    changeAction: row.pending ? null : on => box.page.toggle(row, on)
                }
            }
        }
    }
    DeskColumn {
        id: buttonsColumn
        label: ""; width: 72; numeric: true
        cell: Component {
            Row {
                required property var row
                spacing: 2
                DeskIconButton {
                    objectName: "deskStockAlertEdit"
                    icon: "pencil"; tooltip: "Edit alert"; boxSize: 28; iconSize: 14
                    accessibleName: tooltip + " for " + row.symbol
                    pressAction: () => box.page.edit(row)
                }
                DeskIconButton {
                    objectName: "deskStockAlertRemove"
                    icon: "trash-2"; tooltip: "Remove alert"; boxSize: 28; iconSize: 14
                    accessibleName: tooltip + " for " + row.symbol
                    pressAction: () => box.page.remove(row)
                }
            }
        }
    }
}
