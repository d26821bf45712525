import QtQuick
import Tessaron.Core
import Tessaron.Desk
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

    Component {
        id: whySection
        Column {
            objectName: "scanWhy"
            spacing: 6

            // The page's section, made with the row it explains.
            Item {
                id: whyHolder
                width: parent.width
                visible: inspector.hasWhy
                height: children.length > 0 ? children[0].height : 0
                Component.onCompleted: {
                    if (!inspector.hasWhy)
                        return
                    const section = inspector.results.why.createObject(whyHolder, { row: inspector.row })
                    if (!section)
                        return
                    section.width = Qt.binding(() => whyHolder.width)
                    // The same stock's row with new values (a re-scan, a live tick).
                    section.row = Qt.binding(() => inspector.row)
                }
            }

            DeskLinkButton {
                objectName: "scanChartLink"
                visible: inspector.hasChart
                label: inspector.results ? inspector.results.chartActionLabel : ""
                icon: "chart-line"
                clickAction: () => inspector.results.chartAction(inspector.row)
            }
        }
    }
}
