import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One note of the review: a box tinted with its colour, the icon in the
// colour and the text in the secondary text colour.
Rectangle {
    id: note

    property string icon: "info"
    property color tint: AppColors.textTertiary
    property string text

    implicitHeight: label.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(tint, 0.1)

    AppIcon {
        id: glyph
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        name: note.icon
        size: DesignMetrics.w(16)
        color: note.tint
    }
    AppText {
        id: label
        objectName: "fileImportNoteText"
        x: glyph.x + glyph.width + DesignMetrics.w(8)
        y: DesignMetrics.w(10)
        width: note.width - x - DesignMetrics.w(10)
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular.poppins
        color: AppColors.textSecondary
        text: note.text
    }
}
