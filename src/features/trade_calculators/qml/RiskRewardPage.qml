import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.TradeCalculators

// "/risk-reward": how many shares one trade's capital buys, what the stop
// loss costs and the target earns after the exchange's charges and tax.
Item {
    id: rrPage
    objectName: "riskRewardPage"

    property var router: null
    readonly property alias planner: plan

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    RiskRewardPlanner { id: plan }

    function toneColour(tone) {
        switch (tone) {
        case "gain": return AppColors.gain
        case "brand": return AppColors.brandGreen
        case "amber": return "#C98F0A"
        case "poorLoss": return AppColors.withOpacityFactor(AppColors.loss, 0.7)
        default: return AppColors.loss
        }
    }
    function calculate() {
        rrPage.mediumImpact()
        const error = plan.calculate()
        if (error.length > 0) {
            SnackBar.showErrorSnackBar(rrPage, error)
            return
        }
        rrPage.lightImpact()
        rrPage.scrollPending = true
        Qt.callLater(rrPage.scrollToResults)
    }
    // Once the column has laid the results out, they slide into view.
    property bool scrollPending: false
    function scrollToResults() {
        if (!scrollPending || !results.visible || results.height <= 0 || results.y <= 0)
            return
        scrollPending = false
        const y = results.mapToItem(scroller.contentItem, 0, 0).y
        scrollIn.to = Math.max(0, Math.min(y - DesignMetrics.w(12), scroller.contentHeight - scroller.height))
        scrollIn.restart()
    }
    function selectStock() {
        rrPage.selectionClick()
        return picker.createObject(rrPage).present().then(stock => {
            if (stock && rrPage)
                plan.selectStock(stock.symbol, stock.ltp)
        })
    }

    Component { id: picker; StockSearchSheet {} }

    // The desktop layout shows its own planner over the same arithmetic.
    Loader {
        anchors.fill: parent
        active: rrPage.DesktopLayout.isActive
        sourceComponent: DeskRiskRewardView { }
    }

    Item {
        anchors.fill: parent
        visible: !rrPage.DesktopLayout.isActive

        Rectangle { anchors.fill: parent; color: AppColors.background }

        CustomAppBar {
            id: appBar
            width: rrPage.width
            title: "Risk Reward Calculator"
            Component.onCompleted: if (rrPage.router) router = rrPage.router
        }

        Flickable {
            id: scroller
            objectName: "riskRewardScroll"
            anchors.top: appBar.bottom
            anchors.bottom: parent.bottom
            width: rrPage.width
            contentHeight: body.implicitHeight + DesignMetrics.w(40)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true
            NumberAnimation { id: scrollIn; target: scroller; property: "contentY"; duration: 300; easing.type: Easing.InOutQuad }

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: scroller.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(14)
                onImplicitHeightChanged: Qt.callLater(rrPage.scrollToResults)

                Rectangle {
                    width: body.width
                    height: bannerText.implicitHeight + DesignMetrics.w(24)
                    radius: DesignMetrics.w(10)
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                    AppIcon { id: bannerIcon; x: DesignMetrics.w(12); anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
                    AppText {
                        id: bannerText
                        anchors.verticalCenter: parent.verticalCenter
                        x: bannerIcon.x + bannerIcon.width + DesignMetrics.w(10)
                        width: parent.width - x - DesignMetrics.w(12)
                        wrapMode: Text.Wrap
                        text: "Calculate the maximum shares you can buy and analyze your potential risk and reward."
                        style: AppTextStyle.text13Regular.poppins.textPrimary
                    }
                }

                RrSection { text: "Select Stock" }
                Rectangle {
                    objectName: "stockBox"
                    width: body.width
                    height: DesignMetrics.w(56)
                    radius: DesignMetrics.w(12)
                    color: AppColors.card
                    border.color: AppColors.border
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: rrPage.selectStock() }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: DesignMetrics.w(14)
                        spacing: DesignMetrics.w(10)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "search"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                objectName: "stockBoxText"
                                text: plan.stockSymbol.length > 0 ? plan.stockSymbol : "Search and select a stock"
                                style: plan.stockSymbol.length > 0 ? AppTextStyle.text15SemiBold.poppins.textPrimary
                                                                   : AppTextStyle.text14Regular.poppins.textTertiary
                            }
                            AppText {
                                visible: plan.stockSymbol.length > 0
                                text: "LTP: Rs " + plan.stockLtp
                                style: AppTextStyle.text12Regular.poppins.textSecondary
                            }
                        }
                    }
                    AppIcon {
                        objectName: "clearStock"
                        visible: plan.stockSymbol.length > 0
                        anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        name: "x"; size: DesignMetrics.sp(18); color: AppColors.textSecondary
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: { rrPage.selectionClick(); plan.clearStock() } }
                    }
                }

                RrSection { text: "Total Capital" }
                CustomFormField {
                    objectName: "capitalField"
                    width: body.width
                    type: CustomFieldType.Number
                    hintText: "e.g. 500,000"
                    prefixIcon: RrPrefix {}
                    controller: plan.capital
                }
                Rectangle {
                    objectName: "maxQuantityBox"
                    width: body.width
                    height: visible ? DesignMetrics.w(60) : 0
                    visible: opacity > 0
                    opacity: plan.maxQuantityText.length > 0 ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    radius: DesignMetrics.w(10)
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                    Column {
                        x: DesignMetrics.w(14); anchors.verticalCenter: parent.verticalCenter
                        AppText { text: "Max Quantity"; style: AppTextStyle.text12Regular.poppins.textSecondary }
                        AppText { objectName: "maxQuantity"; text: plan.maxQuantityText; style: AppTextStyle.text15SemiBold.poppins.textPrimary }
                    }
                    Column {
                        anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14); anchors.verticalCenter: parent.verticalCenter
                        AppText { anchors.right: parent.right; text: "Investment"; style: AppTextStyle.text12Regular.poppins.textSecondary }
                        AppText { objectName: "previewInvestment"; anchors.right: parent.right; text: plan.previewInvestment; style: AppTextStyle.text15SemiBold.poppins.color(AppColors.brandGreen) }
                    }
                }

                RrSection { text: "Price Settings" }
                CustomFormField {
                    objectName: "entryField"
                    width: body.width
                    label: "Entry Price"
                    type: CustomFieldType.Decimal
                    hintText: "e.g. 1234.50"
                    prefixIcon: RrPrefix {}
                    controller: plan.entry
                }
                Row {
                    width: body.width
                    spacing: DesignMetrics.w(12)
                    Column {
                        width: (body.width - parent.spacing) / 2
                        spacing: DesignMetrics.w(6)
                        CustomFormField { objectName: "stopField"; width: parent.width; label: "Stop Loss"; type: CustomFieldType.Decimal; hintText: "e.g. 1180"; controller: plan.stopLoss }
                        RrPill { objectName: "riskPreview"; text: plan.riskPreview; colour: AppColors.loss }
                    }
                    Column {
                        width: (body.width - parent.spacing) / 2
                        spacing: DesignMetrics.w(6)
                        CustomFormField { objectName: "targetField"; width: parent.width; label: "Target Price"; type: CustomFieldType.Decimal; hintText: "e.g. 1350"; controller: plan.target }
                        RrPill { objectName: "rewardPreview"; text: plan.rewardPreview; colour: AppColors.gain }
                    }
                }
                CustomButton {
                    objectName: "rrCalculate"
                    width: body.width
                    height: DesignMetrics.w(48)
                    label: "Calculate"
                    textStyle: AppTextStyle.text16SemiBold.poppins.color("white")
                    onPressed: rrPage.calculate()
                }

                RrResults {
                    id: results
                    objectName: "rrResults"
                    width: body.width
                    visible: plan.showResult
                    result: plan.result
                    page: rrPage
                }
            }
        }
    }
}
