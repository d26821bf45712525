import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Feedback

// The feedback form: stars, then an optional message and screenshot, the
// send button, and the thanks view once sent. The page hosts it with source
// "page"; the sheet with the sheet's source, screen and screenshot.
Item {
    id: flow

    property bool inSheet: false
    property string closeLabel: "Back"
    property real starSize: DesignMetrics.w(44)
    property int messageMaxLength: 2000
    // Off in tests, which answer the picker themselves.
    property bool pickWithDialog: true
    readonly property alias state: form
    readonly property bool sent: form.sent

    signal closeRequested()

    implicitHeight: content.implicitHeight
    Behavior on implicitHeight { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    FeedbackServicesWatch { id: services }
    FeedbackFlowState { id: form; services: services.value; inSheet: flow.inSheet }

    Connections {
        target: flow.pickWithDialog && form.services ? form.services.picker : null
        function onPickRequested(filters) { pictureDialog.open() }
    }
    Loader {
        id: pictureDialog
        active: false
        function open() { active = true; item.open() }
        sourceComponent: PictureFileDialog {
            onChosen: file => { if (form.services) form.services.picker.answer(file) }
        }
    }

    Item {
        id: content
        width: parent.width
        implicitHeight: form.sent ? thanks.implicitHeight : steps.implicitHeight

        ColumnLayout {
            id: steps
            objectName: "feedbackForm"
            width: parent.width
            spacing: DesignMetrics.w(16)
            opacity: form.sent ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 300 } }

            AppText {
                objectName: "feedbackTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: form.source === "shake" ? "Report a problem" : "How would you rate Tessaron?"
                style: AppTextStyle.text18SemiBold.textPrimary
            }

            Row {
                objectName: "feedbackStars"
                Layout.alignment: Qt.AlignHCenter
                spacing: DesignMetrics.w(6)
                Repeater {
                    model: 5
                    FeedbackStar {
                        required property int index
                        objectName: "star" + number
                        number: index + 1
                        rating: form.rating
                        size: flow.starSize
                        enabled: !form.submitting
                        onClicked: form.setRating(number)
                    }
                }
            }

            ColumnLayout {
                id: details
                objectName: "feedbackDetails"
                Layout.fillWidth: true
                spacing: DesignMetrics.w(12)
                visible: form.rating > 0
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 280 } }

                TextArea {
                    id: messageField
                    objectName: "feedbackMessage"
                    Layout.fillWidth: true
                    Layout.minimumHeight: DesignMetrics.w(84)
                    Layout.maximumHeight: DesignMetrics.w(150)
                    enabled: !form.submitting
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: form.hintFor(form.rating)
                    placeholderTextColor: AppColors.textTertiary
                    color: AppColors.textPrimary
                    font: AppTextStyle.text14Regular.font
                    padding: DesignMetrics.w(12)
                    Accessible.name: "Message"
                    onTextChanged: {
                        if (text.length > flow.messageMaxLength) {
                            const at = cursorPosition
                            text = text.slice(0, flow.messageMaxLength)
                            cursorPosition = Math.min(at, text.length)
                        }
                        form.message = text
                    }
                    background: Rectangle {
                        radius: DesignMetrics.w(12)
                        color: AppColors.container
                        border.width: messageField.activeFocus ? 2 : 1
                        border.color: messageField.activeFocus ? AppColors.brandGreen : AppColors.border
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            z: -1
                            radius: parent.radius + 3
                            color: "transparent"
                            border.width: 3
                            border.color: Qt.alpha(AppColors.brandGreen, 0.15)
                            visible: messageField.activeFocus
                        }
                    }
                }

                FeedbackAttachment {
                    objectName: "feedbackAttachment"
                    Layout.alignment: Qt.AlignLeft
                    visible: form.canAttach
                    form: form
                }
            }

            AppText {
                objectName: "feedbackError"
                Layout.fillWidth: true
                visible: form.error !== ""
                text: form.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                style: AppTextStyle.text13Medium
                color: AppColors.loss
            }

            CustomButton {
                id: sendButton
                objectName: "feedbackSend"
                Layout.fillWidth: true
                Layout.preferredHeight: DesignMetrics.w(48)
                label: "Send"
                enabled: form.rating > 0 && !form.submitting
                isLoading: form.submitting
                opacity: enabled || form.submitting ? 1 : 0.3
                onPressed: form.submit()
                Accessible.role: Accessible.Button
                Accessible.name: "Send"
            }
        }

        FeedbackThanks {
            id: thanks
            objectName: "feedbackThanks"
            width: parent.width
            opacity: form.sent ? 1 : 0
            visible: opacity > 0
            shown: form.sent
            closeLabel: flow.closeLabel
            Behavior on opacity { NumberAnimation { duration: 300 } }
            onCloseRequested: flow.closeRequested()
        }
    }
}
