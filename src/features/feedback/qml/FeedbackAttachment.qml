import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Feedback

// The screenshot control: an "Add screenshot" chip, or the picture's
// thumbnail (tap to replace) with a round remove button.
Item {
    id: control

    required property FeedbackFlowState form
    readonly property bool idle: !form.submitting && !form.picking

    implicitWidth: form.hasImage ? thumb.width + DesignMetrics.w(8) : chip.implicitWidth
    implicitHeight: form.hasImage ? thumb.height + DesignMetrics.w(8) : chip.implicitHeight

    AbstractButton {
        id: chip
        objectName: "addScreenshot"
        visible: !control.form.hasImage
        enabled: control.idle
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: "Add screenshot"
        implicitWidth: chipRow.implicitWidth + DesignMetrics.w(24)
        implicitHeight: DesignMetrics.w(36)
        scale: pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
        onClicked: control.form.pickImage()
        background: Rectangle {
            radius: height / 2
            color: AppColors.container
            border.width: chip.visualFocus ? 2 : 1
            border.color: chip.visualFocus ? AppColors.brandGreen : AppColors.border
        }
        contentItem: Item {
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(6)
                AppIcon {
                    visible: !control.form.picking
                    name: "image"
                    size: DesignMetrics.w(16)
                    color: AppColors.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                BusyIndicator {
                    visible: control.form.picking
                    running: visible
                    width: DesignMetrics.w(16)
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    text: "Add screenshot"
                    style: AppTextStyle.text13Medium.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    AbstractButton {
        id: thumb
        objectName: "screenshotThumbnail"
        visible: control.form.hasImage
        enabled: control.idle
        y: DesignMetrics.w(8)
        width: DesignMetrics.w(50)
        height: DesignMetrics.w(72)
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: "Replace screenshot"
        onClicked: control.form.pickImage()
        background: Rectangle {
            radius: DesignMetrics.w(8)
            color: AppColors.container
            border.width: thumb.visualFocus ? 2 : 1
            border.color: thumb.visualFocus ? AppColors.brandGreen : AppColors.border
            clip: true
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 1
                source: control.form.imageUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            AppIcon {
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                name: "image-off"
                size: DesignMetrics.w(20)
                color: AppColors.textTertiary
            }
        }
    }

    RoundButton {
        objectName: "removeScreenshot"
        visible: control.form.hasImage
        enabled: !control.form.submitting
        x: thumb.x + thumb.width - width / 2 - DesignMetrics.w(2)
        y: 0
        width: DesignMetrics.w(22)
        height: width
        padding: 0
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Remove screenshot"
        ToolTip.visible: hovered
        ToolTip.text: "Remove screenshot"
        onClicked: control.form.removeImage()
        background: Rectangle { radius: width / 2; color: AppColors.textPrimary }
        contentItem: AppIcon { name: "x"; size: DesignMetrics.w(12); color: AppColors.background }
    }
}
