import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading
import Tessaron.Kit

// What the home page's TRADE button offers: "Buy Stock" or "Sell Stock"
// while the market is open, else the market's state. Closes with "buy",
// "sell" or undefined.
AppBottomSheet {
    id: sheet
    objectName: "tradeOptionsSheet"

    property bool isMarketOpen: false
    property string statusText: ""

    // The rows' width inside the body's padding.
    readonly property real innerWidth: body.width - body.leftPadding - body.rightPadding

    destroyOnClose: true
    sheetColor: AppColors.surface
    body.padding: 20
    body.spacing: 16

    AppText {
        visible: sheet.isMarketOpen
        anchors.horizontalCenter: parent.horizontalCenter
        style: AppTextStyle.text18Bold
        text: "What would you like to do?"
    }
    Row {
        visible: sheet.isMarketOpen
        width: sheet.innerWidth
        spacing: 12
        PaperActionTile { objectName: "buyOption"; width: (parent.width - 12) / 2; height: 96; tone: AppColors.gain; icon: "trending-up"; label: "Buy Stock"; onClicked: sheet.closeWith("buy") }
        PaperActionTile { objectName: "sellOption"; width: (parent.width - 12) / 2; height: 96; tone: AppColors.loss; icon: "trending-down"; label: "Sell Stock"; onClicked: sheet.closeWith("sell") }
    }
    PaperButton {
        visible: sheet.isMarketOpen
        width: sheet.innerWidth
        outlined: true
        border.width: activeFocus ? 1 : 0
        tone: AppColors.textSecondary
        label: "Cancel"
        onClicked: sheet.closeWith(undefined)
    }

    AppIcon { visible: !sheet.isMarketOpen; anchors.horizontalCenter: parent.horizontalCenter; name: "timer"; size: 56; color: AppColors.loss }
    AppText { objectName: "closedTitle"; visible: !sheet.isMarketOpen; anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text18Bold; text: sheet.statusText }
    AppText {
        visible: !sheet.isMarketOpen
        width: sheet.innerWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: AppColors.textSecondary
        text: "Trading is only available during market hours."
    }
    PaperButton {
        objectName: "okButton"
        visible: !sheet.isMarketOpen
        width: sheet.innerWidth
        outlined: true
        border.width: activeFocus ? 1 : 0
        tone: AppColors.violet
        label: "OK"
        onClicked: sheet.closeWith(undefined)
    }
}
