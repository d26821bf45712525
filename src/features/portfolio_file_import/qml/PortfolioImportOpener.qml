import QtQuick
import Tessaron.PortfolioKit
import Tessaron.PortfolioFileImport

// The ways of bringing shares into one portfolio, declared by the page that
// offers them:
//   PortfolioImportOpener { id: imports; context: page; onDepositorySyncRequested: (id, name) => ... }
// open(portfolioId, portfolioName) shows the chooser and promises the choice;
// a file choice opens the file import for that portfolio, the depository
// choice asks the page for the sync (nothing happens until a page answers it).
QtObject {
    id: opener

    property Item context: null
    // The portfolio of the file import being opened.
    property string portfolioId
    property string portfolioName

    signal depositorySyncRequested(string portfolioId, string portfolioName)

    readonly property Component chooser: Component { Pv3ImportChooserSheet {} }
    readonly property Component fileSheet: Component {
        Pv3FileImportSheet { portfolioId: opener.portfolioId; portfolioName: opener.portfolioName }
    }

    // The file import alone, for the actions that skip the chooser.
    function openFileImport(id, name) {
        portfolioId = id
        portfolioName = name
        return Pv3Sheets.showPv3Sheet(context, fileSheet)
    }
    function open(id, name) {
        return Pv3Sheets.showPv3Sheet(context, chooser).then(choice => {
            if (choice === "meroShareAuto")
                opener.depositorySyncRequested(id, name)
            else if (choice === "meroShareFile" || choice === "tmsFile")
                opener.openFileImport(id, name)
            return choice
        })
    }
}
