import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme

// The router's error page, for every location it cannot open; its button
// replaces it with the home page.
Page {
    id: page
    background: Rectangle { color: AppColors.background }
    objectName: "notFoundPage"

    property Router router

    Column {
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 2 * DesignMetrics.w(28))

        // A compass, crossed out.
        Item {
            id: mark
            readonly property real stroke: width / 12 // the icon font's stroke: 2 units of 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(64)
            height: width

            AppIcon {
                anchors.fill: parent
                name: "compass"
                size: parent.width
                color: AppColors.brandGreen
            }
            Rectangle { // the gap around the stroke, in the page's colour
                anchors.centerIn: parent
                width: parent.width * 20 * Math.SQRT2 / 24
                height: 3 * mark.stroke
                radius: height / 2
                rotation: 45
                color: AppColors.background
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 20 * Math.SQRT2 / 24
                height: mark.stroke
                radius: height / 2
                rotation: 45
                color: AppColors.brandGreen
                antialiasing: true
            }
        }
        Item { width: 1; height: DesignMetrics.w(20) }
        AppText {
            width: parent.width
            text: "Hmm, we couldn't open that"
            style: AppTextStyle.text18Bold.spaceGrotesk.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        AppText {
            width: parent.width
            text: "This link may have expired or already been used. Let's get you back to the app."
            style: AppTextStyle.text14Regular.poppins.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: DesignMetrics.w(32) }
        CustomButton {
            objectName: "goHomeButton"
            width: parent.width
            height: DesignMetrics.w(46)
            label: "Go to Home"
            color: AppColors.brandGreen
            radius: DesignMetrics.w(12)
            textStyle: AppTextStyle.text14SemiBold.white.poppins
            onPressed: if (page.router) page.router.goHome()
        }
    }
}
