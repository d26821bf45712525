import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// "About This Feature": the scanner's own explanation, without the disclaimer block.
Column {
    id: about

    property string text
    property var dialog: null

    objectName: "aboutSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(20)
    spacing: DesignMetrics.w(14)

    Row {
        spacing: DesignMetrics.w(10)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
        AppText { text: "About This Feature"; style: AppTextStyle.text16SemiBold.textPrimary }
    }
    AppText {
        objectName: "aboutText"
        width: about.width - 2 * about.padding
        wrapMode: Text.WordWrap
        text: about.text
        style: AppTextStyle.text13Medium.textSecondary
    }
    ScannerPrimaryButton {
        width: about.width - 2 * about.padding
        label: "I Understand"
        onTapped: if (about.dialog) about.dialog.closeWith(null)
    }
}
