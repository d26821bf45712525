/*
 * Fetches a company's announcements through a Firebase callable function, checks the shape of the
 * reply and offers the items to QML as a list. The notifier loads from its constructor: fetch()
 * asks the service, parseCompanyNews() turns the reply into items or throws an AppException, and
 * show() fills the list. Headline and body keep their markup in the item and lose it only when the
 * display getters read them.
 */
#include "features/stock_detail/companynews.h"

#include "core/base/markuptext.h"
#include "core/errors/appexception.h"
#include "core/firebase/firebasefunctions.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

namespace tessaron {

namespace {

// The service's own failures read as the server's sentence after "Exception: ".
AppException newsFailure(const QString &message)
{
    return AppException(AppExceptionKind::unknown, QStringLiteral("Exception: ") + message);
}

QString newsKind(const QVariant &value)
{
    return value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("null");
}

// A missing key gives an invalid variant and a JSON null a null one; both count as no value.
bool newsAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

std::optional<QString> optionalText(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (newsAbsent(value))
        return std::nullopt;
    // The shortest text that reads back as the number: 1.1, not 1.1000000000000001.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // A value with no text form, such as a nested map, gives an empty text here, which is present
    // and not none.
    return value.toString();
}

// The service and symbol are taken by value, so the coroutine's frame keeps them alive until the
// reply comes, even when the notifier is gone by then.
QCoro::Task<QList<CompanyNewsItem>> newsFrom(std::shared_ptr<CompanyNewsService> service, QString symbol)
{
    QCoro::Task<QList<CompanyNewsItem>> call = service->getCompanyNews(symbol);
    QList<CompanyNewsItem> items = co_await std::move(call);
    co_return items;
}

} // namespace

CompanyNewsItem CompanyNewsItem::fromVariant(const QVariantMap &json)
{
    CompanyNewsItem item;
    // The headline is the one text without a "none" state: an absent one becomes empty.
    item.headline = optionalText(json, QStringLiteral("headline")).value_or(QString());
    item.body = optionalText(json, QStringLiteral("body"));
    item.newsType = optionalText(json, QStringLiteral("newsType"));
    item.newsSource = optionalText(json, QStringLiteral("newsSource"));
    item.modifiedDate = optionalText(json, QStringLiteral("modifiedDate"));
    item.submittedDate = optionalText(json, QStringLiteral("submittedDate"));
    return item;
}

QString CompanyNewsItem::displayDate() const
{
    if (submittedDate && !submittedDate->isEmpty())
        return *submittedDate;
    // Ten characters hold the day of an ISO date: "2024-05-01T09:30:00" gives "2024-05-01". A
    // shorter text comes back whole.
    if (modifiedDate && !modifiedDate->isEmpty())
        return modifiedDate->left(10);
    return {};
}

QString CompanyNewsItem::plainBody() const
{
    return plainLineOf(body.value_or(QString()));
}

QString CompanyNewsItem::plainHeadline() const
{
    return plainLineOf(headline);
}

bool CompanyNewsItem::showsType() const
{
    const QString type = typeText();
    return !type.isEmpty() && type.compare(QLatin1String("others"), Qt::CaseInsensitive) != 0;
}

QList<CompanyNewsItem> parseCompanyNews(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        throw newsFailure(QStringLiteral("Unexpected response format: ") + newsKind(result));
    const QVariantMap reply = result.toMap();
    // A missing "success" does not equal false, so such a reply is still read for its data.
    if (reply.value(QStringLiteral("success")) == QVariant(false)) {
        const QVariant error = reply.value(QStringLiteral("error"));
        throw newsFailure(newsAbsent(error) ? QStringLiteral("Failed to fetch company news") : error.toString());
    }
    const QVariant data = reply.value(QStringLiteral("data"));
    if (!newsAbsent(data) && data.typeId() != QMetaType::QVariantMap)
        throw newsFailure(QStringLiteral("Unexpected \"data\": ") + newsKind(data));
    // Absent data converts to an empty map, so it ends as an empty list below and not as a
    // failure.
    const QVariant news = data.toMap().value(QStringLiteral("news"));
    if (newsAbsent(news))
        return {};
    if (news.typeId() != QMetaType::QVariantList)
        throw newsFailure(QStringLiteral("Unexpected \"news\": ") + newsKind(news));
    QList<CompanyNewsItem> items;
    for (const QVariant &entry : news.toList()) {
        // One entry of the wrong kind fails the whole reply; the items read before it are dropped.
        if (entry.typeId() != QMetaType::QVariantMap)
            throw newsFailure(QStringLiteral("Unexpected news entry: ") + newsKind(entry));
        CompanyNewsItem item = CompanyNewsItem::fromVariant(entry.toMap());
        // The size before appending is the index: the first item gets 0, the second 1.
        item.position = int(items.size());
        items.append(item);
    }
    return items;
}

CompanyNewsService::CompanyNewsService(std::shared_ptr<FirebaseFunctions> functions) : m_functions(std::move(functions))
{
}

CompanyNewsService::~CompanyNewsService() = default;

QCoro::Task<QList<CompanyNewsItem>> CompanyNewsService::getCompanyNews(QString symbol)
{
    // The local copy keeps the functions object alive across the co_await, should the service be
    // destroyed meanwhile.
    const std::shared_ptr<FirebaseFunctions> functions = m_functions;
    QCoro::Task<QVariant> call = functions->httpsCallable(QStringLiteral("get_company_news"))
                                     .call(QVariantMap {{QStringLiteral("symbol"), symbol}});
    const QVariant result = co_await std::move(call);
    co_return parseCompanyNews(result);
}

CompanyNewsNotifier::CompanyNewsNotifier(QString symbol, std::shared_ptr<CompanyNewsService> service, QObject *parent)
    : ResultNotifier(parent), m_symbol(std::move(symbol)), m_service(std::move(service))
{
    // This stands in the constructor's body because fetch() is virtual and reads m_symbol and
    // m_service, which are set by now.
    reload();
}

CompanyNewsNotifier::~CompanyNewsNotifier() = default;

QCoro::Task<QList<CompanyNewsItem>> CompanyNewsNotifier::fetch()
{
    return newsFrom(m_service, m_symbol);
}

void CompanyNewsNotifier::show(const QList<CompanyNewsItem> &items)
{
    QList<CompanyNewsItem> rows = items;
    // The list is keyed by position, so each row needs its own. Items from an overriding service
    // need not have passed parseCompanyNews() and may all still hold the default 0.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].position = i;
    m_news.setRows(rows);
}

} // namespace tessaron

#include "moc_companynews.cpp"
