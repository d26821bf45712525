import QtQuick
import Tessaron.Core
import Tessaron.Kit

// A scanner phone page's body under its app bar: pull to refresh over one
// scrolling column, the page's haptics (if given) around a refresh.
//   ScannerRefreshBody { page: phone.page; bodyName: "dowBody"
//                        refreshAction: () => notifier.refresh()
//                        DowFilterRow { width: parent.width } ... }
AppRefreshIndicator {
    id: scroll

    // Plays the haptics around a refresh when set.
    property Item page: null
    property string bodyName
    // The column's inset at each side and above.
    property real sideInset: 0
    property real topInset: DesignMetrics.w(10)
    property real columnSpacing: DesignMetrics.w(12)

    readonly property Flickable body: flick
    readonly property Column column: column
    default property alias columnContent: column.data

    onMediumImpact: if (scroll.page) scroll.page.mediumImpact()
    onLightImpact: if (scroll.page) scroll.page.lightImpact()

    Flickable {
        id: flick
        objectName: scroll.bodyName
        anchors.fill: parent
        contentHeight: column.implicitHeight + DesignMetrics.w(32)
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: column
            x: scroll.sideInset
            y: scroll.topInset
            width: flick.width - 2 * scroll.sideInset
            spacing: scroll.columnSpacing
        }
    }
}
