import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BulkDeals

// The "All deals" tab: the deal count and the order pill over one card per
// deal. It sits in a tab page's Flickable and makes only the cards in view:
// a list the height of the view follows the page's scroll.
Column {
    id: tab
    objectName: "bulkDealsTab"

    property var notifier: null
    property bool biggestFirst: false
    property var openStock: null
    // The Flickable the tab scrolls in, the nearest of its ancestors: found
    // before the list first fills, which without it would be as tall as all
    // its cards and make them all.
    property Flickable flick: {
        for (let p = parent; p; p = p.parent) {
            if (p instanceof Flickable)
                return p
        }
        return null
    }

    signal orderToggled()
    signal selectionClick()
    signal lightImpact()

    spacing: DesignMetrics.w(10)
    padding: DesignMetrics.w(12)

    Item {
        width: tab.width - 2 * tab.padding
        height: orderPill.height
        AppText {
            objectName: "dealsCount"
            anchors.verticalCenter: parent.verticalCenter
            text: (tab.notifier ? tab.notifier.deals.count : 0) + " DEALS"
            style: AppTextStyle.base.size(12).weight(600).letterSpacing(1.2).color(AppColors.textTertiary)
        }
        Rectangle {
            id: orderPill
            objectName: "dealsOrder"
            anchors.right: parent.right
            width: orderRow.implicitWidth + 2 * DesignMetrics.w(10)
            height: orderRow.implicitHeight + 2 * DesignMetrics.w(6)
            radius: height / 2
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            Row {
                id: orderRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(4)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-up-down"
                    size: DesignMetrics.sp(12)
                    color: AppColors.textSecondary
                }
                // The two labels cross-fade over 180 ms.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(newest.implicitWidth, biggest.implicitWidth)
                    height: newest.implicitHeight
                    AppText {
                        id: newest
                        objectName: "orderNewest"
                        anchors.right: parent.right
                        opacity: tab.biggestFirst ? 0 : 1
                        Behavior on opacity { NumberAnimation { duration: 180 } }
                        text: "Newest first"
                        style: AppTextStyle.base.size(12).weight(500).textSecondary
                    }
                    AppText {
                        id: biggest
                        objectName: "orderBiggest"
                        anchors.right: parent.right
                        opacity: tab.biggestFirst ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 180 } }
                        text: "Biggest first"
                        style: AppTextStyle.base.size(12).weight(500).textSecondary
                    }
                }
            }
            TapHandler {
                onTapped: {
                    tab.selectionClick()
                    tab.orderToggled()
                }
            }
        }
    }

    Item {
        id: window
        width: tab.width - 2 * tab.padding
        height: cards.contentHeight

        // The list follows the page's scroll inside this item: a list that
        // moves itself empties its pool of cards to reuse at every move, and
        // would make each card anew.
        Item {
            y: cards.offset
            width: window.width
            height: cards.height

            ListView {
                id: cards
                objectName: "dealCards"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                // Where the cards start in the page's content, and how far the
                // page has scrolled past that: the list shows the cards from
                // there, scrolled by as much as the page. Made cards refine the
                // list's estimate of its origin; scrolling by the page's steps
                // keeps the cards in view where they are, and the ends are met
                // exactly.
                readonly property real start: tab.flick ? (tab.flick.contentY, window.mapToItem(tab.flick.contentItem, 0, 0).y) : 0
                readonly property real offset: tab.flick ? Math.max(0, tab.flick.contentY - start) : 0
                property real followed: 0
                property bool snapping: false
                // At an end the list meets it exactly, again when made cards
                // refine the estimate. Read at once, not from bindings: the
                // list tells of its origin and height one after the other.
                function snap() {
                    const atTop = offset <= 0
                    if (snapping || (!atTop && offset < contentHeight - height))
                        return false
                    snapping = true
                    for (let i = 0; i < 4; ++i) {
                        const target = atTop ? originY : originY + contentHeight - height
                        if (contentY === target)
                            break
                        contentY = target
                    }
                    snapping = false
                    return true
                }
                onOffsetChanged: {
                    const step = offset - followed
                    followed = offset
                    if (!snap())
                        contentY += step
                }
                onOriginYChanged: snap()
                onContentHeightChanged: snap()
                width: window.width
                height: tab.flick ? tab.flick.height : window.height
                interactive: false
                spacing: DesignMetrics.w(10)
                reuseItems: true
                model: !tab.notifier ? null : tab.biggestFirst ? tab.notifier.dealsBiggestFirst : tab.notifier.deals
                delegate: BulkDealCard {
                    required property var model
                    width: cards.width
                    deal: model
                    hints: tab.notifier.pricesRevision, tab.notifier.hints(model.index)
                    tapAction: () => { if (tab.openStock) tab.openStock(model.symbol) }
                    onLightImpact: tab.lightImpact()
                }
            }
        }
    }
}
