import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The account footer's round avatar: the photo cropped to the circle once it
// has loaded, else the initials ("?" without any) on a brand-green tint.
Item {
    id: avatar

    property string photoUrl
    property string initials
    property real size: 30

    readonly property bool showsPhoto: photo.ready

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: !photo.ready
        color: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.16)

        AppText {
            objectName: "avatarInitials"
            anchors.centerIn: parent
            text: avatar.initials.length > 0 ? avatar.initials : "?"
            style: DeskText.caption.weight(700).size(11.4).color(DeskPalette.brandGreen)
        }
    }

    // Drawn on a canvas to crop the photo to the circle.
    Canvas {
        id: photo

        property bool ready: false
        readonly property string url: avatar.photoUrl

        function load() {
            ready = false
            if (url.length === 0)
                return
            if (isImageLoaded(url))
                show()
            else
                loadImage(url)
        }
        function show() {
            ready = true
            requestPaint()
        }

        anchors.fill: parent
        visible: ready
        onUrlChanged: load()
        Component.onCompleted: load()
        onImageLoaded: if (url.length > 0 && isImageLoaded(url)) show()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!ready)
                return
            const image = ctx.createImageData(url)
            const side = Math.min(image.width, image.height)
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(url, (image.width - side) / 2, (image.height - side) / 2, side, side, 0, 0, width, height)
        }
    }
}
