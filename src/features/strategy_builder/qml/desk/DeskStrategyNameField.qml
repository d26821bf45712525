import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The desk builder's name: one line, at most 32 characters, no counter.
TextField {
    id: field

    signal edited(string text)

    objectName: "deskNameField"
    placeholderText: "Oversold bounce"
    placeholderTextColor: DeskPalette.textMuted
    maximumLength: 32
    color: DeskPalette.text
    font: DeskText.body.weight(600).font
    selectByMouse: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    cursorDelegate: Rectangle { width: 1.5; color: "#009E72"; visible: field.cursorVisible }
    Accessible.name: "Strategy name"
    background: Rectangle {
        radius: 8
        color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    }
    onTextEdited: field.edited(text)
}
