import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// The company's announcements in the provider's order; a click opens one in
// the reading dialog.
Item {
    id: tab
    objectName: "deskStockNewsTab"

    property string symbol
    readonly property CompanyNewsNotifier news: watch.value
    readonly property bool waiting: news === null || (news.loading && news.isEmpty)
    readonly property bool failed: !waiting && news.isEmpty && news.error !== ""

    CompanyNewsWatch { id: watch; symbol: tab.symbol }
    DeskNewsDialog { id: newsDialog }

    DeskPanel {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(960, parent.width - 32)
        expand: true
        padding: 0
        title: "Company news"

        Item {
            DeskSkeletonRows {
                objectName: "newsSkeleton"
                x: 16
                y: 8
                width: parent.width - 32
                visible: tab.waiting
                count: 8
                rowHeight: 64
            }
            DeskError {
                objectName: "newsError"
                anchors.fill: parent
                visible: tab.failed
                retryAction: () => tab.news.refresh()
            }
            DeskEmpty {
                objectName: "newsEmpty"
                anchors.fill: parent
                visible: !tab.waiting && !tab.failed && tab.news.isEmpty
                icon: "newspaper"
                title: "No news"
            }
            ListView {
                id: list
                objectName: "deskNewsList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                anchors.margins: 6
                visible: !tab.waiting && !tab.failed && !tab.news.isEmpty
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: tab.news ? tab.news.news : null
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: DeskNewsRow {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    item: modelData
                    bodyLines: 2
                    divider: index < list.count - 1
                    openAction: () => newsDialog.showDeskNewsDialog(tab, modelData)
                }
            }
        }
    }
}
