import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The home screen's card for the new portfolio screen: the active
// portfolio's value, today's and the total profit and its first three open
// holdings; a first-run prompt without one. Every touch asks for the page.
Item {
    id: card
    objectName: "pv3HomeCard"

    readonly property var portfolio: watch.value
    readonly property string listState: portfolio ? portfolio.listState : "loading"
    readonly property bool failed: listState === "failed"
    readonly property bool firstRun: !failed && (listState === "none" || (!!portfolio && portfolio.isPortfolioEmpty))
    readonly property var totals: portfolio ? portfolio.totals : ({})
    readonly property var open: portfolio ? portfolio.openHoldings : []
    // What a line leaving the list shows for the moment before it goes.
    readonly property var noLine: ({ symbol: "", initials: "", unitsText: "", hasPrice: false, valueText: "",
                                     dayPercentText: "", daySign: 0 })

    signal opened()

    function tone(sign) { return sign > 0 ? AppColors.gain : (sign < 0 ? AppColors.loss : AppColors.textSecondary) }

    implicitHeight: listState === "loading" ? placeholder.height
                  : failed ? failure.implicitHeight
                  : firstRun ? prompt.implicitHeight : summary.implicitHeight

    Pv3PortfolioWatch { id: watch }

    Rectangle {
        id: placeholder
        objectName: "homeCardPlaceholder"
        visible: card.listState === "loading"
        width: card.width
        height: DesignMetrics.w(130)
        radius: DesignMetrics.w(20)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
    }
    // A portfolio that could not be read is no invitation to start one.
    Pv3Card {
        id: failure
        objectName: "homeCardFailed"
        visible: card.failed
        width: card.width
        padding: 0
        Pv3Message {
            width: parent ? parent.width : 0
            icon: "cloud-off"
            tint: AppColors.loss
            title: "Could not load your portfolio"
            text: "Please check your connection and try again."
            actionLabel: "Retry"
            action: () => watch.retry()
        }
    }
    Pv3Card {
        id: prompt
        objectName: "homeCardFirstRun"
        visible: card.listState !== "loading" && card.firstRun
        width: card.width
        tapAction: () => card.opened()
        Row {
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(12)
            Rectangle {
                width: DesignMetrics.w(40); height: width; radius: DesignMetrics.w(12)
                color: Qt.rgba(0, 0.62, 0.447, 0.14)
                AppIcon { anchors.centerIn: parent; name: "sparkles"; size: DesignMetrics.w(18); color: AppColors.brandGreen }
            }
            Column {
                width: parent.width - DesignMetrics.w(80)
                anchors.verticalCenter: parent.verticalCenter
                AppText { style: AppTextStyle.text14SemiBold.poppins; color: AppColors.textPrimary; text: "Bring in your shares" }
                AppText {
                    width: parent.width; elide: Text.ElideRight
                    style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary
                    text: "Link MeroShare once and we do the rest"
                }
            }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.w(16); color: AppColors.textTertiary }
        }
    }
    Column {
        id: summary
        visible: card.listState !== "loading" && !card.failed && !card.firstRun
        width: card.width
        spacing: DesignMetrics.w(8)
        Item {
            width: parent ? parent.width : 0
            height: Math.max(title.implicitHeight, openButton.implicitHeight)
            AppText {
                id: title
                objectName: "homeCardTitle"
                width: parent.width - openButton.width - DesignMetrics.w(8)
                elide: Text.ElideRight
                style: AppTextStyle.text16Bold.poppins
                color: AppColors.textPrimary
                text: card.portfolio ? card.portfolio.homeTitle(card.portfolio.hasActive ? card.portfolio.active.name : "") : "Your Portfolio"
            }
            Pv3Pressable {
                id: openButton
                objectName: "homeCardOpen"
                anchors.right: parent.right
                anchors.verticalCenter: title.verticalCenter
                tapAction: () => card.opened()
                Row {
                    spacing: DesignMetrics.w(2)
                    AppText { style: AppTextStyle.text12SemiBold.poppins; color: AppColors.brandGreen; text: "Open" }
                    AppIcon { name: "chevron-right"; size: DesignMetrics.w(14); color: AppColors.brandGreen }
                }
            }
        }
        Pv3Card {
            objectName: "homeCardSummary"
            width: parent ? parent.width : 0
            padding: 0
            tapAction: () => card.opened()
            Column {
                width: parent ? parent.width : 0
                Column {
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    topPadding: DesignMetrics.w(14)
                    bottomPadding: DesignMetrics.w(12)
                    spacing: DesignMetrics.w(8)
                    AppText { style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary; text: "Portfolio value" }
                    Item {
                        width: parent ? parent.width : 0
                        height: value.implicitHeight
                        Pv3AnimatedAmount {
                            id: value
                            objectName: "homeCardValue"
                            width: parent.width - pill.width - DesignMetrics.w(8)
                            fontSizeMode: Text.HorizontalFit
                            style: AppTextStyle.text24Bold.poppins
                            color: AppColors.textPrimary
                            value: card.totals.marketValue || 0
                            format: v => card.portfolio ? card.portfolio.rupeesText(v, 0) : ""
                        }
                        Pv3Pill {
                            id: pill
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            tone: card.tone(card.totals.todaySign || 0)
                            label: (card.totals.todayUp ? "▲ " : "▼ ") + (card.totals.todayPercentText || "")
                        }
                    }
                    // On the phone home the docked live-sector button stands
                    // over the middle of the first screen's last lines: the
                    // profit keeps to the card's end, clear of it.
                    Row {
                        width: parent ? parent.width : 0
                        Pv3Stat { width: parent.width / 2; label: "Today"; value: card.totals.todayText || ""; color: card.tone(card.totals.todaySign || 0) }
                        Pv3Stat { objectName: "homeCardProfit"; width: parent.width / 2; alignEnd: true; label: "Total profit"; value: card.totals.unrealisedText || ""; color: card.tone(card.totals.unrealisedSign || 0) }
                    }
                    Row {
                        visible: !!card.totals.hasMissingPrice
                        spacing: DesignMetrics.w(6)
                        AppIcon { name: "info"; size: DesignMetrics.w(14); color: "#C98F0A" }
                        AppText { style: AppTextStyle.text11Regular.poppins; color: "#C98F0A"; text: "Add missing buy prices for exact profit" }
                    }
                }
                Rectangle { visible: card.open.length > 0; width: parent.width; height: 1; color: AppColors.divider }
                // By count: a tick's new figures retext the lines on show
                // instead of making them anew.
                Repeater {
                    model: Math.min(card.open.length, 3)
                    Item {
                        required property int index
                        readonly property var modelData: card.open[index] ?? card.noLine
                        objectName: "homeHoldingLine_" + modelData.symbol
                        width: parent ? parent.width : 0
                        height: DesignMetrics.w(52)
                        Rectangle {
                            id: tile
                            x: DesignMetrics.w(16)
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(34); height: width; radius: DesignMetrics.w(10)
                            readonly property color tone: card.tone(modelData.daySign)
                            color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                            AppText { anchors.centerIn: parent; style: AppTextStyle.text12Bold.poppins; color: tile.tone; text: modelData.initials }
                        }
                        Column {
                            anchors.left: tile.right
                            anchors.leftMargin: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: modelData.symbol }
                            AppText { style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary; text: modelData.unitsText }
                        }
                        Column {
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(16)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                anchors.right: parent.right
                                style: AppTextStyle.text13SemiBold.poppins
                                color: AppColors.textPrimary
                                text: modelData.hasPrice ? modelData.valueText : "—"
                            }
                            AppText {
                                visible: modelData.hasPrice
                                anchors.right: parent.right
                                style: AppTextStyle.text11Medium.poppins
                                color: card.tone(modelData.daySign)
                                text: modelData.dayPercentText
                            }
                        }
                    }
                }
                Pv3Pressable {
                    objectName: "homeCardMore"
                    visible: card.open.length > 3
                    width: parent ? parent.width : 0
                    height: visible ? DesignMetrics.w(40) : 0
                    tapAction: () => card.opened()
                    Rectangle {
                        width: parent.width; height: DesignMetrics.w(40); color: "transparent"
                        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
                        AppText {
                            anchors.centerIn: parent
                            style: AppTextStyle.text12SemiBold.poppins
                            color: AppColors.brandGreen
                            text: "+ " + (card.open.length - 3) + " more"
                        }
                    }
                }
            }
        }
    }
}
