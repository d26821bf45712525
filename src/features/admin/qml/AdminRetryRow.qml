import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A failed read: its sentence and "Retry". Takes no room without a message.
Rectangle {
    id: row
    property string message
    signal retry()

    visible: message !== ""
    implicitHeight: visible ? Math.max(text.implicitHeight, retryButton.implicitHeight) + 16 : 0
    radius: 10
    color: Qt.rgba(AppColors.loss.r, AppColors.loss.g, AppColors.loss.b, 0.10)

    AppText {
        id: text
        objectName: "retryMessage"
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - retryButton.width - 36
        text: row.message
        textFormat: Text.PlainText
        style: AppTextStyle.text13Regular.textPrimary
        wrapMode: Text.WordWrap
    }
    Button {
        id: retryButton
        objectName: "retryButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 8
        text: "Retry"
        flat: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Retry"
        onClicked: row.retry()
    }
}
