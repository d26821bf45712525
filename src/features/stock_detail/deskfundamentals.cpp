/*
 * Turns a list of fundamental reports into display-ready columns for a desktop grid and keeps them
 * in step with a notifier. columns() sorts the reports and formats each figure with its change
 * against the next older report; DeskFundamentalsGrid calls it from rebuild() whenever its
 * document changes and repacks the result as maps for QML. Rows are matched by position alone, so
 * rowLabels() and columns() must walk the same figure list and then add the same two closing rows.
 */
#include "features/stock_detail/deskfundamentals.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/stock_detail/deskstockformat.h"
#include "features/stock_detail/fundamentalstab.h"
#include "kits/desk/deskformat.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

namespace deskfundamentals {

namespace {

// The desk's mark for a missing figure in place of the phone tab's dash.
QString deskText(const QString &phoneText)
{
    return phoneText == QStringLiteral("—") ? DeskFormat::placeholder : phoneText;
}

} // namespace

QStringList rowLabels()
{
    QStringList labels;
    for (const fundamentalstab::FigureField &figure : fundamentalstab::figureFields())
        labels.append(QLatin1String(figure.deskLabel));
    return labels << QStringLiteral("Report type") << QStringLiteral("Submitted");
}

QList<DeskReportColumn> columns(const QList<FundamentalReport> &reports, const QDateTime &now)
{
    const QList<FundamentalReport> sorted = fundamentalstab::sortNewestFirst(reports);
    QList<DeskReportColumn> result;
    for (qsizetype j = 0; j < sorted.size(); ++j) {
        const FundamentalReport &report = sorted[j];
        // After the sort the next index holds the older report. With three reports, column 0
        // compares with 1, column 1 with 2, and column 2 with nothing, so its changes stay empty.
        const FundamentalReport *older = j + 1 < sorted.size() ? &sorted[j + 1] : nullptr;
        DeskReportColumn column {report.columnLabel(), {}, {}, {}};
        for (const fundamentalstab::FigureField &figure : fundamentalstab::figureFields()) {
            column.values.append(deskText(figure.format(report.*(figure.field))));
            const auto change
                = older ? fundamentalstab::pctChange(report.*(figure.field), older->*(figure.field)) : std::nullopt;
            column.changes.append(change ? DeskFormat::percent(change) : QString());
            // A change of exactly zero is "neutral"; a change that can't be worked out gets no
            // tone at all.
            column.tones.append(!change ? QString()
                    : *change > 0       ? QStringLiteral("gain")
                    : *change < 0       ? QStringLiteral("loss")
                                        : QStringLiteral("neutral"));
        }
        column.values.append(deskText(fundamentalstab::formatReportType(report.reportType)));
        column.values.append(deskstockformat::isoDate(report.submittedDate.value_or(QString()), now));
        // The two closing rows have no change, but need empty entries so that changes and tones
        // stay as long as values.
        for (int extra = 0; extra < 2; ++extra) {
            column.changes.append(QString());
            column.tones.append(QString());
        }
        result.append(column);
    }
    return result;
}

} // namespace deskfundamentals

DeskFundamentalsGrid::DeskFundamentalsGrid(QObject *parent) : QObject(parent) { }

DeskFundamentalsGrid::~DeskFundamentalsGrid() = default;

QObject *DeskFundamentalsGrid::document() const
{
    return m_document;
}

void DeskFundamentalsGrid::setDocument(QObject *document)
{
    // An object of another type casts to null and so clears the grid.
    auto *typed = qobject_cast<FundamentalsDocument *>(document);
    if (typed == m_document)
        return;
    // The old link goes first, or the previous document would still trigger rebuilds.
    disconnect(m_link);
    m_document = typed;
    if (m_document)
        m_link = connect(m_document, &StateNotifier::stateChanged, this, &DeskFundamentalsGrid::rebuild);
    Q_EMIT documentChanged();
    rebuild();
}

void DeskFundamentalsGrid::rebuild()
{
    const bool loaded = m_document && m_document->value().has_value();
    // An error hides reports already loaded, but not while a reload runs: then the old reports
    // stay in view, or "loading" if there are none.
    if (m_document && !m_document->loading() && !m_document->error().isEmpty())
        m_view = QStringLiteral("error");
    else if (!loaded)
        m_view = QStringLiteral("loading");
    else
        m_view = m_document->value()->isEmpty() ? QStringLiteral("empty") : QStringLiteral("reports");
    m_columns.clear();
    if (loaded) {
        // The application's clock decides whether a submission date shows its year.
        ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
        const QDateTime now = container ? container->read(clockProvider)->now() : QDateTime::currentDateTimeUtc();
        for (const DeskReportColumn &column : deskfundamentals::columns(*m_document->value(), now))
            m_columns.append(
                QVariantMap {{QStringLiteral("label"), column.label}, {QStringLiteral("values"), column.values},
                    {QStringLiteral("changes"), column.changes}, {QStringLiteral("tones"), column.tones}});
    }
    // view and columns share this signal, so it waits until both are set.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskfundamentals.cpp"
