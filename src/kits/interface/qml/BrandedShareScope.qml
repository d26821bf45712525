import QtQuick
import Tessaron.Kit

// Wraps a card that can be shared as a picture: `shareCard` is rendered off
// screen (inside the branded frame when `framed`), written as a PNG and handed
// to the share sheet. While at least half of it is visible the picture is
// made ahead of time, and kept until `contentKey` changes. A
// BrandedShareButton inside shares it; other items call share() on
// BrandedShare.of(item).
Item {
    id: scope

    // What shows on screen; the scope is as large as it unless sized.
    default property alias content: holder.data
    property Component shareCard
    // Identifies the content (compared by value): a change drops the picture.
    property var contentKey
    property bool framed: true
    property bool prewarm: true
    property string brandName: "Tessaron"
    property string title
    property string symbol
    property string link: BrandedShare.defaultLink
    property string shareText
    // Width of the picture in logical pixels; 0 takes the window's width.
    property real captureWidth: 0

    readonly property bool busy: controller.busy
    // How BrandedShare.maybeOf finds this scope from an item inside it.
    readonly property BrandedShareController brandedShareController: controller

    // origin: the asking control's rectangle in global coordinates, or nothing.
    function share(origin) {
        return controller.shareFromQml(origin === undefined ? Qt.rect(0, 0, 0, 0) : origin)
    }

    implicitWidth: holder.childrenRect.x + holder.childrenRect.width
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }

    BrandedShareController {
        id: controller
        contentKey: scope.contentKey
        prewarm: scope.prewarm
        brandName: scope.brandName
        symbol: scope.symbol
        shareText: scope.shareText
        watchedItem: scope
        renderer: QuickShareImageRenderer {
            host: scope
            captureWidth: scope.captureWidth
            content: scope.framed ? framedCard : scope.shareCard
        }
        onErrorSnackBar: message => BrandedShare.requestErrorSnackBar(message)
    }

    Component {
        id: framedCard
        BrandedShareFrame {
            brandName: scope.brandName
            title: scope.title
            symbol: scope.symbol
            link: scope.link
            card: scope.shareCard
        }
    }
}
