import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A first load that failed: the sentence and "Try again", filling the visible room.
Item {
    id: failed
    objectName: "detailError"

    property string title: "Could not load this plan"
    property string message
    property real room: DesignMetrics.w(400)

    signal retry()

    implicitHeight: Math.max(room, column.y + column.implicitHeight + DesignMetrics.w(24))

    Column {
        id: column
        y: DesignMetrics.w(96)
        x: DesignMetrics.w(24)
        width: parent.width - 2 * DesignMetrics.w(24)
        spacing: DesignMetrics.w(12)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "cloud-off"; size: DesignMetrics.sp(44); color: AppColors.loss }
        AppText {
            objectName: "errorTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: failed.title
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            objectName: "errorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: failed.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            style: AppTextStyle.text12Regular.textSecondary
        }
        AbstractButton {
            id: retryButton
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: "Try again"
            implicitWidth: retryRow.implicitWidth + 2 * DesignMetrics.w(18)
            implicitHeight: retryRow.implicitHeight + 2 * DesignMetrics.w(10)
            onClicked: failed.retry()
            background: Rectangle {
                radius: DesignMetrics.w(12)
                color: retryButton.down ? Qt.darker(AppColors.brandGreen, 1.15) : AppColors.brandGreen
                border.width: retryButton.visualFocus ? 2 : 0
                border.color: AppColors.textPrimary
            }
            contentItem: Item {
                Row {
                    id: retryRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "refresh-cw"; size: DesignMetrics.sp(15); color: "white" }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Try again"; style: AppTextStyle.text13SemiBold.color("white") }
                }
            }
        }
    }
}
