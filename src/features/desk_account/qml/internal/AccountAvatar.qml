import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The user's photo in a circle, else the initials on a brand gradient, else
// (nobody signed in) a person glyph.
Item {
    id: avatar

    property real size: 36
    property bool signedIn: false
    property string initials
    property string photoUrl
    property color backdrop: DeskPalette.surface // what the circle sits on

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "avatarCircle"
        anchors.fill: parent
        radius: width / 2
        visible: photo.status !== Image.Ready
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0.62, 0.447, DeskPalette.isDark ? 0.30 : 0.22) }
            GradientStop { position: 1; color: Qt.rgba(0, 0.62, 0.447, DeskPalette.isDark ? 0.16 : 0.12) }
        }

        AppIcon {
            objectName: "avatarGlyph"
            anchors.centerIn: parent
            visible: !avatar.signedIn
            name: "user"
            size: avatar.size * 0.46
            color: DeskControls.brandText
        }

        AppText {
            objectName: "avatarInitials"
            anchors.centerIn: parent
            visible: avatar.signedIn
            text: avatar.initials || "?"
            style: DeskText.caption.weight(600).size(avatar.size * 0.36).letterSpacing(0).color(DeskControls.brandText)
        }
    }

    // The photo, cut to the circle by a ring in the colour behind it.
    Item {
        anchors.fill: parent
        clip: true
        visible: photo.status === Image.Ready

        Image {
            id: photo
            objectName: "avatarPhoto"
            anchors.fill: parent
            source: avatar.signedIn && avatar.photoUrl.length > 0 ? avatar.photoUrl : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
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
}
