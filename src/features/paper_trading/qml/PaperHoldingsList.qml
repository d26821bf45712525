import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading

// "My Holdings" of the home page: a strip of small cards with the symbol,
// the units and the estimated gain; a placeholder while loading, an empty
// state, and a failed read said as such (under the cards it kept, or in
// place of the empty state). It reads nothing itself.
Column {
    id: list
    objectName: "paperHoldingsList"

    property var holdings: null // a list model of PaperHoldingRow
    property bool isLoading: false
    property bool canSeeAll: false
    property string failure: "" // the failed read's sentence
    signal seeAll()
    signal holdingTapped(var holding)
    signal retry()

    readonly property int count: holdings ? holdings.count : 0
    readonly property color green: AppColors.brandGreen

    spacing: 12

    Item {
        width: parent.width
        height: 24
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppText { style: AppTextStyle.text16Bold; text: "My Holdings" }
            Rectangle {
                objectName: "holdingsCount"
                visible: list.count > 0
                anchors.verticalCenter: parent.verticalCenter
                width: countText.implicitWidth + 12
                height: 20
                radius: 10
                color: AppColors.withOpacityFactor(list.green, 0.15)
                AppText { id: countText; anchors.centerIn: parent; style: AppTextStyle.text11Bold; color: list.green; text: String(list.count) }
            }
        }
        Row {
            objectName: "holdingsSeeAll"
            visible: list.count > 0 && list.canSeeAll
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            activeFocusOnTab: activeFocus || visible
            Accessible.role: Accessible.Button
            Accessible.name: "See all holdings"
            Accessible.onPressAction: list.seeAll()
            Keys.onSpacePressed: list.seeAll()
            Keys.onReturnPressed: list.seeAll()
            AppText { style: AppTextStyle.text12SemiBold; color: list.green; text: "See All" }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 14; color: list.green }
            TapHandler { onTapped: list.seeAll() }
        }
    }

    Row {
        objectName: "holdingsPlaceholder"
        visible: list.isLoading
        height: visible ? 100 : 0
        spacing: 10
        Repeater {
            model: 3
            Rectangle {
                width: 110
                height: 100
                radius: 12
                color: AppColors.card
                Column {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 14
                    Rectangle { width: 60; height: 14; radius: 4; color: AppColors.border }
                    Rectangle { width: 40; height: 12; radius: 4; color: AppColors.border }
                    Rectangle { width: 70; height: 20; radius: 6; color: AppColors.border }
                }
            }
        }
    }

    Rectangle {
        objectName: "holdingsEmpty"
        visible: !list.isLoading && list.count === 0 && list.failure === ""
        width: parent.width
        height: visible ? 100 : 0
        radius: 12
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column {
            anchors.centerIn: parent
            spacing: 4
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "briefcase"; size: 28; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text13SemiBold; text: "No holdings yet" }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text11Regular; color: AppColors.textTertiary; text: "Start trading to build your portfolio" }
        }
    }

    ListView {
        id: strip
        objectName: "holdingsStrip"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        visible: !list.isLoading && list.count > 0
        width: parent.width
        height: visible ? 100 : 0
        orientation: ListView.Horizontal
        spacing: 10
        leftMargin: 12
        rightMargin: 12
        clip: true
        model: list.isLoading ? null : list.holdings
        delegate: Rectangle {
            id: holdingCard
            required property string symbol
            required property double currentUnits
            required property double estimatedGainLoss
            required property int index
            readonly property bool gain: PaperFormat.sign(estimatedGainLoss, 12) >= 0
            readonly property color tone: gain ? AppColors.gain : AppColors.loss
            objectName: "stripCard_" + symbol
            width: 110
            height: 100
            radius: 12
            color: AppColors.card
            border.width: activeFocus ? 2 : 1
            border.color: activeFocus ? list.green : AppColors.border
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: symbol
            Accessible.onPressAction: list.holdingTapped(list.holdings.get(index))
            Keys.onSpacePressed: list.holdingTapped(list.holdings.get(index))
            Keys.onReturnPressed: list.holdingTapped(list.holdings.get(index))
            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: holdingCard.symbol }
                AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperFormat.fixed(holdingCard.currentUnits, 0) + " qty" }
                Rectangle {
                    width: parent.width
                    height: 24
                    radius: 6
                    color: AppColors.withOpacityFactor(holdingCard.tone, 0.12)
                    Row {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 8)
                        spacing: 3
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: holdingCard.gain ? "trending-up" : "trending-down"; size: 12; color: holdingCard.tone }
                        AppText {
                            objectName: "stripGain"
                            width: Math.min(implicitWidth, 72)
                            elide: Text.ElideRight
                            style: AppTextStyle.text11Bold
                            color: holdingCard.tone
                            // An even holding reads as a gain, as its colour and arrow do.
                            text: (holdingCard.gain ? "+" : "") + PaperFormat.rupees(holdingCard.estimatedGainLoss)
                        }
                    }
                }
            }
            TapHandler { onTapped: list.holdingTapped(list.holdings.get(holdingCard.index)) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    PaperLoadFailure {
        objectName: "holdingsFailure"
        visible: !list.isLoading && list.failure !== ""
        width: parent.width
        title: "Could not load your holdings"
        message: list.failure
        onRetry: list.retry()
    }
}
