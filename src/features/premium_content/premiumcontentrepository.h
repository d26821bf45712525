#pragma once

#include "core/firebase/documentsnapshot.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;
struct WeeklySummaryModel;
struct NepseNewsModel;
struct WeeklyWatchlistModel;
struct BreakoutAlertModel;
struct StocksNearSupportModel;
struct BreakableResistanceModel;
struct StrongConsolidationModel;
struct BreakoutStockModel;
struct WeeklyTradeSetupModel;
struct SipStockModel;
struct InvestmentStockModel;

// What tells the research kinds apart: each kind's items live under
// premium_content/<document>/items, newest first by one field.
struct ResearchKind {
    const char *document;
    const char *orderField;
    int limit;
    // Whether the list may be narrowed to published items.
    bool publishedFilter;
    const char *listError;
    // Empty for a kind that is never read by id.
    const char *byIdError;
};

template <typename R> struct ResearchKindOf;
#define TESSARON_RESEARCH_KIND(Record, ...)                                                                            \
    template <> struct ResearchKindOf<Record> {                                                                        \
        static constexpr ResearchKind kind {__VA_ARGS__};                                                              \
    };
TESSARON_RESEARCH_KIND(WeeklySummaryModel, "weekly_summary", "weekEndDate", 10, true,
    "Error fetching weekly summaries: ", "Error fetching weekly summary by id: ")
TESSARON_RESEARCH_KIND(NepseNewsModel, "nepse_news", "publishedDate", 20, false,
    "Error fetching nepse news: ", "Error fetching nepse news by id: ")
TESSARON_RESEARCH_KIND(
    WeeklyWatchlistModel, "weekly_watchlist", "weekEndDate", 10, false, "Error fetching weekly watchlists: ", "")
TESSARON_RESEARCH_KIND(BreakoutAlertModel, "breakout_alerts", "publishedAt", 20, false,
    "Error fetching breakout alerts: ", "Error fetching breakout alert by id: ")
TESSARON_RESEARCH_KIND(
    StocksNearSupportModel, "stocks_near_support", "date", 20, true, "Error fetching stocks near support: ", "")
TESSARON_RESEARCH_KIND(
    BreakableResistanceModel, "breakable_resistance", "date", 20, true, "Error fetching breakable resistance: ", "")
TESSARON_RESEARCH_KIND(
    StrongConsolidationModel, "strong_consolidation", "date", 20, true, "Error fetching strong consolidation: ", "")
TESSARON_RESEARCH_KIND(BreakoutStockModel, "breakout_stock", "date", 20, true, "Error fetching breakout stocks: ", "")
TESSARON_RESEARCH_KIND(
    WeeklyTradeSetupModel, "weekly_trade_setup", "date", 20, true, "Error fetching weekly trade setups: ", "")
TESSARON_RESEARCH_KIND(SipStockModel, "sip_stocks", "createdAt", 20, true, "Error fetching SIP stocks: ", "")
TESSARON_RESEARCH_KIND(
    InvestmentStockModel, "investment_stocks", "createdAt", 20, true, "Error fetching investment stocks: ", "")
#undef TESSARON_RESEARCH_KIND

// The one path to the research items. A failed read prints its kind's line
// with the error to standard output and throws the error on, so that a
// failed read never shows as an empty kind or a missing item. One document
// that does not read as its record fails the whole list. Writes pass the
// database's error on unchanged.
class PremiumContentRepository {
public:
    explicit PremiumContentRepository(Firestore &firestore) : m_firestore(firestore) { }

    // Newest first, at most the kind's limit; publishedOnly narrows the kinds
    // that have the filter to items whose "isPublished" is true.
    template <typename R> QCoro::Task<QList<R>> list(bool publishedOnly = false)
    {
        const ResearchKind &kind = ResearchKindOf<R>::kind;
        try {
            QList<R> records = co_await listOrThrow<R>(publishedOnly);
            co_return records;
        } catch (...) {
            printReadError(kind.listError, std::current_exception());
            throw;
        }
    }
    // The same read without the printed line, for the editors.
    template <typename R> QCoro::Task<QList<R>> listOrThrow(bool publishedOnly = false)
    {
        const ResearchKind &kind = ResearchKindOf<R>::kind;
        const QList<DocumentSnapshot> documents = co_await query(kind, publishedOnly && kind.publishedFilter);
        QList<R> records;
        records.reserve(documents.size());
        for (const DocumentSnapshot &document : documents)
            records.append(R::fromFirestore(document));
        co_return records;
    }

    // Published or not; none when no document has the id (the empty text
    // names none).
    template <typename R> QCoro::Task<std::optional<R>> byId(QString id)
    {
        const ResearchKind &kind = ResearchKindOf<R>::kind;
        if (id.isEmpty())
            co_return std::nullopt;
        try {
            const std::optional<DocumentSnapshot> document = co_await read(kind, id);
            if (!document)
                co_return std::nullopt;
            co_return R::fromFirestore(*document);
        } catch (...) {
            printReadError(kind.byIdError, std::current_exception());
            throw;
        }
    }

    // The whole document under the record's id, replacing what was there.
    template <typename R> QCoro::Task<> create(R record)
    {
        return set(ResearchKindOf<R>::kind, record.id, record.toFirestore());
    }
    // The record's fields over the stored ones, "updatedAt" the server's time
    // of the write; fails for a missing document.
    template <typename R> QCoro::Task<> update(R record)
    {
        return updateFields(ResearchKindOf<R>::kind, record.id, record.toFirestore());
    }
    template <typename R> QCoro::Task<> remove(QString id) { return removeDocument(ResearchKindOf<R>::kind, id); }

    static QString itemsPath(const ResearchKind &kind);

private:
    QCoro::Task<QList<DocumentSnapshot>> query(const ResearchKind &kind, bool publishedOnly);
    // None when no document has the id.
    QCoro::Task<std::optional<DocumentSnapshot>> read(const ResearchKind &kind, QString id);
    QCoro::Task<> set(const ResearchKind &kind, QString id, QVariantMap fields);
    QCoro::Task<> updateFields(const ResearchKind &kind, QString id, QVariantMap fields);
    QCoro::Task<> removeDocument(const ResearchKind &kind, QString id);
    static void printReadError(const char *line, const std::exception_ptr &error);

    Firestore &m_firestore;
};

} // namespace tessaron
