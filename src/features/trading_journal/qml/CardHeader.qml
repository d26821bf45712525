import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A card's title row: accent dot, title, the alert switch (the child) and,
// when removable, a remove button.
RowLayout {
    id: header
    property color accent
    property string title
    property bool removable: false
    default property alias trailing: slot.data
    signal removed()

    Layout.fillWidth: true
    spacing: DesignMetrics.w(8)
    Rectangle { width: DesignMetrics.w(8); height: width; radius: width / 2; color: header.accent }
    AppText { Layout.fillWidth: true; text: header.title; style: AppTextStyle.text14SemiBold.textPrimary }
    Item { id: slot; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
    Rectangle {
        objectName: "removeRow"
        visible: header.removable
        width: DesignMetrics.w(28)
        height: width
        radius: DesignMetrics.w(8)
        color: Qt.alpha(AppColors.loss, 0.1)
        AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(14); color: AppColors.loss }
        TapHandler { onTapped: header.removed() }
    }
}
