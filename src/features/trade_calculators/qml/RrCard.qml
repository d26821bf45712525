import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A titled result card.
Rectangle {
    id: card
    property string title
    default property alias content: inner.data
    height: inner.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border
    Column {
        id: inner
        x: DesignMetrics.w(14); y: DesignMetrics.w(14)
        width: card.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(10)
        AppText { visible: card.title.length > 0; text: card.title; style: AppTextStyle.text15SemiBold.poppins.textPrimary }
    }
}
