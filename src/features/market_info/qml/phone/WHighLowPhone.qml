import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.MarketInfo

// The 52-week list in five swipeable tabs, each a sortable table in the
// list's order, narrowed by a sector pill that holds across the tabs.
Rectangle {
    id: phone
    objectName: "wHighLowPhone"

    property Router router: null

    color: AppColors.background

    WHighLowModel { id: weeks }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "52Weeks High/Low"
        router: phone.router
    }

    CustomTabBarOnly {
        id: tabs
        objectName: "wHighLowTabs"
        anchors.top: bar.bottom
        width: parent.width
        isScrollable: true
        labels: weeks.tabLabels()
        onTabChanged: index => {
            if (Math.round(pagesView.contentX / Math.max(1, pagesView.width)) !== index)
                pagesView.positionViewAtIndex(index, ListView.Beginning)
            pagesView.currentIndex = index
        }
    }

    Item {
        id: body
        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "wHighLowLoading"
            anchors.centerIn: parent
            visible: weeks.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }

        Column {
            objectName: "wHighLowError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: weeks.status === "error"
            spacing: 12
            AppText {
                objectName: "wHighLowErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Error loading data: " + weeks.error
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                objectName: "wHighLowRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: weeks.refresh()
            }
        }

        BIAnimatedPillRow {
            id: pills
            objectName: "wHighLowSectors"
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(8)
            width: parent.width - 2 * x
            visible: weeks.status === "success" && weeks.sectors.length > 0
            options: weeks.sectors
            selected: weeks.sector === "" ? "All" : weeks.sector
            onValueSelected: value => weeks.sector = value
        }

        ListView {
            id: pagesView
            objectName: "wHighLowPages"
            anchors { top: pills.visible ? pills.bottom : parent.top; topMargin: DesignMetrics.w(8) }
            width: parent.width
            anchors.bottom: parent.bottom
            visible: weeks.status === "success"
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 300
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: 5
            onCurrentIndexChanged: if (tabs.currentIndex !== currentIndex) tabs.currentIndex = currentIndex

            delegate: Flickable {
                id: tabPage
                required property int index
                width: pagesView.width
                height: pagesView.height
                contentHeight: table.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                SortableUniversalTable {
                    id: table
                    objectName: "wHighLowTable" + tabPage.index
                    width: parent.width
                    shrinkWrap: true
                    scrollingIn: tabPage
                    headers: weeks.headersOf(tabPage.index)
                    rows: weeks.tables[tabPage.index] ?? []
                    sortableColumns: weeks.sortableColumnsOf(tabPage.index)
                    headerColor: AppColors.card
                }
            }
        }
    }
}
