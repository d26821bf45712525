import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A round single-choice mark with its label: a green disc with a white dot
// when selected, an empty ring otherwise. Reports taps (onTap); the page
// decides what is selected.
Item {
    id: box

    property string label
    property bool selected: false
    signal tap()

    readonly property real markSize: DesignMetrics.w(18)
    readonly property real gap: DesignMetrics.w(8)

    implicitWidth: markSize + gap + caption.implicitWidth
    implicitHeight: Math.max(markSize, caption.implicitHeight) + 2 * DesignMetrics.w(4)

    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: box.tap()

    Rectangle {
        id: mark
        y: (box.height - height) / 2
        width: box.markSize
        height: width
        radius: width / 2
        color: box.selected ? AppColors.brandGreen : "transparent"
        border.width: 2
        border.color: box.selected ? AppColors.brandGreen : AppColors.textSecondary
        antialiasing: true

        Rectangle {
            anchors.centerIn: parent
            visible: box.selected
            width: DesignMetrics.w(6)
            height: width
            radius: width / 2
            color: "white"
            antialiasing: true
        }
    }

    AppText {
        id: caption
        x: box.markSize + box.gap
        width: box.width - x
        y: (box.height - height) / 2
        wrapMode: Text.Wrap
        text: box.label
        style: AppTextStyle.text14Regular.poppins.textPrimary
    }

    ExclusiveTap { onTapped: box.tap() }
}
