import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// One status tab of the alert page: a card per issue, pull to refresh, and
// near the end of a list with more, the next page of closed issues.
Item {
    id: cardList

    property string status
    property string emptyText
    property var notifier: null
    property var rows: null
    property bool hasMore: false
    property bool loadingMore: false

    readonly property bool waiting: notifier === null || (notifier.loading && list.count === 0)

    BusyIndicator {
        anchors.centerIn: parent
        running: cardList.waiting
        visible: running
    }

    AppRefreshIndicator {
        anchors.fill: parent
        visible: !cardList.waiting
        refreshAction: () => cardList.notifier ? cardList.notifier.refresh() : undefined

        ListView {
            id: list
            objectName: "cards"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            topMargin: 12
            bottomMargin: 24
            model: cardList.rows
            delegate: IpoCard {
                required property var model
                x: 16
                width: list.width - 32
                row: model
                status: cardList.status
            }
            footer: Item {
                width: list.width
                height: cardList.hasMore || cardList.loadingMore ? 64 : 0
                BusyIndicator {
                    anchors.centerIn: parent
                    running: parent.height > 0
                    visible: running
                    height: 32
                }
            }
            onContentYChanged: nearEnd()
            onCountChanged: nearEnd()
            function nearEnd() {
                if (!cardList.hasMore || cardList.loadingMore || !cardList.notifier)
                    return
                if (contentHeight - (contentY + height) < 600)
                    cardList.notifier.loadMoreClosed()
            }

            Column {
                objectName: "emptyState"
                parent: list.contentItem
                visible: list.count === 0 && cardList.notifier !== null && !cardList.notifier.loading
                y: 120
                width: list.width
                spacing: 12
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "calendar-x"; size: 48; color: AppColors.textTertiary }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cardList.notifier && cardList.notifier.error !== "" ? cardList.notifier.error : cardList.emptyText
                    style: AppTextStyle.text14Medium.textSecondary
                }
                AppButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: cardList.notifier !== null && cardList.notifier.error !== ""
                    label: "Retry"
                    type: ButtonType.Text
                    onClicked: cardList.notifier.refresh()
                }
            }
        }
    }
}
