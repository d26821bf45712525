import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Web
import Tessaron.News

// "/news" in the desktop layout: the publisher choice, the feed (paged as it
// scrolls) and a reader pane for the chosen item, with "Top stories" opening
// the recap.
Rectangle {
    id: page
    objectName: "desktopNewsPage"
    property var router: null
    property string source: ""
    property var selected: null
    readonly property var feed: watch.value
    readonly property int storyCount: recap.value && recap.value.hasValue ? recap.value.count : 0
    color: DeskPalette.background

    NewsWatch { id: watch; source: page.source }
    NewsRecapWatch { id: recap }
    NewsOpener { id: opener; host: page; router: page.router }

    DeskToolHeader {
        id: header
        objectName: "deskNewsHeader"
        width: parent.width
        title: "News"
        caption: "NEPSE & market headlines"
        actions: [
            DeskButton {
                objectName: "deskTopStories"
                visible: page.storyCount > 0
                primary: true
                compact: true
                icon: "sparkles"
                label: "Top stories · " + page.storyCount
                pressAction: () => { if (page.router) page.router.pushPlainPage("NewsRecapPage", {entry: "news_page"}) }
            },
            DeskButton {
                compact: true
                icon: "refresh-cw"
                label: "Refresh"
                pressAction: () => { if (page.feed) page.feed.refresh(); if (recap.value) recap.invalidate() }
            }
        ]
    }

    Row {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Item {
            width: 200
            height: parent.height
            DeskOptionList {
                objectName: "deskNewsSources"
                x: 12
                y: 12
                width: parent.width - 24
                options: NewsFormat.sourceChoices().map(c => ({value: c.value, label: c.label, icon: c.value === "" ? "newspaper" : ""}))
                selected: page.source
                changeAction: value => { page.source = value; page.selected = null }
            }
        }
        Rectangle { width: 1; height: parent.height; color: DeskPalette.border }
        Item {
            id: listPane
            width: Math.max(360, (parent.width - 202) * 0.42)
            height: parent.height
            DeskSkeletonRows { anchors.fill: parent; anchors.margins: 12; visible: page.feed && page.feed.phase === "load"; count: 10; rowHeight: 64 }
            DeskError { anchors.centerIn: parent; visible: page.feed && page.feed.phase === "err"; retryAction: () => page.feed.refresh() }
            DeskEmpty {
                anchors.centerIn: parent
                visible: page.feed && page.feed.phase === "data" && page.feed.count === 0
                icon: "newspaper"
                title: page.source === "" ? "No news yet" : "No news from this source yet"
            }
            ListView {
                id: list
                objectName: "deskNewsList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                visible: page.feed && page.feed.phase === "data"
                model: page.feed ? page.feed.items : null
                spacing: 2
                onContentYChanged: if (page.feed && contentY + height >= contentHeight - 400) page.feed.requestMore()
                delegate: DeskHover {
                    id: row
                    required property var modelData
                    width: list.width
                    height: 72
                    radius: 8
                    selected: page.selected && page.selected.id === modelData.id
                    tapAction: () => page.selected = modelData
                    doubleTapAction: () => opener.open(modelData)
                    Row {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        spacing: 10
                        NewsThumbnail { width: 52; height: 52; radius: 8; imageUrl: row.modelData.imageUrl }
                        Column {
                            width: parent.width - 62
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            AppText {
                                width: parent.width
                                text: row.modelData.title
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                style: DeskText.body.color(DeskPalette.text)
                            }
                            AppText {
                                width: parent.width
                                text: row.modelData.sourceLabel + (row.modelData.symbol !== "" ? " · " + row.modelData.symbol : "") + " · " + NewsFormat.relative(row.modelData.publishedAt)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                style: DeskText.caption.color(DeskPalette.textMuted)
                            }
                        }
                    }
                }
                footer: Item {
                    width: list.width
                    height: 40
                    BusyIndicator { anchors.centerIn: parent; width: 24; height: 24; running: page.feed && page.feed.isLoadingMore; visible: running }
                    AppText {
                        anchors.centerIn: parent
                        visible: page.feed && !page.feed.isLoadingMore && !page.feed.hasMore && page.feed.count > 0
                        text: "You're all caught up"
                        style: DeskText.caption.color(DeskPalette.textMuted)
                    }
                }
            }
        }
        Rectangle { width: 1; height: parent.height; color: DeskPalette.border }
        Item {
            id: readerPane
            objectName: "deskNewsReader"
            width: parent.width - 202 - listPane.width - 1
            height: parent.height
            readonly property bool web: page.selected !== null && NewsFormat.opensReader(page.selected.url)
            DeskEmpty {
                anchors.centerIn: parent
                visible: page.selected === null
                icon: "book-open"
                title: "Choose a story to read it here"
            }
            Loader {
                anchors.fill: parent
                active: readerPane.web
                sourceComponent: Item {
                    Rectangle {
                        id: line
                        width: parent.width * (web.progress > 0 ? web.progress : 0.3)
                        height: 2.5
                        color: DeskPalette.brandGreen
                        opacity: web.loading ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                    }
                    WebPageView {
                        id: web
                        anchors.fill: parent
                        anchors.topMargin: 2.5
                        userAgentSuffix: "QuorvantNewsReader"
                        url: page.selected ? page.selected.url.trim() : ""
                    }
                }
            }
            Loader {
                anchors.fill: parent
                anchors.margins: 12
                active: page.selected !== null && !readerPane.web
                sourceComponent: NewsDetailSheet { item: page.selected }
            }
        }
    }
}
