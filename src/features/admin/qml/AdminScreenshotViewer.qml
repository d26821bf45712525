import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// A screenshot over the whole window on black at 87 %: fitted and centred,
// panned by dragging and zoomed up to four times by pinching or the wheel;
// a tap (or Escape) closes it. Without a picture, the placeholder.
T.Popup {
    id: viewer
    objectName: "screenshotViewer"

    property string source
    readonly property real zoom: flick.zoom

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape
    onClosed: destroy()

    background: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.87)
        ModalPressGuard {}
    }

    contentItem: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: "Screenshot"

        Flickable {
            id: flick
            objectName: "viewerFlick"
            anchors.fill: parent
            clip: true
            property real zoom: 1
            readonly property real fitScale: picture.implicitWidth > 0 && picture.implicitHeight > 0
                ? Math.min(width / picture.implicitWidth, height / picture.implicitHeight) : 1
            contentWidth: Math.max(width, picture.implicitWidth * fitScale * zoom)
            contentHeight: Math.max(height, picture.implicitHeight * fitScale * zoom)
            boundsBehavior: Flickable.StopAtBounds
            interactive: zoom > 1

            // Zooms about a point of the view, keeping it where it is.
            function zoomTo(next, at) {
                const clamped = Math.max(1, Math.min(4, next))
                const ratio = clamped / zoom
                const px = contentX + at.x
                const py = contentY + at.y
                zoom = clamped
                contentX = Math.max(0, Math.min(px * ratio - at.x, contentWidth - width))
                contentY = Math.max(0, Math.min(py * ratio - at.y, contentHeight - height))
            }

            Image {
                id: picture
                objectName: "viewerImage"
                width: implicitWidth * flick.fitScale * flick.zoom
                height: implicitHeight * flick.fitScale * flick.zoom
                x: (flick.contentWidth - width) / 2
                y: (flick.contentHeight - height) / 2
                source: viewer.source
                asynchronous: true
                cache: true
                smooth: true
            }
            PinchHandler {
                target: null
                property real startZoom: 1
                onActiveChanged: if (active) startZoom = flick.zoom
                onActiveScaleChanged: if (active) flick.zoomTo(startZoom * activeScale,
                    Qt.point(centroid.position.x - flick.contentX, centroid.position.y - flick.contentY))
            }
            // Positions on the content, as the view shows them.
            WheelHandler {
                target: null
                onWheel: event => flick.zoomTo(flick.zoom * (event.angleDelta.y > 0 ? 1.25 : 0.8),
                    Qt.point(event.x - flick.contentX, event.y - flick.contentY))
            }
            TapHandler {
                objectName: "viewerTap"
                onTapped: viewer.close()
            }
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: picture.status === Image.Loading
            visible: running
        }
        AppIcon {
            objectName: "viewerPlaceholder"
            anchors.centerIn: parent
            visible: picture.status === Image.Error || picture.status === Image.Null
            name: "image-off"
            size: 48
            color: "#B3FFFFFF"
        }
    }
}
