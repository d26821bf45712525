import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A fact of an issue card: icon and label above the value.
Rectangle {
    id: cell

    property string icon
    property string label
    property string value

    implicitHeight: column.implicitHeight + 16
    radius: 10
    color: AppColors.container

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        Row {
            spacing: 4
            AppIcon { name: cell.icon; size: 12; color: AppColors.textTertiary }
            AppText { text: cell.label; style: AppTextStyle.text11Regular.textTertiary; elide: Text.ElideRight }
        }
        AppText { width: column.width; text: cell.value; style: AppTextStyle.text13Bold; elide: Text.ElideRight }
    }
}
