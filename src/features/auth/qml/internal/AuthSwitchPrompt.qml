import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// "Don't have an account? Sign Up" / "Already have an account? Login": the
// whole line switches the page to the other mode. A Tab stop named after its
// link; Enter or Space switches.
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

        activeFocusOnTab: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                prompt.switchRequested()
            }
        }
        Accessible.role: Accessible.Link
        Accessible.name: prompt.isLogin ? "Sign Up" : "Login"
        Accessible.description: prompt.isLogin ? "Don't have an account?" : "Already have an account?"
        Accessible.onPressAction: prompt.switchRequested()

        DeskFocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: 4
            shown: line.activeFocus
        }

        TapHandler {
            cursorShape: Qt.PointingHandCursor
            onTapped: prompt.switchRequested()
        }
    }
}
