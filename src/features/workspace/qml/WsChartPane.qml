import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.Routing
import Tessaron.Workspace

// A chart pane: its symbol (a stock or an index) picked under the title, its
// link colour and menu in the header, the candles below.
WsPaneFrame {
    id: frame
    objectName: "pane_" + (pane ? pane.id : "")

    readonly property string symbol: pane && pane.kind === "chart" ? pane.symbol.toUpperCase() : ""
    readonly property var described: (symbolSource.revision, symbolSource.value ? symbolSource.value.describe(symbol)
                                                                               : { title: symbol, isIndex: false })
    readonly property string title: described.title

    WsSymbolSourceWatch {
        id: symbolSource
        property int revision: 0
    }
    Connections {
        target: symbolSource.value
        function onChanged() { ++symbolSource.revision }
    }
    AppRouterWatch { id: mainRouter }
    WsPopoverController { id: symbolPicker }

    function pickSymbol(symbol) {
        symbolPicker.close()
        if (!store || !pane)
            return
        store.setChartSymbol(pane.id, symbol)
        if (linked)
            store.publishByName(pane.link, symbol)
    }

    header: [
        WsPopover {
            id: titleButton
            objectName: "paneTitleButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 40
            Layout.preferredHeight: 26
            controller: symbolPicker
            panelWidth: 320
            maximumHeight: 460
            content: WsSymbolPicker {
                availableHeight: 460
                pickSymbol: symbol => frame.pickSymbol(symbol)
            }
            DeskHover {
                width: Math.min(titleButton.width, titleRow.implicitWidth + 12)
                height: 26
                radius: 8
                selected: symbolPicker.isOpen
                tapAction: () => symbolPicker.toggle()
                Item {
                    Row {
                        id: titleRow
                        x: 6
                        height: parent.height
                        spacing: 6
                        AppText {
                            objectName: "paneTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, Math.max(0, titleButton.width - 30))
                            text: frame.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.label.weight(600).color(DeskPalette.text)
                        }
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-down"
                            size: 12
                            color: DeskPalette.textMuted
                        }
                    }
                }
            }
        },
        WsLinkButton {
            visible: frame.linked
            link: frame.pane ? frame.pane.link : "none"
            changed: link => frame.store.setPaneLink(frame.pane.id, link)
        },
        WsPaneMenuButton {
            entries: close => [
                frame.described.isIndex ? undefined : {
                    label: "Open stock", icon: "external-link",
                    action: () => { close(); mainRouter.value.pushLocation(RouteLocations.stockDetail(frame.symbol)) } },
                { label: frame.maximised ? "Restore" : "Maximize", icon: frame.maximised ? "minimize-2" : "maximize-2",
                  action: () => { close(); frame.maximiseAction() } },
                null,
                { label: "Clear pane", icon: "x", action: () => { close(); frame.store.clearPane(frame.pane.id) } }
            ].filter(e => e !== undefined)
        }
    ]

    // The candles; the chart shows its own loading, empty and failed states.
    Item {
        id: body
        anchors.fill: parent
        // Kept while the pane is out of the shown workspace, so no chart is asked for no symbol.
        property string shownSymbol: ""
        readonly property string symbol: frame.symbol
        onSymbolChanged: if (symbol !== "") shownSymbol = symbol
        Component.onCompleted: shownSymbol = symbol
        Loader {
            active: body.shownSymbol !== ""
            sourceComponent: CandleChart {
                objectName: "paneChart"
                x: 10
                y: 8
                width: Math.max(0, body.width - 20)
                chartHeight: Math.max(0, body.height - 12)
                symbol: body.shownSymbol
                showTimeframes: body.width >= 360
                showStyleToggle: body.width >= 360
            }
        }
    }
}
