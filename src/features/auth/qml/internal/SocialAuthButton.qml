import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A full-width provider button that shrinks to 95 % while pressed and shows a
// spinner while its sign-in runs (then it ignores taps).
Item {
    id: button

    property string type: "google"
    property bool loading: false
    signal activated()

    readonly property bool isGoogle: type === "google"
    readonly property bool pressed: tap.pressed && !loading
    property real shrink: pressed ? 0.95 : 1.0
    Behavior on shrink { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }

    implicitWidth: 320
    implicitHeight: DesignMetrics.w(40)

    Rectangle {
        id: face
        anchors.fill: parent
        radius: DesignMetrics.w(10)
        color: button.isGoogle ? "white" : "black"
        border.width: button.isGoogle ? 1 : 0
        border.color: Qt.rgba(0x9c / 255, 0xa3 / 255, 0xaf / 255, 0.3)
        // Shrinks over 100 ms while held; back to full size at once on release.
        scale: button.pressed ? button.shrink : 1.0

        ProgressRing {
            objectName: "spinner"
            anchors.centerIn: parent
            visible: button.loading
            width: DesignMetrics.w(22)
            height: width
            strokeWidth: 2.5
            color: button.isGoogle ? AppColors.brandGreen : "white"
        }

        Row {
            anchors.centerIn: parent
            visible: !button.loading
            spacing: DesignMetrics.w(12)

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: button.isGoogle ? googleMark : appleGlyph
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.isGoogle ? "Continue with Google" : "Continue with Apple"
                style: AppTextStyle.text14Medium.poppins.color(button.isGoogle ? "black" : "white")
            }
        }
    }

    Component {
        id: googleMark
        Image {
            width: DesignMetrics.w(24)
            height: width
            source: "qrc:/qt/qml/Tessaron/Auth/assets/images/google.svg"
            sourceSize: Qt.size(width * 2, height * 2)
        }
    }
    Component {
        id: appleGlyph
        AppIcon { name: "apple"; size: DesignMetrics.w(28); color: "white" }
    }

    TapHandler {
        id: tap
        enabled: !button.loading
        cursorShape: Qt.PointingHandCursor
        onTapped: button.activated()
    }
}
