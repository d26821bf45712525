import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Don't have an account? Sign Up" / "Already have an account? Login": the
// whole line switches the page to the other mode.
FadeSlide {
    id: prompt

    property bool isLogin: true
    signal switchRequested()

    key: isLogin
    width: line.implicitWidth
    height: line.implicitHeight

    AppText {
        id: line
        objectName: "switchPrompt"
        textFormat: Text.StyledText
        text: (prompt.isLogin ? "Don't have an account? " : "Already have an account? ")
              + "<font color=\"" + AppColors.brandGreen + "\"><b>" + (prompt.isLogin ? "Sign Up" : "Login") + "</b></font>"
        style: AppTextStyle.text14Regular.poppins.softGray

        TapHandler {
            cursorShape: Qt.PointingHandCursor
            onTapped: prompt.switchRequested()
        }
    }
}
