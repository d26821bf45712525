import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One notification in full with its single action: the data's tool, the
// first tool named, or the one stock named.
ColumnLayout {
    id: root
    objectName: "notificationDetailSheet"
    property var dialog: null
    property var sheet: ({})
    property var linkAction: null

    function close() { if (root.dialog) root.dialog.closeWith(undefined) }

    spacing: DesignMetrics.w(10)
    LinkedNotificationText {
        objectName: "sheetTitle"
        Layout.fillWidth: true
        html: root.sheet.titleHtml || ""
        font.pixelSize: DesignMetrics.sp(16)
        font.bold: true
        color: AppColors.textPrimary
        linkAction: root.linkAction
        beforeNavigate: () => root.close()
    }
    LinkedNotificationText {
        objectName: "sheetBody"
        Layout.fillWidth: true
        html: root.sheet.bodyHtml || ""
        font.pixelSize: DesignMetrics.sp(14)
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.45
        color: AppColors.textSecondary
        linkAction: root.linkAction
        beforeNavigate: () => root.close()
    }
    AppCtaButton {
        objectName: "sheetAction"
        Layout.fillWidth: true
        Layout.topMargin: DesignMetrics.w(8)
        visible: (root.sheet.linkLabel || "") !== ""
        label: root.sheet.linkLabel || ""
        trailingIcon: "arrow-right"
        onTap: {
            const href = root.sheet.linkHref
            root.close()
            if (root.linkAction) root.linkAction(href)
        }
    }
}
