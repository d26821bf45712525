import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One note of the list, 84 high: the done tick, the title with when it
// changed, its first line and its stock.
DeskHover {
    id: noteRow
    property var row
    property var host

    objectName: "deskNoteRow_" + row.id
    height: 84
    radius: 8
    padding: 10
    tapAction: () => noteRow.host.rowTap(noteRow.row.id)

    RowLayout {
        spacing: 10
        DeskIconButton {
            objectName: "deskNoteDoneTick"
            Layout.alignment: Qt.AlignTop
            icon: noteRow.row.done ? "check-circle" : "circle"
            boxSize: 24
            iconSize: 17
            color: noteRow.row.done ? DeskPalette.gain : DeskPalette.textMuted
            tooltip: noteRow.row.done ? "Mark as open" : "Mark as done"
            pressAction: () => noteRow.host.toggleDone(noteRow.row.id)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                AppText {
                    objectName: "deskNoteRowTitle"
                    Layout.fillWidth: true
                    text: noteRow.row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.strikeout: noteRow.row.done
                    style: DeskText.title.color(noteRow.row.done ? DeskPalette.textMuted : DeskPalette.text)
                }
                AppText { objectName: "deskNoteWhen"; text: noteRow.row.when; style: DeskText.caption }
            }
            AppText {
                objectName: "deskNoteRowLine"
                Layout.fillWidth: true
                text: noteRow.row.firstLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.label.weight(400).color(noteRow.row.done ? DeskPalette.textMuted : DeskPalette.textSecondary)
            }
            Rectangle {
                implicitWidth: tag.implicitWidth + 12
                implicitHeight: tag.implicitHeight + 4
                radius: 4
                color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.05)
                AppText {
                    id: tag
                    anchors.centerIn: parent
                    text: noteRow.row.symbol
                    textFormat: Text.PlainText
                    font.letterSpacing: 0.2
                    style: DeskText.caption.size(10.5).weight(600)
                }
            }
        }
    }
}
