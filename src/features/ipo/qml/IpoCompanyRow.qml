import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// A company of the result site in the picker: scrip tag, name, whether its
// result is out yet, and the selection mark.
PressableCard {
    id: row

    // {id, name, scrip, tag, published}
    property var company
    property bool selected: false
    accessibleName: company ? company.name : ""

    color: selected ? Qt.alpha("#009E72", 0.08) : AppColors.card
    border.color: selected ? "#009E72" : AppColors.border
    implicitHeight: layout.implicitHeight + 2 * padding

    RowLayout {
        id: layout
        width: parent.width
        spacing: 10
        Rectangle {
            radius: 6
            color: Qt.alpha("#009E72", 0.14)
            implicitWidth: tag.implicitWidth + 12
            implicitHeight: tag.implicitHeight + 6
            AppText { id: tag; objectName: "scripTag"; anchors.centerIn: parent; text: row.company.tag; style: AppTextStyle.text12Bold.color("#009E72") }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { Layout.fillWidth: true; text: row.company.name; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; style: AppTextStyle.text13SemiBold }
            Row {
                objectName: "notPublished"
                visible: !row.company.published
                spacing: 4
                AppIcon { name: "clock-3"; size: 12; color: "#C98F0A" }
                AppText { text: "Result not published yet"; style: AppTextStyle.text11Medium.color("#C98F0A") }
            }
        }
        AppIcon { name: row.selected ? "check-circle" : "chevron-right"; size: 18; color: row.selected ? "#009E72" : AppColors.textTertiary }
    }
}
