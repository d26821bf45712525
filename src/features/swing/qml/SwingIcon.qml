import QtQuick
import Tessaron.Theme

// A glyph of the bundled Lucide set by its code point (the swing records
// carry icons so), `size` logical pixels square.
Text {
    property int code: 0
    property real size: 16

    text: code > 0 ? String.fromCodePoint(code) : ""
    font.family: "Lucide"
    font.pixelSize: size
    color: AppColors.textPrimary
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
