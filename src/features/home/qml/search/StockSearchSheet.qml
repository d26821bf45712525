import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Home

// The stock search as a bottom sheet that hands the picked stock back:
//   Component { id: picker; StockSearchSheet {} }
//   picker.createObject(page).present().then(stock => ...)
// with null when the sheet is dismissed without a pick.
// It starts at 85 % of the window's height and drags between 50 % and 95 %.
Popup {
    id: sheet
    objectName: "stockSearchSheet"

    property var picked: null
    property var resolvePick: null
    property real shown: 0
    property real fraction: 0.85

    function present() {
        return new Promise(resolve => {
            sheet.resolvePick = resolve
            sheet.open()
        })
    }
    function pick(stock) {
        picked = stock
        close()
    }
    function settle() {
        const resolve = resolvePick
        resolvePick = null
        if (resolve)
            resolve(picked)
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? parent.height * fraction : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height * shown : 0

    Overlay.modal: Rectangle { color: "#8a000000"; opacity: sheet.shown }
    enter: Transition { NumberAnimation { property: "shown"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "shown"; to: 0; duration: 180; easing.type: Easing.InCubic } }
    onOpened: field.forceActiveFocus()
    onClosed: {
        settle()
        sheet.destroy()
    }
    Component.onDestruction: settle()

    StockWatch { id: stocks }
    StockSearchModel {
        id: search
        objectName: "search"
        source: stocks.value
        logsSearches: true
        text: field.text
    }

    background: Rectangle {
        radius: 18
        color: AppColors.card
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 18; color: AppColors.card }
    }

    contentItem: Item {
        Item {
            id: handle
            objectName: "dragHandle"
            width: parent.width
            height: 24
            Rectangle { anchors.centerIn: parent; width: 40; height: 4; radius: 2; color: AppColors.textTertiary; opacity: 0.5 }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                property real startFraction: 0.85
                onActiveChanged: {
                    if (active) {
                        startFraction = sheet.fraction
                    } else if (sheet.fraction < 0.5) {
                        sheet.close()
                    }
                }
                onTranslationChanged: if (active && sheet.parent)
                    sheet.fraction = Math.min(0.95, Math.max(0.3, startFraction - translation.y / sheet.parent.height))
            }
        }
        Rectangle {
            id: fieldBox
            anchors { top: handle.bottom; left: parent.left; right: parent.right; margins: 12; topMargin: 0 }
            height: 44
            radius: 8
            color: AppColors.container
            AppIcon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: AppColors.textTertiary }
            TextField {
                id: field
                objectName: "sheetSearchField"
                anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
                background: null
                font: AppTextStyle.text14Regular.font
                color: AppColors.textPrimary
                placeholderText: "Search stocks by symbol or name"
                placeholderTextColor: AppColors.textTertiary
                selectByMouse: true
            }
            AppIcon {
                objectName: "clearButton"
                visible: field.text !== ""
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                name: "x"
                size: 18
                color: AppColors.textTertiary
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: field.text = "" }
            }
        }
        Rectangle {
            id: divider
            anchors { top: fieldBox.bottom; topMargin: 8; left: parent.left; right: parent.right }
            height: 1
            color: AppColors.divider
        }
        Loader {
            anchors { top: divider.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
            sourceComponent: search.content === StockSearchModel.Content.Loading ? loadingView
                : search.content === StockSearchModel.Content.NoMatch ? noMatchView
                : search.content === StockSearchModel.Content.Results ? resultsView
                : search.content === StockSearchModel.Content.Failed ? failedView
                : noStocksView
        }
    }

    Component {
        id: loadingView
        Item { ProgressRing { anchors.centerIn: parent; color: AppColors.brandGreen } }
    }
    Component {
        id: noMatchView
        Column {
            objectName: "sheetNoMatch"
            topPadding: 48
            spacing: 8
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "search-x"; size: 48; color: AppColors.textSecondary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stocks found"; style: AppTextStyle.text14Medium.textSecondary }
        }
    }
    Component {
        id: failedView
        Column {
            objectName: "sheetFailed"
            topPadding: 48
            spacing: 8
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.textSecondary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stocks available"; style: AppTextStyle.text14Medium.textSecondary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Unable to load stock data"; style: AppTextStyle.text12Regular.textSecondary }
            AppButton {
                objectName: "sheetRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: if (search.source) search.source.refresh()
            }
        }
    }
    Component {
        id: noStocksView
        Column {
            topPadding: 48
            spacing: 8
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.textSecondary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stocks available"; style: AppTextStyle.text14Medium.textSecondary }
        }
    }
    Component {
        id: resultsView
        ListView {
            objectName: "sheetResults"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            clip: true
            model: search.results
            ScrollBar.vertical: ScrollBar {}
            delegate: SearchTile {
                required property var modelData
                width: ListView.view.width
                stock: modelData
                onTapped: sheet.pick(modelData)
            }
        }
    }
}
