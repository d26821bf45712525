import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The learn sheet's scrolling body: two sections, two notes, the glossary
// when there is one, and "Got it".
Column {
    id: content

    property var education: ({})
    readonly property var glossary: education.glossary || []

    signal gotIt()

    topPadding: DesignMetrics.w(16)
    bottomPadding: DesignMetrics.w(24)
    leftPadding: DesignMetrics.w(16)
    rightPadding: DesignMetrics.w(16)

    readonly property real inner: width - leftPadding - rightPadding

    LearnSection { width: content.inner; icon: "book-open"; title: "What it is"; body: content.education.whatItIs || "" }
    Item { width: 1; height: DesignMetrics.w(16) }
    LearnSection { width: content.inner; icon: "eye"; title: "How to read it"; body: content.education.howToRead || "" }
    Item { width: 1; height: DesignMetrics.w(16) }
    LearnNoteCard {
        width: content.inner
        icon: "graduation-cap"
        title: "New to this"
        body: content.education.newToThis || ""
        tint: AppColors.brandGreen
    }
    Item { width: 1; height: DesignMetrics.w(10) }
    LearnNoteCard {
        width: content.inner
        icon: "target"
        title: "If you trade these"
        body: content.education.ifYouTrade || ""
        tint: AppColors.info
    }
    Column {
        objectName: "learnGlossary"
        visible: content.glossary.length > 0
        width: content.inner
        Item { width: 1; height: DesignMetrics.w(18) }
        AppText {
            text: "Quick glossary"
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
        Item { width: 1; height: DesignMetrics.w(12) }
        Repeater {
            model: content.glossary
            delegate: LearnTermRow {
                required property var modelData
                width: content.inner
                term: modelData.term
                meaning: modelData.meaning
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(18) }
    Rectangle {
        objectName: "learnGotIt"
        width: content.inner
        height: label.implicitHeight + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(12)
        color: AppColors.brandGreen
        AppText {
            id: label
            anchors.centerIn: parent
            text: "Got it"
            style: AppTextStyle.base.size(14).weight(600).color("white")
        }
        TapHandler { onTapped: content.gotIt() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
