import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// "How to trade this": the row's note folded away under a tappable line;
// nothing at all for an empty note. Starts closed.
Column {
    id: toggle
    objectName: "tradeNoteToggle"

    property string note
    property bool open: false
    readonly property bool shown: note !== ""

    signal selectionClick()

    visible: shown
    spacing: DesignMetrics.w(6)
    height: shown ? implicitHeight : 0

    AbstractButton {
        id: line
        objectName: "tradeNoteLine"
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: "How to trade this"
        implicitWidth: lineRow.implicitWidth
        implicitHeight: Math.max(lineRow.implicitHeight, DesignMetrics.w(24))
        onClicked: {
            toggle.selectionClick()
            toggle.open = !toggle.open
        }
        background: Rectangle {
            color: "transparent"
            border.width: line.visualFocus ? 1 : 0
            border.color: AppColors.brandGreen
            radius: DesignMetrics.w(4)
        }
        contentItem: Row {
            id: lineRow
            spacing: DesignMetrics.w(5)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "lightbulb"; size: DesignMetrics.sp(13); color: AppColors.brandGreen }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "How to trade this"
                style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
            }
            AppIcon {
                objectName: "tradeNoteChevron"
                anchors.verticalCenter: parent.verticalCenter
                name: toggle.open ? "chevron-up" : "chevron-down"
                size: DesignMetrics.sp(14)
                color: AppColors.brandGreen
            }
        }
    }

    StrategyFold {
        width: toggle.width
        open: toggle.open
        duration: 200
        Rectangle {
            objectName: "tradeNoteBox"
            width: parent.width
            height: noteText.implicitHeight + 2 * DesignMetrics.w(10)
            radius: DesignMetrics.w(10)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.06)
            AppText {
                id: noteText
                objectName: "tradeNoteText"
                x: DesignMetrics.w(10)
                y: DesignMetrics.w(10)
                width: parent.width - 2 * DesignMetrics.w(10)
                text: toggle.note
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
