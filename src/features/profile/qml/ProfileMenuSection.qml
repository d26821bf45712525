import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A titled menu card of the profile and settings pages: one tile per entry.
//   ProfileMenuSection { title: "Account"; entries: [ProfileMenuAction { ... }] }
Rectangle {
    id: section

    property string title
    property list<ProfileMenuAction> entries

    objectName: "section_" + title
    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: AppColors.card
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.7)

    Column {
        id: column
        x: 16
        y: 14
        width: parent.width - 32

        Row {
            spacing: 8
            bottomPadding: 4
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 14
                radius: 2
                color: AppColors.brandGreen
            }
            AppText {
                text: section.title.toUpperCase()
                style: AppTextStyle.base.text12.bold.textSecondary.poppins.letterSpacing(0.8)
            }
        }

        Repeater {
            model: section.entries.length
            ProfileActionTile {
                required property int index
                readonly property ProfileMenuAction entry: section.entries[index]
                objectName: "profileTile_" + entry.key
                width: column.width
                title: entry.title
                subtitle: entry.subtitle
                icon: entry.icon
                action: entry.action
                accent: entry.accent
                trailing: entry.trailing
                divider: index < section.entries.length - 1
            }
        }
    }
}
