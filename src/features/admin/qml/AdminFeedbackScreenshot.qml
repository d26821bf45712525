import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A feedback's screenshot, 100 by 160, cropped to fill: a spinner while it
// loads, the placeholder when it cannot (or may not: `source` is empty for
// an address outside the project's bucket). Decoded off the UI thread at
// the thumbnail's size. A tap opens the viewer over the whole window.
AbstractButton {
    id: shot
    objectName: "feedbackScreenshot"

    property string source
    readonly property int status: picture.status

    implicitWidth: 100
    implicitHeight: 160
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: "Screenshot"
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: viewer.createObject(shot, { source: shot.source }).open()

    Component { id: viewer; AdminScreenshotViewer {} }

    background: Rectangle {
        radius: 10
        color: AppColors.container
        border.width: shot.visualFocus ? 2 : 0
        border.color: AppColors.brandGreen
    }
    contentItem: Item {
        Image {
            id: picture
            objectName: "screenshotThumbnail"
            visible: false
            source: shot.source
            asynchronous: true
            cache: true
            sourceSize.width: 200
            onStatusChanged: artwork.requestPaint()
            // A reused card's new picture may come from the cache, ready at once.
            onSourceChanged: artwork.requestPaint()
        }
        // The picture covering the thumbnail, its corners rounded.
        Canvas {
            id: artwork
            anchors.fill: parent
            visible: picture.status === Image.Ready
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const w = width, h = height, sw = picture.implicitWidth, sh = picture.implicitHeight
                if (picture.status !== Image.Ready || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
                    return
                const r = Math.min(10, w / 2, h / 2)
                ctx.beginPath()
                ctx.roundedRect(0, 0, w, h, r, r)
                ctx.clip()
                const scale = Math.max(w / sw, h / sh)
                const cw = w / scale, ch = h / scale
                ctx.drawImage(picture, (sw - cw) / 2, (sh - ch) / 2, cw, ch, 0, 0, w, h)
            }
        }
        BusyIndicator {
            objectName: "screenshotLoading"
            anchors.centerIn: parent
            width: 24
            height: 24
            running: picture.status === Image.Loading
            visible: running
        }
        AppIcon {
            objectName: "screenshotPlaceholder"
            anchors.centerIn: parent
            visible: picture.status === Image.Error || picture.status === Image.Null
            name: "image-off"
            size: 28
            color: AppColors.textTertiary
        }
    }
}
