import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The review of the file read last: the counts, the price mode, the notes,
// the stocks with their prices, and the choice for each stock the
// portfolio already holds.
Column {
    id: verify
    property var importer: null
    property color green
    property color amber
    readonly property bool loaded: !!importer && importer.hasPreview
    readonly property var actions: ["Replace Existing", "Merge Holdings", "Skip Stock"]

    spacing: DesignMetrics.w(12)

    AppText {
        objectName: "noFileText"
        visible: !verify.loaded
        width: parent.width
        topPadding: DesignMetrics.w(40)
        horizontalAlignment: Text.AlignHCenter
        text: "No file loaded. Go back to upload."
        style: AppTextStyle.text14SemiBold
        color: AppColors.textSecondary
    }

    Row {
        visible: verify.loaded
        width: parent.width
        spacing: DesignMetrics.w(12)
        Repeater {
            model: [
                { name: "stocksMetric", label: "Stocks", value: verify.importer ? verify.importer.stockCount : 0 },
                { name: "conflictsMetric", label: "Conflicts", value: verify.importer ? verify.importer.conflictCount : 0 }
            ]
            delegate: ImportCard {
                required property var modelData
                objectName: modelData.name
                width: (verify.width - DesignMetrics.w(12)) / 2
                Column {
                    spacing: DesignMetrics.w(2)
                    AppText {
                        objectName: "metricValue"
                        text: modelData.value
                        style: AppTextStyle.text14Bold
                        font.pixelSize: DesignMetrics.sp(22)
                        color: AppColors.textPrimary
                    }
                    AppText { text: modelData.label; style: AppTextStyle.text12Regular; color: AppColors.textSecondary }
                }
            }
        }
    }

    ImportCard {
        objectName: "priceModeCard"
        visible: verify.loaded
        width: parent.width
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            AppText { text: "Import Price Mode"; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(10)
                Repeater {
                    model: [{ name: "ltpMode", label: "Import based on LTP", manual: false },
                            { name: "manualMode", label: "Enter WACC manually", manual: true }]
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool selected: !!verify.importer && verify.importer.manualPrices === modelData.manual
                        objectName: modelData.name
                        width: (parent.width - DesignMetrics.w(10)) / 2
                        height: DesignMetrics.w(44)
                        radius: DesignMetrics.w(10)
                        color: selected ? Qt.rgba(verify.green.r, verify.green.g, verify.green.b, 0.12) : AppColors.container
                        border.color: selected ? verify.green : AppColors.border
                        border.width: selected ? 1.5 : 1
                        AppText {
                            anchors.centerIn: parent
                            width: parent.width - DesignMetrics.w(12)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData.label
                            style: AppTextStyle.text12Regular
                            color: parent.selected ? verify.green : AppColors.textSecondary
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: verify.importer.choosePriceMode(modelData.manual)
                        }
                    }
                }
            }
        }
    }

    ImportCard {
        objectName: "warningsCard"
        visible: verify.loaded && verify.importer.warnings.length > 0
        width: parent.width
        tint: Qt.rgba(verify.amber.r, verify.amber.g, verify.amber.b, 0.12)
        edge: Qt.rgba(verify.amber.r, verify.amber.g, verify.amber.b, 0.5)
        Column {
            width: parent.width
            spacing: DesignMetrics.w(6)
            Row {
                spacing: DesignMetrics.w(8)
                AppIcon { name: "alert-triangle"; size: DesignMetrics.w(16); color: verify.amber }
                AppText { text: "Notes"; style: AppTextStyle.text14SemiBold; color: verify.amber }
            }
            Repeater {
                model: verify.loaded ? verify.importer.warnings : []
                delegate: AppText {
                    required property string modelData
                    objectName: "warningLine"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "  •  " + modelData
                    style: AppTextStyle.text12Regular
                    color: AppColors.textPrimary
                }
            }
        }
    }

    ImportCard {
        objectName: "stockList"
        visible: verify.loaded
        width: parent.width
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            AppText { text: "Stocks to Import"; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
            Row {
                width: parent.width
                AppText { width: parent.width * 0.4; text: "Symbol"; style: AppTextStyle.text11Regular; color: AppColors.textTertiary }
                AppText { width: parent.width * 0.2; text: "Units"; horizontalAlignment: Text.AlignHCenter; style: AppTextStyle.text11Regular; color: AppColors.textTertiary }
                AppText {
                    objectName: "priceHeader"
                    width: parent.width * 0.4
                    horizontalAlignment: Text.AlignRight
                    text: verify.loaded && verify.importer.manualPrices ? "WACC (Rs)" : "Price (Rs)"
                    style: AppTextStyle.text11Regular
                    color: AppColors.textTertiary
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.divider }
            Repeater {
                model: verify.loaded ? verify.importer.entries : null
                delegate: Item {
                    id: row
                    required property string symbol
                    required property string ltpText
                    required property string unitsText
                    required property string priceText
                    required property string fieldText
                    required property string hint
                    objectName: "entry_" + symbol
                    width: parent.width
                    height: DesignMetrics.w(48)
                    Column {
                        width: parent.width * 0.4
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { text: row.symbol; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
                        AppText {
                            objectName: "entryLtp"
                            visible: row.ltpText !== ""
                            text: row.ltpText
                            style: AppTextStyle.text11Regular
                            color: AppColors.textTertiary
                        }
                    }
                    AppText {
                        objectName: "entryUnits"
                        x: parent.width * 0.4
                        width: parent.width * 0.2
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: row.unitsText
                        style: AppTextStyle.text12Regular
                        color: AppColors.textPrimary
                    }
                    AppText {
                        objectName: "entryPrice"
                        visible: !verify.importer.manualPrices
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.priceText
                        style: AppTextStyle.text12Regular
                        color: AppColors.textPrimary
                    }
                    TextField {
                        objectName: "entryPriceField"
                        visible: verify.importer.manualPrices
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.38
                        height: DesignMetrics.w(38)
                        horizontalAlignment: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*\.?[0-9]*/ }
                        leftPadding: DesignMetrics.w(34)
                        text: row.fieldText
                        placeholderText: row.hint
                        placeholderTextColor: AppColors.textTertiary
                        color: AppColors.textPrimary
                        font.pixelSize: DesignMetrics.sp(13)
                        background: Rectangle {
                            radius: DesignMetrics.w(8)
                            color: AppColors.container
                            border.color: parent.activeFocus ? verify.green : AppColors.border
                        }
                        AppText {
                            x: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Rs "
                            style: AppTextStyle.text12Regular
                            color: AppColors.textSecondary
                        }
                        onTextEdited: verify.importer.setFieldText(row.symbol, text)
                    }
                }
            }
        }
    }

    Column {
        objectName: "conflictSection"
        visible: verify.loaded && verify.importer.conflictCount > 0
        width: parent.width
        spacing: DesignMetrics.w(8)
        AppText { text: "Resolve Conflicts"; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
        AppText {
            text: "These stocks already exist in this portfolio."
            style: AppTextStyle.text12Regular
            color: AppColors.textSecondary
        }
        Repeater {
            model: verify.loaded ? verify.importer.conflicts : null
            delegate: ImportCard {
                id: conflict
                required property string symbol
                required property string existingText
                required property string importingText
                required property int resolution
                required property string explanation
                objectName: "conflict_" + symbol
                width: parent.width
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    Row {
                        width: parent.width
                        AppText { width: parent.width / 2; text: conflict.symbol; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
                        AppText {
                            objectName: "conflictExisting"
                            width: parent.width / 2
                            horizontalAlignment: Text.AlignRight
                            text: conflict.existingText
                            style: AppTextStyle.text12Regular
                            color: AppColors.textSecondary
                        }
                    }
                    AppText {
                        objectName: "conflictImporting"
                        text: conflict.importingText
                        style: AppTextStyle.text12Regular
                        color: AppColors.textSecondary
                    }
                    CustomFormDropdown {
                        objectName: "conflictAction"
                        width: parent.width
                        label: "Action"
                        value: verify.actions[conflict.resolution]
                        options: verify.actions
                        onPicked: option => verify.importer.setResolution(conflict.symbol, verify.actions.indexOf(option))
                    }
                    AppText {
                        objectName: "conflictExplanation"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: conflict.explanation
                        style: AppTextStyle.text11Regular
                        color: AppColors.textTertiary
                    }
                }
            }
        }
    }
}
