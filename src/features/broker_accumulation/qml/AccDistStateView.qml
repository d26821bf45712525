import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The list's states over the table: loading, the error with "Retry", the
// empty text, or the table itself.
Item {
    id: view

    property var notifier: null
    property string emptyText: "No slow accumulation data found"
    property string emptyHint: ""
    property var retryAction: () => view.notifier.refresh()
    property Item table: null

    readonly property bool failed: notifier !== null && notifier.error.length > 0
    readonly property bool ready: notifier !== null && notifier.ready && !failed

    onTableChanged: if (table) {
        table.parent = view
        table.anchors.fill = view
    }
    Binding { target: view.table; property: "visible"; value: view.ready && !view.notifier.isEmpty; when: view.table !== null }

    ProgressRing {
        objectName: "accLoading"
        anchors.centerIn: parent
        visible: !view.ready && !view.failed
        color: AppColors.brandGreen
    }
    Column {
        objectName: "accError"
        visible: view.failed
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(32)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(36); color: AppColors.loss }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Failed to load data"
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: view.notifier ? view.notifier.error : ""
            style: AppTextStyle.base.size(12).textTertiary
        }
        AppText {
            objectName: "accRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Retry"
            style: AppTextStyle.base.size(13).weight(600).color(AppColors.brandGreen)
            TapHandler { onTapped: view.retryAction() }
        }
    }
    Column {
        objectName: "accEmpty"
        visible: view.ready && view.notifier.isEmpty
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(32)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: DesignMetrics.sp(36); color: AppColors.textTertiary }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.emptyText
            style: AppTextStyle.base.size(13).weight(500).textSecondary
        }
        AppText {
            objectName: "accEmptyHint"
            visible: view.emptyHint.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.emptyHint
            style: AppTextStyle.base.size(12).textTertiary
        }
    }
}
