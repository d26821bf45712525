import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// No rule in the strategy yet: why one is needed, and the way to add it.
Column {
    id: block

    signal addAsked()

    objectName: "noRulesYet"
    spacing: DesignMetrics.w(10)

    Rectangle {
        width: parent.width
        height: texts.implicitHeight + DesignMetrics.w(32)
        radius: DesignMetrics.w(14)
        color: "transparent"
        border.width: 1
        border.color: AppColors.border
        Column {
            id: texts
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(32)
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "list-plus"; size: DesignMetrics.sp(26); color: AppColors.muted }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No rules yet"
                style: AppTextStyle.text14SemiBold.textSecondary
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Add at least one to see matching stocks."
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
    }
    ScannerPrimaryButton {
        objectName: "addFirstRule"
        width: parent.width
        icon: "plus"
        label: "Add a rule"
        onTapped: block.addAsked()
    }
}
