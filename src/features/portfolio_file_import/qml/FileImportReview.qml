import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioFileImport

// The review step: the file, its notes, the count and value of what is new
// and one row per new entry.
Column {
    id: review
    objectName: "fileImportReview"

    property FileImportSheetState importer: null

    signal rowTapped(int index, string symbol)

    spacing: DesignMetrics.w(10)

    Rectangle {
        objectName: "fileImportStrip"
        width: parent.width
        implicitHeight: stripColumn.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(14)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
        AppIcon {
            id: fileIcon
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "file-text"
            size: DesignMetrics.w(20)
            color: AppColors.brandGreen
        }
        Column {
            id: stripColumn
            x: fileIcon.x + fileIcon.width + DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - DesignMetrics.w(12)
            AppText {
                objectName: "fileImportFileName"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                style: AppTextStyle.text13SemiBold.poppins
                color: AppColors.textPrimary
                text: review.importer ? review.importer.fileName : ""
            }
            AppText {
                objectName: "fileImportFileLine"
                width: parent.width
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: review.importer ? review.importer.fileLine : ""
            }
        }
    }

    FileImportNote {
        objectName: "fileImportDuplicates"
        visible: text !== ""
        width: parent.width
        icon: "check-check"
        tint: AppColors.gain
        text: review.importer ? review.importer.duplicateNote : ""
    }
    FileImportNote {
        objectName: "fileImportBlocked"
        visible: text !== ""
        width: parent.width
        icon: "pencil-line"
        tint: "#C98F0A"
        text: review.importer ? review.importer.blockedNote : ""
    }
    Repeater {
        model: review.importer ? review.importer.notes : []
        FileImportNote {
            required property string modelData
            width: review.width
            icon: "info"
            tint: AppColors.textTertiary
            text: modelData
        }
    }

    Item {
        width: parent.width
        implicitHeight: countText.implicitHeight
        AppText {
            id: countText
            objectName: "fileImportCount"
            style: AppTextStyle.text13SemiBold.poppins
            color: AppColors.textPrimary
            text: review.importer ? review.importer.countLine : ""
        }
        AppText {
            objectName: "fileImportTotal"
            anchors.right: parent.right
            visible: text !== ""
            style: AppTextStyle.text13SemiBold.poppins
            color: AppColors.textSecondary
            text: review.importer ? review.importer.totalText : ""
        }
    }

    Repeater {
        objectName: "fileImportRows"
        model: review.importer ? review.importer.rows : null
        FileImportRow {
            width: review.width
            onTapped: (index, symbol) => review.rowTapped(index, symbol)
        }
    }

    AppText {
        objectName: "fileImportSkipped"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        style: AppTextStyle.text11Regular.poppins
        color: AppColors.textTertiary
        text: review.importer ? review.importer.skippedLine : ""
    }
}
