import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A feedback's stars: the number beside a star, red for 1 and 2, amber for
// 3, green for 4 and 5, on that colour at 14 % with a border at 40 %.
Rectangle {
    id: badge
    property int rating
    readonly property color tint: rating <= 2 ? AppColors.loss : rating === 3 ? "#FFC53D" : AppColors.gain

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.40)
    Accessible.role: Accessible.StaticText
    Accessible.name: rating + (rating === 1 ? " star" : " stars")

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 12; color: badge.tint }
        AppText {
            objectName: "ratingValue"
            anchors.verticalCenter: parent.verticalCenter
            text: String(badge.rating)
            style: AppTextStyle.text11Bold
            color: badge.tint
        }
    }
}
