import QtQuick
import QtTest
import Tessaron.Config

// The festive switch as QML sees it: a typed notifier from its watch. The
// tests start no remote configuration, so it stays loading and off.
TestCase {
    name: "Config"

    DashainSeasonWatch { id: season }

    function test_dashainSeasonWatch_givesTheSwitch_OffWhileLoading() {
        verify(season.value !== null, "the watch resolves its provider")
        verify(season.value.loading)
        compare(season.value.error, "")
        compare(season.value.enabled, false)
    }
}
