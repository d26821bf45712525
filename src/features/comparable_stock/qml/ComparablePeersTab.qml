import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// The peers tab: the stock selector, then the intro, the skeleton, the error
// or the picked stock with its closest peers. It keeps no state: the pick and
// its answer are the notifier's.
Flickable {
    id: tab

    required property Item page
    readonly property var n: page.peers
    readonly property string symbol: n ? n.symbol : ""
    readonly property string state: !n || symbol.length === 0 ? "intro"
                                    : n.loading ? "loading"
                                    : n.error.length > 0 ? "error"
                                    : n.hasResult ? "result" : "none"

    contentHeight: body.implicitHeight + DesignMetrics.w(40)
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true

    function pick() {
        return picker.createObject(tab).present().then(stock => {
            if (stock && tab.n)
                tab.n.select(stock.symbol)
        })
    }
    function openPeer(peer) {
        page.mediumImpact()
        tab.sheetPeer = peer
        sheetHost.createObject(tab.page, { initialSize: 0.82, minSize: 0.5, maxSize: 0.95 }).presentWith(peerSheet)
    }
    property var sheetPeer: null

    Component { id: picker; StockSearchSheet {} }
    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000"
        }
    }
    Component {
        id: peerSheet
        ComparablePeerSheet { peer: tab.sheetPeer; target: tab.n ? tab.n.target : null; page: tab.page }
    }

    Column {
        id: body
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(12)
        width: tab.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(12)

        ComparableFieldLabel { text: "Select a stock" }
        Rectangle {
            objectName: "comparableSelector"
            width: parent.width
            height: DesignMetrics.w(52)
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: DesignMetrics.w(14)
                spacing: DesignMetrics.w(10)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "search"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
                AppText {
                    objectName: "comparableSelectorText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.symbol.length > 0 ? tab.symbol : "Search a company or symbol"
                    style: tab.symbol.length > 0 ? AppTextStyle.text15SemiBold.textPrimary : AppTextStyle.text14Regular.textTertiary
                }
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(14)
                name: "chevron-down"; size: DesignMetrics.sp(18); color: AppColors.textTertiary
            }
            TapHandler { onTapped: tab.pick() }
        }

        Column {
            objectName: "comparableIntro"
            visible: tab.state === "intro"
            width: parent.width
            topPadding: DesignMetrics.w(28)
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "scale"; size: DesignMetrics.sp(44); color: AppColors.textTertiary }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Compare any stock to its peers"
                style: AppTextStyle.text15SemiBold.textPrimary
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Pick a stock above to see the most fundamentally similar companies from its own sub-index — ranked by EPS, PE, book value, P/B and size."
                style: AppTextStyle.text13Regular.textSecondary
            }
        }

        ScannerShimmer {
            objectName: "comparableSkeleton"
            visible: tab.state === "loading"
            width: parent.width
            Column {
                width: parent.width
                spacing: DesignMetrics.w(12)
                ScannerBone { height: DesignMetrics.w(130); radius: DesignMetrics.w(18) }
                Item { width: 1; height: DesignMetrics.w(6) }
                Repeater {
                    model: 3
                    ScannerBone { height: DesignMetrics.w(150); radius: DesignMetrics.w(16) }
                }
            }
        }

        ScannerRetryCard {
            objectName: "comparableError"
            visible: tab.state === "error"
            width: parent.width
            title: "Something went wrong"
            message: tab.n ? tab.n.error : ""
            onRetry: tab.n.retry()
        }

        Column {
            objectName: "comparableResult"
            visible: tab.state === "result"
            width: parent.width
            spacing: DesignMetrics.w(12)

            ComparableTargetCard {
                width: parent.width
                target: tab.n && tab.n.hasResult ? tab.n.target : null
            }
            Item {
                width: parent.width
                height: closest.implicitHeight
                AppText { id: closest; text: "Closest peers"; style: AppTextStyle.text15Bold.textPrimary }
                AppText {
                    objectName: "comparableSector"
                    anchors.right: parent.right
                    anchors.verticalCenter: closest.verticalCenter
                    width: Math.min(implicitWidth, parent.width - closest.implicitWidth - DesignMetrics.w(12))
                    elide: Text.ElideRight
                    text: tab.n ? tab.n.sector : ""
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
            Repeater {
                model: tab.n ? tab.n.peers : null
                delegate: ScannerReveal {
                    required property var modelData
                    required index
                    width: body.width
                    ComparablePeerCard {
                        width: body.width
                        peer: modelData
                        tapAction: p => tab.openPeer(p)
                    }
                }
            }
            Rectangle {
                objectName: "comparableEmptyPeers"
                visible: tab.n !== null && tab.n.peers.count === 0
                width: parent.width
                height: emptyColumn.implicitHeight + DesignMetrics.w(32)
                radius: DesignMetrics.w(16)
                color: AppColors.card
                border.color: AppColors.border
                Column {
                    id: emptyColumn
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(32)
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "users"; size: DesignMetrics.sp(26); color: AppColors.textTertiary }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "No comparable peers found"
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: tab.n && tab.n.sector.length > 0 ? "No other " + tab.n.sector + " stocks have enough fundamental data yet."
                                                                : "This stock has no sub-index to compare within."
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
            Rectangle {
                objectName: "comparableDisclaimer"
                width: parent.width
                height: disclaimer.implicitHeight + DesignMetrics.w(24)
                radius: DesignMetrics.w(12)
                color: AppColors.withOpacityFactor(ComparableKit.amber, 0.08)
                border.color: AppColors.withOpacityFactor(ComparableKit.amber, 0.20)
                AppIcon {
                    id: disclaimerIcon
                    x: DesignMetrics.w(12); y: DesignMetrics.w(12)
                    name: "info"; size: DesignMetrics.sp(16); color: ComparableKit.amber
                }
                AppText {
                    id: disclaimer
                    anchors.left: disclaimerIcon.right
                    anchors.leftMargin: DesignMetrics.w(8)
                    anchors.right: parent.right
                    anchors.rightMargin: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    wrapMode: Text.WordWrap
                    text: "Similarity reflects fundamental proximity within the same sub-index — not a recommendation. A peer trading cheaper on PE or P/B may be undervalued, or discounted for a reason. Read the numbers, then decide."
                    style: AppTextStyle.text11Regular.textSecondary.height(1.4)
                }
            }
        }
    }
}
