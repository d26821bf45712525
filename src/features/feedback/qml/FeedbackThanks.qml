import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// The view once a feedback went through: a check that pops in, the thanks,
// and the host's close action.
ColumnLayout {
    id: thanks

    property bool shown: false
    property string closeLabel: "Back"
    signal closeRequested()

    spacing: DesignMetrics.w(14)

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: DesignMetrics.w(8)
        width: DesignMetrics.w(64)
        height: width
        radius: width / 2
        color: Qt.alpha(AppColors.brandGreen, 0.14)
        scale: thanks.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 520; easing.type: Easing.OutBack } }
        AppIcon { anchors.centerIn: parent; name: "check"; size: DesignMetrics.w(32); color: AppColors.brandGreen }
    }
    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Thanks for your feedback"
        style: AppTextStyle.text16SemiBold.textPrimary
    }
    Button {
        objectName: "feedbackThanksClose"
        Layout.alignment: Qt.AlignHCenter
        flat: true
        text: thanks.closeLabel
        focusPolicy: Qt.StrongFocus
        Accessible.name: thanks.closeLabel
        scale: pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
        contentItem: AppText { text: parent.text; style: AppTextStyle.text14Medium; color: AppColors.brandGreen; horizontalAlignment: Text.AlignHCenter }
        onClicked: thanks.closeRequested()
    }
}
