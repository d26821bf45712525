import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The label of a filled input, floated onto its top border so a field keeps
// its name once it holds text.
Rectangle {
    id: floating
    property string text

    x: 10
    y: -height / 2
    width: label.implicitWidth + 8
    height: label.implicitHeight
    color: AppColors.card
    AppText { id: label; anchors.centerIn: parent; text: floating.text; style: AppTextStyle.text11Regular.textTertiary }
}
