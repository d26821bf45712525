import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One column header of the live table: the sorted one is marked in brand
// green with its order's arrow; a plain label (sortable false) ignores taps.
Item {
    id: header

    property string label
    property int column: 0
    property bool sortable: true
    property bool active: false
    property bool ascending: false

    signal tapped(int column)

    implicitHeight: DesignMetrics.w(32)

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2, content.implicitWidth + DesignMetrics.w(10))
        height: content.implicitHeight + DesignMetrics.w(6)
        radius: DesignMetrics.w(4)
        color: header.active ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.1) : "transparent"

        Row {
            id: content
            anchors.centerIn: parent
            spacing: DesignMetrics.w(2)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: header.label
                style: AppTextStyle.text12Bold
                color: header.active ? AppColors.brandGreen : AppColors.textSecondary
            }
            AppIcon {
                objectName: "sortArrow"
                anchors.verticalCenter: parent.verticalCenter
                visible: header.active
                name: header.ascending ? "arrow-up" : "arrow-down"
                size: DesignMetrics.sp(10)
                color: AppColors.brandGreen
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: header.sortable
        cursorShape: header.sortable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: header.tapped(header.column)
    }
}
