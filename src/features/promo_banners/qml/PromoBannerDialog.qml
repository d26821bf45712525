import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// The banner's pop-up over the window: the card centred, at most 400 px wide
// and 86 % of the window high, on a black barrier at 60 %. It scales from
// 0.9 as it fades in. present() promises true for the call-to-action and
// false for a close or a tap outside.
T.Popup {
    id: dialog
    objectName: "promoBannerDialog"

    property var banner: ({ id: "", title: "", hasAction: false, ctaLabel: "", imageUrl: "" })
    property bool chosen: false
    readonly property bool opening: enterTransition.running
    property var resolveClosing: null

    function present() {
        const closed = new Promise(resolve => dialog.resolveClosing = resolve)
        open()
        return closed
    }
    function finish(primary) {
        chosen = primary
        close()
    }
    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(chosen)
    }
    onClosed: { settle(); destroy() }
    Component.onDestruction: settle()

    readonly property real windowWidth: T.Overlay.overlay ? T.Overlay.overlay.width : 400
    readonly property real windowHeight: T.Overlay.overlay ? T.Overlay.overlay.height : 600

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 0
    background: null
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
        Accessible.role: Accessible.Button
        Accessible.name: "Close"
    }

    width: Math.min(windowWidth - DesignMetrics.w(40), 400)
    height: Math.min(width / 0.8 + card.buttonRowHeight, windowHeight * 0.86)

    contentItem: PromoBannerCard {
        id: card
        banner: dialog.banner
        onPrimary: dialog.finish(true)
        onCloseRequested: dialog.finish(false)
    }

    enter: Transition {
        id: enterTransition
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 320; easing.type: Easing.OutBack }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 320; easing.type: Easing.InCubic }
        }
    }
}
