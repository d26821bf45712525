import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The dividends card: what the open holdings earned, opened into the matched
// dividends with an add control on each paid cash dividend.
Pv3Card {
    id: card
    objectName: "pv3DividendCard"

    property var summary: ({})
    property bool expanded: false
    property var toggle: null
    property var add: null
    property var viewAll: null

    tapAction: () => { if (typeof toggle === "function") toggle() }
    Column {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(10)
        Item {
            width: parent ? parent.width : 0
            height: head.implicitHeight
            Column {
                id: head
                AppText { style: AppTextStyle.text15Bold.poppins; color: AppColors.textPrimary; text: "Dividends earned" }
                AppText {
                    style: AppTextStyle.text11Regular.poppins
                    color: AppColors.textTertiary
                    objectName: "dividendsCardBasis"
                    text: (card.summary.count || 0) + " from your stocks"
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        anchors.right: parent.right
                        style: AppTextStyle.text15Bold.poppins
                        color: AppColors.gain
                        text: card.summary.totalNetCashText || ""
                    }
                    // The desktop's name for the same sum, apart from the recorded dividends.
                    AppText {
                        objectName: "dividendsCardMeasure"
                        anchors.right: parent.right
                        style: AppTextStyle.text11Regular.poppins
                        color: AppColors.textTertiary
                        text: "Cash after tax"
                    }
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.expanded ? "chevron-up" : "chevron-down"
                    size: DesignMetrics.w(16)
                    color: AppColors.textTertiary
                }
            }
        }
        Pv3Reveal {
            width: parent ? parent.width : 0
            shown: card.expanded
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: card.expanded ? (card.summary.estimates || []).slice(0, 3) : []
                    Pv3DividendRow {
                        required property var modelData
                        width: parent ? parent.width : 0
                        estimate: modelData
                        showSymbol: true
                        add: card.add
                    }
                }
                Pv3Pressable {
                    objectName: "dividendsViewAll"
                    visible: (card.summary.count || 0) > 0
                    tapAction: () => { if (typeof card.viewAll === "function") card.viewAll() }
                    AppText {
                        style: AppTextStyle.text12SemiBold.poppins
                        color: AppColors.brandGreen
                        text: "View all " + (card.summary.count || 0)
                    }
                }
            }
        }
    }
}
