import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The mode's title and subtitle; both cross-fade upwards on a mode change.
Column {
    id: header

    property bool isLogin: true

    spacing: DesignMetrics.w(6)

    FadeSlide {
        anchors.horizontalCenter: parent.horizontalCenter
        width: title.implicitWidth
        height: title.implicitHeight
        key: header.isLogin
        AppText {
            id: title
            objectName: "authTitle"
            text: header.isLogin ? "Welcome Back" : "Create Account"
            style: AppTextStyle.text18Bold.spaceGrotesk.textPrimary
        }
    }

    FadeSlide {
        anchors.horizontalCenter: parent.horizontalCenter
        width: subtitle.implicitWidth
        height: subtitle.implicitHeight
        key: header.isLogin
        AppText {
            id: subtitle
            text: header.isLogin ? "Login to continue using Tessaron" : "Sign up to get started with Tessaron"
            style: AppTextStyle.text12Regular.poppins.textTertiary
        }
    }
}
