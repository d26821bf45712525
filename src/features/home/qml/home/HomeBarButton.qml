import QtQuick
// Named, not the style-less import: which style that resolves to is fixed by
// whichever file loads a controls module first, so these buttons would change
// their look with the order the application happens to compile its files.
import QtQuick.Controls.Basic
import Tessaron.Core
import Tessaron.Theme

// An icon button of the home bar with its tooltip.
ToolButton {
    id: button
    property string iconName
    property string tip

    width: 44
    height: 44
    Accessible.name: tip
    ToolTip.visible: hovered
    ToolTip.text: tip
    contentItem: AppIcon { name: button.iconName; size: 22 }
}
