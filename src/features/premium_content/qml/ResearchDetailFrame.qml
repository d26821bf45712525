import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// A research item read once by its document id: the app bar, a progress
// indicator while it loads, the failure with Retry when the read failed,
// `missingText` when no item has the id, else the scrolling column of the
// page's sections.
Page {
    id: frame

    property string documentId
    property string kind
    property string missingText
    default property alias sections: column.data

    readonly property var notifier: itemWatch.value
    readonly property string phase: notifier ? notifier.phase : "loading"
    readonly property bool waiting: phase === "loading"
    readonly property var item: phase === "filled" ? notifier.item : null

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
        Column {
            objectName: "researchItemError"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(32)
            spacing: DesignMetrics.w(10)
            visible: frame.phase === "failed"
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: frame.notifier ? "Error: " + frame.notifier.error : ""
                style: AppTextStyle.text14Regular.textPrimary
            }
            AppButton {
                objectName: "researchItemRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                type: ButtonType.Text
                label: "Retry"
                onClicked: frame.notifier.refresh()
            }
        }
        AppText {
            objectName: "researchItemMissing"
            anchors.centerIn: parent
            visible: frame.phase === "empty"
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
