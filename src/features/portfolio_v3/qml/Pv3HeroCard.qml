import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The portfolio tab's value card: the value with today's move, the profit,
// and on "Details" what selling, booked sales and dividends come to.
Pv3Card {
    id: hero
    objectName: "pv3HeroCard"

    property var totals: ({})
    property var format: null
    property color accent: AppColors.brandGreen
    property bool expanded: false
    property var toggle: null
    property bool marketOpen: false
    // False while the card is kept but out of sight (the page shows its other tab).
    property bool seen: true

    function tone(sign) { return sign > 0 ? AppColors.gain : (sign < 0 ? AppColors.loss : AppColors.textSecondary) }

    tint: accent
    Column {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(10)
        Row {
            spacing: DesignMetrics.w(6)
            AppText {
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textTertiary
                text: "Portfolio value"
            }
            Rectangle {
                id: pulse
                objectName: "livePulse"
                visible: hero.marketOpen
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(6)
                height: width
                radius: width / 2
                color: hero.accent
                // Fades to 0.35 and back over eight steps of the beat every
                // live dot shares, a step at a time rather than a frame at a
                // time: the window stays idle between steps. Still while it
                // is not seen (the other tab shows, or the window is hidden).
                DeskPulseBeat {
                    objectName: "livePulseBeat"
                    active: pulse.visible && hero.seen && pulse.Window.visibility !== Window.Hidden
                            && pulse.Window.visibility !== Window.Minimized
                    onStepped: {
                        const u = 1 - Math.abs(1 - 2 * (count % 8) / 8)
                        pulse.opacity = 1 - 0.65 * (u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u))
                    }
                }
            }
        }
        Item {
            width: parent ? parent.width : 0
            height: value.implicitHeight
            Pv3AnimatedAmount {
                id: value
                objectName: "heroValue"
                seen: hero.seen
                width: parent.width - todayPill.width - DesignMetrics.w(8)
                fontSizeMode: Text.HorizontalFit
                style: AppTextStyle.text28Bold.poppins
                color: AppColors.textPrimary
                value: hero.totals.marketValue || 0
                format: v => hero.format ? hero.format.rupeesText(v, 0) : String(Math.round(v))
            }
            Pv3Pill {
                id: todayPill
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                tone: hero.tone(hero.totals.todaySign || 0)
                label: (hero.totals.todayUp ? "▲ " : "▼ ") + (hero.totals.todayPercentText || "")
            }
        }
        Row {
            width: parent ? parent.width : 0
            Pv3Stat {
                width: parent.width / 2
                label: "Today"
                value: hero.totals.todayText || ""
                color: hero.tone(hero.totals.todaySign || 0)
            }
            Pv3Stat {
                objectName: "heroProfit"
                width: parent.width / 2
                alignEnd: true
                label: "Total profit"
                value: hero.totals.unrealisedText || ""
                hint: hero.totals.returnPercentText || ""
                color: hero.tone(hero.totals.unrealisedSign || 0)
            }
        }
        Pv3Reveal {
            width: parent ? parent.width : 0
            shown: hero.expanded
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(8)
                Rectangle { width: parent.width; height: 1; color: AppColors.divider }
                Row {
                    width: parent ? parent.width : 0
                    Pv3Stat { width: parent.width / 2; label: "Invested"; value: hero.totals.investedText || "" }
                    Pv3Stat {
                        width: parent.width / 2; alignEnd: true; label: "If you sold today"
                        value: hero.totals.realisableText || ""
                        hint: "after " + (hero.totals.exitChargesText || "") + " charges"
                    }
                }
                Row {
                    width: parent ? parent.width : 0
                    Pv3Stat {
                        width: parent.width / 2; label: "Booked profit"; value: hero.totals.bookedText || ""
                        color: hero.tone(hero.totals.bookedSign || 0)
                    }
                    Pv3Stat {
                        objectName: "heroDividends"
                        width: parent.width / 2; alignEnd: true; label: "Dividends"
                        value: hero.totals.dividendsText || ""
                        // Not the declared dividends' cash of the dividends card.
                        hint: "Recorded"
                    }
                }
            }
        }
        Row {
            visible: !!hero.totals.hasMissingPrice
            spacing: DesignMetrics.w(6)
            AppIcon { name: "info"; size: DesignMetrics.w(14); color: "#C98F0A" }
            AppText {
                style: AppTextStyle.text11Regular.poppins
                color: "#C98F0A"
                text: "Add missing buy prices for exact profit"
            }
        }
        Pv3Pressable {
            objectName: "heroDetailsToggle"
            tapAction: () => { if (typeof hero.toggle === "function") hero.toggle() }
            Row {
                spacing: DesignMetrics.w(4)
                AppText {
                    style: AppTextStyle.text12SemiBold.poppins
                    color: hero.accent
                    text: hero.expanded ? "Hide details" : "Details"
                }
                AppIcon {
                    name: hero.expanded ? "chevron-up" : "chevron-down"
                    size: DesignMetrics.w(14)
                    color: hero.accent
                }
            }
        }
    }
}
