import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tab whose view is not here yet: its name, quietly.
Item {
    objectName: "stockTabPlaceholder"
    property string label

    AppText {
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: parent.label + " will appear here"
        style: AppTextStyle.text13Regular.textSecondary
    }
}
