import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The outcome of an e-mail action link: icon, title, message and one button.
Item {
    id: result

    property bool success: true
    property string title
    property string message
    property string buttonLabel
    signal activated()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * DesignMetrics.w(24), 440)
        spacing: DesignMetrics.w(14)

        AppIcon {
            objectName: "resultIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: result.success ? "check-circle" : "alert-circle"
            size: DesignMetrics.w(56)
            color: result.success ? AppColors.success : AppColors.danger
        }
        AppText {
            objectName: "resultTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: result.title
            style: AppTextStyle.text18Bold.spaceGrotesk.textPrimary
        }
        AppText {
            objectName: "resultMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: result.message
            style: AppTextStyle.text13Regular.poppins.textSecondary
        }
        Item { width: 1; height: DesignMetrics.w(6) }
        CustomButton {
            objectName: "resultButton"
            width: parent.width
            height: DesignMetrics.w(48)
            radius: 12
            label: result.buttonLabel
            textStyle: AppTextStyle.text14SemiBold.poppins.white
            onPressed: result.activated()
        }
    }
}
