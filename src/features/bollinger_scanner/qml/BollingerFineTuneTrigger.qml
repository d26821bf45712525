import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// "More options": the current signal, band and proximity in one line, with
// "CUSTOM" while the band is not the standard one.
ScannerPanel {
    id: trigger

    property BollingerScannerNotifier scanner: null
    property var tapAction: null

    Row {
        id: row
        width: parent.width
        spacing: DesignMetrics.w(10)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: 18
            color: AppColors.textSecondary
        }
        Column {
            width: row.width - DesignMetrics.w(56)
            spacing: DesignMetrics.w(2)
            Row {
                spacing: DesignMetrics.w(8)
                AppText { text: "More options"; style: AppTextStyle.text13SemiBold.textPrimary }
                Rectangle {
                    objectName: "customBadge"
                    visible: trigger.scanner !== null && !trigger.scanner.isStandardBand
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + DesignMetrics.w(10)
                    height: badgeText.implicitHeight + DesignMetrics.w(4)
                    radius: DesignMetrics.w(6)
                    color: Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.16)
                    AppText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: "CUSTOM"
                        font.letterSpacing: 0.6
                        style: AppTextStyle.text10Bold.color(AppColors.brandGreen)
                    }
                }
            }
            AppText {
                objectName: "fineTuneLine"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: trigger.scanner ? trigger.scanner.fineTuneLine : ""
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: 16
            color: AppColors.textTertiary
        }
    }
    TapHandler {
        onTapped: if (typeof trigger.tapAction === "function") trigger.tapAction()
    }
}
