import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Swing

// "How to read Swing Trades": the idea in four points, then an explainer per
// setup under its section (the section in focus first), and a word on risk.
// Every explainer opens on its own and starts closed each time.
AppBottomSheet {
    id: sheet
    objectName: "swingLearnSheet"

    // A section key to put first, or "" for the usual order.
    property string focusSection

    signal selectionClick()

    readonly property var sections: SwingWords.learnSections(focusSection)
    readonly property var basics: [
        { title: "Price moves in swings",
          body: "It rarely goes straight up or straight down. It pushes, pauses, pulls back, then pushes again. The top of each push is a high, the bottom of each pullback is a low." },
        { title: "The pattern of those swings is the trend",
          body: "Each low landing higher than the last means buyers are getting more eager, so the stock is rising. Each high landing lower means the opposite." },
        { title: "The scanner watches for changes in that pattern",
          body: "When price breaks a level it had been respecting, or comes back to an area where it turned before, the stock shows up here. That is your cue to look, not to act." },
        { title: "A turn is only known after it happens",
          body: "Nobody can call a low the low on the day it prints. Price has to leave it first, so every turn here comes with the day it was confirmed, which is the day you could have acted." }
    ]

    destroyOnClose: true
    initialSize: 0.85
    minSize: 0.5
    maxSize: 0.95
    sheetColor: AppColors.background
    barrierColor: "#8c000000"
    body.spacing: 0

    Row {
        x: DesignMetrics.w(16)
        height: DesignMetrics.w(44)
        spacing: DesignMetrics.w(10)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "graduation-cap"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        AppText {
            objectName: "learnTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: "How to read Swing Trades"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    Column {
        objectName: "learnList"
        x: DesignMetrics.w(16)
        width: sheet.width - 2 * DesignMetrics.w(16)
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(24)

        ScannerPanel {
            objectName: "learnBasics"
            width: parent.width
            inset: DesignMetrics.w(14)
            radius: DesignMetrics.w(14)
            Column {
                width: parent.width
                spacing: DesignMetrics.w(12)
                AppText {
                    text: "The idea in one minute"
                    style: AppTextStyle.text14SemiBold.textPrimary
                    bottomPadding: DesignMetrics.w(-2)
                }
                Repeater {
                    model: sheet.basics
                    delegate: Row {
                        id: point
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: DesignMetrics.w(10)
                        Rectangle {
                            width: DesignMetrics.w(22)
                            height: width
                            radius: width / 2
                            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                            AppText {
                                anchors.centerIn: parent
                                text: String(point.index + 1)
                                style: AppTextStyle.text11Bold.color(AppColors.brandGreen)
                            }
                        }
                        Column {
                            width: point.width - DesignMetrics.w(22) - point.spacing
                            spacing: DesignMetrics.w(4)
                            AppText {
                                objectName: "pointTitle"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: point.modelData.title
                                style: AppTextStyle.text12SemiBold.textPrimary
                            }
                            AppText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: point.modelData.body
                                style: AppTextStyle.text11Regular.textSecondary.height(1.5)
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(20) }

        Repeater {
            objectName: "learnSections"
            model: sheet.sections
            delegate: Column {
                id: section
                required property var modelData
                objectName: "learnSection_" + modelData.key
                width: parent.width
                SwingBlockLabel { objectName: "learnSectionLabel"; width: parent.width; text: section.modelData.label }
                Item { width: 1; height: DesignMetrics.w(8) } // the block label's space below
                Repeater {
                    model: section.modelData.setups
                    delegate: Column {
                        required property var modelData
                        width: section.width
                        SwingSetupExplainer {
                            width: parent.width
                            setup: parent.modelData
                            onSelectionClick: sheet.selectionClick()
                        }
                        Item { width: 1; height: DesignMetrics.w(10) }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(12) }
            }
        }

        SwingNoteCard {
            objectName: "learnRisk"
            width: parent.width
            icon: "shield-alert"
            title: "A word on risk"
            text: "Nothing here is a recommendation to buy or sell. These are places where price has reacted before, which makes them useful for planning. Decide how much you are willing to lose before you enter, and stick to it."
        }
    }
}
