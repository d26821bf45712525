import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The phone stock page: the app bar with the symbol, the strip of ten tab
// labels and the pager under it, by the fetched record's own state: a wait,
// the failure with "Retry" (the app bar and the strip stay), or the pager,
// also when the server has no such stock (its tabs show their own waits).
Rectangle {
    id: phone
    objectName: "stockPagePhone"

    required property Item page
    readonly property var pageState: page.pageState
    readonly property alias currentIndex: pager.currentIndex

    color: AppColors.background

    Rectangle {
        id: top
        width: parent.width
        height: 112
        color: AppColors.appBarBackground

        CustomAppBar {
            id: appBar
            objectName: "stockAppBar"
            width: parent.width
            title: phone.page.symbol
            toolbarHeight: 56
            Component.onCompleted: if (phone.page.router) router = phone.page.router
        }

        CustomTabBarOnly {
            id: strip
            objectName: "stockTabStrip"
            anchors.top: appBar.bottom
            x: DesignMetrics.w(8)
            width: parent.width - 2 * DesignMetrics.w(8)
            labels: phone.page.tabLabels
            isScrollable: true
            useUnderline: true
            selectedColor: AppColors.brandGreen
            unselectedColor: AppColors.textSecondary
            indicatorColor: AppColors.brandGreen
            onTabChanged: (index) => {
                if (pager.currentIndex !== index)
                    pager.setCurrentIndex(index)
            }
        }
    }

    // The strip sets its own index when its labels arrive; this keeps it on the pager.
    Binding { target: strip; property: "currentIndex"; value: pager.currentIndex }

    DashainBandOverlay {
        id: overlay
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Item {
            anchors.fill: parent

            ProgressRing {
                objectName: "stockPageLoading"
                anchors.centerIn: parent
                color: AppColors.brandGreen
                visible: phone.pageState.recordView === "loading"
            }

            Column {
                objectName: "stockPageFailure"
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 12
                visible: phone.pageState.recordView === "error"

                AppText {
                    objectName: "stockPageFailureText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: "Error: " + phone.pageState.recordError
                    style: AppTextStyle.text14Medium.textSecondary
                }
                AppButton {
                    objectName: "stockPageRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onClicked: phone.pageState.retry()
                }
            }

            SwipeView {
                id: pager
                objectName: "stockPager"
                anchors.fill: parent
                clip: true
                visible: phone.pageState.recordView === "content"
                interactive: visible

                Component.onCompleted: if (contentItem) contentItem.highlightMoveDuration = 300

                Repeater {
                    model: phone.page.tabLabels.length
                    Loader {
                        required property int index
                        // Built when the pager needs it.
                        active: pager.visible && (SwipeView.isCurrentItem || SwipeView.isNextItem
                                                  || SwipeView.isPreviousItem)
                        sourceComponent: StockTabBody {
                            tabIndex: index
                            page: phone.page
                            bottomInset: overlay.bottomInset
                        }
                    }
                }
            }
        }
    }
}
