import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.News

// The newest headlines of the whole news feed, shared with the news page, in
// a grid of `columns` that clips rather than scrolls. A headline with a web
// address opens in the reader, any other in its detail sheet.
DeskPanel {
    id: panel
    objectName: "homeNewsPanel"

    property int count: 6
    property int columns: 2
    property var router: null
    property var openLocation: location => {}

    readonly property var feed: watch.value
    readonly property int shown: feed ? Math.min(feed.count, count) : 0
    readonly property string body: !feed || (feed.phase === "load" && feed.count === 0) ? "loading"
        : feed.count > 0 ? "grid" : feed.phase === "err" ? "error" : "empty"
    // Bumped on every change of the feed, so cells read their item anew.
    property int revision: 0

    function open(item) {
        return opener.open(item)
    }

    expand: true
    padding: 0
    title: "Latest news"
    viewAllAction: () => panel.openLocation("/news")

    NewsWatch { id: watch }
    NewsOpener { id: opener; host: panel; router: panel.router }
    Connections {
        target: panel.feed
        function onStateChanged() { ++panel.revision }
    }

    // Inset 8 on the sides and below, none on top.
    Item {
        Item {
            id: area
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.bottomMargin: 8
            clip: true

            DeskError {
                anchors.centerIn: parent
                visible: panel.body === "error"
                compact: true
                retryAction: () => panel.feed.refresh()
            }
            DeskEmpty {
                anchors.centerIn: parent
                visible: panel.body === "empty"
                compact: true
                icon: "newspaper"
                title: "No news"
            }
            Column {
                objectName: "homeNewsGrid"
                width: parent.width
                visible: panel.body === "grid" || panel.body === "loading"
                Repeater {
                    model: Math.ceil((panel.body === "loading" ? panel.count : panel.shown) / Math.max(panel.columns, 1))
                    Item {
                        id: gridRow
                        required property int index
                        width: parent.width
                        height: Math.max(cells.height, 1) + (line.visible ? 1 : 0)
                        Rectangle {
                            id: line
                            visible: panel.columns === 1 && gridRow.index > 0
                            x: 8
                            width: parent.width - 16
                            height: 1
                            color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
                        }
                        Row {
                            id: cells
                            y: line.visible ? 1 : 0
                            spacing: 8
                            Repeater {
                                model: Math.max(panel.columns, 1)
                                Loader {
                                    required property int index
                                    readonly property int at: gridRow.index * Math.max(panel.columns, 1) + index
                                    width: (area.width - 8 * (Math.max(panel.columns, 1) - 1)) / Math.max(panel.columns, 1)
                                    sourceComponent: panel.body === "loading" ? (at < panel.count ? skeleton : null)
                                        : at < panel.shown ? headline : null
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: headline
        DeskHover {
            id: cell
            objectName: "homeNewsItem"
            readonly property int at: parent ? parent.at : 0
            readonly property var item: panel.revision >= 0 && panel.feed ? panel.feed.items.get(at) : null
            implicitHeight: content.implicitHeight + 18
            radius: 8
            accessibleName: cell.item ? cell.item.title : ""
            tapAction: () => panel.open(cell.item)
            Column {
                id: content
                x: 8
                y: 9
                width: parent.width - 16
                spacing: 3
                AppText {
                    objectName: "homeNewsMeta"
                    width: parent.width
                    style: DeskText.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    text: cell.item ? [cell.item.sourceLabel, NewsFormat.relative(cell.item.publishedAt),
                                       cell.item.symbol.trim()].filter(part => part.length > 0).join("  ·  ") : ""
                }
                AppText {
                    width: parent.width
                    style: DeskText.body.weight(500).height(1.35)
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    text: cell.item ? cell.item.title : ""
                }
            }
        }
    }
    Component {
        id: skeleton
        Item {
            objectName: "homeNewsSkeleton"
            implicitHeight: 11 + 9 + 8 + 12 + 6 + 12 + 11
            DeskSkeleton { x: 8; y: 11; width: 110; height: 9; radius: 6 }
            DeskSkeleton { x: 8; y: 28; width: parent.width - 16; height: 12; radius: 6 }
            DeskSkeleton { x: 8; y: 46; width: Math.min(180, parent.width - 16); height: 12; radius: 6 }
        }
    }
}
