import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small pill at 22 % of its colour.
Rectangle {
    property color tone: "black"
    width: DesignMetrics.w(18)
    height: DesignMetrics.w(7)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.22)
}
