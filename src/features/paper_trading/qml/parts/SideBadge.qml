import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "BUY" in the accent green or "SELL" in the loss colour on a 15 % tint:
// every type but "buy" reads as a sale.
Rectangle {
    property string type
    readonly property bool isBuy: type === "buy"
    readonly property color tone: isBuy ? AppColors.brandGreen : AppColors.loss
    implicitWidth: badgeText.implicitWidth + 12
    implicitHeight: 20
    radius: 4
    color: AppColors.withOpacityFactor(tone, 0.15)
    AppText { id: badgeText; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: parent.tone; text: parent.isBuy ? "BUY" : "SELL" }
}
