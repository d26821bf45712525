/*
 * Turns a FundamentalsDocument's reports into what the tab displays: a view name, period labels
 * and rows of key figures. The free functions sort, format and compare without touching the tab's
 * state. Setting a document, a state change in it and select() all lead to rebuild(), which
 * derives everything anew from the document and m_selected. Rows compare the selected report with
 * the one after it in m_sorted, so the newest-first order must be in place before they are built.
 */
#include "features/stock_detail/fundamentalstab.h"

#include "kits/desk/deskformat.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace fundamentalstab {

QList<FundamentalReport> sortNewestFirst(QList<FundamentalReport> reports)
{
    // Dates compare as plain text, which follows time only for year-first, zero-padded forms such
    // as "2024-03-01". The stable sort keeps reports with equal or missing dates in the order they
    // came.
    std::stable_sort(reports.begin(), reports.end(), [](const FundamentalReport &a, const FundamentalReport &b) {
        return a.submittedDate.value_or(QString()) > b.submittedDate.value_or(QString());
    });
    return reports;
}

QString formatRatio(const std::optional<double> &value)
{
    return value ? DeskFormat::price(value) : QStringLiteral("—");
}

QString formatThousands(const std::optional<double> &value)
{
    if (!value)
        return QStringLiteral("—");
    // For example 1234500 becomes 1234.5, is formatted as "1,234.50" and ends as "1,234.5".
    QString text = DeskFormat::price(*value / 1000);
    // At most two decimals, trailing zeros dropped.
    while (text.endsWith(u'0') && text.contains(u'.'))
        text.chop(1);
    // Once both decimals are gone the bare point is left: "2,000." becomes "2,000".
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString formatReportType(const std::optional<QString> &type)
{
    if (!type || type->isEmpty())
        return QStringLiteral("—");
    // "annual" is looked for first, so a text that holds both words reads "Annual".
    const QString lower = type->toLower();
    if (lower.contains(QLatin1String("annual")))
        return QStringLiteral("Annual");
    if (lower.contains(QLatin1String("quarter")))
        return QStringLiteral("Quarterly");
    return *type;
}

std::optional<double> pctChange(const std::optional<double> &current, const std::optional<double> &older)
{
    if (!current || !older || *older == 0)
        return std::nullopt;
    // Dividing by the absolute value keeps the sign meaningful for losses: from -10 to -5 is 5 /
    // 10 * 100 = +50, whereas dividing by -10 would turn the improvement into -50.
    return (*current - *older) / std::fabs(*older) * 100;
}

const QList<FigureField> &figureFields()
{
    // Built once and shared by reference; the order here is the order of the rows in metricRows().
    static const QList<FigureField> fields {
        {"EPS", "EPS", &FundamentalReport::eps, formatRatio},
        {"P/E Ratio", "P/E", &FundamentalReport::peValue, formatRatio},
        {"Net Worth / Share", "Net worth per share", &FundamentalReport::netWorthPerShare, formatRatio},
        {"Profit (Rs)", "Profit (Rs)", &FundamentalReport::profitAmount, formatThousands},
        {"Paid-up Capital (Rs)", "Paid-up capital (Rs)", &FundamentalReport::paidUpCapital, formatThousands},
    };
    return fields;
}

QList<FundamentalMetricRow> metricRows(const FundamentalReport &selected, const FundamentalReport *older)
{
    QList<FundamentalMetricRow> rows;
    for (const FigureField &figure : figureFields()) {
        FundamentalMetricRow row {QLatin1String(figure.label), figure.format(selected.*(figure.field)), {}, {}};
        // Without an older report, or with either figure missing, pctChange() gives nothing and
        // both change texts stay empty.
        if (const auto change = pctChange(selected.*(figure.field), older ? older->*(figure.field) : std::nullopt)) {
            // A rise carries no plus sign; a fall keeps its minus.
            row.changeText = u'(' + DeskFormat::price(change) + QStringLiteral("%)");
            row.changeTone = *change > 0 ? QStringLiteral("gain")
                : *change < 0            ? QStringLiteral("loss")
                                         : QStringLiteral("neutral");
        }
        rows.append(row);
    }
    rows.append({QStringLiteral("Report Type"), formatReportType(selected.reportType), {}, {}});
    rows.append({QStringLiteral("Submitted"), selected.submittedDate.value_or(QStringLiteral("—")), {}, {}});
    return rows;
}

} // namespace fundamentalstab

FundamentalsTab::FundamentalsTab(QObject *parent) : QObject(parent) { }

FundamentalsTab::~FundamentalsTab() = default;

QObject *FundamentalsTab::document() const
{
    return m_document;
}

void FundamentalsTab::setDocument(QObject *document)
{
    // An object of another type casts to null and is treated as no document.
    auto *typed = qobject_cast<FundamentalsDocument *>(document);
    if (typed == m_document)
        return;
    // The old link must go before m_link is overwritten, or the previous document would keep
    // triggering rebuild().
    disconnect(m_link);
    m_document = typed;
    if (m_document)
        m_link = connect(m_document, &StateNotifier::stateChanged, this, &FundamentalsTab::rebuild);
    Q_EMIT documentChanged();
    rebuild();
}

QString FundamentalsTab::errorText() const
{
    return m_document ? m_document->error() : QString();
}

int FundamentalsTab::selectedIndex() const
{
    // The empty case is handled apart because std::clamp needs an upper bound not below the lower
    // one, and here it would be -1.
    return m_sorted.isEmpty() ? 0 : std::clamp(m_selected, 0, int(m_sorted.size()) - 1);
}

void FundamentalsTab::select(int position)
{
    if (position < 0 || position >= m_sorted.size() || position == m_selected)
        return;
    m_selected = position;
    rebuild();
}

void FundamentalsTab::rebuild()
{
    // A document that has not delivered yet has no value, which differs from a delivered empty
    // list: the first shows "loading", the second "empty".
    const bool loaded = m_document && m_document->value().has_value();
    m_sorted = loaded ? fundamentalstab::sortNewestFirst(*m_document->value()) : QList<FundamentalReport>();
    // A settled error outranks reports loaded earlier; while a new load runs, those reports are
    // shown again.
    if (m_document && !m_document->loading() && !m_document->error().isEmpty())
        m_view = QStringLiteral("error");
    else if (!loaded)
        m_view = QStringLiteral("loading");
    else
        m_view = m_sorted.isEmpty() ? QStringLiteral("empty") : QStringLiteral("reports");

    m_labels.clear();
    for (const FundamentalReport &report : m_sorted)
        m_labels.append(report.columnLabel());
    // Read after m_sorted is replaced, since selectedIndex() clamps against its size.
    const int shown = selectedIndex();
    if (m_sorted.isEmpty())
        m_rows.clear();
    else
        m_rows.setRows(
            fundamentalstab::metricRows(m_sorted[shown], shown + 1 < m_sorted.size() ? &m_sorted[shown + 1] : nullptr));
    // With a stored 4 and three reports left, 2 is shown now and stored later. The timer clamps
    // again when it fires, so it fits the list of that moment, and having the tab as context drops
    // it if the tab is destroyed.
    if (!m_sorted.isEmpty() && shown != m_selected) {
        // The list got shorter: the clamped choice is stored once this frame is drawn.
        QTimer::singleShot(0, this, [this] { m_selected = selectedIndex(); });
    }
    // Emitted last, so that readers find the view, labels and rows already in step.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_fundamentalstab.cpp"
