import Tessaron.ScannerKit

// A results column that exists only while the reply's rows fill it.
DeskScanColumn {
    property bool present: true
}
