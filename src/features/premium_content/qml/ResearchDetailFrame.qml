import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// A research item read once by its document id: the app bar, a progress
// indicator while it loads, `missingText` when no item came, else the
// scrolling column of the page's sections. No refresh, no retry: opening
// the page again reads again.
Page {
    id: frame

    property string documentId
    property string kind
    property string missingText
    default property alias sections: column.data

    readonly property var notifier: itemWatch.value
    readonly property bool waiting: notifier === null || notifier.loading
    readonly property var item: !waiting && notifier.found ? notifier.item : null

    background: Rectangle { color: AppColors.background }

    ResearchItemWatch { id: itemWatch; kind: frame.kind; itemId: frame.documentId }

    CustomAppBar {
        id: bar
        width: parent.width
        title: frame.title
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "researchItemLoading"
            anchors.centerIn: parent
            visible: frame.waiting
            running: visible
        }
        AppText {
            objectName: "researchItemMissing"
            anchors.centerIn: parent
            visible: !frame.waiting && frame.item === null
            text: frame.missingText
            style: AppTextStyle.text14Regular.textSecondary
        }
        Flickable {
            objectName: "researchItemBody"
            anchors.fill: parent
            visible: frame.item !== null
            contentHeight: column.implicitHeight + DesignMetrics.w(32)
            clip: true
            Column {
                id: column
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * x
                spacing: DesignMetrics.w(14)
            }
        }
    }
}
