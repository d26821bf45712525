import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// A crossover scanner's phone layout around the tool's column (its children):
// the app bar with "About this scanner" (`aboutAction`), pull to refresh over
// the column (`refreshAction`; `hapticsPage` plays the haptics around it),
// bottom sheets (`present`) and bringing the `results` block into view.
Rectangle {
    id: frame

    property var notifier: null
    property string title
    property string subtitle
    property var aboutAction: null
    property var refreshAction: null
    property Item hapticsPage: null
    property string refreshName
    property Item results: null
    default property alias columnContent: scroll.columnContent

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery

    color: AppColors.background

    // Brings the results into view when they lie off screen.
    function scrollToResultsIfHidden() {
        Qt.callLater(() => {
            const block = frame.results
            if (!block || !block.visible || block.height <= 0)
                return
            const top = block.mapToItem(scroll.body, 0, 0).y
            const shown = top < scroll.body.height - DesignMetrics.w(80) && top + block.height > DesignMetrics.w(56)
            if (shown)
                return
            scrollTo.to = Math.max(0, Math.min(scroll.body.contentHeight - scroll.body.height,
                                               scroll.body.contentY + top - scroll.body.height * 0.08))
            scrollTo.restart()
        })
    }

    // A bottom sheet of the `sheet` component, `options` over the sheet's
    // defaults; the promise answers the word it closes with.
    function present(options, sheet) {
        return sheetHost.createObject(frame, options).presentWith(sheet)
    }

    NumberAnimation {
        id: scrollTo
        target: scroll.body
        property: "contentY"
        duration: 520
        easing.type: Easing.OutCubic
    }

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.card
            maxHeightRatio: 0.95
        }
    }

    CustomAppBar {
        id: appBar
        width: frame.width
        title: frame.title
        subtitle: frame.subtitle
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutScanner"
                onTapped: if (typeof frame.aboutAction === "function") frame.aboutAction()
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: frame.refreshName
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: frame.width
        refreshAction: frame.refreshAction
        page: frame.hapticsPage
        bodyName: "scannerBody"
        sideInset: DesignMetrics.w(16)
        topInset: DesignMetrics.w(12)
        columnSpacing: DesignMetrics.w(14)
    }
}
