import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The heading of a broker inspector: the rank dot, the title (two lines at
// most) and a one-line subtitle.
//   DeskEntryHeading { rank: 1; tint: DeskPalette.gain; title: "Example Capital"; subtitle: "Broker 58 · NABIL" }
Item {
    id: heading

    property int rank: 1
    property color tint: DeskPalette.gain
    property string title
    property string subtitle

    implicitHeight: Math.max(dot.height, texts.implicitHeight)

    DeskRankDot { id: dot; rank: heading.rank; tint: heading.tint }
    Column {
        id: texts
        anchors.left: dot.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        spacing: 2
        AppText {
            objectName: "deskEntryTitle"
            width: parent.width
            text: heading.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            style: DeskText.h2
        }
        AppText {
            objectName: "deskEntrySubtitle"
            width: parent.width
            text: heading.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption
        }
    }
}
