import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Feedback

// "/feedback": the feedback form on a page of its own, from the profile menu
// and the desktop account window. One layout, at most 560 wide.
Page {
    id: page
    objectName: "feedbackPage"
    background: Rectangle { color: AppColors.background }

    AppRouterWatch { id: routerWatch }

    header: CustomAppBar { title: "Feedback" }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + DesignMetrics.w(48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: Math.min(parent.width - DesignMetrics.w(40), 560)
            x: (parent.width - width) / 2
            y: DesignMetrics.w(28)

            FeedbackFlow {
                objectName: "pageFeedbackFlow"
                width: parent.width
                closeLabel: "Back"
                starSize: DesignMetrics.w(48)
                messageMaxLength: 2000
                onCloseRequested: {
                    const router = routerWatch.value
                    if (router && router.canPop)
                        router.pop()
                }
            }
        }
    }
}
