import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// A panel's section label with an optional trailing figure.
//   HomeSectionLabel { label: "Breadth"; trailing: "275 traded" }
RowLayout {
    id: sectionLabel

    property string label
    property string trailing

    spacing: 8
    AppText {
        Layout.fillWidth: true
        text: sectionLabel.label
        style: DeskText.overline
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    AppText {
        visible: sectionLabel.trailing.length > 0
        text: sectionLabel.trailing
        style: DeskText.numberSmall.color(DeskPalette.textMuted)
        textFormat: Text.PlainText
    }
}
