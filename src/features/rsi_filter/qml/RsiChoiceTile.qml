import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A selectable tile with a radio dot, a title and a subtitle; without a
// subtitle, only the centred title (a segment).
Rectangle {
    id: tile
    property string title
    property string subtitle
    property bool selected: false
    signal tapped()
    implicitHeight: subtitle.length > 0 ? DesignMetrics.w(56) : DesignMetrics.w(38)
    radius: DesignMetrics.w(12)
    color: selected ? Qt.alpha(AppColors.brandGreen, 0.14) : Qt.alpha(AppColors.background, 0.55)
    border.color: selected ? AppColors.brandGreen : AppColors.border
    border.width: selected ? 1.5 : 1
    Behavior on color { ColorAnimation { duration: 180 } }
    Row {
        visible: tile.subtitle.length > 0
        x: DesignMetrics.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(10)
        RsiRadioDot { anchors.verticalCenter: parent.verticalCenter; selected: tile.selected }
        Column {
            AppText { text: tile.title; style: tile.selected ? AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                                                              : AppTextStyle.text13SemiBold.textPrimary }
            AppText { text: tile.subtitle; style: AppTextStyle.text11Regular.textTertiary }
        }
    }
    AppText {
        visible: tile.subtitle.length === 0
        anchors.centerIn: parent
        text: tile.title
        style: tile.selected ? AppTextStyle.text12SemiBold.color(AppColors.brandGreen) : AppTextStyle.text12Medium.textSecondary
    }
    MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
}
