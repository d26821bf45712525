import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A row's note: a chip that opens it, or the open input with a close mark.
// Closing only hides the input; the text stays in the row.
ColumnLayout {
    id: note
    property var row
    property string closedLabel
    property string hint
    property color accent: AppColors.gain

    spacing: DesignMetrics.w(6)
    Rectangle {
        visible: !note.row.noteOpen
        implicitWidth: chipRow.implicitWidth + DesignMetrics.w(16)
        implicitHeight: DesignMetrics.w(30)
        radius: height / 2
        color: "transparent"
        border.color: AppColors.border
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(4)
            AppText { text: "+"; style: AppTextStyle.text13Bold; color: note.accent }
            AppText { text: note.closedLabel; style: AppTextStyle.text12Medium.textSecondary }
        }
        TapHandler { onTapped: note.row.noteOpen = true }
    }
    RowLayout {
        visible: note.row.noteOpen
        AppText { Layout.fillWidth: true; text: "Note"; style: AppTextStyle.text11SemiBold.textTertiary }
        AppIcon {
            name: "x"
            size: DesignMetrics.sp(14)
            color: AppColors.textTertiary
            TapHandler { onTapped: note.row.noteOpen = false }
        }
    }
    TextArea {
        visible: note.row.noteOpen
        Layout.fillWidth: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        placeholderText: note.hint
        placeholderTextColor: AppColors.textTertiary
        color: AppColors.textPrimary
        text: note.row.noteText
        onTextChanged: if (text !== note.row.noteText) note.row.noteText = text
        background: Rectangle {
            radius: DesignMetrics.w(10)
            color: AppColors.container
            border.color: parent.activeFocus ? note.accent : AppColors.border
        }
    }
}
