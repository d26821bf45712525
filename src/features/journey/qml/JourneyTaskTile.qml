import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One task of an open step: its check box and title (both tick), then every
// block with its label as a small green tag above the text.
Rectangle {
    id: tile
    objectName: "journeyTask"
    property var task: ({ title: "", blocks: [] })
    property bool ticked: false
    signal toggled()

    implicitHeight: content.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(10)
    color: AppColors.card
    border.color: tile.ticked ? Qt.rgba(0, 0.62, 0.447, 0.3) : AppColors.divider

    Column {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - DesignMetrics.w(24)
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(check.height, title.implicitHeight)
            JourneyCheck {
                id: check
                objectName: "taskCheck"
                anchors.verticalCenter: parent.verticalCenter
                checked: tile.ticked
                label: tile.task.title
                onToggled: tile.toggled()
            }
            AppText {
                id: title
                objectName: "taskTitle"
                anchors.left: check.right
                anchors.leftMargin: DesignMetrics.w(10)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: tile.task.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text14SemiBold
                color: tile.ticked ? AppColors.brandGreen : AppColors.textPrimary
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: tile.toggled() }
            }
        }

        Repeater {
            model: tile.task.blocks
            delegate: Column {
                required property var modelData
                x: DesignMetrics.w(30)
                width: content.width - DesignMetrics.w(30)
                spacing: DesignMetrics.w(4)
                Rectangle {
                    visible: modelData.label !== ""
                    width: tag.implicitWidth + DesignMetrics.w(12)
                    height: tag.implicitHeight + DesignMetrics.w(4)
                    radius: DesignMetrics.w(4)
                    color: Qt.rgba(0, 0.62, 0.447, 0.12)
                    AppText {
                        id: tag
                        anchors.centerIn: parent
                        text: modelData.label
                        textFormat: Text.PlainText
                        style: AppTextStyle.text11SemiBold
                        color: AppColors.brandGreen
                    }
                }
                AppText {
                    width: parent.width
                    text: modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }
        }
    }
}
