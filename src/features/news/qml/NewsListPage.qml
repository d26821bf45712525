import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.News

// "/news": the feed of the chosen publisher as cards (the first one large
// when it has a picture), paged on scroll, with pull-to-refresh, its loading,
// empty and error views and the "Top stories" button. The desktop layout
// shows DesktopNewsPage instead.
Page {
    id: root
    objectName: "newsListPage"
    background: Rectangle { color: AppColors.background }

    property string selectedSource: ""
    // Scrolling asks for more only once the new query's list has been shown.
    property bool ready: false
    readonly property var feed: watch.value
    readonly property string phase: feed ? feed.phase : "load"
    property var router: appRouter.value

    AppRouterWatch { id: appRouter }
    NewsWatch { id: watch; source: root.selectedSource }
    NewsOpener { id: opener; host: root; router: root.router }
    onFeedChanged: Qt.callLater(() => root.ready = true)

    function selectSource(source) {
        if (source === root.selectedSource)
            return
        root.ready = false
        root.selectedSource = source
        list.positionViewAtBeginning()
    }
    function maybeLoadMore() {
        if (!root.ready || !root.feed || list.contentHeight <= 0)
            return
        if (list.contentY + list.height >= list.contentHeight - DesignMetrics.w(400))
            root.feed.requestMore()
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DesktopNewsPage { router: root.router }
    }

    Item {
        id: phone
        anchors.fill: parent
        visible: !root.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            title: "News"
            subtitle: "NEPSE & market headlines"
            toolbarHeight: 56
        }
        NewsFilterBar {
            id: filters
            anchors.top: bar.bottom
            width: parent.width
            selectedSource: root.selectedSource
            onSourceSelected: source => root.selectSource(source)
        }

        Item {
            id: body
            objectName: "newsBody"
            property string key: (root.selectedSource === "" ? "all" : root.selectedSource) + "|" + root.phase
            property string shownPhase: root.phase
            anchors.top: filters.bottom
            anchors.topMargin: DesignMetrics.w(6)
            anchors.bottom: parent.bottom
            width: parent.width
            // A new state's body fades in over the old one fading out; a new
            // source in the same state fades its body in afresh.
            onKeyChanged: {
                if (shownPhase === root.phase)
                    fade.restart()
                shownPhase = root.phase
            }
            NumberAnimation { id: fade; target: body; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }

            Column {
                objectName: "newsLoading"
                opacity: root.phase === "load" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 220; easing.type: root.phase === "load" ? Easing.OutCubic : Easing.InCubic } }
                x: DesignMetrics.w(16)
                width: parent.width - 2 * x
                spacing: DesignMetrics.w(12)
                NewsShimmer { width: parent.width; featured: true }
                Repeater { model: 5; NewsShimmer { width: parent.width } }
            }

            AppRefreshIndicator {
                objectName: "newsError"
                anchors.fill: parent
                opacity: root.phase === "err" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 220; easing.type: root.phase === "err" ? Easing.OutCubic : Easing.InCubic } }
                refreshAction: () => root.feed.refresh()
                // A list that can always be pulled, holding the message.
                Flickable {
                    objectName: "newsErrorList"
                    anchors.fill: parent
                    contentHeight: height
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - DesignMetrics.w(48)
                        spacing: DesignMetrics.w(8)
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "cloud-off"; size: DesignMetrics.sp(40); color: AppColors.textTertiary }
                        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Couldn't load news"; style: AppTextStyle.text16SemiBold }
                        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: "Check your connection and pull down to retry."; style: AppTextStyle.text13Regular.textSecondary }
                    }
                }
            }

            AppRefreshIndicator {
                objectName: "newsData"
                anchors.fill: parent
                opacity: root.phase === "data" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 220; easing.type: root.phase === "data" ? Easing.OutCubic : Easing.InCubic } }
                refreshAction: () => root.feed.refresh()
                flickable: list
                ListView {
                    id: list
                    objectName: "newsList"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    anchors.fill: parent
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.feed ? root.feed.items : null
                    spacing: DesignMetrics.w(12)
                    topMargin: DesignMetrics.w(4)
                    bottomMargin: DesignMetrics.w(88)
                    onContentYChanged: root.maybeLoadMore()
                    onContentHeightChanged: root.maybeLoadMore()
                    delegate: NewsCard {
                        required property var modelData
                        required property int index
                        x: DesignMetrics.w(16)
                        width: list.width - 2 * x
                        item: modelData
                        featured: index === 0 && root.feed && root.feed.featuredFirst
                        onOpened: item => opener.open(item)
                    }
                    footer: Item {
                        width: list.width
                        height: DesignMetrics.w(56)
                        readonly property bool spinning: root.feed && root.feed.isLoadingMore
                        BusyIndicator { anchors.centerIn: parent; running: parent.spinning; visible: running; width: 28; height: 28 }
                        AppText {
                            objectName: "newsFooter"
                            anchors.centerIn: parent
                            visible: !parent.spinning && root.feed && !root.feed.hasMore && root.feed.count > 0
                            text: "You're all caught up"
                            style: AppTextStyle.text12Medium.textTertiary
                        }
                    }
                }
                Column {
                    objectName: "newsEmpty"
                    visible: root.phase === "data" && root.feed && root.feed.count === 0
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(48)
                    spacing: DesignMetrics.w(8)
                    readonly property bool filtered: root.selectedSource !== ""
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "newspaper"; size: DesignMetrics.sp(40); color: AppColors.textTertiary }
                    AppText { objectName: "newsEmptyTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.filtered ? "No news from this source yet" : "No news yet"; style: AppTextStyle.text16SemiBold }
                    AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: parent.filtered ? "Try a different source or pull to refresh." : "Pull down to refresh."; style: AppTextStyle.text13Regular.textSecondary }
                }
            }
        }

        NewsTopStoriesButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: DesignMetrics.w(16)
            router: root.router
        }
    }
}
