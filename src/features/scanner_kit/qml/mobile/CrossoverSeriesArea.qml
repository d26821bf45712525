import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A crossover preview's history: a spinner while it loads, "History could not
// load." or "Not enough history yet." (under two points), else its chart, the
// children, on a panel inset by `inset`. `view` is the notifier's preview.
Item {
    id: area

    property var view: ({})
    property real inset: DesignMetrics.w(12)
    default property alias chart: panel.content

    readonly property int pointCount: view.points ? view.points.length : 0
    readonly property string face: view.seriesLoading && !view.hasSeries ? "loading"
                                   : (view.seriesError ?? "").length > 0 && !view.hasSeries ? "error"
                                   : pointCount < 2 ? "short" : "chart"

    objectName: "seriesArea"

    BusyIndicator { anchors.centerIn: parent; width: 24; height: 24; visible: area.face === "loading"; running: visible }
    AppText {
        objectName: "seriesMessage"
        anchors.centerIn: parent
        visible: area.face === "error" || area.face === "short"
        text: area.face === "error" ? "History could not load." : "Not enough history yet."
        style: AppTextStyle.text12Regular.textSecondary
    }
    ScannerPanel {
        id: panel
        anchors.fill: parent
        visible: area.face === "chart"
        inset: area.inset
    }
}
