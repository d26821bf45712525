import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One glossary entry: a brand-green dot, then the term and its meaning as
// one flowing text that wraps under the term, not under the dot.
Item {
    id: row

    property string term
    property string meaning

    implicitHeight: text.implicitHeight + DesignMetrics.w(12)

    Rectangle {
        y: DesignMetrics.w(6)
        width: DesignMetrics.w(6)
        height: width
        radius: width / 2
        color: AppColors.brandGreen
    }
    AppText {
        id: text
        objectName: "learnTerm"
        x: DesignMetrics.w(16)
        width: row.width - x
        wrapMode: Text.WordWrap
        // Rich text: the term is semi-bold, which styled text cannot say.
        textFormat: Text.RichText
        style: AppTextStyle.text13Medium.textSecondary
        text: "<span style=\"font-weight:600; color:" + AppColors.textPrimary + "\">" + row.escaped(row.term)
              + ": </span>" + row.escaped(row.meaning)
    }
    function escaped(value) {
        return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
