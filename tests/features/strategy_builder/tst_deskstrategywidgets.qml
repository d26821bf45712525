import QtQuick
import QtTest
import Tessaron.StrategyBuilder

// The desk strategy widgets: the rule list's rows and controls, why a match
// passes, which match columns fit a width, and the builder preview's clicks.
TestCase {
    id: testCase
    name: "DeskStrategyWidgets"
    when: windowShown
    visible: true
    width: 1240
    height: 760

    readonly property var threeRules: [
        { kind: "rsi", kindIndex: 0, option: "oversold", label: "RSI oversold", kindLabel: "RSI" },
        { kind: "macd", kindIndex: 1, option: "bullish", label: "MACD above its signal line", kindLabel: "MACD" },
        { kind: "pe", kindIndex: 5, option: "pe_below", value: 15, label: "P/E below 15", kindLabel: "Fundamentals" },
    ]

    Component { id: ruleList; DeskStrategyRuleList { width: 260 } }
    Component { id: matchWhy; DeskStrategyMatchWhy { width: 320 } }
    Component { id: columnSet; DeskStrategyMatchColumns {} }
    Component { id: builderPreview; StrategyBuilderPreview { width: 900; height: 600 } }

    function rowsOf(list, name) {
        const rows = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    rows.push(child)
                walk(child)
            }
        }
        walk(list)
        return rows
    }

    function test_ruleList_data() {
        return [
            { tag: "empty, editable", rules: [], editable: true, labels: [], add: "Add rule" },
            { tag: "one rule, editable", rules: threeRules.slice(0, 1), editable: true, labels: ["RSI oversold"], add: "Add another rule" },
            { tag: "read-only", rules: threeRules, editable: false, labels: threeRules.map(r => r.label), add: "" },
        ]
    }

    function test_ruleList(data) {
        const removed = []
        const props = { rules: data.rules }
        if (data.editable) {
            props.removeAction = index => removed.push(index)
            props.addAction = () => removed.push("add")
        }
        const list = createTemporaryObject(ruleList, testCase, props)
        compare(rowsOf(list, "deskRuleLabel").map(l => l.text), data.labels)
        compare(rowsOf(list, "deskRuleRemove").length > 0, data.editable && data.labels.length > 0)
        const add = findChild(list, "deskRuleAddRow")
        compare(add.visible, data.add !== "")
        if (data.add !== "") {
            compare(findChild(add, "deskRuleAddLabel").text, data.add)
            mouseClick(add)
            compare(removed, ["add"])
        }
    }

    function test_ruleList_removingTheSecondOfThree_givesIndexOne() {
        const removed = []
        const list = createTemporaryObject(ruleList, testCase, { rules: threeRules, removeAction: i => removed.push(i),
                                                                 addAction: () => {} })
        mouseClick(rowsOf(list, "deskRuleRemove")[1])
        compare(removed, [1])
    }

    function test_matchWhy_data() {
        return [
            { tag: "one rule", count: 1, reasons: ["RSI 28.4"], callout: "Passes the rule" },
            { tag: "four rules", count: 4, reasons: ["RSI 28.4", "Hist +0.12", "%B 0.91", "P/E 11.0"], callout: "Passes all 4 rules" },
            { tag: "no reasons", count: 2, reasons: [], callout: "Passes all 2 rules" },
        ]
    }

    function test_matchWhy(data) {
        const why = createTemporaryObject(matchWhy, testCase, {
            match: { symbol: "NABIL", companyName: "Nabil Bank", sector: "", reasons: data.reasons }, ruleCount: data.count })
        compare(findChild(why, "matchWhyCallout").title, data.callout)
        compare(findChild(why, "matchWhyReasons").visible, data.reasons.length > 0)
        compare(rowsOf(why, "matchWhyReason").map(t => t.text), data.reasons)
    }

    // 26 + 92 + 92 + 16 + 16 + 130 + 2 x 170 = 712 for every column.
    function test_matchColumns_dropInOrder_data() {
        return [
            { tag: "all fit", width: 712, kept: ["stock", "ltp", "change", "gap", "Readings", "gap", "Sector"] },
            { tag: "sector goes first", width: 711, kept: ["stock", "ltp", "change", "gap", "Readings", "gap"] },
            { tag: "then its gap", width: 581, kept: ["stock", "ltp", "change", "gap", "Readings"] },
            { tag: "then change", width: 565, kept: ["stock", "ltp", "gap", "Readings"] },
            { tag: "then the price", width: 473, kept: ["stock", "gap", "Readings"] },
            { tag: "the readings stay", width: 200, kept: ["stock", "gap", "Readings"] },
        ]
    }

    function test_matchColumns_dropInOrder(data) {
        const set = createTemporaryObject(columnSet, testCase)
        const kept = set.fitted(data.width).map(c => c.kind === "text" ? c.label : c.kind)
        compare(kept, data.kept)
    }

    function test_matchColumns_cells() {
        const set = createTemporaryObject(columnSet, testCase, { stocks: null })
        const same = { symbol: "NTC", companyName: "NTC", sector: "Telecom", reasons: [] }
        const named = { symbol: "NABIL", companyName: "Nabil Bank", sector: "Commercial Banks", reasons: ["RSI 28.4", "Hist +0.12"] }
        compare(set.stockColumn.nameOf(same), "", "a name equal to the symbol shows no caption")
        compare(set.stockColumn.nameOf(named), "Nabil Bank")
        compare(set.readingsColumn.textOf(named), "RSI 28.4  ·  Hist +0.12")
        compare(set.readingsColumn.textOf(same), "-")
        compare(set.ltpColumn.textOf(named), "-", "a stock missing from the list has no price")
        compare(set.changeColumn.valueOf(named), null)
    }

    // One click opens the quick view 350 ms later; two on one row within
    // 350 ms open the stock and no quick view.
    function test_builderPreview_clicks_data() {
        return [
            { tag: "double click", taps: [["NABIL", 0], ["NABIL", 200]], opened: ["NABIL"], previewed: [] },
            { tag: "two slow clicks", taps: [["NABIL", 0], ["NABIL", 400]], opened: [], previewed: ["NABIL", "NABIL"] },
            { tag: "two rows", taps: [["NABIL", 0], ["NICA", 150]], opened: [], previewed: ["NICA"] },
        ]
    }

    function test_builderPreview_clicks(data) {
        const opened = []
        const previewed = []
        const preview = createTemporaryObject(builderPreview, testCase, {
            openAction: symbol => opened.push(symbol), previewAction: match => previewed.push(match.symbol) })
        let last = 0
        for (const [symbol, at] of data.taps) {
            wait(at - last)
            last = at
            preview.onTap({ symbol: symbol })
        }
        wait(450)
        compare(opened, data.opened)
        compare(previewed, data.previewed)
    }

    function test_builderPreview_withoutRules_offersToAddOne() {
        let asked = false
        const preview = createTemporaryObject(builderPreview, testCase, { rules: [], addAction: () => asked = true })
        verify(findChild(preview, "previewNoRules").visible)
        compare(findChild(preview, "previewHeader").title, "")
        findChild(preview, "previewNoRules").action()
        verify(asked)
    }
}
