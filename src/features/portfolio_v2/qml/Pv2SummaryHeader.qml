import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The hero card: the classic totals of the whole portfolio on a gradient of
// the accent colour, the value counting up to its figure.
Item {
    id: header
    objectName: "pv2SummaryHeader"

    property var hero: ({})
    property color accent: "#009E72"
    property var segments: null
    readonly property color lightGain: "#BFFFDD"
    readonly property color lightLoss: "#FFC7C7"
    readonly property color stop1: Qt.hsla(accent.hslHue, Math.min(0.85, Math.max(0.35, accent.hslSaturation - 0.10)),
                                           Math.min(0.55, Math.max(0.28, accent.hslLightness - 0.06)), 1)
    readonly property color stop2: Qt.hsla(accent.hslHue, Math.min(0.90, Math.max(0.35, accent.hslSaturation - 0.04)),
                                           Math.min(0.42, Math.max(0.16, accent.hslLightness - 0.22)), 1)
    // The number the amount shows while it runs to the hero's value; with
    // motion reduced it stands at the value.
    property real shownValue: 0
    Behavior on shownValue {
        enabled: !ReducedMotion.enabled
        NumberAnimation { duration: 650; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: shownValue = Qt.binding(() => hero.value || 0)

    implicitHeight: card.implicitHeight

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(20)
        radius: DesignMetrics.w(24)
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: header.stop1 }
            GradientStop { position: 1; color: header.stop2 }
        }
        // The glow just above the top-right corner.
        Rectangle {
            x: parent.width * 0.975 - width / 2
            y: -parent.height * 0.025 - height / 2
            width: parent.width * 1.25
            height: width
            radius: width / 2
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.16) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
            opacity: 0.6
        }

        Column {
            id: content
            x: DesignMetrics.w(20)
            y: DesignMetrics.w(20)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(8)

            AppText {
                style: AppTextStyle.text12Medium.poppins
                color: Qt.rgba(1, 1, 1, 0.8)
                text: "Your investments are worth"
            }
            AppText {
                objectName: "heroValue"
                width: parent.width
                style: AppTextStyle.text28Bold.poppins
                color: "white"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                text: Math.abs(header.shownValue - (header.hero.value || 0)) < 0.005
                      ? (header.hero.valueText || "Rs 0.00")
                      : (header.segments ? header.segments.rupeesText(header.shownValue) : "")
            }
            Rectangle {
                objectName: "todayPill"
                readonly property color tone: header.hero.todayUp === false ? header.lightLoss : header.lightGain
                width: todayRow.implicitWidth + DesignMetrics.w(20)
                height: DesignMetrics.w(26)
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.14)
                Row {
                    id: todayRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: header.hero.todayUp === false ? "trending-down" : "trending-up"
                        size: DesignMetrics.w(14)
                        color: parent.parent.tone
                    }
                    AppText {
                        objectName: "todayText"
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12Medium.poppins
                        color: parent.parent.tone
                        text: header.hero.todayText || "+Rs 0.00 today"
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.18) }
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { label: "Invested", value: header.hero.invested || "Rs 0", sub: "", tone: "white", align: Text.AlignLeft },
                        { label: "Total P&L", value: header.hero.pnlText || "+Rs 0.00", sub: header.hero.percentText || "+0.00%",
                          tone: header.hero.pnlUp === false ? header.lightLoss : header.lightGain, align: Text.AlignHCenter },
                        { label: "Dividends", value: header.hero.dividends || "Rs 0", sub: "", tone: "white", align: Text.AlignRight },
                    ]
                    Item {
                        id: metric
                        required property var modelData
                        required property int index
                        objectName: "heroMetric_" + index
                        width: parent.width / 3
                        height: metricColumn.implicitHeight
                        Rectangle {
                            visible: metric.index > 0
                            width: 1
                            height: parent.height
                            color: Qt.rgba(1, 1, 1, 0.18)
                        }
                        Column {
                            id: metricColumn
                            x: DesignMetrics.w(6)
                            width: parent.width - 2 * x
                            spacing: DesignMetrics.w(2)
                            AppText {
                                width: parent.width
                                horizontalAlignment: metric.modelData.align
                                style: AppTextStyle.text11Regular.poppins
                                color: Qt.rgba(1, 1, 1, 0.75)
                                text: metric.modelData.label
                            }
                            AppText {
                                objectName: "metricValue"
                                width: parent.width
                                horizontalAlignment: metric.modelData.align
                                style: AppTextStyle.text14Medium.poppins
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                color: metric.modelData.tone
                                text: metric.modelData.value
                            }
                            AppText {
                                objectName: "metricSub"
                                visible: metric.modelData.sub !== ""
                                width: parent.width
                                horizontalAlignment: metric.modelData.align
                                style: AppTextStyle.text11Medium.poppins
                                color: metric.modelData.tone
                                text: metric.modelData.sub
                            }
                        }
                    }
                }
            }
        }
    }
}
