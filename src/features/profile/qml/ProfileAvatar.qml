import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The user's photo in a brand-green ringed circle: a picked photo (fitted),
// else the stored photo (covering; the placeholder picture when it cannot be
// loaded), else a person icon.
Item {
    id: avatar

    property real size: 64
    property string photoUrl
    property url picked // a picked photo's file
    property color backdrop: AppColors.card // what the circle sits on

    readonly property bool showsPicked: picked.toString().length > 0
    readonly property bool showsPhoto: !showsPicked && photoUrl.trim().length > 0

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: width / 2
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.10)
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)

        AppIcon {
            objectName: "avatarPerson"
            anchors.centerIn: parent
            visible: !avatar.showsPicked && !avatar.showsPhoto
            name: "user"
            size: avatar.size * 0.42
            color: AppColors.brandGreen
        }
    }

    // The photo, cut to the circle by a ring in the colour behind it.
    Item {
        anchors.fill: parent
        clip: true
        visible: avatar.showsPicked || avatar.showsPhoto

        Image {
            objectName: "avatarPhoto"
            anchors.fill: parent
            source: avatar.showsPicked ? avatar.picked
                  : avatar.showsPhoto ? avatar.photoUrl.trim() : ""
            fillMode: avatar.showsPicked ? Image.PreserveAspectFit : Image.PreserveAspectCrop
            asynchronous: true
            visible: status === Image.Ready
            sourceSize.width: avatar.size * 2
        }
        Image {
            objectName: "avatarPlaceholder"
            anchors.fill: parent
            visible: avatar.showsPhoto && parent.children[0].status === Image.Error
            source: visible ? "qrc:/qt/qml/Tessaron/Profile/assets/images/profile.png" : ""
            fillMode: Image.PreserveAspectCrop
        }

        Rectangle {
            anchors.centerIn: parent
            width: avatar.size * 1.5
            height: width
            radius: width / 2
            color: "transparent"
            border.width: avatar.size * 0.25
            border.color: avatar.backdrop
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: AppColors.brandGreen
    }
}
