import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PromoBanners

// One announcement: its picture in a 4:5 box with a close button over the
// top right corner, and under it the call-to-action ("Got it" for a plain
// notice). The title is never drawn: it names the card for accessibility.
// Also the admin editor's preview.
Item {
    id: card
    objectName: "promoBannerCard"

    // id, title, hasAction, ctaLabel (the effective one), imageUrl
    required property var banner
    signal primary()
    signal closeRequested()

    readonly property real corner: DesignMetrics.w(12)
    readonly property real buttonRowHeight: cta.implicitHeight + DesignMetrics.w(20)

    implicitWidth: DesignMetrics.w(320)
    implicitHeight: implicitWidth / 0.8 + buttonRowHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: banner.title

    function claim() { card.primary() }

    BoxShadow {
        anchors.fill: surface
        radius: card.corner
        color: Qt.rgba(0, 0, 0, 0.3)
        offsetY: 16
        blur: 32
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: card.corner
        color: AppColors.card
        clip: true

        Item {
            id: pictureArea
            objectName: "promoBannerPicture"
            width: parent.width
            // It gives way when the height is short.
            height: Math.max(0, Math.min(width / 0.8, parent.height - card.buttonRowHeight))

            Rectangle {
                id: placeholder
                anchors.fill: parent
                color: Qt.rgba(0, 0.62, 0.447, 0.08)
                visible: picture.status !== Image.Ready
                AppIcon {
                    anchors.centerIn: parent
                    name: picture.status === Image.Error ? "image-off" : "image"
                    size: DesignMetrics.sp(32)
                    color: Qt.rgba(0, 0.62, 0.447, 0.5)
                }
            }
            Image {
                id: picture
                objectName: "promoBannerImage"
                visible: false
                source: PromoBannerPictures.sourceOf(card.banner.imageUrl)
                asynchronous: true
                cache: true
                onStatusChanged: artwork.requestPaint()
            }
            // The picture covering its box, its top corners rounded with the card's.
            Canvas {
                id: artwork
                anchors.fill: parent
                opacity: picture.status === Image.Ready ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                // The canvas loads the picture again by its address: from the shared
                // decode at once, otherwise it paints when its own load comes.
                onImageLoaded: requestPaint()
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const w = width, h = height, sw = picture.implicitWidth, sh = picture.implicitHeight
                    if (picture.status !== Image.Ready || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
                        return
                    const r = Math.min(card.corner, w / 2, h / 2)
                    ctx.beginPath()
                    ctx.moveTo(0, h)
                    ctx.lineTo(0, r)
                    ctx.arcTo(0, 0, r, 0, r)
                    ctx.lineTo(w - r, 0)
                    ctx.arcTo(w, 0, w, r, r)
                    ctx.lineTo(w, h)
                    ctx.closePath()
                    ctx.clip()
                    const scale = Math.max(w / sw, h / sh)
                    const cw = w / scale, ch = h / scale
                    ctx.drawImage(picture, (sw - cw) / 2, (sh - ch) / 2, cw, ch, 0, 0, w, h)
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.banner.hasAction ? card.claim() : card.closeRequested()
            }

            Rectangle {
                id: closeButton
                objectName: "promoBannerClose"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: DesignMetrics.w(10) - DesignMetrics.w(4)
                anchors.rightMargin: DesignMetrics.w(10) - DesignMetrics.w(4)
                width: DesignMetrics.w(32) + DesignMetrics.w(8)
                height: width
                color: "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Close"
                Keys.onReturnPressed: card.closeRequested()
                Keys.onSpacePressed: card.closeRequested()
                Rectangle {
                    anchors.centerIn: parent
                    width: DesignMetrics.w(32)
                    height: width
                    radius: width / 2
                    color: Qt.rgba(0, 0, 0, 0.45)
                    border.color: Qt.rgba(1, 1, 1, closeButton.activeFocus ? 0.9 : 0.25)
                    border.width: closeButton.activeFocus ? 2 : 1
                    AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(16); color: "white" }
                }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: card.closeRequested() }
            }
        }

        Item {
            anchors.top: pictureArea.bottom
            width: parent.width
            height: card.buttonRowHeight
            AppCtaButton {
                id: cta
                objectName: "promoBannerCta"
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - DesignMetrics.w(24))
                compact: true
                label: card.banner.hasAction ? card.banner.ctaLabel : "Got it"
                trailingIcon: card.banner.hasAction ? "arrow-right" : ""
                onTap: card.banner.hasAction ? card.claim() : card.closeRequested()
            }
        }
    }
}
