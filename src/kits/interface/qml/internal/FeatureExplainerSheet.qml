import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The sheet FeatureExplainer.show opens: the heading, the explanation (the
// only part that scrolls) and "I Understand".
AppBottomSheet {
    id: sheet
    objectName: "featureExplainerSheet"

    property string text
    // Empty: no disclaimer block.
    property string disclaimer

    function start(explanation, disclaimerText) {
        text = explanation
        disclaimer = disclaimerText || ""
        return present()
    }

    readonly property real windowHeight: parent ? parent.height : 0
    readonly property real inset: DesignMetrics.w(20)

    sheetColor: AppColors.surface
    maxHeightRatio: 0.72
    body.leftPadding: inset
    body.rightPadding: inset
    body.bottomPadding: inset

    Item { width: 1; height: DesignMetrics.w(12) }

    Row {
        id: header
        objectName: "featureExplainerHeader"
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "info"
            size: DesignMetrics.sp(20)
            color: AppColors.brandGreen
        }
        AppText {
            objectName: "featureExplainerTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: "About This Feature"
            style: AppTextStyle.text18Bold.poppins.textPrimary
        }
    }

    Item { width: 1; height: DesignMetrics.w(14) }

    // Whatever height the heading, the button and the handle leave.
    Flickable {
        id: middle
        objectName: "featureExplainerText"
        readonly property real room: sheet.windowHeight * sheet.maxHeightRatio - fixedHeight
        // The handle, the heading with its gaps, the button and the bottom inset.
        readonly property real fixedHeight: DesignMetrics.w(14) + DesignMetrics.w(12) + header.height
                                            + DesignMetrics.w(14) + DesignMetrics.w(20) + understand.height
                                            + sheet.inset
        width: sheet.width - 2 * sheet.inset
        height: Math.max(0, Math.min(middleColumn.implicitHeight, room))
        contentHeight: middleColumn.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: middleColumn
            width: middle.width
            spacing: DesignMetrics.w(16)

            AppText {
                id: explanation
                objectName: "featureExplainerBody"
                width: middle.width
                text: sheet.text
                wrapMode: Text.WordWrap
                style: AppTextStyle.text14Regular.textPrimary.height(1.45)
            }
            Column {
                objectName: "featureExplainerDisclaimer"
                visible: sheet.disclaimer !== ""
                width: middle.width
                spacing: DesignMetrics.w(8)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "alert-triangle"
                        size: DesignMetrics.sp(16)
                        color: "#FFC98F0A"
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Disclaimer"
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                }
                AppText {
                    objectName: "featureExplainerDisclaimerText"
                    width: middle.width
                    text: sheet.disclaimer
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text13Medium.textSecondary.height(1.4)
                }
            }
        }
    }

    Item { width: 1; height: DesignMetrics.w(20) }

    AppButton {
        id: understand
        objectName: "featureExplainerUnderstand"
        width: sheet.width - 2 * sheet.inset
        label: "I Understand"
        onClicked: sheet.closeWith(undefined)
    }
}
