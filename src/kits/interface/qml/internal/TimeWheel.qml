import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One wheel of the time picker: five rows, the middle one chosen, the others
// fading towards the edges.
Tumbler {
    id: wheel

    property var labels: []
    property real rowHeight: 40

    width: DesignMetrics.w(64)
    height: rowHeight * visibleItemCount
    visibleItemCount: 5
    model: labels
    background: null

    delegate: AppText {
        required property string modelData
        required property int index
        text: modelData
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1 - Math.min(0.8, Math.abs(Tumbler.displacement) / 3)
        style: index === wheel.currentIndex ? AppTextStyle.base.text18.semiBold.color(AppColors.brandGreen)
                                            : AppTextStyle.base.text16.medium.textPrimary
    }
}
