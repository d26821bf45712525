import QtQuick

// Rounds the corners of what lies under it in its box: paints the box's
// corners outside the radius in the colour behind the box. An item clips only
// to its rectangle (no shader masks in every scene graph backend), so a
// picture is rounded this way, as the profile photo is.
Item {
    id: corners
    property real radius: 0
    property color color: "transparent"

    visible: radius > 0 && color.a > 0
    clip: true
    // A ring whose inner edge is the rounded box; the clip keeps the part
    // inside the box, the corners.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -corners.radius
        radius: 2 * corners.radius
        color: "transparent"
        border.width: corners.radius
        border.color: corners.color
        antialiasing: true
    }
}
