import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The portfolio page's side pane: the portfolios (switch, create up to 10,
// edit), in the holdings view the filter and the sort, then the tools.
Rectangle {
    id: pane
    objectName: "deskPv3SidePane"

    property var actions: null
    property var portfolio: null // Pv3Portfolio
    property var book: null
    property bool showHoldingControls: false

    readonly property var portfolios: portfolio ? portfolio.portfolios : []
    readonly property string activeId: portfolio && portfolio.hasActive ? portfolio.active.id : ""

    color: DeskPalette.chrome

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: parent.width
            spacing: 4

            DeskPaneSection {
                title: "Portfolios"
                width: parent.width
                trailing: DeskIconButton {
                    objectName: "deskPv3NewPortfolio"
                    icon: "plus"
                    boxSize: 26
                    iconSize: 14
                    tooltip: pane.portfolios.length >= 10 ? "Up to 10 portfolios" : "New portfolio"
                    pressAction: pane.portfolios.length >= 10 ? null : () => pane.actions.editPortfolio(null)
                    enabled: pane.portfolios.length < 10
                }
                Column {
                    Repeater {
                        model: pane.portfolios
                        delegate: DeskHover {
                            id: prow
                            required property var modelData
                            readonly property bool active: modelData.id === pane.activeId
                            readonly property bool showFigures: active && !!pane.book && pane.book.openCount > 0
                            objectName: "deskPv3PortfolioRow_" + modelData.id
                            width: parent ? parent.width : 0
                            height: showFigures ? 50 : 36
                            radius: 8
                            selected: active
                            tapAction: active ? null : () => pane.actions.selectPortfolio(prow.modelData.id)
                            Accessible.role: Accessible.ListItem
                            Accessible.name: modelData.title
                            Item {
                                Rectangle {
                                    id: dot
                                    x: 8
                                    y: prow.showFigures ? 12 : (prow.height - height) / 2
                                    width: 10
                                    height: 10
                                    radius: 5
                                    color: prow.modelData.color
                                }
                                Column {
                                    x: 26
                                    y: prow.showFigures ? 6 : (prow.height - height) / 2
                                    width: prow.width - 26 - 36
                                    Row {
                                        width: parent.width
                                        spacing: 4
                                        AppText {
                                            width: Math.min(implicitWidth, parent.width - (star.visible ? 18 : 0))
                                            text: prow.modelData.title
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            style: prow.active ? DeskText.label.color(DeskPalette.text) : DeskText.label.color(DeskPalette.textSecondary)
                                            font.weight: prow.active ? Font.DemiBold : Font.Medium
                                        }
                                        AppIcon {
                                            id: star
                                            visible: !!prow.modelData.isDefault
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "star"
                                            size: 12
                                            color: DeskPalette.amber
                                            HoverHandler { id: starHover }
                                            ToolTip.visible: starHover.hovered
                                            ToolTip.text: "Default"
                                        }
                                    }
                                    Row {
                                        visible: prow.showFigures
                                        spacing: 6
                                        AppText {
                                            text: DeskFormat.rupees(pane.book ? pane.book.marketValue : undefined, 1)
                                            style: DeskText.numberSmall.size(11.5)
                                        }
                                        AppText {
                                            objectName: "deskPv3PortfolioReturn"
                                            text: pane.book ? pane.book.returnPercentText : ""
                                            style: DeskText.numberSmall.color(pane.book && pane.book.unrealisedSign > 0 ? DeskPalette.gain
                                                                              : pane.book && pane.book.unrealisedSign < 0 ? DeskPalette.loss : DeskPalette.neutral).size(11.5)
                                        }
                                    }
                                }
                                DeskIconButton {
                                    objectName: "deskPv3EditPortfolio"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: "pencil"
                                    tooltip: "Edit portfolio"
                                    boxSize: 26
                                    iconSize: 13
                                    color: DeskPalette.textMuted
                                    pressAction: () => pane.actions.editPortfolio(prow.modelData)
                                }
                            }
                        }
                    }
                }
            }

            DeskPaneSection {
                objectName: "deskPv3FilterSection"
                visible: pane.showHoldingControls
                width: parent.width
                title: "Show"
                DeskOptionList {
                    objectName: "deskPv3Filter"
                    dense: true
                    options: pane.book ? pane.book.filterOptions : []
                    selected: pane.book ? pane.book.filterOptions.filter(o => o.selected).map(o => o.value)[0] : null
                    changeAction: v => pane.book.setFilter(v)
                }
            }

            DeskPaneSection {
                objectName: "deskPv3SortSection"
                visible: pane.showHoldingControls
                width: parent.width
                title: "Sort by"
                Row {
                    spacing: 6
                    DeskDropdown {
                        objectName: "deskPv3SortKey"
                        width: parent.width - 38
                        expand: true
                        options: pane.book ? pane.book.sortOptions : []
                        selected: pane.book ? pane.book.sortKey : null
                        changeAction: v => pane.book.setSort(v, v === "name")
                    }
                    DeskIconButton {
                        objectName: "deskPv3SortDirection"
                        icon: pane.book && pane.book.sortAscending ? "arrow-up-narrow-wide" : "arrow-down-wide-narrow"
                        tooltip: pane.book ? pane.book.sortTooltip : ""
                        pressAction: () => pane.book.setSort(pane.book.sortKey, !pane.book.sortAscending)
                    }
                }
            }

            DeskPaneSection {
                width: parent.width
                title: "Tools"
                Column {
                    DeskPaneItem { objectName: "deskPv3ToolImport"; width: parent.width; icon: "upload"; label: "Import"; tapAction: () => pane.actions.importChooser() }
                    DeskPaneItem { objectName: "deskPv3ToolLog"; width: parent.width; icon: "list"; label: "Transaction log"; tapAction: () => pane.actions.transactionLog() }
                    DeskPaneItem { objectName: "deskPv3ToolTax"; width: parent.width; icon: "percent"; label: "Tax and charges"; tapAction: () => pane.actions.calculationSettings() }
                    DeskPaneItem { objectName: "deskPv3ToolStyle"; width: parent.width; icon: "layout-list"; label: "Classic portfolio"; tapAction: () => pane.actions.portfolioStyle() }
                    DeskPaneItem { objectName: "deskPv3ToolShare"; width: parent.width; icon: "share-2"; label: "Share"; tapAction: () => pane.actions.share() }
                }
            }
        }
    }
}
