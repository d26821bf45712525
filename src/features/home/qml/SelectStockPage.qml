import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home

// A full-screen stock picker: the searchable list of all listed securities;
// a tap closes the page with that stock as its result, the back arrow with
// none. Callers: router.pushLocation("/select-stock").then(stock => ...).
Rectangle {
    id: page
    objectName: "selectStockPage"

    property Router router: appRouter.value

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    StockWatch { id: stocks }
    StockSearchModel {
        id: search
        objectName: "search"
        source: stocks.value
        text: field.text
    }

    function pick(stock) {
        if (router)
            router.pop(stock)
    }

    Rectangle {
        id: head
        width: parent.width
        height: 112
        color: AppColors.appBarBackground

        CustomAppBar {
            id: bar
            width: parent.width
            title: "Select Stock"
            toolbarHeight: 56
            router: page.router
        }
        CustomSearch {
            id: field
            objectName: "searchField"
            anchors { top: bar.bottom; left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            height: 48
            hint: "search stock..."
        }
    }

    Loader {
        objectName: "body"
        anchors { top: head.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        sourceComponent: search.pickerContent === StockSearchModel.PickerContent.Loading ? loading
            : search.pickerContent === StockSearchModel.PickerContent.Results ? list
            : search.pickerContent === StockSearchModel.PickerContent.NoStocks ? noStocks
            : search.pickerContent === StockSearchModel.PickerContent.NoMatch ? noMatch
            : search.pickerContent === StockSearchModel.PickerContent.Failed ? failed
            : null
    }

    Component {
        id: failed
        EmptyStateWidget {
            objectName: "selectFailed"
            icon: "alert-circle"
            title: "No stocks available"
            message: "Unable to load stock data"
            actionLabel: "Retry"
            actionable: true
            onAction: if (search.source) search.source.refresh()
        }
    }

    Component {
        id: loading
        Item {
            objectName: "selectLoading"
            ProgressRing { anchors.centerIn: parent; color: AppColors.brandGreen }
        }
    }
    Component {
        id: noStocks
        EmptyStateWidget {
            objectName: "selectNoStocks"
            icon: "list"
            title: "No stocks found"
            message: "No stocks available at the moment"
        }
    }
    Component {
        id: noMatch
        EmptyStateWidget {
            objectName: "selectNoMatch"
            icon: "search-x"
            title: "No stocks found"
            message: "Try adjusting your search terms"
            actionLabel: "Clear Search"
            actionable: true
            onAction: field.text = ""
        }
    }
    Component {
        id: list
        ListView {
            objectName: "selectList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            clip: true
            model: search.results
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            header: Rectangle {
                width: ListView.view.width
                height: 32
                color: AppColors.appBarBackground
                AppText {
                    objectName: "countLine"
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    text: search.countText
                    style: AppTextStyle.text12Medium.textSecondary
                }
            }
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "stockRow_" + modelData.symbol
                width: ListView.view.width
                height: 60
                color: index % 2 === 0 ? AppColors.container : AppColors.surface
                Accessible.role: Accessible.Button
                Accessible.name: modelData.symbol
                AppText {
                    anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    text: row.modelData.symbol
                    style: AppTextStyle.text12Regular.textTertiary
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.pick(row.modelData)
                }
            }
        }
    }
}
