import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PaperTrading

// The money summary at the top of the paper trading home page: collateral,
// the wallet, invested and worth, and the profit strip. Without a summary
// yet (`isLoading`) only placeholder blocks show. The collateral row is the
// capital against what it is tied up in; the wallet is the cash (fees paid
// and sales settled), so the two differ by the run's realised result. A
// failed read says so with Retry: without figures in their place, beside
// the figures it kept otherwise, never as zeros.
Rectangle {
    id: card
    objectName: "paperOverviewCard"

    property var summary: null // a PaperSummaryRow; null reads as all zero
    property bool isLoading: false
    property bool canSetCapital: false
    property string failure: "" // the failed read's sentence
    signal setCapital()
    signal retry()

    // Failed with no figures to keep.
    readonly property bool failed: !isLoading && failure !== "" && !summary

    readonly property color violet: AppColors.violet
    readonly property color amber: "#C98F0A"
    function figure(name) { return summary ? summary[name] : 0 }
    readonly property double pnl: figure("totalPnL")
    readonly property bool up: PaperFormat.sign(pnl, 12) >= 0
    readonly property color pnlColor: up ? AppColors.gain : AppColors.loss
    readonly property double todaysGain: figure("todaysGain")

    implicitHeight: isLoading ? 220 : content.implicitHeight + 32
    radius: 16
    border.width: 1
    border.color: AppColors.withOpacityFactor(violet, 0.35)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppColors.withOpacityFactor(card.violet, 0.12) }
        GradientStop { position: 1; color: AppColors.withOpacityFactor(card.violet, 0.04) }
    }

    component Figure: Column {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        spacing: 2
        AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text14Bold; color: parent.valueColor; text: parent.value }
    }
    component Stat: Rectangle {
        property string label
        property string value
        property string icon
        height: 58
        radius: 10
        color: AppColors.withOpacityFactor(AppColors.surface, 0.7)
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                spacing: 4
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.parent.parent.icon; size: 12; color: AppColors.textSecondary }
                AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: parent.parent.parent.label }
            }
            AppText { style: AppTextStyle.text16Bold; text: parent.parent.value }
        }
    }

    Column {
        objectName: "overviewPlaceholder"
        visible: card.isLoading
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Rectangle { width: 90; height: 12; radius: 4; color: AppColors.card }
        Rectangle { width: parent.width * 0.6; height: 28; radius: 6; color: AppColors.card }
        Row {
            width: parent.width
            spacing: 12
            Rectangle { width: (parent.width - 12) / 2; height: 70; radius: 10; color: AppColors.card }
            Rectangle { width: (parent.width - 12) / 2; height: 70; radius: 10; color: AppColors.card }
        }
    }

    Column {
        id: content
        visible: !card.isLoading
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Item {
            width: parent.width
            height: 28
            AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Bold; color: AppColors.textSecondary; text: "COLLATERAL" }
            Rectangle {
                objectName: "setCapitalChip"
                visible: card.canSetCapital
                anchors.right: parent.right
                width: chipRow.implicitWidth + 16
                height: 28
                radius: 14
                color: AppColors.withOpacityFactor(card.violet, activeFocus ? 0.25 : 0.12)
                border.width: activeFocus ? 1.5 : 0
                border.color: card.violet
                activeFocusOnTab: activeFocus || visible
                Accessible.role: Accessible.Button
                Accessible.name: "Set Capital"
                Accessible.onPressAction: card.setCapital()
                Keys.onSpacePressed: card.setCapital()
                Keys.onReturnPressed: card.setCapital()
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "settings"; size: 13; color: card.violet }
                    AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11SemiBold; color: card.violet; text: "Set Capital" }
                }
                TapHandler { onTapped: card.setCapital() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        PaperLoadFailure {
            objectName: "overviewFailure"
            visible: card.failure !== ""
            width: parent.width
            title: card.failed ? "Could not load your wallet" : "Could not refresh your wallet"
            message: card.failure
            onRetry: card.retry()
        }
        Row {
            visible: !card.failed
            width: parent.width
            Figure { objectName: "collateralTotal"; width: (parent.width - 2) / 3; label: "Total"; value: PaperFormat.rupees(card.figure("totalCollateral")) }
            Rectangle { width: 1; height: 34; color: AppColors.divider }
            Figure { objectName: "collateralUtilized"; width: (parent.width - 2) / 3; label: "Utilized"; valueColor: card.amber; value: PaperFormat.rupees(card.figure("utilizedCollateral")) }
            Rectangle { width: 1; height: 34; color: AppColors.divider }
            Figure { objectName: "collateralAvailable"; width: (parent.width - 2) / 3; label: "Available"; valueColor: AppColors.gain; value: PaperFormat.rupees(card.figure("availableCollateral")) }
        }
        Rectangle { visible: !card.failed; width: parent.width; height: 1; color: AppColors.divider }
        Column {
            visible: !card.failed
            spacing: 2
            AppText { style: AppTextStyle.text11SemiBold; color: AppColors.textSecondary; text: "WALLET BALANCE" }
            AppText { objectName: "walletBalance"; style: AppTextStyle.text28Bold; text: PaperFormat.amount(card.figure("walletBalance")) }
        }
        Row {
            visible: !card.failed
            width: parent.width
            spacing: 12
            // Invested counts the pending buys too: the utilized collateral.
            Stat { objectName: "statInvested"; width: (parent.width - 12) / 2; icon: "wallet"; label: "Invested"; value: PaperFormat.rupees(card.figure("utilizedCollateral")) }
            Stat { objectName: "statWorth"; width: (parent.width - 12) / 2; icon: "bar-chart-2"; label: "Worth"; value: PaperFormat.rupees(card.figure("currentWorth")) }
        }
        Rectangle {
            objectName: "pnlStrip"
            visible: !card.failed
            width: parent.width
            height: 44
            radius: 10
            color: AppColors.withOpacityFactor(card.pnlColor, 0.12)
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.up ? "trending-up" : "trending-down"; size: 16; color: card.pnlColor }
                AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13SemiBold; text: "Total P&L" }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppText {
                    objectName: "pnlAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    style: AppTextStyle.text14Bold
                    color: card.pnlColor
                    text: PaperFormat.signedAmount(card.pnl)
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: pnlChip.implicitWidth + 12
                    height: 22
                    radius: 11
                    color: AppColors.withOpacityFactor(card.pnlColor, 0.2)
                    AppText {
                        id: pnlChip
                        objectName: "pnlPercent"
                        anchors.centerIn: parent
                        style: AppTextStyle.text11Bold
                        color: card.pnlColor
                        // One decimal, signed by the P&L as the strip's colour is.
                        text: (card.up ? "+" : "-") + DeskFormat.percent(Math.abs(card.figure("pnLPercentage")), 1, false)
                    }
                }
            }
        }
        // In whole rupees; the words take the figure's colour too, so the
        // line reads as one figure, a loss in red throughout.
        Row {
            objectName: "todaysGainLine"
            readonly property color tone: PaperFormat.sign(card.todaysGain, 12) >= 0 ? AppColors.gain : AppColors.loss
            visible: !card.failed && PaperFormat.sign(card.todaysGain, 12) !== 0
            anchors.horizontalCenter: parent.horizontalCenter
            AppText { objectName: "todaysGainLabel"; style: AppTextStyle.text12Regular; color: parent.tone; text: "Today's Gain: " }
            AppText {
                objectName: "todaysGainAmount"
                style: AppTextStyle.text12Bold
                color: parent.tone
                text: (PaperFormat.sign(card.todaysGain, 0) > 0 ? "+" : "") + PaperFormat.amount(card.todaysGain, 0)
            }
        }
    }
}
