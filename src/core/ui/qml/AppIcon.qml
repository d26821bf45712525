import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One icon of the bundled Lucide set by name, `size` logical pixels square.
// `heavy` draws the bolder cut. The colour follows the ambient text colour.
Text {
    property string name
    property real size: 24
    property bool heavy: false

    text: name ? AppIcons.glyph(name) : ""
    font.family: heavy ? "Lucide600" : "Lucide"
    font.pixelSize: size
    color: AppColors.textPrimary
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
