import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown for a page that no feature has registered yet.
Page {
    id: page
    objectName: "placeholderPage"

    property string pageName
    property string displayLocation

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: page.pageName
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
        Label {
            Layout.fillWidth: true
            text: page.displayLocation
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
    }
}
