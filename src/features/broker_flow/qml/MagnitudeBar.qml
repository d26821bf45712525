import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// A value against the largest of its list: a thin bar filled in its colour.
Item {
    id: magnitude

    property double value: 0
    property double maximum: 0
    property color tint: AppColors.gain
    readonly property int parts: BrokerFlowKit.magnitudeParts(value, maximum)

    implicitHeight: DesignMetrics.w(5)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: magnitude.parts < 1000
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.18)
    }
    Rectangle {
        objectName: "magnitudeFill"
        visible: magnitude.parts > 0
        width: magnitude.width * magnitude.parts / 1000
        height: parent.height
        radius: height / 2
        color: magnitude.tint
    }
}
