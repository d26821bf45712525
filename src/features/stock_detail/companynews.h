#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "market/repositories/resultnotifier.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tessaron {

class FirebaseFunctions;

// One announcement of a company, as "get_company_news" gives it. Texts are
// the server's; QML reads the headline and body without their markup and
// draws them as plain text only.
struct CompanyNewsItem {
    Q_GADGET
    Q_PROPERTY(QString headline READ plainHeadline)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QString newsType READ typeText)
    Q_PROPERTY(QString displayDate READ displayDate)
    Q_PROPERTY(QString plainBody READ plainBody)
    Q_PROPERTY(bool showsType READ showsType)
public:
    QString headline;
    std::optional<QString> body;
    std::optional<QString> newsType;
    std::optional<QString> newsSource;
    std::optional<QString> modifiedDate;
    std::optional<QString> submittedDate;
    int position = 0; // in the reply, the list's key

    // Numbers become their decimal text; absent or null texts none.
    static CompanyNewsItem fromVariant(const QVariantMap &json);

    // The submitted date, else the day part of the modified one, else empty.
    QString displayDate() const;
    // The body on one line, as a reader sees it: markup out, entities decoded,
    // runs of whitespace one blank.
    QString plainBody() const;
    QString plainHeadline() const;
    // The source trimmed; the type unchanged. Empty when none.
    QString sourceText() const { return newsSource.value_or(QString()).trimmed(); }
    QString typeText() const { return newsType.value_or(QString()); }
    // A type badge, except for the catch-all "others".
    bool showsType() const;

    bool operator==(const CompanyNewsItem &) const = default;
};

// Reads the reply of "get_company_news": the items in the reply's order.
// "success" false fails with its "error" (or a fixed sentence); a reply,
// "data", "news" or entry of the wrong kind fails the call.
QList<CompanyNewsItem> parseCompanyNews(const QVariant &result);

class CompanyNewsService {
public:
    explicit CompanyNewsService(std::shared_ptr<FirebaseFunctions> functions);
    virtual ~CompanyNewsService();

    // Virtual so that tests hold its replies. The symbol goes as given.
    virtual QCoro::Task<QList<CompanyNewsItem>> getCompanyNews(QString symbol);

protected:
    CompanyNewsService() = default;

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// A stock's news, fetched once per run and kept; refresh() fetches again
// with the old list shown meanwhile.
class CompanyNewsNotifier : public ResultNotifier<QList<CompanyNewsItem>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from CompanyNewsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *news READ news CONSTANT)
public:
    CompanyNewsNotifier(QString symbol, std::shared_ptr<CompanyNewsService> service, QObject *parent = nullptr);
    ~CompanyNewsNotifier() override;

    GadgetList<CompanyNewsItem> *news() { return &m_news; }
    bool isEmpty() const override { return m_news.size() == 0; }

protected:
    QCoro::Task<QList<CompanyNewsItem>> fetch() override;
    void show(const QList<CompanyNewsItem> &items) override;

private:
    QString m_symbol;
    std::shared_ptr<CompanyNewsService> m_service;
    // Items have no stable key of their own: rows are keyed by position.
    GadgetList<CompanyNewsItem> m_news {&CompanyNewsItem::position};
};

inline const auto companyNewsServiceProvider = construct<CompanyNewsService>(
    "companyNewsServiceProvider", ProviderLifetime::KeepAlive, firebaseFunctionsProvider);
inline const auto companyNewsProvider = constructFamily<CompanyNewsNotifier, QString>(
    "companyNewsProvider", ProviderLifetime::KeepAlive, companyNewsServiceProvider);

// QML: CompanyNewsWatch { symbol: "NABIL" }.
class CompanyNewsWatch : public SymbolWatchOf<CompanyNewsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CompanyNewsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit CompanyNewsWatch(QObject *parent = nullptr) : SymbolWatchOf(companyNewsProvider, parent) { }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::CompanyNewsItem)
