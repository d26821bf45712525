import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin

// "/admin/reviews": what users rated the app. The figures and the rating
// distribution of every review, the rating chips, and the reviews newest
// first, 20 a page as the list nears its end (within 200 px). Read only.
// One layout in both frames, at a readable width.
Page {
    id: page
    objectName: "adminReviewsPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminReviewsWatch { id: watch }
    readonly property var reviews: watch.value
    readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)
    onReviewsChanged: if (reviews) reviews.start()
    Component.onCompleted: if (reviews) reviews.start()

    CustomAppBar {
        id: bar
        width: parent.width
        title: "App Reviews"
        router: page.router
    }

    AppRefreshIndicator {
        id: refresher
        objectName: "adminRefresh"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        refreshAction: () => page.reviews ? page.reviews.refresh() : undefined

        ListView {
            id: list
            objectName: "reviewList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            bottomMargin: 16
            model: page.reviews ? page.reviews.reviews : null
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            // The next page within 200 px of the end; after a failed read only
            // a scroll (or Retry) asks again.
            onContentYChanged: nearEnd(true)
            onContentHeightChanged: nearEnd(false)
            onHeightChanged: nearEnd(false)
            function nearEnd(scrolled) {
                if (!page.reviews || (page.reviews.pageError !== "" && !scrolled))
                    return
                if (contentY + height >= contentHeight + originY - 200)
                    page.reviews.loadNextPage()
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
                    objectName: "reviewFigures"
                    width: parent.width
                    spacing: 10
                    visible: page.reviews !== null && page.reviews.statsLoaded
                    readonly property real tileWidth: (width - 2 * spacing) / 3
                    AdminStatTile {
                        objectName: "averageRating"
                        width: parent.tileWidth
                        iconName: "star"
                        label: "Average"
                        value: page.reviews ? page.reviews.average : ""
                        accent: "#D97706"
                    }
                    AdminStatTile {
                        objectName: "totalReviews"
                        width: parent.tileWidth
                        iconName: "message-square"
                        label: "Total"
                        value: page.reviews ? String(page.reviews.total) : ""
                        accent: AppColors.brandGreen
                    }
                    AdminStatTile {
                        objectName: "writtenReviews"
                        width: parent.tileWidth
                        iconName: "message-circle"
                        label: "Feedback"
                        value: page.reviews ? String(page.reviews.feedbackCount) : ""
                        accent: "#7C3AED"
                    }
                }
                AdminRatingDistribution {
                    width: parent.width
                    visible: page.reviews !== null && page.reviews.statsLoaded
                    bars: page.reviews ? page.reviews.distribution : []
                }
                AdminRetryRow {
                    objectName: "statsError"
                    width: parent.width
                    message: page.reviews ? page.reviews.statsError : ""
                    onRetry: page.reviews.retry()
                }
                // One row of chips, scrolled sideways when it does not fit.
                Flickable {
                    objectName: "ratingChips"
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
                            model: page.reviews ? page.reviews.filterChoices : []
                            AdminFilterChip {
                                required property var modelData
                                text: modelData.label
                                checkMark: true
                                selected: page.reviews !== null && page.reviews.ratingFilter === modelData.value
                                onClicked: page.reviews.setRatingFilter(modelData.value)
                            }
                        }
                    }
                }
            }

            delegate: AdminReviewCard {
                required property var modelData
                x: (list.width - width) / 2
                width: page.columnWidth
                review: modelData
            }

            footer: Item {
                width: list.width
                height: more.visible ? 56 : retryRow.visible ? retryRow.height + 16 : 0
                BusyIndicator {
                    id: more
                    objectName: "moreReviews"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: page.reviews !== null && page.reviews.hasMore && page.reviews.pageError === ""
                        && (list.count > 0 || page.reviews.loading)
                    running: visible
                }
                AdminRetryRow {
                    id: retryRow
                    objectName: "pageError"
                    x: (parent.width - width) / 2
                    y: 8
                    width: page.columnWidth
                    message: page.reviews ? page.reviews.pageError : ""
                    onRetry: page.reviews.retry()
                }
            }
        }
    }

    Column {
        objectName: "noReviews"
        anchors.horizontalCenter: parent.horizontalCenter
        y: refresher.y + (list.headerItem ? list.headerItem.height : 0) + 48
        spacing: 8
        visible: page.reviews !== null && list.count === 0 && !page.reviews.loading && page.reviews.pageError === ""
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "star"; size: 48; color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No reviews found"
            style: AppTextStyle.text14Regular.textSecondary
        }
        AppText {
            objectName: "filterHint"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.reviews !== null && page.reviews.ratingFilter !== 0
            text: "Try selecting a different filter"
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
}
