import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The month on show between its back and forward arrows.
Item {
    id: header

    required property AppDatePickerModel picker

    implicitHeight: DesignMetrics.w(12) + back.height + DesignMetrics.w(6)

    DatePickerArrowButton {
        id: back
        objectName: "previousMonth"
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        icon: "chevron-left"
        active: header.picker.canGoBack
        Accessible.name: "Previous month"
        onTap: header.picker.shiftMonth(-1)
    }

    AppText {
        anchors.left: back.right
        anchors.right: forward.left
        anchors.verticalCenter: back.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: header.picker.monthTitle
        style: AppTextStyle.base.text14.semiBold.textPrimary
    }

    DatePickerArrowButton {
        id: forward
        objectName: "nextMonth"
        x: header.width - DesignMetrics.w(12) - width
        y: back.y
        icon: "chevron-right"
        active: header.picker.canGoForward
        Accessible.name: "Next month"
        onTap: header.picker.shiftMonth(1)
    }
}
