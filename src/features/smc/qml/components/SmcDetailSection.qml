import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Smc

// The detail sheet's list for the row's concept (SmcScreens.detailSection):
// the structure figures, the levels nearest first, or the events in reply
// order; an empty card when the reply lists none. Each part enters in turn.
Column {
    id: root

    property var section: ({})
    property real enter: 1
    property int firstIndex: 0

    readonly property var items: section.items || []

    SmcTones { id: tones }

    component SectionLabel: AppText {
        style: AppTextStyle.text11Medium.textTertiary.letterSpacing(1.1)
    }
    component Divider: Item {
        width: 2 * DesignMetrics.w(6) + 1
        height: DesignMetrics.w(30)
        Rectangle { x: DesignMetrics.w(6); width: 1; height: parent.height; color: AppColors.border }
    }
    // Equal columns of figures with dividers between them.
    component Figures: SmcPanel {
        id: figures
        property var stats: []
        Row {
            id: figureRow
            width: parent.width
            readonly property real share: figures.stats.length > 0
                ? (width - (figures.stats.length - 1) * (2 * DesignMetrics.w(6) + 1)) / figures.stats.length : 0
            Repeater {
                model: figures.stats
                delegate: Row {
                    id: figure
                    required property var modelData
                    required property int index
                    Divider { visible: figure.index > 0; anchors.verticalCenter: parent.verticalCenter }
                    SmcMiniStat {
                        anchors.verticalCenter: parent.verticalCenter
                        width: figureRow.share
                        label: figure.modelData.label
                        value: figure.modelData.value
                        valueColor: tones.of(figure.modelData.tone, AppColors.textPrimary)
                    }
                }
            }
        }
    }

    // Market structure: trend, broken level and bars since, then the last swings.
    Column {
        objectName: "structureBody"
        visible: root.section.kind === "structure"
        width: root.width
        SmcStagger {
            order: root.firstIndex
            enter: root.enter
            width: root.width
            Figures { objectName: "structureFacts"; width: root.width; stats: root.section.facts || [] }
        }
        SmcStagger {
            order: root.firstIndex + 1
            enter: root.enter
            width: root.width
            Item { width: 1; height: DesignMetrics.w(10) }
        }
        SmcStagger {
            order: root.firstIndex + 2
            enter: root.enter
            width: root.width
            SectionLabel { text: "STRUCTURE" }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        SmcStagger {
            order: root.firstIndex + 3
            enter: root.enter
            width: root.width
            Figures { objectName: "structureSwings"; width: root.width; stats: root.section.swings || [] }
        }
    }

    SmcStagger {
        visible: root.section.kind !== "structure" && root.items.length === 0
        order: root.firstIndex
        enter: root.enter
        width: root.width
        SmcEmptyCard {
            objectName: "sectionEmpty"
            width: root.width
            message: root.section.emptyMessage || ""
        }
    }

    Column {
        objectName: "sectionList"
        visible: root.section.kind !== "structure" && root.items.length > 0
        width: root.width
        spacing: DesignMetrics.w(8)
        SmcStagger {
            order: root.firstIndex
            enter: root.enter
            width: root.width
            SectionLabel { objectName: "sectionTitle"; text: root.section.title || "" }
        }
        Repeater {
            objectName: "sectionItems"
            model: root.section.kind === "structure" ? [] : root.items
            delegate: SmcStagger {
                id: entry
                required property var modelData
                required property int index
                order: root.firstIndex + 1 + entry.index
                enter: root.enter
                width: root.width
                Loader {
                    width: root.width
                    sourceComponent: root.section.kind === "events" ? eventRow : levelRow
                    property var item: entry.modelData
                }
            }
        }
    }

    Component {
        id: levelRow
        SmcPanel {
            id: level
            readonly property var item: parent ? parent.item : ({})
            readonly property color side: item.above ? AppColors.loss : AppColors.gain
            objectName: "levelRow"
            Item {
                width: parent.width
                height: Math.max(sideIcon.height, prices.implicitHeight)
                AppIcon {
                    id: sideIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: level.item.above ? "arrow-up-to-line" : "arrow-down-to-line"
                    size: DesignMetrics.sp(18)
                    color: level.side
                }
                Column {
                    id: prices
                    x: sideIcon.width + DesignMetrics.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - trailing.width - DesignMetrics.w(8)
                    AppText {
                        objectName: "levelPrice"
                        width: parent.width
                        elide: Text.ElideRight
                        text: level.item.price || ""
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    AppText {
                        objectName: "levelLabel"
                        visible: level.item.hasLabel === true
                        width: parent.width
                        elide: Text.ElideRight
                        text: level.item.label || ""
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
                Row {
                    id: trailing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    Rectangle {
                        objectName: "levelUsed"
                        visible: level.item.spent === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: usedText.implicitWidth + 2 * DesignMetrics.w(6)
                        height: usedText.implicitHeight + 2 * DesignMetrics.w(2)
                        radius: height / 2
                        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.14)
                        AppText {
                            id: usedText
                            anchors.centerIn: parent
                            text: "used"
                            style: AppTextStyle.text10Medium.textTertiary
                        }
                    }
                    AppText {
                        objectName: "levelDistance"
                        anchors.verticalCenter: parent.verticalCenter
                        text: level.item.distance || ""
                        style: AppTextStyle.text12SemiBold.color(level.side)
                    }
                }
            }
        }
    }

    Component {
        id: eventRow
        SmcPanel {
            id: event
            readonly property var item: parent ? parent.item : ({})
            readonly property color side: item.bullish ? AppColors.gain : AppColors.loss
            objectName: "eventRow"
            Item {
                width: parent.width
                height: Math.max(eventIcon.height, stats.implicitHeight)
                AppIcon {
                    id: eventIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: event.item.bullish ? "trending-up" : "trending-down"
                    size: DesignMetrics.sp(18)
                    color: event.side
                }
                Row {
                    id: stats
                    x: eventIcon.width + DesignMetrics.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    Repeater {
                        model: event.item.stats || []
                        delegate: SmcMiniStat {
                            required property var modelData
                            width: stats.width / 4
                            label: modelData.label
                            value: modelData.value
                            valueColor: modelData.tone ? event.side : AppColors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
