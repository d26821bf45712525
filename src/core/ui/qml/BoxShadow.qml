import QtQuick

// A soft drop shadow behind a rounded box, drawn as layered rounded rectangles
// (no shader effects, so it also draws with the software renderer). Place it
// before the box in the same parent and give it the box's geometry:
//   BoxShadow { anchors.fill: card; radius: card.radius; color: "#4d009e72"; blur: 5; spread: 1; offsetY: 2 }
Item {
    id: shadow

    property color color: "#33000000"
    property real radius: 0 // the box's corner radius
    property real blur: 8
    property real spread: 0
    property real offsetX: 0
    property real offsetY: 0

    readonly property int layers: Math.max(1, Math.min(8, Math.ceil(blur / 2)))

    Repeater {
        model: shadow.color.a > 0 ? shadow.layers : 0
        Rectangle {
            // Layer 0 is the widest and faintest; together the layers fade the
            // colour out over the blur distance.
            readonly property real grow: shadow.spread + shadow.blur / 2 * (1 - index / shadow.layers)
            x: shadow.offsetX - grow
            y: shadow.offsetY - grow
            width: shadow.width + 2 * grow
            height: shadow.height + 2 * grow
            radius: shadow.radius + grow
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                           shadow.color.a * 2 / (shadow.layers + 1) * (index + 1) / shadow.layers)
            antialiasing: true
        }
    }
}
