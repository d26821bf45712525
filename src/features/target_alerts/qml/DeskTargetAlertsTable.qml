import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.DeskAlerts

// The target alerts table: Change from 740, the row buttons from 820, the
// type word from 860, Hit from 1000, Next level from 1080, 16 wider from
// 1200; a new column set starts again on the Distance sort, ascending.
Item {
    id: box

    property var page: null
    property var rowsModel: null
    readonly property real w: width
    readonly property int extra: w >= 1200 ? 16 : 0
    readonly property bool wide: w >= 860
    readonly property bool showChange: w >= 740
    readonly property bool showNext: w >= 1080
    readonly property bool showHit: w >= 1000
    readonly property bool showButtons: w >= 820
    readonly property int columnCount: 6 + (showChange ? 1 : 0) + (showNext ? 1 : 0) + (showHit ? 1 : 0)
                                       + (showButtons ? 1 : 0)
    readonly property int distanceIndex: 4 + (showChange ? 1 : 0) + (showNext ? 1 : 0)

    Loader {
        anchors.fill: parent
        // Keyed by the column set (the type word counts too), so the sort
        // starts over when it changes.
        property string key: [box.showChange, box.showButtons, box.wide, box.showHit, box.showNext].join()
        // Later, once every width binding (the Distance column's place among
        // them) has its new value.
        onKeyChanged: Qt.callLater(restart)
        function restart() { active = false; active = true }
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
            objectName: "deskAlertsTable"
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
        const list = [stockColumn, typeColumn, levelsColumn, ltpColumn]
        if (showChange)
            list.push(changeColumn)
        if (showNext)
            list.push(nextColumn)
        list.push(distanceColumn)
        if (showHit)
            list.push(hitColumn)
        list.push(onColumn)
        if (showButtons)
            list.push(buttonsColumn)
        return list
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 4; sortKey: row => row.symbol
        cell: Component {
            Item {
                required property var row
                HomeSymbolCell {
                    objectName: "deskAlertSymbol"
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
        id: typeColumn
        label: box.wide ? "Type" : ""; width: box.wide ? 92 : 30; sortKey: row => row.isTarget ? 0 : 1
        cell: Component {
            DeskTargetTypeTag {
                required property var row
                isTarget: row.isTarget
                dimmed: !row.enabled
                compact: !box.wide
            }
        }
    }
    DeskColumn {
        id: levelsColumn
        label: "Levels"; flex: 5
        cell: Component {
            DeskTargetLevelChips {
                required property var row
                chips: row.chips
                isTarget: row.isTarget
                dimmed: !row.enabled
            }
        }
    }
    DeskColumn {
        id: ltpColumn
        label: "LTP"; width: 88 + box.extra; numeric: true; sortKey: row => row.ltp
        cell: Component { HomeNum { required property var row; text: DeskFormat.price(row.ltp) } }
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
        id: nextColumn
        label: "Next level"; width: 92 + box.extra; numeric: true; sortKey: row => row.next
        cell: Component {
            HomeNum {
                required property var row
                small: row.next === null || row.next === undefined
                text: DeskFormat.price(row.next)
            }
        }
    }
    DeskColumn {
        id: distanceColumn
        label: "Distance"; width: 104 + box.extra; numeric: true; tooltip: "From LTP to the next level"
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
                }
                DeskDistanceCell {
                    anchors.fill: parent
                    visible: row.status === "active"
                    distance: row.distance
                }
            }
        }
    }
    DeskColumn {
        id: hitColumn
        label: "Hit"; width: 52; numeric: true; sortKey: row => row.triggeredCount
        cell: Component {
            HomeNum {
                required property var row
                objectName: "deskAlertHit"
                small: row.triggeredCount === 0
                text: row.hitText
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
                    objectName: "deskAlertSwitch"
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
                layoutDirection: Qt.RightToLeft
                spacing: 2
                DeskIconButton {
                    objectName: "deskAlertDelete"
                    icon: "trash-2"; tooltip: "Delete alert"; boxSize: 28; iconSize: 14
                    accessibleName: tooltip + " for " + row.symbol
                    pressAction: () => box.page.remove(row)
                }
                DeskIconButton {
                    objectName: "deskAlertEdit"
                    icon: "pencil"; tooltip: "Edit levels"; boxSize: 28; iconSize: 14
                    accessibleName: tooltip + " for " + row.symbol
                    pressAction: () => box.page.edit(row)
                }
            }
        }
    }
}
