import QtQuick

// One of two contents, stacked at the top: when `showFirst` flips, the
// incoming one fades in while rising from 6 % of its height below its place
// and the outgoing one fades out sinking the same way. Each is made anew as
// it comes in and dropped once it has faded out.
Item {
    id: swap

    property bool showFirst: true
    property Component first
    property Component second
    property int duration: 300

    readonly property Item firstItem: firstLayer.item
    readonly property Item secondItem: secondLayer.item
    // The content being shown (or coming in).
    readonly property Item item: showFirst ? firstItem : secondItem

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0

    Layer {
        id: firstLayer
        shown: swap.showFirst
        sourceComponent: swap.first
    }
    Layer {
        id: secondLayer
        shown: !swap.showFirst
        sourceComponent: swap.second
    }

    component Layer: Loader {
        id: layer
        property bool shown
        width: swap.width
        active: shown || opacity > 0
        // The outgoing content takes no input or focus while it fades.
        enabled: shown
        opacity: 0
        Component.onCompleted: opacity = shown ? 1 : 0
        transform: Translate { y: (1 - layer.opacity) * layer.height * 0.06 }
        // In eases out, out eases in; set with the target so a flip never
        // starts with the other direction's curve.
        onShownChanged: {
            fade.stop()
            fade.easing.type = shown ? Easing.OutCubic : Easing.InCubic
            fade.from = opacity
            fade.to = shown ? 1 : 0
            fade.start()
        }
        NumberAnimation { id: fade; target: layer; property: "opacity"; duration: swap.duration }
    }
}
