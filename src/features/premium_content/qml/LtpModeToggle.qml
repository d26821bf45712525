import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PremiumContent

// The level cards' choice of reference price: "Current LTP" (the live price)
// or "Alert Time LTP" (the price when the item was published). Each card
// keeps its own mode, Current LTP when it is made.
Rectangle {
    id: toggle

    property real currentLtp: 0
    property real entryPrice: 0
    property bool alertTime: false

    width: parent ? parent.width : 0
    implicitHeight: DesignMetrics.w(50)
    radius: DesignMetrics.w(8)
    color: AppColors.container

    Row {
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(3)
        Repeater {
            model: [
                { label: "Current LTP", alert: false, tone: AppColors.brandGreen },
                { label: "Alert Time LTP", alert: true, tone: AppColors.violet }
            ]
            delegate: Item {
                id: half
                required property var modelData
                readonly property bool selected: toggle.alertTime === modelData.alert
                readonly property real price: modelData.alert ? toggle.entryPrice : toggle.currentLtp
                objectName: modelData.alert ? "alertTimeLtp" : "currentLtp"
                width: (toggle.width - DesignMetrics.w(6)) / 2
                height: toggle.height - DesignMetrics.w(6)
                // The selected half stands raised on the strip.
                BoxShadow {
                    objectName: "selectedShadow"
                    visible: half.selected
                    anchors.fill: face
                    radius: face.radius
                    color: Qt.alpha("black", 0.1)
                    blur: 2
                    offsetY: 1
                }
                Rectangle {
                    id: face
                    anchors.fill: parent
                    radius: DesignMetrics.w(6)
                    color: half.selected ? AppColors.card : "transparent"
                }
                Column {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(2)
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        style: selected ? AppTextStyle.base.size(10).weight(600).color(modelData.tone)
                                        : AppTextStyle.base.size(10).textTertiary
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: selected && (modelData.alert || price > 0)
                        text: ResearchFormat.rupees(price)
                        style: AppTextStyle.base.size(11).weight(600).textPrimary
                    }
                }
                TapHandler { onTapped: toggle.alertTime = modelData.alert }
            }
        }
    }
}
