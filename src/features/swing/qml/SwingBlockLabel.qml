import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The small upper-case heading over a block of the swing sheets and sections:
// smaller and tighter than the other scanners' block heading.
Item {
    id: block

    property string text
    readonly property alias heading: heading

    implicitWidth: parent ? parent.width : heading.implicitWidth
    implicitHeight: heading.implicitHeight

    AppText {
        id: heading
        width: block.width
        elide: Text.ElideRight
        maximumLineCount: 1
        text: block.text.toUpperCase()
        style: AppTextStyle.text10Bold.textTertiary.letterSpacing(0.6)
    }
}
