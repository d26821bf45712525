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
        property bool shown
        width: swap.width
        active: shown || opacity > 0
        // The outgoing content takes no input or focus while it fades.
        enabled: shown
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: swap.duration; easing.type: Easing.OutCubic } }
        transform: Translate { y: (1 - opacity) * height * 0.06 }
    }
}
