#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/stock_detail/fundamentals.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One key figure of the selected report, with its change against the next
// older report when both have it.
struct FundamentalMetricRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString changeText MEMBER changeText)
    Q_PROPERTY(QString changeTone MEMBER changeTone)
public:
    QString label;
    QString value;
    QString changeText; // "(12.50%)", empty without a change
    QString changeTone; // "gain", "loss", "neutral", empty without a change
    bool operator==(const FundamentalMetricRow &) const = default;
};

namespace fundamentalstab {

// By submission date as text, newest first; a report without one sorts last.
QList<FundamentalReport> sortNewestFirst(QList<FundamentalReport> reports);
QString formatRatio(const std::optional<double> &value); // two decimals, "—" when absent
QString formatThousands(const std::optional<double> &value); // in thousands, at most two decimals
QString formatReportType(const std::optional<QString> &type); // "Annual", "Quarterly" or as it came
// Against the older value's size; none without both or against zero.
std::optional<double> pctChange(const std::optional<double> &current, const std::optional<double> &older);
QList<FundamentalMetricRow> metricRows(const FundamentalReport &selected, const FundamentalReport *older);

// One key figure of a report as both layouts show it: the phone tab's label,
// the desktop grid's, the report's field and its text.
struct FigureField {
    const char *label;
    const char *deskLabel;
    std::optional<double> FundamentalReport::*field;
    QString (*format)(const std::optional<double> &);
};
// The key figures, top to bottom; the report type and submission date follow
// them in both layouts.
const QList<FigureField> &figureFields();

} // namespace fundamentalstab

// The fundamentals tab's state over a symbol's reports: QML sets `document`
// (a FundamentalsWatch's value) and reads which view to show, the period
// labels newest first, the selected period and its key figures.
class FundamentalsTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY documentChanged)
    // "loading", "error", "empty" or "reports".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    explicit FundamentalsTab(QObject *parent = nullptr);
    ~FundamentalsTab() override;

    QObject *document() const;
    void setDocument(QObject *document);
    const QString &view() const { return m_view; }
    QString errorText() const;
    const QStringList &periodLabels() const { return m_labels; }
    // Kept within the reports: a shorter list after a refresh shows its last
    // report at once, and that becomes the stored choice after the frame.
    int selectedIndex() const;
    int storedIndex() const { return m_selected; }
    GadgetList<FundamentalMetricRow> *rows() { return &m_rows; }

    Q_INVOKABLE void select(int position);

Q_SIGNALS:
    void documentChanged();
    void changed();

private:
    void rebuild();

    QPointer<FundamentalsDocument> m_document;
    QMetaObject::Connection m_link;
    QList<FundamentalReport> m_sorted;
    QStringList m_labels;
    QString m_view = QStringLiteral("loading");
    int m_selected = 0;
    GadgetList<FundamentalMetricRow> m_rows {&FundamentalMetricRow::label};
};

// QML: FundamentalsWatch { symbol: "NABIL" }; value is the symbol's reports,
// kept for the run (refresh() fetches them anew).
class FundamentalsWatch : public SymbolWatchOf<FundamentalsDocument> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ valueObject NOTIFY valueChanged)
public:
    explicit FundamentalsWatch(QObject *parent = nullptr) : SymbolWatchOf(fundamentalsProvider, parent) { }
    QObject *valueObject() const { return value(); }
};

} // namespace tessaron
