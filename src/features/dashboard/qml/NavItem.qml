import QtQuick
import Tessaron.Theme

// One entry of the bottom bar: a 22-pixel icon over its 12-point label.
Item {
    id: item
    property string label
    property string image // a qrc path of a black SVG icon
    signal clicked()

    implicitHeight: column.implicitHeight + 8
    Accessible.role: Accessible.Button
    Accessible.name: label

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "image://tinted/" + String(AppColors.textPrimary).slice(1) + item.image
            sourceSize: Qt.size(22, 22)
            width: 22; height: 22
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            color: AppColors.textPrimary
            font.pixelSize: 12
        }
    }

    MouseArea { anchors.fill: parent; onClicked: item.clicked() }
}
