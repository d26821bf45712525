import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// An active portfolio without transactions: bring shares in by a sync or by hand.
Item {
    id: empty
    objectName: "pv3EmptyState"
    property color accent: AppColors.brandGreen
    property var sync: null
    property var add: null

    Column {
        x: DesignMetrics.w(20)
        y: DesignMetrics.w(20)
        width: empty.width - 2 * x
        spacing: DesignMetrics.w(14)
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(76); height: width; radius: width / 2
            color: Qt.rgba(empty.accent.r, empty.accent.g, empty.accent.b, 0.12)
            AppIcon { anchors.centerIn: parent; name: "sparkles"; size: DesignMetrics.w(30); color: empty.accent }
        }
        AppText {
            width: parent ? parent.width : 0
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text20Bold.poppins
            color: AppColors.textPrimary
            text: "Bring in your shares"
        }
        AppText {
            width: parent ? parent.width : 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.55
            style: AppTextStyle.text12Regular.poppins
            color: AppColors.textSecondary
            text: "Link MeroShare once and we bring in every stock and transaction for you, with the right dates."
        }
        Pv3PrimaryButton {
            objectName: "emptySync"
            width: parent ? parent.width : 0
            label: "Sync from MeroShare"
            icon: "refresh-cw"
            color: empty.accent
            action: empty.sync
        }
        Pv3SecondaryButton {
            objectName: "emptyAdd"
            width: parent ? parent.width : 0
            label: "Add a transaction manually"
            icon: "pencil"
            action: empty.add
        }
    }
}
