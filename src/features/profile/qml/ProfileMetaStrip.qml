import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeskAccount

// Three facts about the signed-in user: verification, phone, and level or
// the month of joining. Display only.
Rectangle {
    id: strip

    property DeskAccountState account

    readonly property bool verified: account !== null && account.emailVerified
    readonly property real unit: (width - 2 * 17 - 24) / 17

    implicitHeight: 40
    radius: 12
    color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.07)

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter

        MetaItem {
            objectName: "metaVerification"
            width: strip.unit * 5
            icon: strip.verified ? "badge-check" : "badge-alert"
            label: strip.verified ? "Verified" : "Verify"
            tint: strip.verified ? AppColors.gain : "#C98F0A"
        }
        MetaDivider {}
        MetaItem {
            objectName: "metaPhone"
            width: strip.unit * 7
            icon: "phone"
            label: strip.account && !strip.account.phoneMissing ? strip.account.phoneText : "Add phone"
            tint: AppColors.brandGreen
        }
        MetaDivider {}
        MetaItem {
            objectName: "metaLevel"
            width: strip.unit * 5
            icon: strip.account && !strip.account.levelMissing ? "trending-up" : "calendar"
            label: !strip.account ? ""
                 : !strip.account.levelMissing ? strip.account.levelText
                 : strip.account.memberSince || "Recently"
            tint: AppColors.info
        }
    }

    component MetaDivider: Item {
        width: 17
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.centerIn: parent
            width: 1
            height: 16
            color: AppColors.withOpacityFactor(AppColors.border, 0.7)
        }
    }

    component MetaItem: Item {
        id: item
        property string icon
        property string label
        property color tint
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, item.width)
            spacing: 5
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: item.icon
                size: 14
                color: item.tint
            }
            AppText {
                objectName: "metaLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, item.width - 19)
                text: item.label
                elide: Text.ElideRight
                maximumLineCount: 1
                style: AppTextStyle.base.text12.semiBold.poppins.color(item.tint)
            }
        }
    }
}
