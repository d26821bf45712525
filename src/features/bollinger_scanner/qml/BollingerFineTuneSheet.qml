import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// "More options": the signal, how long it has held, the band and the
// proximity. Each choice edits the query at once; only "Show results" and
// "Reset" scan.
AppBottomSheet {
    id: sheet

    property BollingerScannerNotifier scanner: null
    property var page: null

    readonly property var discovery: scanner ? scanner.discovery : null
    readonly property var band: discovery ? discovery.bandSettings : null
    readonly property bool standard: !band || (scanner !== null && scanner.isStandardBand)
    readonly property var steps: discovery ? discovery.proximity.allowed : []
    readonly property real inner: width - 2 * DesignMetrics.w(16)

    initialSize: 0.86
    minSize: 0.5
    maxSize: 0.95
    body.padding: DesignMetrics.w(16)
    body.spacing: DesignMetrics.w(10)

    BollingerTone { id: bollTone }

    Row {
        spacing: DesignMetrics.w(8)
        AppIcon { name: "sliders-horizontal"; size: 18; color: AppColors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
        AppText { text: "More options"; style: AppTextStyle.text16Bold.textPrimary }
    }
    Rectangle { width: sheet.inner; height: 1; color: AppColors.divider }

    ScannerBlockLabel { width: sheet.inner; text: "SIGNAL" }
    Repeater {
        model: sheet.discovery ? sheet.discovery.signals : []
        delegate: ScannerChoiceTile {
            onSelectionClick: sheet.page.selectionClick()
            required property var modelData
            readonly property color signalColour: bollTone.phone(BollingerKit.signalTone(modelData.key))
            objectName: "signal-" + modelData.key
            width: sheet.inner
            accent: signalColour
            selected: sheet.scanner !== null && sheet.scanner.signalKey === modelData.key
            onTapped: sheet.scanner.setSignal(modelData.key)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(10)
                ScannerIconTile { icon: BollingerKit.signalIcon(modelData.key); color: signalColour; size: 34; radius: 10 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - DesignMetrics.w(70)
                    AppText {
                        text: BollingerKit.signalTitle(modelData.key)
                        style: AppTextStyle.text13SemiBold.color(selected ? signalColour : AppColors.textPrimary)
                    }
                    AppText {
                        width: parent.width
                        text: BollingerKit.signalSubtitle(modelData.key)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: selected
                    name: "check"
                    size: 16
                    color: signalColour
                }
            }
        }
    }

    ScannerBlockLabel { objectName: "holdLabel"; width: sheet.inner; visible: sheet.scanner !== null && sheet.scanner.supportsStreak; text: "HOW LONG IT HAS HELD" }
    ScannerSegmentBar {
        onSelectionClick: sheet.page.selectionClick()
        objectName: "holdSegments"
        width: sheet.inner
        visible: sheet.scanner !== null && sheet.scanner.supportsStreak
        segments: ["Any", "2+ days", "3+ days"]
        selectedIndex: {
            const days = sheet.scanner ? sheet.scanner.minHoldDays : null
            return days === null || days <= 1 ? 0 : days === 2 ? 1 : 2
        }
        onChanged: index => sheet.scanner.setMinHoldDays(index === 0 ? null : index + 1)
    }

    ScannerBlockLabel { width: sheet.inner; text: "BAND SETTINGS" }
    Row {
        width: sheet.inner
        visible: sheet.band !== null
        spacing: DesignMetrics.w(10)
        ScannerChoiceTile {
            onSelectionClick: sheet.page.selectionClick()
            objectName: "standardBand"
            width: (parent.width - parent.spacing) / 2
            selected: sheet.standard
            onTapped: sheet.scanner.setStandardBand()
            BollingerBandTile {
                width: parent.width
                title: "Standard"
                subtitle: sheet.band ? sheet.band.standardLabel : ""
                selected: sheet.standard
            }
        }
        ScannerChoiceTile {
            onSelectionClick: sheet.page.selectionClick()
            objectName: "customBand"
            width: (parent.width - parent.spacing) / 2
            selected: !sheet.standard
            onTapped: sheet.openCustomBand()
            BollingerBandTile {
                width: parent.width
                title: "Custom"
                icon: "sliders-horizontal"
                subtitle: sheet.standard || !sheet.scanner ? "Tap to set"
                          : sheet.scanner.period + " · " + BollingerKit.trimDecimal(sheet.scanner.multiplier) + "σ"
                selected: !sheet.standard
            }
        }
    }

    ScannerBlockLabel { width: sheet.inner; text: "PROXIMITY" }
    AppText { text: "How close to a band counts as near"; style: AppTextStyle.text12Regular.textTertiary }
    ScannerSegmentBar {
        onSelectionClick: sheet.page.selectionClick()
        objectName: "proximitySegments"
        width: sheet.inner
        visible: sheet.steps.length > 0
        segments: sheet.steps.map(step => BollingerKit.trimDecimal(step) + "%")
        selectedIndex: sheet.scanner ? Math.max(0, sheet.steps.indexOf(sheet.scanner.proximity)) : 0
        onChanged: index => sheet.scanner.setProximity(sheet.steps[index])
    }

    ScannerSheetActionBar {
        onSelectionClick: sheet.page.selectionClick()
        onMediumImpact: sheet.page.mediumImpact()
        width: sheet.inner
        onReset: {
            sheet.scanner.resetFilters()
            sheet.scanner.scan(false)
            sheet.closeWith(undefined)
        }
        onApply: {
            sheet.scanner.scan(false)
            sheet.closeWith(undefined)
        }
    }

    function openCustomBand() {
        if (!scanner || !band)
            return
        const custom = customBand.createObject(sheet.parent, {
            band: band, period: scanner.period, multiplier: scanner.multiplier })
        custom.present().then(record => {
            if (record && sheet.scanner)
                sheet.scanner.setCustomBand(record.period, record.multiplier)
        })
    }

    Component {
        id: customBand
        BollingerCustomBandSheet { destroyOnClose: true }
    }
}
