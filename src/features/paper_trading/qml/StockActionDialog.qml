import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PaperTrading

// What to do with a tapped paper holding: "View Detail", or "Sell" while the
// market is open ("Buy" in its place while it is closed, which the callers
// leave alone). It trades nothing itself.
//   Component { id: actionDialog; StockActionDialog {} }
//   actionDialog.createObject(page, { holding: row, isMarketOpen: open })
//       .present().then(action => ...)  // "viewDetail", "sell", "buy" or null
// The holding is any object with symbol, name, currentUnits,
// lastTradedPrice, change and changePercentage.
T.Popup {
    id: dialog
    objectName: "stockActionDialog"

    property var holding: null
    property bool isMarketOpen: false

    readonly property string symbol: holding && holding.symbol ? holding.symbol : ""
    readonly property bool up: holding ? (PaperFormat.sign(holding.change, 12) >= 0) : true
    readonly property color changeColor: up ? AppColors.gain : AppColors.loss

    property var resolve: null
    property var answer: null

    function present() {
        return new Promise(done => {
            dialog.resolve = done
            dialog.open()
        })
    }
    function finish(value) {
        answer = value
        close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 380) : 340
    padding: 20
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    onOpened: viewButton.forceActiveFocus()
    onClosed: {
        if (resolve)
            resolve(answer)
        resolve = null
        dialog.destroy()
    }
    background: Rectangle {
        radius: 20
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        ModalPressGuard {}
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Column {
        spacing: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.symbol

        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 48
                height: 48
                radius: 12
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                AppText {
                    objectName: "symbolInitial"
                    anchors.centerIn: parent
                    style: AppTextStyle.text20Bold
                    color: AppColors.brandGreen
                    textFormat: Text.PlainText
                    text: dialog.symbol === "" ? "?" : dialog.symbol.charAt(0)
                }
            }
            Column {
                width: parent.width - 60
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { objectName: "actionSymbol"; style: AppTextStyle.text16Bold; textFormat: Text.PlainText; text: dialog.symbol }
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular
                    color: AppColors.textSecondary
                    textFormat: Text.PlainText
                    text: dialog.holding && dialog.holding.name ? dialog.holding.name : ""
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 64
            radius: 12
            color: AppColors.card
            Column {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { style: AppTextStyle.text11Medium; color: AppColors.textSecondary; text: "LTP" }
                AppText {
                    objectName: "actionLtp"
                    style: AppTextStyle.text18Bold
                    text: PaperFormat.amount(dialog.holding ? dialog.holding.lastTradedPrice : 0, 0)
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: chip.implicitWidth + 16
                height: 28
                radius: 14
                color: AppColors.withOpacityFactor(dialog.changeColor, 0.12)
                Row {
                    id: chip
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: dialog.up ? "trending-up" : "trending-down"; size: 14; color: dialog.changeColor }
                    AppText {
                        objectName: "actionChange"
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12SemiBold
                        color: dialog.changeColor
                        // Signed by the change, as the icon and colour are.
                        text: (dialog.up ? "+" : "-") + DeskFormat.percent(Math.abs(dialog.holding ? dialog.holding.changePercentage : 0), 2, false)
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 44
            radius: 12
            color: AppColors.withOpacityFactor(AppColors.violet, 0.08)
            AppText { x: 14; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13Medium; text: "Your Holdings" }
            AppText {
                objectName: "actionUnits"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Bold
                text: PaperFormat.fixed(dialog.holding ? dialog.holding.currentUnits : 0, 0) + " units"
            }
        }

        Row {
            id: tiles
            width: parent.width
            spacing: 12
            PaperActionTile {
                id: viewButton
                objectName: "viewDetailAction"
                width: (tiles.width - tiles.spacing) / 2
                tone: AppColors.info
                icon: "eye"
                label: "View Detail"
                onClicked: dialog.finish("viewDetail")
            }
            PaperActionTile {
                objectName: dialog.isMarketOpen ? "sellAction" : "buyAction"
                width: (tiles.width - tiles.spacing) / 2
                tone: dialog.isMarketOpen ? AppColors.loss : AppColors.gain
                icon: dialog.isMarketOpen ? "trending-down" : "shopping-cart"
                label: dialog.isMarketOpen ? "Sell" : "Buy"
                onClicked: dialog.finish(dialog.isMarketOpen ? "sell" : "buy")
            }
        }

        PaperButton {
            objectName: "cancelAction"
            width: parent.width
            outlined: true
            border.width: activeFocus ? 1 : 0
            tone: AppColors.textSecondary
            label: "Cancel"
            onClicked: dialog.finish(null)
        }
    }
}
