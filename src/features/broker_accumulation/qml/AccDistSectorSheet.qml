import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market

// "Select Sector": "All Sectors" (an empty pick) and every broker sector. It
// closes with {sector: null} or {sector: {slug, displayName}}, or with
// nothing when dismissed.
AppBottomSheet {
    id: sheet

    property var selectedSlug: null

    body.bottomPadding: DesignMetrics.w(16)

    BrokerSectorsWatch { id: sectors }
    readonly property var list: sectors.value ? sectors.value.sectors : null

    Item {
        width: sheet.width
        height: DesignMetrics.w(44)
        AppText {
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: "Select Sector"
            style: AppTextStyle.base.size(16).weight(700).textPrimary
        }
        AppIcon {
            objectName: "sectorSheetClose"
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            name: "x"
            size: DesignMetrics.sp(20)
            color: AppColors.textSecondary
            TapHandler { onTapped: sheet.closeWith(undefined) }
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    ProgressRing {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: sectors.value !== null && sectors.value.loading && sheet.list.count === 0
        color: AppColors.brandGreen
    }
    AppText {
        objectName: "sectorSheetFailed"
        width: sheet.width
        visible: sectors.value !== null && sectors.value.error.length > 0 && sheet.list.count === 0
        horizontalAlignment: Text.AlignHCenter
        text: "Failed to load sectors. Please try again."
        style: AppTextStyle.base.size(13).textSecondary
    }

    component SectorRow: Item {
        id: row
        property string label
        property bool selected
        signal picked()
        width: sheet.width
        height: DesignMetrics.w(48)
        AppText {
            x: DesignMetrics.w(16)
            width: parent.width - DesignMetrics.w(64)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.label
            style: row.selected ? AppTextStyle.base.size(14).weight(600).color(AppColors.brandGreen)
                                : AppTextStyle.base.size(14).weight(500).textPrimary
        }
        AppIcon {
            visible: row.selected
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            name: "check-circle"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        TapHandler { onTapped: row.picked() }
    }

    SectorRow {
        objectName: "sector-all"
        visible: sheet.list !== null && sheet.list.count > 0
        label: "All Sectors"
        selected: sheet.selectedSlug === null
        onPicked: sheet.closeWith({sector: null})
    }
    Repeater {
        model: sheet.list
        SectorRow {
            required property string slug
            required property string displayName
            objectName: "sector-" + slug
            label: displayName
            selected: sheet.selectedSlug === slug
            onPicked: sheet.closeWith({sector: {slug: slug, displayName: displayName}})
        }
    }
}
