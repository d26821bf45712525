import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Theme
import Tessaron.Routing

// The router's error page, for every location it cannot open.
Page {
    id: page
    background: Rectangle { color: AppColors.background }
    objectName: "notFoundPage"

    property Router router

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        Label {
            Layout.fillWidth: true
            color: AppColors.textPrimary
            text: "Hmm, we couldn't open that"
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            color: AppColors.textPrimary
            text: "This link may have expired or already been used. Let's get you back to the app."
            opacity: 0.75
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Button {
            objectName: "goHomeButton"
            palette.button: AppColors.brandGreen
            palette.buttonText: "white"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            text: "Go to Home"
            onClicked: if (page.router) page.router.go("/home")
        }
    }
}
