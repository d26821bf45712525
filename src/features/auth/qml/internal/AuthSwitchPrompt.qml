import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// "Don't have an account? Sign Up" / "Already have an account? Login": the
// whole line switches the page to the other mode. A Tab stop named after its
// link; Enter or Space switches.
Item {
    id: prompt

    property bool isLogin: true
    signal switchRequested()

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    Item {
        id: line
        objectName: "switchPrompt"
        implicitWidth: texts.implicitWidth
        implicitHeight: texts.implicitHeight

        FadeSwap {
            id: texts
            width: line.width
            showFirst: prompt.isLogin
            first: Line { question: "Don't have an account? "; link: "Sign Up" }
            second: Line { question: "Already have an account? "; link: "Login" }
        }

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

    component Line: Row {
        property string question
        property string link
        AppText {
            objectName: "switchQuestion"
            text: parent.question
            style: AppTextStyle.text14Regular.poppins.softGray
        }
        AppText {
            objectName: "switchLink"
            text: parent.link
            style: AppTextStyle.text14SemiBold.poppins.color(AppColors.brandGreen)
        }
    }
}
