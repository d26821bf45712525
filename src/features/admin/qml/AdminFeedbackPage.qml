import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin

// "/admin/feedback": the queue of what users sent. The counts by status,
// the status chips and the records newest first, 20 a page as the list
// nears its end (within 220 px); each card's actions change its status and
// the list reloads from its first page. One layout in both frames, at a
// readable width.
Page {
    id: page
    objectName: "adminFeedbackPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminFeedbackWatch { id: watch }
    readonly property var queue: watch.value
    readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)
    onQueueChanged: if (queue) queue.start()
    Component.onCompleted: if (queue) queue.start()

    Connections {
        target: page.queue
        function onPageFailed(message) {
            if (page.visible)
                SnackBar.showErrorSnackBar(page, message)
        }
    }

    function updateStatus(row, status) {
        if (!queue)
            return
        queue.updateStatus(row.id, status).then(result => {
            if (!result || !result.message || !page.visible)
                return
            if (result.ok)
                SnackBar.showSuccessSnackBar(page, result.message)
            else
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Feedback"
        router: page.router
    }

    AppRefreshIndicator {
        id: refresher
        objectName: "adminRefresh"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        refreshAction: () => page.queue ? page.queue.refresh() : undefined

        ListView {
            id: list
            objectName: "feedbackList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            bottomMargin: 16
            model: page.queue ? page.queue.items : null
            reuseItems: true
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            // The next page within 220 px of the end. After a failed read only
            // a scroll (or Retry) asks again, so a short list does not retry
            // in a loop.
            onContentYChanged: nearEnd(true)
            onContentHeightChanged: nearEnd(false)
            onHeightChanged: nearEnd(false)
            function nearEnd(scrolled) {
                if (!page.queue || (page.queue.pageError !== "" && !scrolled))
                    return
                if (contentY + height >= contentHeight + originY - 220)
                    page.queue.loadNextPage()
            }

            header: Column {
                x: (list.width - width) / 2
                width: page.columnWidth
                topPadding: 12
                bottomPadding: 12
                spacing: 12
                // A header that grows (figures arriving, an error row) grows
                // upwards; the list still at its top shows all of it.
                onHeightChanged: if (list.contentY <= 0) list.positionViewAtBeginning()

                Row {
                    objectName: "feedbackCounts"
                    width: parent.width
                    spacing: 10
                    readonly property real tileWidth: (width - 2 * spacing) / 3
                    AdminStatTile {
                        objectName: "openCount"
                        width: parent.tileWidth
                        label: "Open"
                        value: page.queue ? String(page.queue.openCount) : "0"
                        accent: AppColors.info
                    }
                    AdminStatTile {
                        objectName: "doneCount"
                        width: parent.tileWidth
                        label: "Done"
                        value: page.queue ? String(page.queue.doneCount) : "0"
                        accent: AppColors.brandGreen
                    }
                    AdminStatTile {
                        objectName: "totalCount"
                        width: parent.tileWidth
                        label: "Total"
                        value: page.queue ? String(page.queue.total) : "0"
                        accent: "#7C3AED"
                    }
                }
                AdminRetryRow {
                    objectName: "countsError"
                    width: parent.width
                    message: page.queue ? page.queue.countsError : ""
                    onRetry: page.queue.retry()
                }
                // One row of chips, scrolled sideways when it does not fit.
                Flickable {
                    objectName: "statusChips"
                    width: parent.width
                    height: 34
                    contentWidth: chipRow.width
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.HorizontalFlick
                    Row {
                        id: chipRow
                        spacing: 8
                        Repeater {
                            model: page.queue ? page.queue.filterChoices : []
                            AdminFilterChip {
                                required property var modelData
                                text: modelData.label
                                selected: page.queue !== null && page.queue.statusFilter === modelData.value
                                onClicked: page.queue.setStatusFilter(modelData.value)
                            }
                        }
                    }
                }
            }

            delegate: AdminFeedbackCard {
                required property var modelData
                x: (list.width - width) / 2
                width: page.columnWidth
                feedback: modelData
                busy: page.queue !== null && page.queue.updatingId === modelData.id
                onStatusChosen: status => page.updateStatus(modelData, status)
            }

            footer: Item {
                width: list.width
                height: more.visible ? 56 : retryRow.visible ? retryRow.height + 16 : 0
                BusyIndicator {
                    id: more
                    objectName: "moreFeedback"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: page.queue !== null && page.queue.hasMore && page.queue.pageError === ""
                        && (list.count > 0 || page.queue.loading)
                    running: visible
                }
                AdminRetryRow {
                    id: retryRow
                    objectName: "pageError"
                    x: (parent.width - width) / 2
                    y: 8
                    width: page.columnWidth
                    message: page.queue ? page.queue.pageError : ""
                    onRetry: page.queue.retry()
                }
            }
        }
    }

    Column {
        objectName: "noFeedback"
        anchors.horizontalCenter: parent.horizontalCenter
        y: refresher.y + (list.headerItem ? list.headerItem.height : 0) + 48
        spacing: 10
        visible: page.queue !== null && list.count === 0 && !page.queue.loading && page.queue.pageError === ""
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "message-square"; size: 48; color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No feedback found"
            style: AppTextStyle.text14Regular.textSecondary
        }
    }
}
