import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The mode's title and subtitle; both cross-fade upwards on a mode change.
Column {
    id: header

    property bool isLogin: true

    width: parent ? parent.width : implicitWidth
    spacing: DesignMetrics.w(6)

    FadeSwap {
        width: parent.width
        showFirst: header.isLogin
        first: Title { text: "Welcome Back" }
        second: Title { text: "Create Account" }
    }

    FadeSwap {
        width: parent.width
        showFirst: header.isLogin
        first: Subtitle { text: "Login to continue using Tessaron" }
        second: Subtitle { text: "Sign up to get started with Tessaron" }
    }

    component Title: AppText {
        objectName: "authTitle"
        horizontalAlignment: Text.AlignHCenter
        style: AppTextStyle.text18Bold.spaceGrotesk.textPrimary
    }

    component Subtitle: AppText {
        horizontalAlignment: Text.AlignHCenter
        style: AppTextStyle.text12Regular.poppins.textTertiary
    }
}
