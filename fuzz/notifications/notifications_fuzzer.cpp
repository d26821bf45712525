// Feeds arbitrary bytes to the inbox reader (as a page of JSON) and to the
// link parser (as a notification's text). A page reads or fails with
// JsonReadError, a notification reads back from its own JSON the same, links
// are ordered, apart and within the text, and the rich text carries no
// markup of the server's own: only the links' anchors and line breaks.
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationlinks.h"
#include "market/models/jsonreaderror.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const QSet<QString> listed {QStringLiteral("NABIL"), QStringLiteral("NICA"), QStringLiteral("HBL")};

void readText(const QString &text, const QJsonObject &data)
{
    qsizetype after = 0;
    for (const NotificationLink &link : NotificationLinkParser::parse(text, data, listed)) {
        const qsizetype start = linkStart(link);
        const qsizetype end = linkEnd(link);
        check(start >= after && end > start && end <= text.size());
        // A symbol shows as written, a tool as written or (a tool's key) by its title.
        const QString written = text.mid(start, end - start);
        if (const auto *symbol = std::get_if<SymbolLink>(&link))
            check(symbol->text == written && symbol->symbol == written);
        else
            check(std::get<FeatureLink>(link).text == written
                || std::get<FeatureLink>(link).text == std::get<FeatureLink>(link).item.title);
        linkActionLabel(link);
        linkHref(link);
        after = end;
    }
    static const QRegularExpression ours(
        QStringLiteral(R"(<a href="[^"<>]*"><font color="#009E72"><b>[^<>]*</b></font></a>|<br>)"));
    QString html = linkedNotificationHtml(text, data, listed, QStringLiteral("#009E72"));
    check(!html.remove(ours).contains(QLatin1Char('<')));
}

void readPage(const QJsonObject &json)
{
    NotificationPage page;
    try {
        page = NotificationPage::fromJson(json);
    } catch (const JsonReadError &) {
        return;
    }
    for (const AppNotification &item : page.items) {
        check(AppNotification::fromJson(item.toJson()) == item);
        readText(item.title, item.data);
        readText(item.body, item.data);
        primaryNotificationLink(item.title, item.body, item.data, listed);
        deskSheetLink(item, listed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        if (const QJsonDocument document = QJsonDocument::fromJson(bytes); document.isObject())
            readPage(document.object());
        return 0;
    }
    // A text with the data a stock alert carries, its symbol and tool.
    const QJsonObject alert {{QStringLiteral("symbol"), QStringLiteral("NICA")},
        {QStringLiteral("feature"), data[0] % 4 == 1 ? QStringLiteral("rsi_filter") : QStringLiteral("RSI Filter")}};
    readText(QString::fromUtf8(bytes), alert);
    return 0;
}
