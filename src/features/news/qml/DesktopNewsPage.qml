import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.SnackBar
import Tessaron.News

// "/news" in the desktop layout: the feed chooser (from 900 wide; a menu and
// a stock picker in the header below that), the headlines of the chosen feed
// paged as they scroll, and the current headline in the reader. The arrow
// keys move through the headlines and Enter opens the current one.
Rectangle {
    id: page
    objectName: "desktopNewsPage"
    property var router: null
    readonly property var feed: watch.value
    readonly property alias model: news
    readonly property bool wide: width >= 900
    // The headline list while one is shown (it lives inside the split view).
    property Item list: null
    color: DeskPalette.background

    DeskNewsPageModel {
        id: news
        feed: watch.value
        recap: recapWatch.value
        onJumpTop: if (page.list) page.list.positionViewAtBeginning()
    }
    NewsWatch { id: watch; source: news.source; symbol: news.symbol }
    NewsRecapWatch { id: recapWatch }
    StockWatch { id: stockWatch }
    NewsOpener { id: opener; host: page; router: page.router }

    // An http(s) link in the in-app reader, any other link in the detail
    // sheet; an item without a link opens nothing.
    function openArticle(item) {
        const how = news.openingOf(item)
        if (how === "reader" && page.router)
            page.router.pushPlainPage("NewsWebView", {url: item.url.trim(), newsTitle: item.title, source: item.source})
        else if (how === "sheet")
            opener.showDetail(item)
    }
    function openInBrowser(item) {
        if (news.opensInBrowser(item))
            NewsFormat.openExternally(item.url.trim())
    }
    function copyLink(item) {
        if (news.copyLink(item))
            SnackBar.showSuccessSnackBar(page, "Link copied")
    }
    function pickSymbol() {
        DeskStockPickers.showDeskStockPicker(page, "News for a stock").then(stock => {
            // A choice that comes back after the page has gone is dropped.
            if (stock && stock.symbol && news)
                news.showFeed("", stock.symbol)
        })
    }
    function playTopStories() {
        if (page.router)
            page.router.pushPlainPage("NewsRecapPage", {entry: "news_page"})
    }
    function pageNearTheEnd() {
        const view = page.list
        if (view)
            news.scrolled(view.contentY - view.originY + view.topMargin,
                          Math.max(0, view.contentHeight + view.topMargin + view.bottomMargin - view.height))
    }
    function selectRow(id) {
        news.select(id)
        keys.forceActiveFocus()
    }
    function editing(item) {
        for (let at = item; at; at = at.parent) {
            if (typeof at.cursorPosition === "number" && at.readOnly === false)
                return true
        }
        return false
    }
    function onKey(event) {
        if (news.count === 0 || page.editing(page.Window.activeFocusItem))
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (news.current)
                page.openArticle(news.current)
            event.accepted = true
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            const index = news.move(event.key === Qt.Key_Down ? 1 : -1)
            const view = page.list
            if (view && view.visible) {
                // Offsets from the list's top, whatever its origin.
                const offset = view.contentY - view.originY + view.topMargin
                const most = Math.max(0, view.contentHeight + view.topMargin + view.bottomMargin - view.height)
                const to = news.scrollTarget(index, offset, view.height, most)
                if (to >= 0)
                    view.contentY = to - view.topMargin + view.originY
            }
            event.accepted = true
        }
    }

    FocusScope {
        id: keys
        objectName: "deskNewsKeys"
        anchors.fill: parent
        focus: true
        Component.onCompleted: forceActiveFocus()
        Keys.onPressed: event => page.onKey(event)

        DeskToolHeader {
            id: header
            objectName: "deskNewsHeader"
            width: parent.width
            title: "News"
            icon: DeskToolIcon { icon: "newspaper" }
            actions: [
                DeskDropdown {
                    objectName: "deskNewsFeedMenu"
                    visible: !page.wide
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    options: {
                        const list = []
                        if (news.storyCount > 0)
                            list.push({value: "_top", label: "Top stories"})
                        list.push({value: "_all", label: "All news"})
                        return list.concat(NewsFormat.sourceChoices().filter(c => c.value !== "")
                                           .map(c => ({value: c.value, label: c.label})))
                    }
                    selected: news.menuSelection
                    changeAction: value => news.choose(value)
                },
                Item { visible: !page.wide; width: 4; height: 1 },
                DeskIconButton {
                    objectName: "deskNewsPickSymbol"
                    visible: !page.wide
                    icon: "search"
                    iconSize: 17
                    tooltip: "News for a stock"
                    pressAction: () => page.pickSymbol()
                },
                DeskIconButton {
                    objectName: "deskNewsPlay"
                    visible: news.topStories && news.storyCount > 0
                    icon: "play"
                    iconSize: 17
                    tooltip: "Play top stories"
                    pressAction: () => page.playTopStories()
                },
                Item {
                    objectName: "deskNewsBusy"
                    visible: news.busy
                    width: 32
                    height: 32
                    BusyIndicator { anchors.centerIn: parent; width: 14; height: 14; running: parent.visible }
                },
                DeskIconButton {
                    objectName: "deskNewsRefresh"
                    visible: !news.busy
                    icon: "refresh-cw"
                    iconSize: 17
                    tooltip: "Refresh"
                    pressAction: () => news.refresh()
                }
            ]
        }

        DeskSplitView {
            id: split
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            initialSideWidth: 236
            minSideWidth: 210
            maxSideWidth: 320
            sideMinTotalWidth: 900
            side: Component {
                DeskNewsSidePane {
                    model: news
                    stocks: stockWatch.value ? stockWatch.value.stocks : null
                }
            }
            main: Component {
                Item {
                    id: mainArea
                    Rectangle {
                        id: listPane
                        objectName: "deskNewsListPane"
                        width: Math.max(300, Math.min(420, mainArea.width * 0.4))
                        height: parent.height
                        color: DeskPalette.surface
                        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: DeskPalette.hairline }

                        Item {
                            id: listHeader
                            width: parent.width - 1
                            height: 44
                            AppText {
                                id: listTitle
                                objectName: "deskNewsListTitle"
                                x: 18
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, parent.width - 18 - 16 - count.width - digestTime.width - 12)
                                text: news.listTitle
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                style: DeskText.title.color(DeskPalette.text)
                            }
                            DeskCount {
                                id: count
                                objectName: "deskNewsCount"
                                anchors.left: listTitle.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: news.count > 0
                                count: news.count
                            }
                            AppText {
                                id: digestTime
                                objectName: "deskNewsDigestTime"
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                visible: news.topStories && !isNaN(news.digestAt.getTime())
                                text: visible ? DeskFormat.time(news.digestAt) : ""
                                style: DeskText.caption.color(DeskPalette.textMuted)
                            }
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
                        }

                        Item {
                            id: body
                            anchors.top: listHeader.bottom
                            anchors.bottom: parent.bottom
                            width: parent.width - 1

                            DeskError {
                                objectName: "deskNewsError"
                                anchors.centerIn: parent
                                visible: !news.hasItems && news.error !== ""
                                retryAction: () => news.refresh()
                            }
                            Column {
                                objectName: "deskNewsSkeleton"
                                x: 8
                                y: 6
                                width: parent.width - 16
                                visible: !news.hasItems && news.error === ""
                                Repeater {
                                    model: parent.visible ? 9 : 0
                                    Item {
                                        width: parent.width
                                        height: 84
                                        DeskSkeleton { x: 10; y: 12; width: 110; height: 9; radius: 6 }
                                        DeskSkeleton { x: 10; y: 32; width: parent.width - 20; height: 12; radius: 6 }
                                        DeskSkeleton { x: 10; y: 51; width: 190; height: 12; radius: 6 }
                                    }
                                }
                            }
                            DeskEmpty {
                                objectName: "deskNewsEmpty"
                                anchors.centerIn: parent
                                width: parent.width - 32
                                visible: news.hasItems && news.count === 0
                                compact: true
                                icon: "newspaper"
                                title: news.emptyTitle
                                actionLabel: news.emptyOffersAll ? "Show all news" : ""
                                action: news.emptyOffersAll ? () => news.showFeed("", "") : null
                                // The title carries the typed stock: shown as typed.
                                Component.onCompleted: NewsFormat.showPlain(this)
                            }
                            Loader {
                                id: listLoader
                                objectName: "deskNewsListLoader"
                                anchors.fill: parent
                                active: news.hasItems && news.count > 0
                                // A new feed starts a fresh list.
                                property string key: news.listKey
                                onKeyChanged: if (active) { active = false; active = Qt.binding(() => news.hasItems && news.count > 0) }
                                sourceComponent: ListView {
                                    id: list
                                    objectName: "deskNewsList"
                                    highlightMoveDuration: 0
                                    highlightResizeDuration: 0
                                    clip: true
                                    leftMargin: 8
                                    rightMargin: 8
                                    topMargin: 6
                                    bottomMargin: 8
                                    model: news.items
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    Component.onCompleted: page.list = list
                                    Component.onDestruction: if (page.list === list) page.list = null
                                    // Later, not while the list is being made or laid out.
                                    onContentYChanged: Qt.callLater(page.pageNearTheEnd)
                                    delegate: DeskNewsRow {
                                        required property var modelData
                                        width: list.width - 16
                                        item: modelData
                                        number: news.topStories ? news.numberOf(modelData.id) : 0
                                        selected: modelData.id === news.currentId
                                        selectAction: () => page.selectRow(modelData.id)
                                        openAction: () => page.openArticle(modelData)
                                    }
                                    footer: Item {
                                        objectName: "deskNewsFooter"
                                        width: list.width - 16
                                        height: news.footer === "none" ? 0 : 84
                                        DeskButton {
                                            objectName: "deskNewsLoadMore"
                                            anchors.centerIn: parent
                                            visible: news.footer === "more"
                                            compact: true
                                            label: "Load more"
                                            pressAction: () => news.loadMore()
                                        }
                                        BusyIndicator {
                                            anchors.centerIn: parent
                                            width: 18
                                            height: 18
                                            visible: news.footer === "loading"
                                            running: visible
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        id: readerArea
                        anchors.left: listPane.right
                        width: mainArea.width - listPane.width
                        height: parent.height
                        Loader {
                            objectName: "deskNewsReaderLoader"
                            anchors.fill: parent
                            // Keyed by the headline: a new one starts at the top.
                            property string key: news.currentId
                            onKeyChanged: { active = false; active = Qt.binding(() => news.current !== null && news.current !== undefined) }
                            active: news.current !== null && news.current !== undefined
                            sourceComponent: DeskNewsReader {
                                item: news.current
                                number: news.currentNumber
                                model: news
                                openAction: item => page.openArticle(item)
                                browserAction: item => page.openInBrowser(item)
                                copyAction: item => page.copyLink(item)
                            }
                        }
                        Column {
                            objectName: "deskNewsReaderSkeleton"
                            visible: (news.current === null || news.current === undefined) && news.readerSkeleton
                            y: 80
                            width: Math.min(680, parent.width - 48)
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 14
                            DeskSkeleton { width: parent.width; height: 22; radius: 6 }
                            DeskSkeleton { width: parent.width * 0.7; height: 22; radius: 6 }
                            DeskSkeleton { width: 180; height: 11; radius: 6 }
                            Item { width: 1; height: 10 }
                            DeskSkeleton { width: parent.width; height: 12; radius: 6 }
                            DeskSkeleton { width: parent.width; height: 12; radius: 6 }
                            DeskSkeleton { width: parent.width * 0.6; height: 12; radius: 6 }
                        }
                    }
                }
            }
        }
    }
}
