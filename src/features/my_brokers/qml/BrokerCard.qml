import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk

// One broker firm: its member number, name and contact person, with a call
// button when it has a phone number. A tap elsewhere opens its details.
Rectangle {
    id: card
    objectName: "brokerCard"

    property var broker
    readonly property string phone: broker && broker.contactNumber ? broker.contactNumber : ""
    readonly property string person: broker && broker.contactPerson ? broker.contactPerson : ""

    signal callTapped()
    signal opened()

    height: Math.max(DesignMetrics.w(72), texts.implicitHeight + DesignMetrics.w(24))
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    // A Tab stop that Enter or Space opens, beneath the card's text.
    DeskHover {
        objectName: "brokerCardTap"
        anchors.fill: parent
        radius: card.radius
        accessibleName: card.broker ? card.broker.name : ""
        tapAction: () => card.opened()
        Item {}
    }

    MemberBadge {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        x: DesignMetrics.w(12)
        size: DesignMetrics.w(48)
        memberCode: card.broker ? card.broker.memberCode : 0
    }

    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: badge.right
        anchors.leftMargin: DesignMetrics.w(12)
        anchors.right: callButton.visible ? callButton.left : parent.right
        anchors.rightMargin: DesignMetrics.w(12)
        spacing: DesignMetrics.w(4)
        AppText {
            objectName: "brokerName"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: card.broker ? card.broker.name : ""
            style: AppTextStyle.text14SemiBold.poppins.textPrimary
        }
        Row {
            visible: card.person !== ""
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "user"
                size: DesignMetrics.sp(12)
                color: AppColors.textTertiary
            }
            AppText {
                objectName: "brokerPerson"
                width: parent.width - DesignMetrics.sp(16)
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: card.person
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }

    Rectangle {
        id: callButton
        objectName: "brokerCall"
        visible: card.phone !== ""
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(12)
        width: DesignMetrics.w(40)
        height: width
        radius: DesignMetrics.w(10)
        gradient: Gradient {
            GradientStop { position: 0; color: "#00B383" }
            GradientStop { position: 1; color: "#009E72" }
        }
        AppIcon {
            anchors.centerIn: parent
            name: "phone"
            size: DesignMetrics.sp(18)
            color: "white"
        }
        DeskHover {
            objectName: "brokerCallTap"
            anchors.fill: parent
            radius: callButton.radius
            accessibleName: "Call " + (card.broker ? card.broker.name : "")
            tapAction: () => card.callTapped()
            Item {}
        }
    }
}
