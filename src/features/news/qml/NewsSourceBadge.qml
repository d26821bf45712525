import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The publisher pill in the publisher's colour: a dot and the label.
Rectangle {
    id: badge
    objectName: "newsSourceBadge"
    property string label
    property color tint: "#6366F1"
    property bool compact: true

    implicitWidth: dot.width + row.spacing + labelText.implicitWidth + DesignMetrics.w(compact ? 12 : 16)
    implicitHeight: row.implicitHeight + DesignMetrics.w(compact ? 4 : 6)
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(6)
            height: width
            radius: width / 2
            color: badge.tint
        }
        AppText {
            id: labelText
            text: badge.label
            textFormat: Text.PlainText
            color: badge.tint
            style: badge.compact ? AppTextStyle.text10Bold : AppTextStyle.text11SemiBold
            // Cut short when the badge is given less than its width.
            width: Math.max(0, Math.min(implicitWidth, badge.width - DesignMetrics.w(badge.compact ? 12 : 16) - dot.width - row.spacing))
            elide: Text.ElideRight
        }
    }
}
