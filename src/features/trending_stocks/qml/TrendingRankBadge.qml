import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A rank in a rounded square: gold, silver and bronze for the first three.
Rectangle {
    id: badge

    property int rank: 0
    property real size: 40

    readonly property color medal: rank === 1 ? "#F5B301" : rank === 2 ? "#94A3B8" : rank === 3 ? "#D08A4E" : "transparent"
    readonly property bool medalled: rank >= 1 && rank <= 3

    width: size
    height: size
    radius: 0.3 * size
    color: medalled ? Qt.rgba(medal.r, medal.g, medal.b, 0.16)
                    : Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.10)
    border.width: medalled ? 1 : 0
    border.color: medalled ? Qt.rgba(medal.r, medal.g, medal.b, 0.55) : "transparent"

    Column {
        anchors.centerIn: parent
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: badge.medalled
            name: "medal"
            size: 0.26 * badge.size
            color: badge.medal
        }
        AppText {
            objectName: "rankNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(badge.rank)
            style: AppTextStyle.base.size(14).weight(700).height(1.05).color(badge.medalled ? badge.medal : AppColors.textSecondary)
        }
    }
}
