import QtQuick
import QtTest
import Tessaron.Desk

TestCase {
    name: "DeskFormat"

    function test_numbersFromScript_data() {
        return [
            { tag: "price", got: () => DeskFormat.price(1234567.891), text: "12,34,567.89" },
            { tag: "price null", got: () => DeskFormat.price(null), text: "-" },
            { tag: "price undefined", got: () => DeskFormat.price(undefined), text: "-" },
            { tag: "price NaN", got: () => DeskFormat.price(NaN), text: "-" },
            { tag: "whole", got: () => DeskFormat.whole(-2.5), text: "-3" },
            { tag: "compact", got: () => DeskFormat.compact(123456789), text: "12.35 Cr" },
            { tag: "compact decimals", got: () => DeskFormat.compact(123456789, 0), text: "12 Cr" },
            { tag: "rupees", got: () => DeskFormat.rupees(-4500), text: "-Rs 4.5 K" },
            { tag: "signed rupees", got: () => DeskFormat.signedRupees(0.1), text: "+Rs 0.10" },
            { tag: "amount", got: () => DeskFormat.amount(3348.48), text: "Rs 3,348.48" },
            { tag: "compact under a thousand", got: () => DeskFormat.compact(700), text: "700" },
            { tag: "percent", got: () => DeskFormat.percent(3.14159), text: "+3.14%" },
            { tag: "percent unsigned", got: () => DeskFormat.percent(-2.5, 2, false), text: "2.50%" },
            { tag: "percent negative zero", got: () => DeskFormat.percent(-0), text: "0.00%" },
            { tag: "signed", got: () => DeskFormat.signedNumber(12.3), text: "+12.30" },
            { tag: "signed rounds to zero", got: () => DeskFormat.signedNumber(-0.001), text: "0.00" },
            { tag: "percent rounds to zero", got: () => DeskFormat.percent(0.001), text: "0.00%" },
        ]
    }

    function test_numbersFromScript(data) {
        compare(data.got(), data.text)
    }

    function test_shownValueIsANumberOrNull() {
        compare(DeskFormat.shownValue(0.004), 0)
        compare(DeskFormat.shownValue(-1.236), -1.24)
        compare(DeskFormat.shownValue(0.04, 1), 0)
        compare(DeskFormat.shownValue(null), null)
        compare(DeskFormat.shownValue(undefined), null)
    }

    function test_datesFromScriptInNepalTime() {
        // 07:20 UTC is 13:05 in Nepal.
        const instant = new Date(Date.UTC(2023, 2, 5, 7, 20))
        compare(DeskFormat.date(instant), "Mar 5, 2023")
        compare(DeskFormat.day(instant), "Sun, Mar 5, 2023")
        compare(DeskFormat.time(instant), "1:05 PM")
        compare(DeskFormat.dateTime(instant), "Sun, Mar 5, 2023, 1:05 PM")
        compare(DeskFormat.date(null), "-")
        compare(DeskFormat.time(undefined), "-")
        compare(DeskFormat.dataDate("2023-07-01 to 2023-07-14"), "Jul 1, 2023 to Jul 14, 2023")
        compare(DeskFormat.dataDate(null), "")
        compare(DeskFormat.dataDate("  no dates  "), "no dates")
    }

    function test_sectorNames() {
        compare(DeskFormat.deskSectorName("Hotels & Tourism Index"), "Hotels & Tourism")
        compare(DeskFormat.deskSectorName("Hotels & Tourism Index", true), "Hotels")
    }
}
