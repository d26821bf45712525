import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One row of the head-to-head table: label, picked stock, peer, caption.
Item {
    id: row
    objectName: "comparableDeskCompareRow"

    property string label
    property string leftText
    property string rightText
    property string caption
    property color captionColor: DeskPalette.textMuted
    property bool header: false
    property bool last: false

    implicitHeight: Math.max(32, line.implicitHeight + 12)

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 6
        AppText {
            Layout.fillWidth: true
            Layout.preferredWidth: 5
            elide: Text.ElideRight
            maximumLineCount: 1
            text: row.label
            style: row.header ? DeskText.overline : DeskText.label
        }
        AppText {
            objectName: "comparableDeskCompareLeft"
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            maximumLineCount: 1
            text: row.leftText
            style: row.header ? DeskText.overline : DeskText.numberSmall.color(DeskPalette.textSecondary)
        }
        AppText {
            objectName: "comparableDeskCompareRight"
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            maximumLineCount: 1
            text: row.rightText
            style: row.header ? DeskText.overline.color(DeskPalette.brandGreen) : DeskText.numberSmall.color(DeskPalette.text).weight(600)
        }
        AppText {
            objectName: "comparableDeskCompareCaption"
            Layout.preferredWidth: 58
            Layout.maximumWidth: 58
            horizontalAlignment: Text.AlignRight
            text: row.header ? "" : row.caption
            style: DeskText.caption.weight(600).color(row.captionColor)
        }
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: DeskPalette.hairline
    }
}
