import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One note of the list: avatar, title (struck through when completed), the
// stock line, the status chip (a tap toggles), two lines of the text and
// when it changed. A tap elsewhere opens the detail sheet; a swipe towards
// the end asks to delete, one towards the start opens the editor; a swipe
// never removes the card by itself. Every note text is drawn as plain text.
Item {
    id: card
    objectName: "noteCard"

    required property var row
    signal opened()
    signal toggled()
    signal deleteAsked()
    signal editAsked()

    implicitHeight: panel.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: DesignMetrics.w(14)
        color: panel.x > 0 ? AppColors.danger : AppColors.info
        visible: panel.x !== 0
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: panel.x > 0 ? DesignMetrics.w(20) : parent.width - width - DesignMetrics.w(20)
            name: panel.x > 0 ? "trash-2" : "pencil"
            size: DesignMetrics.sp(22)
            color: "white"
        }
    }

    Rectangle {
        id: panel
        width: parent.width
        implicitHeight: body.implicitHeight + DesignMetrics.w(28)
        radius: DesignMetrics.w(14)
        color: AppColors.surface
        border.color: AppColors.border

        Behavior on x { enabled: !drag.active; NumberAnimation { duration: 180 } }

        DragHandler {
            id: drag
            yAxis.enabled: false
            xAxis.minimum: -card.width * 0.4
            xAxis.maximum: card.width * 0.4
            onActiveChanged: {
                if (active)
                    return
                const moved = panel.x
                panel.x = 0
                if (moved > card.width * 0.25)
                    card.deleteAsked()
                else if (moved < -card.width * 0.25)
                    card.editAsked()
            }
        }
        TapHandler { onTapped: card.opened() }

        ColumnLayout {
            id: body
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(10)

            RowLayout {
                Layout.fillWidth: true
                spacing: DesignMetrics.w(10)
                Rectangle {
                    Layout.preferredWidth: DesignMetrics.w(40)
                    Layout.preferredHeight: DesignMetrics.w(40)
                    radius: width / 2
                    color: Qt.alpha(AppColors.brandGreen, 0.15)
                    AppText {
                        objectName: "noteAvatar"
                        anchors.centerIn: parent
                        text: card.row.avatar
                        textFormat: Text.PlainText
                        style: AppTextStyle.text13Bold
                        color: AppColors.brandGreen
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(2)
                    AppText {
                        objectName: "noteTitle"
                        Layout.fillWidth: true
                        text: card.row.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.strikeout: card.row.isCompleted
                        style: AppTextStyle.text15Bold.textPrimary
                    }
                    AppText {
                        objectName: "noteStock"
                        Layout.fillWidth: true
                        text: card.row.stockLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                NoteStatusChip {
                    objectName: "noteChip"
                    completed: card.row.isCompleted
                    onTapped: card.toggled()
                }
            }
            AppText {
                objectName: "noteDescription"
                Layout.fillWidth: true
                text: card.row.preview
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppText {
                Layout.alignment: Qt.AlignRight
                text: card.row.updated
                style: AppTextStyle.text11Regular.textTertiary
            }
        }
    }
}
