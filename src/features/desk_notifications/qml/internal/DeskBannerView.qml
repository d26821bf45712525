import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskNotifications

// One banner in the stack: slides in from the right while fading in and
// growing to its height (so the banners below move smoothly), and back out
// when the host dismisses it. Actions go to the host through the list.
Item {
    id: view

    required property var banners
    required property string notificationId
    required property string title
    required property string body
    required property string time
    required property bool dismissing

    readonly property bool hovering: hover.hovering
    // 0 hidden, 1 in place; entry eases out, exit eases in.
    property real progress: 0

    width: parent ? parent.width : card.implicitWidth
    height: (8 + card.implicitHeight + 2) * progress
    // Clipped only while moving: at rest the card's shadows reach past it.
    clip: progress < 1

    Component.onCompleted: entry.start()
    onDismissingChanged: if (dismissing) { entry.stop(); exit.start() }

    NumberAnimation { id: entry; target: view; property: "progress"; to: 1; duration: 320; easing.type: Easing.OutCubic }
    NumberAnimation { id: exit; target: view; property: "progress"; to: 0; duration: 220; easing.type: Easing.InCubic }

    DeskHover {
        id: hover
        x: 10 + 0.6 * width * (1 - view.progress)
        y: 8
        width: view.width - 20
        height: card.implicitHeight
        opacity: view.progress
        radius: 18
        hoverColor: "transparent"
        accessibleName: view.title
        tapAction: () => view.banners.click(view.notificationId)
        onHoveringChanged: if (!view.dismissing) view.banners.hover(view.notificationId, hovering)

        DeskNotificationBannerCard {
            id: card
            title: view.title
            body: view.body
            time: view.time
        }
    }

    BannerClose {
        objectName: "bannerClose"
        x: hover.x + 3
        y: hover.y + 1
        opacity: view.progress
        visible: view.hovering && !view.dismissing
        tapAction: () => view.banners.close(view.notificationId)
    }
}
