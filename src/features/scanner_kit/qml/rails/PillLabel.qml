import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One pill of the animated pill row: its label, brand green when selected.
Item {
    id: pill

    property string label
    property bool selected: false
    property real horizontalInset: 12

    signal tapped()

    implicitWidth: text.implicitWidth + 2 * horizontalInset

    AppText {
        id: text
        anchors.centerIn: parent
        text: pill.label
        style: AppTextStyle.base.size(DesignMetrics.sp(13)).height(1.0).weight(pill.selected ? 600 : 500)
        color: pill.selected ? AppColors.brandGreen : AppColors.textSecondary
        Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutQuad } }
    }
    TapHandler { onTapped: pill.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
