import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.MarketTools

// "/tradeable-stocks": the stocks staff point out as trading opportunities,
// each with its note. Administrators add, edit and remove entries here; the
// controls show only once the check has answered yes. The desktop layout
// shows the same page in its route frame.
Page {
    id: root
    objectName: "tradeableStocksPage"
    background: Rectangle { color: AppColors.background }

    readonly property var stocks: watch.value
    readonly property bool isAdmin: admin.value !== null && admin.value.isAdmin
    readonly property bool waiting: stocks === null || (stocks.loading && stocks.isEmpty)
    property var formEntry: null

    TradeableStocksWatch { id: watch }
    IsAdminWatch { id: admin }

    function openForm(entry) {
        formEntry = entry
        return formHost.createObject(root).presentWith(formBody).then(saved => {
            if (saved === true && root.visible)
                SnackBar.showSuccessSnackBar(root, entry ? "Stock updated successfully" : "Stock added successfully")
        })
    }
    function save(symbol, note) {
        return Tasks.promise(formEntry ? stocks.edit(formEntry.id, symbol, note) : stocks.add(symbol, note))
    }
    function confirmDelete(entry) {
        return AppDialogs.show(root, {
            title: "Delete Stock",
            message: "Are you sure you want to remove " + entry.symbol + " from tradable stocks?",
            type: DialogType.Warning,
            secondaryText: "Cancel", onSecondary: d => d.closeWith(false),
            primaryText: "Delete",
            // The dialog stays while the write and the reload run.
            onPrimary: d => Tasks.promise(root.stocks.removeEntry(entry.id)).then(error => {
                if (error === "") {
                    d.closeWith(true)
                    SnackBar.showSuccessSnackBar(root, "Stock removed successfully")
                }
            })
        })
    }
    Component {
        id: formHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.6; minSize: 0.6; maxSize: 0.6 }
    }
    Component { id: formBody; TradeableStockForm { entry: root.formEntry; saveAction: (s, n) => root.save(s, n) } }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Tradable Stocks"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "stocksLoading"
            anchors.centerIn: parent
            running: root.waiting
            visible: running
        }
        AppRefreshIndicator {
            anchors.fill: parent
            visible: !root.waiting
            refreshAction: () => root.stocks ? root.stocks.refresh() : undefined
            ListView {
                id: list
                objectName: "stockRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                spacing: 12
                topMargin: 12
                bottomMargin: 88
                model: root.stocks ? root.stocks.cards : null
                delegate: Rectangle {
                    id: card
                    objectName: "stockCard"
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    height: cardColumn.implicitHeight + 28
                    radius: 12
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Column {
                        id: cardColumn
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 30
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: symbolText.implicitWidth + 20
                                height: 26
                                radius: 13
                                color: AppColors.brandGreen
                                AppText {
                                    id: symbolText
                                    objectName: "stockSymbol"
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: card.modelData.symbol
                                    style: AppTextStyle.text13Bold
                                    color: "white"
                                }
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.isAdmin
                                spacing: 2
                                ToolButton {
                                    objectName: "editStock"
                                    Accessible.name: "Edit " + card.modelData.symbol
                                    contentItem: AppIcon { name: "pencil"; size: 18; color: AppColors.brandGreen }
                                    onClicked: root.openForm(card.modelData)
                                }
                                ToolButton {
                                    objectName: "deleteStock"
                                    Accessible.name: "Delete " + card.modelData.symbol
                                    contentItem: AppIcon { name: "trash-2"; size: 18; color: AppColors.loss }
                                    onClicked: root.confirmDelete(card.modelData)
                                }
                            }
                        }
                        AppText {
                            objectName: "stockNote"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: card.modelData.plainNote
                            wrapMode: Text.WordWrap
                            style: AppTextStyle.text14Regular.height(1.5)
                        }
                        Row {
                            spacing: 5
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock-3"; size: 13; color: AppColors.textTertiary }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.addedLabel
                                style: AppTextStyle.text12Regular.textTertiary
                            }
                        }
                    }
                }
                header: Item {
                    width: list.width
                    visible: root.stocks !== null && (root.stocks.phase === "empty" || root.stocks.phase === "failed")
                    height: visible ? list.height - 40 : 0
                    Column {
                        objectName: "stocksError"
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 10
                        visible: root.stocks !== null && root.stocks.phase === "failed"
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 52; color: AppColors.loss }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: root.stocks ? root.stocks.error : ""
                            style: AppTextStyle.text14Regular.textSecondary
                        }
                        AppButton {
                            objectName: "stocksRetry"
                            anchors.horizontalCenter: parent.horizontalCenter
                            type: ButtonType.Text
                            label: "Retry"
                            onClicked: root.stocks.refresh()
                        }
                    }
                    Column {
                        objectName: "stocksEmpty"
                        visible: root.stocks !== null && root.stocks.phase === "empty"
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 10
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "trending-up"; size: 52; color: AppColors.textTertiary }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No tradable stocks yet"; style: AppTextStyle.text16SemiBold }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: "Hot trading opportunities will appear here.\nCheck back soon!"
                            style: AppTextStyle.text13Regular.textSecondary
                        }
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "addStock"
        visible: root.isAdmin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        label: "ADD STOCK"
        icon: "plus"
        onClicked: root.openForm(null)
    }
}
