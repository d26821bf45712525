import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Five stars: filled amber below the rating, outlined above it.
Row {
    id: stars
    property int rating
    property real size: 16

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: rating + (rating === 1 ? " star" : " stars")

    Repeater {
        model: 5
        Item {
            required property int index
            readonly property bool filled: index < stars.rating
            objectName: filled ? "starFilled" : "starOutlined"
            width: stars.size
            height: stars.size
            Image {
                anchors.fill: parent
                visible: parent.filled
                source: parent.filled ? "qrc:/qt/qml/Tessaron/Admin/assets/star-filled.svg" : ""
                sourceSize: Qt.size(stars.size * 2, stars.size * 2)
            }
            AppIcon {
                anchors.centerIn: parent
                visible: !parent.filled
                name: "star"
                size: stars.size
                color: AppColors.textTertiary
            }
        }
    }
}
