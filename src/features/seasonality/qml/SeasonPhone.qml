import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The page's one layout: the hero, the view segments and the chosen view.
// A pull asks every shown read again; the catalogue stays as loaded.
Rectangle {
    id: phone

    property var page: null
    property var pageState: null

    readonly property bool ready: pageState !== null && pageState.ready
    readonly property int viewIndex: pageState ? pageState.viewIndex : 0

    color: AppColors.background

    function refresh() {
        page.mediumImpact()
        if (contentLoader.item && contentLoader.item.invalidate)
            contentLoader.item.invalidate()
        return new Promise(resolve => {
            const settle = () => { refreshPause.triggered.disconnect(settle); resolve() }
            refreshPause.triggered.connect(settle)
            refreshPause.restart()
        }).then(() => page.lightImpact())
    }

    Timer {
        id: refreshPause
        interval: 300
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Seasonality"
        toolbarHeight: 56
    }

    AppRefreshIndicator {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.refresh()

        Flickable {
            id: flick
            objectName: "seasonBody"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(14) + DesignMetrics.w(28)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(14)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(14)

                ScannerHero {
                    objectName: "seasonHero"
                    width: parent.width
                    icon: "calendar"
                    title: "Seasonality"
                    subtitle: "What each Nepali month has done in past years. History only, never a forecast."
                    learnAction: () => phone.page.openLearn()
                }
                ScannerSegmentBar {
                    objectName: "seasonSegments"
                    width: parent.width
                    segments: ["Month", "Grid", "Ahead"]
                    selectedIndex: phone.viewIndex
                    onSelectionClick: phone.page.selectionClick()
                    onChanged: index => { if (phone.pageState) phone.pageState.viewIndex = index }
                }
                ScannerLoadingCard {
                    objectName: "seasonResolving"
                    width: parent.width
                    visible: !phone.ready
                    message: "Finding the sector..."
                }
                Loader {
                    id: contentLoader
                    objectName: "seasonContent"
                    width: parent.width
                    active: phone.ready
                    sourceComponent: phone.viewIndex === 1 ? gridView : phone.viewIndex === 2 ? aheadView : monthView
                }
            }
        }
    }

    Component {
        id: monthView
        SeasonMonthView { page: phone.page; pageState: phone.pageState }
    }
    Component {
        id: gridView
        SeasonGridView { page: phone.page; minBsYear: phone.pageState ? phone.pageState.minBsYear : 0 }
    }
    Component {
        id: aheadView
        SeasonAheadView { page: phone.page }
    }
}
