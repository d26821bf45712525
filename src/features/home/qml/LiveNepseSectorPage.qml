import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Home
import Tessaron.DeskFrame

// The NEPSE index and the sector sub-indices as chips with their percent
// change, the selected one's summary, and its gainers, losers, turnover and
// volume leaders.
Page {
    id: page
    objectName: "liveNepseSectorPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    function push(location) {
        if (navigator)
            navigator.pushLocation(location)
    }

    background: Rectangle { color: AppColors.background }

    AppRouterWatch { id: appRouter }
    SectorPageModel { id: sectors; objectName: "sectorPageModel" }

    header: CustomAppBar {
        objectName: "appBar"
        visible: !page.DesktopLayout.isActive
        title: "Live NEPSE"
        subtitle: sectors.subtitle
        toolbarHeight: DesignMetrics.w(60)
        router: page.navigator
        actions: [
            ToolButton {
                objectName: "refreshButton"
                Accessible.name: "Refresh"
                contentItem: AppIcon { name: "refresh-cw"; size: DesignMetrics.sp(20) }
                onClicked: refresher.show()
            }
        ]
    }

    AppRefreshIndicator {
        id: refresher
        anchors.fill: parent
        visible: !page.DesktopLayout.isActive
        refreshAction: () => sectors.refresh()

        Flickable {
            id: body
            objectName: "sectorBody"
            anchors.fill: parent
            contentWidth: width
            contentHeight: height
            // Pulls down even though nothing overflows: the tables scroll inside.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true

            ProgressRing {
                anchors.centerIn: parent
                width: DesignMetrics.w(28)
                height: DesignMetrics.w(28)
                color: AppColors.brandGreen
                visible: sectors.status === "loading"
            }

            Column {
                objectName: "sectorError"
                y: DesignMetrics.w(200)
                width: parent.width
                spacing: DesignMetrics.w(8)
                visible: sectors.status === "error"
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Error loading data"
                    style: AppTextStyle.text14Medium.textSecondary
                }
                CustomButton {
                    objectName: "sectorRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onPressed: sectors.retry()
                }
            }

            // Hidden on the desktop, where its boards take its place: not built there.
            Loader {
                objectName: "sectorPhoneBody"
                anchors.fill: parent
                active: sectors.status === "success" && !page.DesktopLayout.isActive
                sourceComponent: content
            }
        }
    }

    Component {
        id: content
        Column {
            Rectangle {
                objectName: "sortBar"
                width: parent.width
                height: DesignMetrics.w(50)
                color: AppColors.card
                Row {
                    x: DesignMetrics.w(12)
                    width: parent.width - 2 * DesignMetrics.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(10)
                    AppText {
                        id: sortBy
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Sort by:"
                        style: AppTextStyle.text13Medium.textSecondary
                    }
                    Rectangle {
                        id: sortMenu
                        objectName: "sortMenu"
                        width: parent.width - sortBy.width - parent.spacing
                        height: DesignMetrics.w(34)
                        radius: DesignMetrics.w(8)
                        color: AppColors.container
                        border.width: 1
                        border.color: AppColors.border
                        AppText {
                            objectName: "sortMenuValue"
                            anchors.verticalCenter: parent.verticalCenter
                            x: DesignMetrics.w(12)
                            text: sectors.sortOptions[sectors.sortOption]
                            style: AppTextStyle.text13Medium
                        }
                        AppIcon {
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-down"
                            size: DesignMetrics.sp(16)
                            color: AppColors.textSecondary
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: CustomDropdown.show(sortMenu, sectors.sortOptions, label => label,
                                                           sectors.sortOptions[sectors.sortOption]).then(label => {
                                if (label !== undefined)
                                    sectors.sortOption = sectors.sortOptions.indexOf(label)
                            })
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: DesignMetrics.w(76)
                color: AppColors.card
                Flickable {
                    objectName: "chipStrip"
                    anchors.fill: parent
                    anchors.leftMargin: DesignMetrics.w(12)
                    contentWidth: chips.width + DesignMetrics.w(12)
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Grid {
                        id: chips
                        anchors.verticalCenter: parent.verticalCenter
                        rows: 2
                        flow: Grid.TopToBottom
                        columnSpacing: DesignMetrics.w(8)
                        rowSpacing: DesignMetrics.w(6)
                        Repeater {
                            model: sectors.chips
                            SectorChip {
                                required property int index
                                required property var modelData
                                objectName: "chip_" + modelData.label
                                label: modelData.label
                                percent: modelData.percent
                                rising: modelData.rising
                                selected: modelData.selected
                                onTapped: sectors.selectChip(index)
                            }
                        }
                    }
                }
            }

            SectorSummaryBox {
                id: summaryBox
                objectName: "summaryBox"
                width: parent.width
                visible: sectors.summary.value !== undefined
                height: visible ? implicitHeight : 0
                summary: sectors.summary
            }

            Rectangle {
                width: parent.width
                height: tabs.implicitHeight
                color: AppColors.card
                CustomTabBarOnly {
                    id: tabs
                    objectName: "sectorTabs"
                    width: parent.width
                    labels: ["Gainers", "Losers", "Turnover", "Volume"]
                    selectedColor: AppColors.brandGreen
                    unselectedColor: AppColors.textSecondary
                    selectedTextStyle: AppTextStyle.text14Bold
                    currentIndex: pager.currentIndex
                    onTabChanged: (index) => pager.currentIndex = index
                }
            }

            SwipeView {
                id: pager
                objectName: "sectorPager"
                width: parent.width
                height: body.height - y
                clip: true
                Repeater {
                    model: 4
                    SectorTabPage {
                        required property int index
                        tab: index
                        content: sectors.tabs[index] ?? ({ state: "loading" })
                        onOpen: (symbol) => page.push(RouteLocations.stockDetail(symbol))
                        onRetry: sectors.retryTab(index)
                    }
                }
            }
        }
    }

    // The desktop body in place of the phone's chips and tabs.
    Loader {
        objectName: "deskLiveSectorLoader"
        anchors.fill: parent
        z: 2
        active: page.DesktopLayout.isActive
        sourceComponent: DeskLiveSectorPage {
            openLocation: location => page.push(location)
        }
    }
}
