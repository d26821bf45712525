#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/portfolio_import_page/importfilepicker.h"
#include "market/portfolio_import/portfolioimportservice.h"
#include "market/repositories/portfolioproviders.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

// One stock of the file as the review shows it.
struct ImportEntryRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString ltpText MEMBER ltpText)
    Q_PROPERTY(QString unitsText MEMBER unitsText)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString fieldText MEMBER fieldText)
    Q_PROPERTY(QString hint MEMBER hint)
public:
    QString symbol;
    QString ltpText; // "LTP: 512.00", or "" without one
    QString unitsText;
    QString priceText; // "Rs 512.00" or "Rs --"
    QString fieldText; // the typed price
    QString hint; // the LTP, or "0.00"

    bool operator==(const ImportEntryRow &) const = default;
};

// A stock of the file that the portfolio already holds, with the user's choice.
struct ImportConflictRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString existingText MEMBER existingText)
    Q_PROPERTY(QString importingText MEMBER importingText)
    Q_PROPERTY(int resolution MEMBER resolution)
    Q_PROPERTY(QString explanation MEMBER explanation)
public:
    QString symbol;
    QString existingText; // "Existing: 10 units"
    QString importingText; // "Importing: 25 units"
    int resolution = 0; // PortfolioImportConflictResolution
    QString explanation;

    bool operator==(const ImportConflictRow &) const = default;
};

// The state of one import page: its step, the file read last with the
// prices typed for it and the choice per conflicting stock, and the import
// of the reviewed plan into the classic store. Texts of the dialogs and
// messages are made here so that tests read them without a page.
class ImportStocksNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ImportStocksWatch")
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool importing READ importing NOTIFY changed)
    Q_PROPERTY(bool manualPrices READ manualPrices NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(int stockCount READ stockCount NOTIFY changed)
    Q_PROPERTY(int conflictCount READ conflictCount NOTIFY changed)
    Q_PROPERTY(int pricedCount READ pricedCount NOTIFY changed)
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY changed)
    Q_PROPERTY(QString portfolioName READ portfolioName NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *entries READ entries CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *conflicts READ conflicts CONSTANT)
    Q_PROPERTY(tessaron::DialogFilePicker *picker READ picker CONSTANT)
public:
    ImportStocksNotifier(
        PortfolioRepository &repository, Clock &clock, DialogFilePicker &picker, QObject *parent = nullptr);
    ~ImportStocksNotifier() override;

    int step() const { return m_step; }
    bool loading() const { return m_loading; }
    bool importing() const { return m_importing; }
    bool manualPrices() const { return m_manualPrices; }
    bool hasPreview() const { return m_preview.has_value(); }
    int stockCount() const { return m_preview ? int(m_preview->entries.size()) : 0; }
    int conflictCount() const { return m_preview ? int(m_preview->conflicts.size()) : 0; }
    // Entries with a price above 0 or a typed price: the count on the button.
    int pricedCount() const;
    QStringList warnings() const { return m_preview ? m_preview->warnings : QStringList(); }
    const QString &portfolioName() const { return m_portfolioName; }
    GadgetList<ImportEntryRow> *entries() { return &m_entries; }
    GadgetList<ImportConflictRow> *conflicts() { return &m_conflicts; }
    DialogFilePicker *picker() { return &m_picker; }

    // The portfolio the page imports into; everything else starts afresh.
    Q_INVOKABLE void open(const QString &portfolioId, const QString &portfolioName);
    // 0 Guide, 1 Upload, 2 Verify (only with a file read).
    Q_INVOKABLE void goToStep(int step);
    // Promises "" when the file was read or the pick cancelled, else the
    // message to show ("Import failed: ...").
    Q_INVOKABLE QCoro::QmlTask pickFile();
    Q_INVOKABLE void setFieldText(const QString &symbol, const QString &text);
    Q_INVOKABLE void choosePriceMode(bool manual);
    Q_INVOKABLE void setResolution(const QString &symbol, int resolution);

    // The first steps of a confirm: typed prices become the entries' prices;
    // {missing: [symbols], title, text} for the missing-prices question.
    Q_INVOKABLE QVariantMap checkPrices();
    // The plan of the import: {count, title, text, replaceLine, mergeLine,
    // skipLine}, or {count: 0, error} when nothing would be written.
    Q_INVOKABLE QVariantMap planImport();
    // Writes the plan last made; promises {ok, message}.
    Q_INVOKABLE QCoro::QmlTask commitImport();

    // The same as tasks, for C++ callers.
    QCoro::Task<QString> pick();
    QCoro::Task<QVariantMap> commit();

    static QString resolutionExplanation(PortfolioImportConflictResolution resolution);
    // Whole counts without decimals, others with two.
    static QString countText(Decimal count);

Q_SIGNALS:
    void changed();

private:
    void rebuildRows();
    PortfolioImportEntryRef entry(const QString &symbol) const;

    PortfolioRepository &m_repository;
    DialogFilePicker &m_picker;
    // Shared with a pick in flight, which may outlive the page.
    std::shared_ptr<PortfolioImportService> m_service;
    QString m_portfolioId;
    QString m_portfolioName;
    int m_step = 0;
    std::optional<PortfolioImportPreview> m_preview;
    QHash<QString, PortfolioImportConflictResolution> m_resolutions;
    QHash<QString, QString> m_fieldTexts;
    std::optional<PortfolioImportPlan> m_plan;
    bool m_loading = false;
    bool m_importing = false;
    bool m_manualPrices = false;
    GadgetList<ImportEntryRow> m_entries {&ImportEntryRow::symbol};
    GadgetList<ImportConflictRow> m_conflicts {&ImportConflictRow::symbol};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

inline const auto importStocksProvider = construct<ImportStocksNotifier>("importStocksProvider",
    ProviderLifetime::AutoDispose, portfolioRepositoryProvider, clockProvider, importFilePickerProvider);

// QML: ImportStocksWatch { id: importer } gives importer.value, the notifier.
class ImportStocksWatch : public ProviderWatchOf<ImportStocksNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ImportStocksNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ImportStocksWatch(QObject *parent = nullptr) : ProviderWatchOf(importStocksProvider, parent) { }
};

} // namespace tessaron
