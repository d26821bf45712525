import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The vault's large full-width action: 54 high, a gradient of its colour;
// while busy a spinner and the busy label, and taps are ignored. Inactive it
// is the theme's plain container with its label in the secondary text
// colour: white on a faded tone could not be read.
Rectangle {
    id: button

    property string label
    property string busyLabel
    property string icon
    property bool busy: false
    property bool active: true
    property var onTap: null
    property color tone: "#009E72"
    readonly property bool usable: active && onTap !== null && typeof onTap === "function"

    // The label's and the icon's colour.
    readonly property color content: usable ? "white" : AppColors.textSecondary
    readonly property Gradient toned: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: button.tone }
        GradientStop { position: 1; color: Qt.lighter(button.tone, 1.25) }
    }

    implicitHeight: 54
    radius: 14
    color: AppColors.container
    border.width: usable ? 0 : 1
    border.color: AppColors.border
    gradient: usable ? toned : null
    Row {
        anchors.centerIn: parent
        spacing: 8
        BusyIndicator { visible: button.busy; running: visible; width: 22; height: 22 }
        AppIcon { visible: !button.busy && button.icon !== ""; name: button.icon; size: 18; color: button.content }
        AppText {
            objectName: "ctaLabel"
            text: button.busy ? button.busyLabel : button.label
            style: AppTextStyle.text15Bold.color(button.content)
        }
    }
    DeskHover {
        objectName: "ctaSurface"
        anchors.fill: parent
        radius: button.radius
        accessibleName: button.busy ? button.busyLabel : button.label
        enabled: button.usable && !button.busy
        tapAction: () => button.onTap(button)
        Item {}
    }
}
