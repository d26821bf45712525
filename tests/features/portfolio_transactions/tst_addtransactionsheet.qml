import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioTransactions
import Tessaron.PortfolioTransactionsTesting

TestCase {
    id: testCase
    name: "AddTransactionSheet"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    Component { id: sheetComponent; AddTransactionSheet {} }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
        const sheet = findChild(testCase, "addTransactionSheet")
        if (sheet)
            sheet.closeWith(undefined)
        tryVerify(() => findChild(testCase, "addTransactionSheet") === null, 2000, "the sheet is gone")
    }

    function open(properties) {
        const sheet = sheetComponent.createObject(testCase, Object.assign({portfolioId: "p1"}, properties || {}))
        sheet.present()
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        waitForRendering(sheet.contentItem)
        return sheet
    }
    function type(sheet, objectName, text) {
        const field = findChild(sheet.contentItem, objectName)
        const input = findChild(field, "appTextFieldInput")
        input.forceActiveFocus()
        input.selectAll()
        keySequence(StandardKey.Delete)
        for (const c of text)
            keyClick(c)
        return field
    }
    function tap(sheet, objectName) {
        const item = findChild(sheet.contentItem, objectName)
        verify(item, objectName)
        mouseClick(item)
        return item
    }

    function test_fieldsFollowTheType_data() {
        return [
            { tag: "buy, light", mode: lightMode, segment: "typeSegmentBuy", units: "Number of Units", price: true,
              source: true, sell: false, commission: true },
            { tag: "sell, dark", mode: darkMode, segment: "typeSegmentSell", units: "Number of Units", price: true,
              source: false, sell: true, commission: true },
            { tag: "dividend, light", mode: lightMode, segment: "typeSegmentDividend", units: "Dividend Amount",
              price: true, source: false, sell: false, commission: false },
            { tag: "bonus, dark", mode: darkMode, segment: "typeSegmentBonus", units: "Number of Bonus Units",
              price: false, source: false, sell: false, commission: false },
        ]
    }
    function test_fieldsFollowTheType(data) {
        theme.value.setThemeMode(data.mode)
        const sheet = open()
        compare(findChild(sheet.contentItem, "addTransactionTitle").text, "Add Transaction")
        compare(findChild(sheet.contentItem, "stockSymbol").text, "Tap to select a stock")
        tap(sheet, data.segment)
        const segment = findChild(sheet.contentItem, data.segment)
        compare(segment.color, AppColors.brandGreen)
        compare(findChild(sheet.contentItem, "typeSegmentBuy").color === AppColors.container, data.segment !== "typeSegmentBuy")
        compare(findChild(sheet.contentItem, "priceField").parent.visible, data.price)
        compare(findChild(sheet.contentItem, "sourceDropdown").parent.visible, data.source)
        compare(findChild(sheet.contentItem, "customWaccField").parent.visible, data.sell)
        compare(findChild(sheet.contentItem, "commissionField").parent.visible, data.commission)
        compare(sheet.form.unitsText, "")
        compare(findChild(sheet.contentItem, "unitsLabel").text, data.units)
        compare(sheet.sheetColor, AppColors.surface)
    }

    function test_typedFiguresShowTheExactCharges_data() {
        return [
            { tag: "Rs 50,000, light", mode: lightMode, units: "100", price: "500", shown: "Rs 212.50" },
            { tag: "Rs 1,100, dark", mode: darkMode, units: "11", price: "100", shown: "Rs 35.17" },
            { tag: "letters, light", mode: lightMode, units: "ab", price: "500", shown: "Rs 0" },
        ]
    }
    function test_typedFiguresShowTheExactCharges(data) {
        theme.value.setThemeMode(data.mode)
        const sheet = open()
        type(sheet, "unitsField", data.units)
        type(sheet, "priceField", data.price)
        compare(findChild(sheet.contentItem, "commissionText").text, data.shown)
        tap(sheet, "typeSegmentDividend")
        compare(sheet.form.commissionText, "0")
        tap(sheet, "typeSegmentSell")
        compare(findChild(sheet.contentItem, "commissionText").text, data.shown)
    }

    function test_submitShowsTheFieldMessagesAndKeepsTheSheet() {
        const sheet = open({selectedStock: {symbol: "NABIL", securityName: "Nabil Bank Limited",
                                            sectorName: "Commercial Banks", ltp: 512.4, change: -3.1,
                                            changePercent: -0.6}})
        compare(findChild(sheet.contentItem, "stockSymbol").text, "NABIL")
        compare(findChild(sheet.contentItem, "stockLtp").text, "LTP: Rs 512.40")
        type(sheet, "unitsField", "abc")
        // The button sits below the fold of the sheet's scrolling column.
        sheet.submit()
        compare(findChild(sheet.contentItem, "unitsField").errorText, "Please enter a valid number")
        compare(findChild(sheet.contentItem, "priceField").errorText, "Please enter a price")
        verify(sheet.opened)
    }

    function test_theStocksPriceIsGroupedAsEveryAmount() {
        const sheet = open({selectedStock: {symbol: "SHIVM", securityName: "Shivam Cements", sectorName: "",
                                            ltp: 1234.5, change: 12.3, changePercent: 1.01}})
        compare(findChild(sheet.contentItem, "stockLtp").text, "LTP: Rs 1,234.50")
    }

    function test_ipoSourceHidesTheChargesAndShowsTheNote() {
        const sheet = open()
        type(sheet, "unitsField", "10")
        type(sheet, "priceField", "100")
        sheet.form.source = 1
        compare(findChild(sheet.contentItem, "ipoNote").visible, true)
        compare(findChild(sheet.contentItem, "commissionField").parent.visible, false)
        compare(sheet.form.commissionText, "0")
        sheet.form.source = 2
        compare(findChild(sheet.contentItem, "ipoNote").visible, false)
        compare(findChild(sheet.contentItem, "commissionText").text, "Rs 35.15")
    }

    function test_theTaxChoicesMarkTheRate() {
        const sheet = open()
        tap(sheet, "typeSegmentSell")
        compare(findChild(sheet.contentItem, "customWaccField").hint, "e.g. 725.69")
        verify(findChild(sheet.contentItem, "cgtChoice7.5%").selected)
        tap(sheet, "cgtChoice5%")
        verify(findChild(sheet.contentItem, "cgtChoice5%").selected)
        verify(!findChild(sheet.contentItem, "cgtChoice7.5%").selected)
        verify(sheet.form.lowerCgt)
    }

    function test_aNewBuyIsWrittenAndAFailureKeepsTheSheet() {
        ClassicStoreFixture.reset(1)
        ClassicStoreFixture.failWrites = "offline"
        const sheet = open({selectedStock: {symbol: "NABIL", securityName: "", sectorName: "", ltp: 0, change: 0,
                                            changePercent: 0}})
        type(sheet, "unitsField", "100")
        type(sheet, "priceField", "500")
        sheet.submit()
        wait(100)
        verify(sheet.opened, "a refused write keeps the sheet")
        compare(sheet.form.unitsText, "100")
        compare(ClassicStoreFixture.transactionCount(), 0)

        ClassicStoreFixture.failWrites = ""
        sheet.submit()
        tryVerify(() => findChild(testCase, "addTransactionSheet") === null, 2000, "a written transaction closes it")
        compare(ClassicStoreFixture.written.join("|"), "add p1/NABIL")
        const stored = ClassicStoreFixture.storedText(0)
        verify(stored.indexOf("units: 100") > 0, stored)
        verify(stored.indexOf("commission: 212.5") > 0, stored)
        verify(stored.indexOf("source: TransactionSource.secondaryBuy") > 0, stored)
    }

    function test_theDatePickerOpensOnTheShownDayInAnyZone() {
        const sheet = open()
        // Nepal's midnight: the day before in every zone west of Nepal.
        sheet.form.pickDay(new Date(2024, 2, 5))
        compare(findChild(sheet.contentItem, "dateText").text, "Mar 05, 2024")
        sheet.selectDate()
        let shown = null
        tryVerify(() => (shown = findChild(testCase.Overlay.overlay, "selectedDate")) !== null, 2000,
                  "the picker opens")
        compare(shown.text, "Tue, 5 Mar")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.Overlay.overlay, "selectedDate") === null, 2000, "the picker closes")
        compare(findChild(sheet.contentItem, "dateText").text, "Mar 05, 2024")
    }

    function test_theStockBoxOpensTheSearchAndTakesThePick() {
        const sheet = open()
        tap(sheet, "stockBox")
        let search = null
        tryVerify(() => (search = findChild(sheet, "stockSearchSheet")) !== null && search.opened, 2000,
                  "the stock search opens")
        search.pick({symbol: "NICA", securityName: "NIC Asia Bank", sectorName: "Commercial Banks", ltp: 0,
                     change: 0, changePercent: 0})
        tryCompare(findChild(sheet.contentItem, "stockSymbol"), "text", "NICA", 2000)
        compare(sheet.form.symbol, "NICA")
    }
}
