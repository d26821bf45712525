import QtQuick
import Tessaron.Theme

// One entry of a ProfileMenuSection: what its tile shows and what a tap runs.
//   ProfileMenuAction { key: "settings"; title: "Settings"; subtitle: "..."; icon: "settings"
//                       action: () => router.pushLocation("/settings") }
QtObject {
    property string key // names the tile: "profileTile_" + key
    property string title
    property string subtitle
    property string icon
    property var action: null
    property color accent: AppColors.brandGreen
    property Component trailing: null // in place of the chevron
}
