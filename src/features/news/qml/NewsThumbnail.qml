import QtQuick
import Tessaron.Core
import Tessaron.News

// The item's picture, cover-fitted, through the disk cache; the placeholder
// while it loads, when it fails and without a picture. The box's corners are
// rounded to `radius` in `backdrop`, the colour the box lies on.
Item {
    id: thumb
    objectName: "newsThumbnail"
    property string imageUrl
    property real radius: DesignMetrics.w(12)
    property color backdrop: "transparent"
    readonly property string pictureSource: NewsFormat.pictureSource(imageUrl)
    readonly property bool shown: picture.status === Image.Ready

    clip: true
    NewsPlaceholder {
        anchors.fill: parent
        radius: thumb.radius
        visible: !thumb.shown
    }
    Image {
        id: picture
        objectName: "newsPicture"
        anchors.fill: parent
        source: thumb.pictureSource
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: thumb.shown
        sourceSize.width: Math.ceil(width * 2)
    }
    NewsCorners {
        objectName: "newsPictureCorners"
        anchors.fill: parent
        visible: thumb.shown && radius > 0 && color.a > 0
        radius: thumb.radius
        color: thumb.backdrop
    }
}
