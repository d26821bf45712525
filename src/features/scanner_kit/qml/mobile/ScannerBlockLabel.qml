import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The small heading of a block ("QUICK SCANS"), shown as given, with an
// optional item at the other end of the row.
Item {
    id: label

    property string text
    property Item trailing: null

    implicitWidth: parent ? parent.width : heading.implicitWidth
    implicitHeight: Math.max(heading.implicitHeight, trailing ? trailing.height : 0)

    AppText {
        id: heading
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, label.width - (label.trailing ? label.trailing.width : 0))
        elide: Text.ElideRight
        text: label.text
        style: AppTextStyle.text12SemiBold.textTertiary.letterSpacing(1.2)
    }
    function place() {
        if (!trailing)
            return
        trailing.parent = label
        trailing.anchors.right = label.right
        trailing.anchors.verticalCenter = label.verticalCenter
    }
    onTrailingChanged: place()
    Component.onCompleted: place()
}
