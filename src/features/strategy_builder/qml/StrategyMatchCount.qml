import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// How many stocks pass a strategy now: a spinner while its rules run, an
// amber alert when a scanner failed, else the count over "matched".
Item {
    id: count

    property var matches: null

    readonly property bool loaded: matches !== null && matches.hasValue && !matches.failed
    readonly property bool failed: matches !== null && matches.failed && !matches.loading
    readonly property bool waiting: !loaded && !failed

    implicitWidth: Math.max(numbers.implicitWidth, DesignMetrics.w(20))
    implicitHeight: numbers.implicitHeight

    BusyIndicator {
        objectName: "matchCountSpinner"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(18)
        height: width
        running: count.waiting
        visible: running
    }
    AppIcon {
        objectName: "matchCountAlert"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: count.failed
        name: "alert-triangle"
        size: DesignMetrics.sp(18)
        color: "#C98F0A"
    }
    Column {
        id: numbers
        anchors.right: parent.right
        visible: count.loaded
        AppText {
            objectName: "matchCountNumber"
            anchors.right: parent.right
            text: count.matches ? String(count.matches.count) : ""
            style: AppTextStyle.text16Bold.color(count.matches && count.matches.count > 0 ? AppColors.gain
                                                                                           : AppColors.textTertiary)
        }
        AppText {
            anchors.right: parent.right
            text: "matched"
            style: AppTextStyle.text10Medium.textTertiary
        }
    }
}
