import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin
import Tessaron.AdminHoldings

// "/admin/holding-info": every listed stock in the stock list's order, marked
// when it carries holding information, narrowed as the search is typed. A
// tapped row opens its holding sheet (a desk sheet dialog on the desktop).
Page {
    id: page
    objectName: "adminHoldingInfoPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    HoldingListWatch { id: listWatch }
    HoldingEditorWatch { id: editorWatch }
    readonly property var holdings: listWatch.value
    property var editedDraft: ({})

    function openSheet(row) {
        if (!holdings)
            return
        editedDraft = holdings.draft(row)
        if (page.DesktopLayout.isActive)
            DeskDialogs.showDeskSheetDialog(page, sheetBody, { maxWidth: 560, heightFactor: 0.86 })
        else
            sheetHost.createObject(page).presentWith(sheetBody)
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.85; minSize: 0.5; maxSize: 0.95 }
    }
    Component {
        id: sheetBody
        HoldingInfoSheet { draft: page.editedDraft; editor: editorWatch.value; desktop: page.DesktopLayout.isActive }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Stock Holdings"
        router: page.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: page.DesktopLayout.isActive ? Math.min(width - 32, 760) : width - 32

        CustomSearch {
            id: search
            objectName: "holdingSearch"
            x: (parent.width - width) / 2
            y: 12
            width: body.columnWidth
            hint: "Search stocks..."
            Accessible.name: "Search stocks"
            onChanged: text => { if (page.holdings) page.holdings.search = text }
        }

        Item {
            id: content
            anchors.top: search.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            x: (parent.width - width) / 2
            width: body.columnWidth

            BusyIndicator {
                objectName: "holdingsLoading"
                anchors.centerIn: parent
                running: page.holdings === null || page.holdings.loading
                visible: running
            }
            AdminRetryRow {
                objectName: "holdingsError"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                message: page.holdings && page.holdings.error !== "" ? "Error: " + page.holdings.error : ""
                onRetry: page.holdings.retry()
            }
            AppText {
                objectName: "noStocks"
                anchors.centerIn: parent
                visible: page.holdings !== null && !page.holdings.loading && page.holdings.error === ""
                    && page.holdings.count === 0
                text: "No stocks found"
                style: AppTextStyle.text14Regular.textSecondary
            }
            ListView {
                id: list
                objectName: "holdingRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                visible: page.holdings !== null && page.holdings.count > 0
                model: page.holdings
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: true
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: "Stock Holdings"
                delegate: HoldingRow {
                    width: list.width
                    onOpened: page.openSheet(index)
                }
            }
        }
    }
}
