import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Home
import Tessaron.Services

// The discover carousel: plain-language questions that lead to tools, one
// card per page with the next one peeking in, and page dots. Takes no space
// when turned off or when no card has its tool.
Column {
    id: section
    objectName: "discoverSection"

    readonly property DiscoverSectionModel model: discover.value
    readonly property bool shown: model !== null && model.shown
    property int currentPage: 0
    visible: shown
    height: shown ? implicitHeight : 0
    spacing: 8

    DiscoverSectionWatch { id: discover }
    ServiceOpenerWatch { id: opener }
    AppRouterWatch { id: routerWatch }

    // The first page counts as seen once the carousel has been drawn.
    onShownChanged: if (shown) Qt.callLater(() => { if (section && section.model && section.shown) section.model.pageShown(0) })
    Component.onCompleted: if (shown) Qt.callLater(() => { if (section && section.model && section.shown) section.model.pageShown(0) })

    AppText {
        width: parent.width
        style: AppTextStyle.text16Bold
        elide: Text.ElideRight
        maximumLineCount: 1
        text: "Discover"
    }

    ListView {
        id: pager
        objectName: "discoverPager"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        width: parent.width
        height: 118
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: section.model ? section.model.cards : []
        // The page is the card the list came to rest on.
        onMovementEnded: {
            const page = Math.max(0, Math.min(count - 1, Math.round(contentX / (width * 0.86))))
            if (page === section.currentPage)
                return
            section.currentPage = page
            if (section.model)
                section.model.pageShown(page)
        }
        delegate: Item {
            required property var modelData
            required property int index
            width: pager.width * 0.86
            height: pager.height
            DiscoverCardTile {
                anchors.fill: parent
                anchors.rightMargin: 10
                visible: modelData.available
                card: modelData
                // The tool opens as its card in the tools hub does.
                onTapped: {
                    if (section.model)
                        section.model.tapped(index)
                    if (opener.value)
                        opener.value.open(routerWatch.value, modelData.title)
                }
            }
        }
    }

    Row {
        objectName: "discoverDots"
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: pager.count
            Item {
                required property int index
                width: dot.width + 5
                height: 5
                Rectangle {
                    id: dot
                    x: 2.5
                    width: index === section.currentPage ? 28 : 10
                    height: 5
                    radius: 2.5
                    color: index === section.currentPage ? AppColors.brandGreen
                                                         : AppColors.withOpacityFactor(AppColors.textTertiary, 0.35)
                    Behavior on width { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
                    Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
                }
            }
        }
    }
}
