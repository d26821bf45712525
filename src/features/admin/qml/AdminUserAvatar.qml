import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A user's round avatar: the photo when its address is usable and it loads,
// else the name's first letter in brand green on a light green disc.
Rectangle {
    id: avatar
    property var user: null
    property real size: 44

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.14)
    clip: true

    AppText {
        objectName: "avatarInitial"
        anchors.centerIn: parent
        visible: photo.status !== Image.Ready
        text: avatar.user ? avatar.user.initial : "?"
        textFormat: Text.PlainText
        style: AppTextStyle.text16SemiBold
        color: AppColors.brandGreen
    }
    Image {
        id: photo
        objectName: "avatarPhoto"
        anchors.fill: parent
        source: avatar.user ? avatar.user.photoUrl : ""
        visible: status === Image.Ready
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: avatar.size * 2
        sourceSize.height: avatar.size * 2
    }
}
