import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A swing load that failed: the alert, the title and the sentence, centred,
// with "Try again" and, when given, a second way out (such as "All sectors").
ScannerPanel {
    id: card

    property string title
    property string message
    property string secondaryLabel

    signal retry()
    signal secondary()

    inset: DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    border.color: AppColors.withOpacityFactor(AppColors.loss, 0.3)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "alert-circle"
            size: DesignMetrics.sp(22)
            color: AppColors.loss
        }
        AppText {
            objectName: "errorTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            objectName: "errorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary.height(1.4)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: DesignMetrics.w(8)
            AbstractButton {
                id: retryButton
                objectName: "errorRetry"
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Try again"
                onClicked: card.retry()
                contentItem: Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "refresh-cw"
                        size: DesignMetrics.sp(15)
                        color: AppColors.brandGreen
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Try again"
                        style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            AbstractButton {
                objectName: "errorSecondary"
                visible: card.secondaryLabel.length > 0
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: card.secondaryLabel
                onClicked: card.secondary()
                contentItem: AppText {
                    text: card.secondaryLabel
                    style: AppTextStyle.text13SemiBold.textSecondary
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
}
