import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A feature chart card body with nothing to chart: an icon over a short
// message, at least 150 units high, with "Retry" when `retryable`.
Item {
    id: body

    property string icon
    property string message
    property bool retryable: false

    signal retry()

    implicitHeight: Math.max(DesignMetrics.w(150), content.implicitHeight + DesignMetrics.w(16))

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width
        spacing: DesignMetrics.w(8)

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: body.icon
            size: 26
            color: AppColors.textTertiary
        }
        AppText {
            objectName: "featureChartMessage"
            width: parent.width
            text: body.message
            style: AppTextStyle.text12Medium.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        AppButton {
            objectName: "featureChartRetry"
            visible: body.retryable
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, DesignMetrics.w(140))
            type: ButtonType.Outline
            label: "Retry"
            onClicked: body.retry()
        }
    }
}
