import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit

// The selected stock in the scanner frame's inspector (or its quick look):
// the desk quick view of the stock with the page's why-it-matched section
// and chart link after the chart.
DeskStockQuickView {
    id: inspector

    property DeskScanResults results
    property var row: null

    readonly property bool hasWhy: results !== null && results.why !== null && row !== null
    readonly property bool hasChart: results !== null && typeof results.chartAction === "function" && row !== null

    objectName: "scanInspectorView"
    extraSection: hasWhy || hasChart ? whySection : null
    extraSectionTitle: hasWhy ? results.whyTitle : ""

    AppRouterWatch { id: chartRouter }

    Component {
        id: whySection
        Column {
            objectName: "scanWhy"
            spacing: 6

            // The page's section, made with the row it explains.
            Item {
                id: whyHolder
                objectName: "whyHolder"
                property Item section: null
                width: parent.width
                visible: inspector.hasWhy
                height: children.length > 0 ? children[0].height : 0
                Component.onCompleted: {
                    if (!inspector.hasWhy)
                        return
                    section = inspector.results.why.createObject(whyHolder, { row: inspector.row })
                    if (section)
                        section.width = Qt.binding(() => whyHolder.width)
                }
                // The same stock's row with new values (a re-scan, a live tick).
                // A selection cleared (a new scan) takes the section away with
                // it: it never reads a row that is gone.
                Connections {
                    target: inspector
                    function onRowChanged() {
                        if (whyHolder.section && inspector.row)
                            whyHolder.section.row = inspector.row
                    }
                }
            }

            DeskLinkButton {
                objectName: "scanChartLink"
                visible: inspector.hasChart
                label: inspector.results ? inspector.results.chartActionLabel : ""
                icon: "chart-line"
                // A chart page closes a quick look around it; a chart dialog opens over it.
                clickAction: () => PopupPages.open(inspector, () => inspector.results.chartAction(inspector.row), chartRouter.value)
            }
        }
    }
}
