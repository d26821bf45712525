import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home
import Tessaron.Services

// The stock search the home screen opens: the field in the title bar, the
// matching stocks of the live list below it; a result opens its stock page.
// Opened from home, it also offers tools of the catalogue as chips.
Rectangle {
    id: page
    objectName: "searchScreen"

    property Router router: appRouter.value
    property bool fromHome: false

    // Drawn once per opening; the chips show them while the field is empty.
    readonly property var randomTools: fromHome ? ServicesCatalogue.randomPick(4) : []
    readonly property string query: field.text.trim()
    readonly property var tools: !fromHome ? [] : query === "" ? randomTools : ServicesCatalogue.firstMatches(query, 5)

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    ServiceOpenerWatch { id: opener }
    StockWatch { id: stocks }
    StockSearchModel {
        id: search
        objectName: "search"
        source: stocks.value
        logsSearches: true
        text: field.text
    }

    function openStock(symbol) {
        if (router)
            router.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Rectangle {
        id: bar
        objectName: "titleBar"
        width: parent.width
        height: 56
        color: AppColors.appBarBackground

        Item {
            id: back
            objectName: "backButton"
            width: 56
            height: parent.height
            Accessible.role: Accessible.Button
            Accessible.name: "Back"
            Accessible.onPressAction: if (page.router) page.router.pop()
            AppIcon { anchors.centerIn: parent; name: "arrow-left"; size: 22; color: AppColors.textPrimary }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (page.router) page.router.pop()
            }
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors { left: back.right; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            background: null
            font: AppTextStyle.text16Regular.font
            color: AppColors.textPrimary
            placeholderText: page.fromHome ? "Search stocks or services" : "Search stocks by symbol or name"
            placeholderTextColor: AppColors.textTertiary
            selectByMouse: true
            Component.onCompleted: Qt.callLater(() => { if (page && page.visible) field.forceActiveFocus() })
        }
    }

    Loader {
        objectName: "content"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        sourceComponent: search.content === StockSearchModel.Content.Loading ? loading
            : search.content === StockSearchModel.Content.NoMatch ? noMatch
            : search.content === StockSearchModel.Content.Results ? results
            : search.content === StockSearchModel.Content.Failed ? failed
            : noStocks
    }

    Component {
        id: loading
        Item {
            objectName: "searchLoading"
            ProgressRing { anchors.centerIn: parent; color: AppColors.brandGreen }
        }
    }
    Component {
        id: noMatch
        Item {
            objectName: "searchNoMatch"
            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "search-x"; size: 64; color: AppColors.textSecondary }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "No stocks found"
                    style: AppTextStyle.text16Medium.textSecondary
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Try searching with a different term"
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
    }
    Component {
        id: failed
        Item {
            objectName: "searchFailed"
            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 64; color: AppColors.textSecondary }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "No stocks available"
                    style: AppTextStyle.text16Medium.textSecondary
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Unable to load stock data"
                    style: AppTextStyle.text12Regular.textSecondary
                }
                AppButton {
                    objectName: "searchRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onClicked: if (search.source) search.source.refresh()
                }
            }
        }
    }
    Component {
        id: noStocks
        Item {
            objectName: "searchNoStocks"
            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 64; color: AppColors.textSecondary }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "No stocks available"
                    style: AppTextStyle.text16Medium.textSecondary
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Unable to load stock data"
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
    }
    Component {
        id: results
        ListView {
            objectName: "searchResults"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            clip: true
            model: search.results
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            // Room for the chips over the last result.
            footer: Item { width: 1; height: page.tools.length > 0 ? 70 : 0 }
            delegate: SearchTile {
                required property var modelData
                width: ListView.view.width
                stock: modelData
                onTapped: page.openStock(modelData.symbol)
            }
        }
    }

    ServiceChipsBar {
        objectName: "serviceChipsBar"
        visible: page.tools.length > 0
        tools: page.tools
        width: parent.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Qt.inputMethod.visible ? 0 : 16
        onOpenRequested: title => { if (opener.value) opener.value.open(page.router, title) }
    }
}
