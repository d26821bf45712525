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

    function start(explanation) {
        text = explanation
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
        height: Math.max(0, Math.min(explanation.implicitHeight, room))
        contentHeight: explanation.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        AppText {
            id: explanation
            objectName: "featureExplainerBody"
            width: middle.width
            text: sheet.text
            wrapMode: Text.WordWrap
            style: AppTextStyle.text14Regular.textPrimary.height(1.45)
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
