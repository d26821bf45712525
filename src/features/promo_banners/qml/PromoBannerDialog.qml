import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PromoBanners

// The banner's pop-up over the whole window: a black barrier at 60 % (a tap
// on it closes) and the card centred, at most 400 px wide and 86 % of the
// window high, scaling from 0.9 as everything fades in. present() promises
// true for the call-to-action and false for a close, a tap outside, Escape or
// dismiss(). A reader hears it as a dialog named by the banner's title.
T.Dialog {
    id: dialog
    objectName: "promoBannerDialog"
    title: banner.title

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
    // Its page is gone: closed at once, so no fade lingers over the next one.
    function dismiss() {
        exit = null
        finish(false)
    }
    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(chosen)
    }
    onClosed: { settle(); destroy() }
    Component.onDestruction: settle()

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 0

    background: Rectangle {
        objectName: "promoBannerBarrier"
        color: Qt.rgba(0, 0, 0, 0.6)
        Accessible.role: Accessible.Button
        Accessible.name: "Close"
    }

    contentItem: Item {
        // The barrier's tap: anywhere around the card (the card's close button
        // and Escape serve the keyboard and assistive technology).
        MouseArea {
            objectName: "promoBannerOutside"
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: dialog.finish(false)
        }
        PromoBannerCard {
            id: card
            anchors.centerIn: parent
            width: Math.min(dialog.width - DesignMetrics.w(40), PromoBannerPictures.widestCard())
            height: Math.min(width / 0.8 + buttonRowHeight, dialog.height * 0.86)
            banner: dialog.banner
            onPrimary: dialog.finish(true)
            onCloseRequested: dialog.finish(false)
        }
    }

    enter: Transition {
        id: enterTransition
        ParallelAnimation {
            NumberAnimation { target: card; property: "scale"; from: 0.9; to: 1.0; duration: 320; easing.type: Easing.OutBack }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { target: card; property: "scale"; from: 1.0; to: 0.9; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 320; easing.type: Easing.InCubic }
        }
    }
}
