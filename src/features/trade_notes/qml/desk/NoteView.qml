import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing

// The shown note: a toolbar with its stock, done/edit and delete, then its
// status, times, title and text, at most 760 wide.
Item {
    id: view
    objectName: "deskNoteView"
    property var host
    property var note: ({})
    readonly property bool roomy: toolbar.width >= 560
    readonly property color statusTone: note.done ? DeskPalette.gain : DeskPalette.blue

    Item {
        id: toolbar
        width: parent.width
        height: 52
        RowLayout {
            x: 16
            width: parent.width - 28
            height: parent.height
            spacing: 8
            DeskHover {
                objectName: "deskNoteStockChip"
                Layout.maximumWidth: 260
                radius: 8
                padding: 4
                tooltip: "Open " + (view.note.symbol ?? "")
                tapAction: () => { if (router.value) router.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(view.note.symbol)) }
                RowLayout {
                    spacing: 8
                    DeskSymbolBadge { symbol: view.note.symbol ?? ""; size: 30 }
                    ColumnLayout {
                        spacing: 0
                        Row {
                            spacing: 4
                            AppText { text: view.note.symbol ?? ""; textFormat: Text.PlainText; style: DeskText.title }
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: 12; color: DeskPalette.textMuted }
                        }
                        AppText {
                            objectName: "deskNoteStockName"
                            Layout.maximumWidth: 210
                            text: view.note.stockName ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.caption
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            DeskButton {
                objectName: "deskNoteToggle"
                visible: view.roomy
                label: view.note.done ? "Mark as open" : "Mark as done"
                icon: view.note.done ? "rotate-ccw" : "check"
                compact: true
                pressAction: () => view.host.toggleDone(view.note.id)
            }
            DeskButton {
                objectName: "deskNoteEdit"
                visible: view.roomy
                label: "Edit"
                icon: "pencil"
                compact: true
                pressAction: () => view.host.startEdit(view.note.id)
            }
            DeskIconButton {
                visible: !view.roomy
                icon: view.note.done ? "rotate-ccw" : "check"
                tooltip: view.note.done ? "Mark as open" : "Mark as done"
                pressAction: () => view.host.toggleDone(view.note.id)
            }
            DeskIconButton {
                visible: !view.roomy
                icon: "pencil"
                tooltip: "Edit"
                pressAction: () => view.host.startEdit(view.note.id)
            }
            DeskIconButton {
                objectName: "deskNoteDelete"
                icon: "trash-2"
                tooltip: "Delete note"
                pressAction: () => view.host.remove(view.note.id, view.note.title)
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.border }
    }
    AppRouterWatch { id: router }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: body.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: 24
            y: 24
            width: Math.min(760, parent.width - 48)
            spacing: 14
            Row {
                spacing: 10
                Rectangle {
                    objectName: "deskNoteStatus"
                    implicitWidth: status.implicitWidth + 16
                    implicitHeight: status.implicitHeight + 6
                    radius: height / 2
                    color: Qt.alpha(view.statusTone, DeskPalette.isDark ? 0.16 : 0.10)
                    Row {
                        id: status
                        anchors.centerIn: parent
                        spacing: 5
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: view.note.done ? "check-circle" : "circle"; size: 12; color: view.statusTone }
                        AppText { text: view.note.done ? "Done" : "Open"; style: DeskText.caption.weight(600).color(view.statusTone) }
                    }
                }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: view.note.times ?? ""; style: DeskText.caption }
            }
            TextEdit {
                objectName: "deskNoteTitle"
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: view.note.title ?? ""
                color: DeskPalette.text
                font.pixelSize: 24
                font.weight: Font.DemiBold
                font.family: DeskText.display.font.family
            }
            TextEdit {
                objectName: "deskNoteText"
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: view.note.description ?? ""
                color: DeskPalette.text
                font.pixelSize: 14
                font.family: DeskText.body.font.family
            }
        }
    }
}
