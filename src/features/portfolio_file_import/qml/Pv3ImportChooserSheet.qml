import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.Depository

// "Bring in your shares": the depository sync or one of the two file
// choices; closes with "meroShareAuto", "meroShareFile" or "tmsFile", or
// nothing when dismissed. Both file choices lead to the same import, which
// tells the layouts apart by the file's columns.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3ImportChooserSheet"

    title: "Bring in your shares"
    subtitle: "Pick whichever suits you."
    heightCap: 0.9
    padBody: true
    scrollable: true
    animateSize: true
    fillHeight: false

    body: Column {
        spacing: DesignMetrics.w(10)
        ImportOption {
            width: parent.width
            choice: "meroShareAuto"
            useLogo: true
            optionTitle: "From MeroShare, automatically"
            badge: "Easiest"
            description: "Log in once and we fetch your holdings and full history, with the real dates. No files."
            highlighted: true
        }
        ImportOption {
            width: parent.width
            choice: "meroShareFile"
            icon: "file-spreadsheet"
            optionTitle: "MeroShare file"
            description: "Upload a CSV or Excel file you downloaded from MeroShare."
        }
        ImportOption {
            width: parent.width
            choice: "tmsFile"
            icon: "file-up"
            optionTitle: "TMS file"
            description: "Upload a CSV or Excel file from your broker TMS."
        }
    }

    component ImportOption: Pv3Pressable {
        id: option

        property string choice
        property bool useLogo: false
        property string icon
        property string optionTitle
        property string badge
        property string description
        property bool highlighted: false

        objectName: "importOption_" + choice
        implicitHeight: frame.implicitHeight
        tapAction: () => sheet.close(option.choice)
        onSelectionClick: sheet.selectionClick()
        Accessible.role: Accessible.Button
        Accessible.name: optionTitle + ". " + description

        Rectangle {
            id: frame
            width: option.width
            implicitHeight: Math.max(lead.height, texts.implicitHeight) + 2 * DesignMetrics.w(14)
            radius: DesignMetrics.w(16)
            color: option.highlighted ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.08) : AppColors.surface
            border.width: option.highlighted ? 1.5 : 1
            border.color: option.highlighted ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.35) : AppColors.border

            Item {
                id: lead
                x: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(38)
                height: width

                MeroShareLogo {
                    visible: option.useLogo
                    side: lead.width
                }
                Rectangle {
                    objectName: "optionIcon"
                    visible: !option.useLogo
                    anchors.fill: parent
                    radius: DesignMetrics.w(10)
                    color: AppColors.withOpacityFactor(option.highlighted ? AppColors.brandGreen : AppColors.textTertiary, 0.13)
                    AppIcon {
                        anchors.centerIn: parent
                        name: option.icon
                        size: DesignMetrics.w(18)
                        color: option.highlighted ? AppColors.brandGreen : AppColors.textSecondary
                    }
                }
            }
            Column {
                id: texts
                anchors.left: lead.right
                anchors.leftMargin: DesignMetrics.w(12)
                anchors.right: chevron.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(3)
                Row {
                    spacing: DesignMetrics.w(6)
                    width: parent.width
                    // A long title gives way to the badge on a narrow phone.
                    AppText {
                        objectName: "optionTitle"
                        width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + parent.spacing : 0))
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text14SemiBold.poppins
                        color: AppColors.textPrimary
                        text: option.optionTitle
                    }
                    Pv3Pill {
                        id: badge
                        objectName: "optionBadge"
                        visible: option.badge !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        label: option.badge
                        tone: AppColors.brandGreen
                    }
                }
                AppText {
                    objectName: "optionSubtitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textTertiary
                    text: option.description
                }
            }
            AppIcon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: DesignMetrics.w(16)
                color: AppColors.textTertiary
            }
        }
    }
}
