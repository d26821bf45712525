import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TechnicalEdge

// The stock page's "Technical Edge" tab: the stock's signal document as a
// column of cards, inside pull to refresh and the share scope.
Item {
    id: tabView
    objectName: "technicalsTab"

    property string symbol
    // The quote the page's header shows (a price of 0: none); the levels,
    // rooms and price read are measured from it rather than from the
    // document's older price.
    property real livePrice: 0
    property real liveChangePct: NaN
    // Opens the seasonality page of the symbol.
    property var openSeasonality: null

    readonly property color accent: "#009E72"
    readonly property alias tabState: tab

    // Haptic moments, for the host to play.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    EdgeSignalsWatch { id: watch }
    // An empty symbol names no document: the tab waits for one.
    Binding { target: watch; property: "symbol"; value: tabView.symbol; when: tabView.symbol.length > 0; restoreMode: Binding.RestoreNone }
    EdgeTabState {
        id: tab
        notifier: watch.value
        livePrice: tabView.livePrice
        liveChangePct: tabView.liveChangePct
    }

    AppRefreshIndicator {
        objectName: "edgeRefresh"
        anchors.fill: parent
        color: tabView.accent
        backgroundColor: AppColors.surface
        refreshAction: () => tab.refresh()
        onMediumImpact: tabView.mediumImpact()
        onLightImpact: tabView.lightImpact()

        Flickable {
            id: flick
            objectName: "edgeBody"
            anchors.fill: parent
            contentHeight: body.height + DesignMetrics.w(32)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Loader {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: flick.width - 2 * DesignMetrics.w(16)
                sourceComponent: tab.view === "content" ? contentView
                               : tab.view === "empty" ? emptyView
                               : tab.view === "error" ? errorView : skeletonView
            }
        }
    }

    Component {
        id: skeletonView
        AppShimmer {
            objectName: "edgeSkeleton"
            baseColor: AppColors.card
            highlightColor: Qt.colorEqual(AppColors.surface, AppColors.card)
                            ? AppColors.border : Qt.tint(AppColors.card, Qt.alpha(AppColors.textTertiary, 0.18))
            Column {
                width: body.width
                spacing: DesignMetrics.w(14)
                Repeater {
                    model: [86, 120, 110, 140]
                    Rectangle { width: parent.width; height: DesignMetrics.w(modelData); radius: DesignMetrics.w(16) }
                }
            }
        }
    }

    Component {
        id: errorView
        Column {
            objectName: "edgeError"
            width: body.width
            topPadding: DesignMetrics.w(60)
            spacing: DesignMetrics.w(12)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "alert-circle"
                size: DesignMetrics.sp(44)
                color: AppColors.textTertiary
            }
            AppText {
                objectName: "edgeErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: tab.errorText
                style: AppTextStyle.base.size(14).weight(500).textSecondary
            }
            Item {
                objectName: "edgeRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: retryRow.width + DesignMetrics.w(24)
                height: DesignMetrics.w(40)
                Accessible.role: Accessible.Button
                Accessible.name: "Try again"
                Row {
                    id: retryRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "refresh-cw"; size: DesignMetrics.sp(16); color: tabView.accent }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Try again"; style: AppTextStyle.base.size(14).weight(600).color(tabView.accent) }
                }
                TapHandler {
                    onTapped: {
                        tabView.selectionClick()
                        tab.retry()
                    }
                }
            }
        }
    }

    Component {
        id: emptyView
        EdgeEmptyState { width: body.width; topPadding: DesignMetrics.w(60) }
    }

    Component {
        id: contentView
        BrandedShareScope {
            id: scope
            objectName: "edgeShareScope"
            width: body.width
            height: column.height
            title: "Technical Edge"
            symbol: tab.document.symbol
            contentKey: tab.shareKey
            shareText: tab.shareText
            framed: true
            prewarm: true
            shareCard: Component { EdgeShareCard { edge: tab } }

            EdgeSections {
                id: column
                width: scope.width
                edge: tab
                openSeasonality: tabView.openSeasonality
                onSelectionClick: tabView.selectionClick()
            }
        }
    }
}
