import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Theme

// Shown for a page that no feature has registered yet.
Page {
    id: page
    background: Rectangle { color: AppColors.background }
    objectName: "placeholderPage"

    property string pageName
    property string displayLocation

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 8

        Label {
            Layout.fillWidth: true
            color: AppColors.textPrimary
            text: page.pageName
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
        Label {
            Layout.fillWidth: true
            color: AppColors.textPrimary
            text: page.displayLocation
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
    }
}
