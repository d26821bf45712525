import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// One list of indices in a panel: the figures that fit the width and that
// some row has. The compact form takes its natural height and opens nothing;
// the other fills its panel and a sector row opens the sector's stocks.
DeskPanel {
    id: panel

    property string icon: "bar-chart-3"
    property var rows: null
    property bool compact: false
    property bool hasTurnover: false
    property bool hasVolume: false
    property bool opens: false
    property var openAction: row => {}
    // The rows' own phase: a list that failed says so, with a retry, rather
    // than showing an empty table.
    property string phase: "filled"
    property var retryAction: null
    readonly property bool answered: phase === "filled" || phase === "empty"

    readonly property real tableWidth: width - 2 * padding
    readonly property bool turnoverShown: hasTurnover && tableWidth >= 470
    readonly property bool volumeShown: hasVolume && tableWidth >= 560
    readonly property var shownColumns: [nameColumn, valueColumn, changeColumn, percentColumn]
        .concat(turnoverShown ? [turnoverColumn] : []).concat(volumeShown ? [volumeColumn] : [])

    expand: !compact
    titleTrailing: DeskCount { visible: panel.answered; count: panel.rows ? panel.rows.count : 0 }

    Loader {
        sourceComponent: panel.phase === "failed" ? failedView
                       : panel.phase === "loading" ? loadingView
                       : panel.compact ? plainTable : marketTable
    }

    Component {
        id: failedView
        Item {
            implicitHeight: 120
            DeskError {
                objectName: "deskIndexTableFailed"
                anchors.centerIn: parent
                width: Math.min(parent.width, 280)
                compact: true
                retryAction: panel.retryAction
            }
        }
    }
    Component {
        id: loadingView
        Item {
            implicitHeight: rows.implicitHeight + 20
            clip: true
            DeskSkeletonRows { id: rows; x: 14; y: 10; width: parent.width - 28; count: 6 }
        }
    }

    Component {
        id: plainTable
        DeskTable {
            model: panel.rows
            columns: panel.shownColumns
            rowHeight: 40
            shrinkWrap: true
        }
    }
    Component {
        id: marketTable
        DeskMarketTable {
            model: panel.rows
            accessibleName: panel.title
            columns: panel.shownColumns
            rowHeight: 40
            inset: 14
            openOnTap: true
            openAction: panel.opens ? row => { if (row.opens) panel.openAction(row) } : null
            empty: Component { DeskEmpty { compact: true; icon: panel.icon; title: "No indices" } }
        }
    }

    DeskColumn {
        id: nameColumn
        label: "Index"; width: -1; flex: 1; sortKey: row => row.index
        cell: Component {
            Row {
                required property var row
                spacing: 4
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.parent ? parent.parent.width - (row.opens ? 17 : 0) : implicitWidth)
                    text: row.name
                    textFormat: Text.PlainText
                    style: DeskText.title.size(13)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.opens
                    name: "chevron-right"
                    size: 13
                    color: DeskPalette.textMuted
                }
            }
        }
    }
    DeskColumn {
        id: valueColumn
        label: "Value"; width: 90; numeric: true; sortRole: "currentValue"
        cell: Component {
            DeskNum {
                required property var row
                text: row.currentValue !== 0 ? DeskFormat.price(row.currentValue) : "-"
                strong: true
            }
        }
    }
    DeskColumn {
        id: changeColumn
        label: "Ch"; width: 72; numeric: true; sortRole: "change"
        cell: Component {
            DeskNum {
                required property var row
                text: DeskFormat.signedNumber(row.change)
                color: DeskPalette.tones.change(DeskFormat.shownValue(row.change))
            }
        }
    }
    DeskColumn {
        id: percentColumn
        label: "Ch %"; width: 78; numeric: true; sortRole: "percent"
        cell: Component {
            Item {
                required property var row
                DeskChangePill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: parent.row.percent
                    compact: true
                    showIcon: false
                }
            }
        }
    }
    DeskColumn {
        id: turnoverColumn
        label: "Turnover"; width: 84; numeric: true; sortRole: "turnover"
        cell: Component {
            DeskNum {
                required property var row
                text: row.turnover > 0 ? DeskFormat.compact(row.turnover) : "-"
            }
        }
    }
    DeskColumn {
        id: volumeColumn
        label: "Vol"; width: 78; numeric: true; sortRole: "volume"
        cell: Component {
            DeskNum {
                required property var row
                text: row.volume > 0 ? DeskFormat.compact(row.volume) : "-"
            }
        }
    }
}
