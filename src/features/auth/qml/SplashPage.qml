import QtQuick
import Tessaron.Routing
import Tessaron.Theme

// The start page: the brand on the page background while the application
// decides where the user goes (sign-in and home arrive with the accounts
// feature).
Rectangle {
    id: page
    objectName: "splashPage"
    property Router router

    color: AppColors.background

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tessaron"
            color: AppColors.brandGreen
            font.pixelSize: 44
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Nepal Stock Exchange, in depth"
            color: AppColors.textSecondary
            font.pixelSize: 15
        }
    }
}
