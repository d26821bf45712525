#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/portfolio_file_import/fileimportsheetstate.h"
#include "features/portfolio_import_page/importfilepicker.h"
#include "market/portfolio/portfoliov3providers.h"

namespace tessaron {

// One service around the portfolio store and the process's file dialog.
inline const auto fileImportServiceProvider = construct<FileImportService>("fileImportServiceProvider",
    ProviderLifetime::KeepAlive, portfolioV3RepositoryProvider, importFilePickerProvider, clockProvider);
inline const auto fileImportSheetStateProvider = construct<FileImportSheetState>(
    "fileImportSheetStateProvider", ProviderLifetime::AutoDispose, fileImportServiceProvider);

// QML: FileImportSheetWatch { id: importer } gives importer.value, the sheet's state.
class FileImportSheetWatch : public ProviderWatchOf<FileImportSheetState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FileImportSheetState *value READ value NOTIFY valueChanged)
public:
    explicit FileImportSheetWatch(QObject *parent = nullptr) : ProviderWatchOf(fileImportSheetStateProvider, parent) { }
};

// QML: ImportFilePickerWatch { id: picker } gives picker.value, the file dialog's seam.
class ImportFilePickerWatch : public ProviderWatchOf<DialogFilePicker> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DialogFilePicker *value READ value NOTIFY valueChanged)
public:
    explicit ImportFilePickerWatch(QObject *parent = nullptr) : ProviderWatchOf(importFilePickerProvider, parent) { }
};

} // namespace tessaron
