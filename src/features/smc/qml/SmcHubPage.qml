import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Smc

// "/smart-money-concepts": on the phone a banner over one tab per concept,
// each tab that concept's view; the banner scrolls away under the pinned tab
// bar. The desktop layout shows the desktop page on the current concept.
// The page keeps no data: each concept's lives in its notifier.
Rectangle {
    id: page
    objectName: "smcHubPage"

    property Router router: appRouter.value
    property int currentIndex: 0
    readonly property string current: SmcKit.concepts[currentIndex] ?? "structure"

    signal selectionClick()
    signal lightImpact()

    color: AppColors.background

    AppRouterWatch { id: appRouter }

    // The explainer of a concept: what it is, how to read it, two notes and
    // its glossary. Settles once the sheet has closed.
    function showInfo(concept) {
        const texts = SmcKit.education(concept)
        return ScannerLearn.showScannerLearnSheet(page, {
            title: SmcKit.title(concept),
            subtitle: texts.tagline,
            icon: SmcKit.icon(concept),
            whatItIs: texts.whatItIs,
            howToRead: texts.howToRead,
            newToThis: texts.newToThis,
            ifYouTrade: texts.ifYouTrade,
            glossary: texts.terms
        })
    }
    function showFilters(concept) {
        lightImpact()
        const sheet = filtersHost.createObject(page, { destroyOnClose: true })
        filtersConcept = concept
        return sheet.presentWith(filtersBody)
    }
    property string filtersConcept: current
    // A result's detail sheet; its "Open details" answers "open".
    function showDetail(row) {
        selectionClick()
        const sheet = detailHost.createObject(page, { row: row })
        return sheet.present().then(answer => {
            if (answer === "open")
                page.openStock(row.symbol)
        })
    }
    function openStock(symbol) {
        if (symbol !== "" && router && page.visible)
            router.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function selectTab(index) {
        if (index === currentIndex)
            return
        selectionClick()
        currentIndex = index
    }

    Component {
        id: filtersHost
        AppBottomSheet {
            maxHeightRatio: 0.8
            sheetColor: AppColors.background
            body.leftPadding: DesignMetrics.w(16)
            body.rightPadding: DesignMetrics.w(16)
            body.bottomPadding: DesignMetrics.w(12)
        }
    }
    Component {
        id: filtersBody
        SmcFiltersSheet {
            concept: page.filtersConcept
            notifier: filtersWatch.value
            SmcWatch { id: filtersWatch; concept: page.filtersConcept }
        }
    }
    Component {
        id: detailHost
        SmcDetailSheet { }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: desk
        Loader {
            objectName: "smcDesk"
            // The desktop page is its own file; the hub hands it the current concept.
            Component.onCompleted: setSource(Qt.resolvedUrl("SmcDesk.qml"), { concept: page.current })
        }
    }

    Component {
        id: phone
        ColumnLayout {
            spacing: 0
            CustomAppBar {
                objectName: "appBar"
                Layout.fillWidth: true
                title: "Smart Money"
                toolbarHeight: 56
                router: page.router
                actions: [
                    ScannerAboutButton {
                        objectName: "learnButton"
                        iconName: "graduation-cap"
                        label: "Learn"
                        onTapped: {
                            page.lightImpact()
                            page.showInfo(page.current)
                        }
                    },
                    // Keeps the glyph clear of the window's edge.
                    Item { width: DesignMetrics.w(8); height: 1 }
                ]
            }
            Item {
                id: area
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                readonly property Item shownView: views.itemAt(page.currentIndex)
                readonly property real heroRoom: hero.height + DesignMetrics.w(16)
                readonly property real headerHeight: heroRoom + tabBar.height + 1

                // A swipe moves between tabs too, without a click.
                SwipeView {
                    id: stack
                    objectName: "smcPages"
                    anchors.fill: parent
                    currentIndex: page.currentIndex
                    onCurrentIndexChanged: page.currentIndex = currentIndex
                    Repeater {
                        id: views
                        model: SmcKit.concepts
                        delegate: SmcConceptView {
                            required property string modelData
                            required property int index
                            objectName: "conceptView-" + modelData
                            concept: modelData
                            shown: index === page.currentIndex && page.visible
                            topInset: area.headerHeight
                            onLearnRequested: page.showInfo(concept)
                            onFiltersRequested: page.showFilters(concept)
                            onDetailRequested: row => page.showDetail(row)
                        }
                    }
                }

                // The banner scrolls away with the current tab; the tab bar
                // stays at the top once it has gone.
                Rectangle {
                    id: header
                    objectName: "smcHeader"
                    width: area.width
                    height: area.headerHeight
                    y: -Math.max(0, Math.min(area.heroRoom, area.shownView ? area.shownView.scrolled : 0))
                    color: "transparent"

                    SmcHeroBanner {
                        id: hero
                        objectName: "heroBanner"
                        x: DesignMetrics.w(16)
                        y: DesignMetrics.w(12)
                        width: area.width - 2 * DesignMetrics.w(16)
                        opacity: 1 - Math.min(1, -header.y / Math.max(1, area.heroRoom))
                    }
                    Rectangle {
                        y: area.heroRoom
                        width: area.width
                        height: tabBar.height + 1
                        color: AppColors.background
                        SmcTabBar {
                            id: tabBar
                            objectName: "smcTabs"
                            width: parent.width
                            currentIndex: page.currentIndex
                            onSelected: index => page.selectTab(index)
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: AppColors.border
                        }
                    }
                }
            }
        }
    }
}
