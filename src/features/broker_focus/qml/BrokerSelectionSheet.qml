import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFocus

// "Select Broker": a search over the broker list by name or member number;
// closes with the tapped broker, or with nothing when dismissed.
AppBottomSheet {
    id: sheet

    property var source: null
    property int chosenCode: -1

    signal selectionClick()

    initialSize: 0.7
    body.bottomPadding: DesignMetrics.w(16)

    BrokerFocusBrokers { id: brokers; source: sheet.source; search: searchField.text }

    readonly property bool failed: source !== null && source.error !== "" && !brokers.available

    Item {
        width: sheet.width
        height: DesignMetrics.w(44)
        AppText {
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: "Select Broker"
            style: AppTextStyle.base.size(16).weight(700).textPrimary
        }
        AppIcon {
            objectName: "brokerSheetClose"
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            name: "x"
            size: DesignMetrics.sp(20)
            color: AppColors.textSecondary
            TapHandler { onTapped: sheet.closeWith(undefined) }
        }
    }
    CustomSearch {
        id: searchField
        objectName: "brokerSearch"
        x: DesignMetrics.w(16)
        width: sheet.width - 2 * DesignMetrics.w(16)
        hint: "Search broker..."
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    ProgressRing {
        objectName: "brokerSheetLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !brokers.available && !sheet.failed
        color: AppColors.brandGreen
    }
    AppText {
        objectName: "brokerSheetFailed"
        width: sheet.width
        visible: sheet.failed
        horizontalAlignment: Text.AlignHCenter
        text: "Error loading brokers"
        style: AppTextStyle.base.size(14).weight(500).textSecondary
    }
    Repeater {
        objectName: "brokerRows"
        model: brokers.matches
        Item {
            id: row
            required property var memberCode
            required property string name
            readonly property bool selected: memberCode === sheet.chosenCode
            objectName: "broker-" + memberCode
            width: sheet.width
            height: DesignMetrics.w(52)
            Rectangle {
                id: badge
                x: DesignMetrics.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(36)
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0.62, 0.447, 0.1)
                AppText {
                    anchors.centerIn: parent
                    text: String(row.memberCode)
                    style: AppTextStyle.base.size(12).weight(700).color("#009E72")
                }
            }
            AppText {
                objectName: "brokerName"
                anchors.left: badge.right
                anchors.leftMargin: DesignMetrics.w(12)
                anchors.right: check.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: row.name
                style: row.selected ? AppTextStyle.base.size(14).weight(600).color("#009E72")
                                    : AppTextStyle.base.size(14).weight(500).textPrimary
            }
            AppIcon {
                id: check
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(16)
                anchors.verticalCenter: parent.verticalCenter
                visible: row.selected
                name: "check-circle"
                size: DesignMetrics.sp(18)
                color: "#009E72"
            }
            TapHandler {
                onTapped: {
                    sheet.selectionClick()
                    sheet.closeWith({memberCode: row.memberCode, name: row.name})
                }
            }
        }
    }
}
