/*
 * Serves a simulated depository account over HTTP routes that the constructor registers. A login
 * checks the demo credentials, stores a random token with its expiry in m_sessions and returns it
 * in a header; the account routes look that token up before they answer. Portfolio and
 * transactions read one shared history, drawn from the market when first needed and then kept, so
 * their balances agree. The participant list and the route that drops sessions ask for no token.
 */
#include "standin/depository/depositoryservice.h"

#include "core/base/clock.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace tessaron::standin {

namespace {

// Demo logins of the local stand-in only; they open nothing but its own
// simulated account.
constexpr auto DefaultPassword = "demo-depository-123";
// Has to be one of the codes in Participants, because demoClientId finds the login's client id by
// it.
constexpr auto DemoDp = "13700";
constexpr auto DemoUser = "demo01";
// Uses the same password as DemoUser but is given no session, only the notice that the password
// has expired.
constexpr auto ExpiredUser = "expired01";
constexpr auto DemoDemat = "1301370000012345";

struct Participant {
    const char *code;
    int id;
    const char *name;
};

// Sorted as the back end sends them: not by name.
const Participant Participants[] = {{"13700", 128, "Sagar Capital Limited"}, {"10900", 55, "Himal Securities Ltd."},
    {"11200", 73, "Annapurna Bank Limited"}, {"12800", 101, "Everest Stock Brokers"},
    {"14100", 140, "Koshi Investment Company"}, {"11800", 88, "Bagmati Capital Markets"},
    {"10400", 31, "Gandaki Merchant Bank"}, {"13300", 117, "Lumbini Securities Pvt. Ltd."}};

// Gives 128 for the code 13700. A login has to send this id as a number, not the code.
int demoClientId()
{
    for (const Participant &p : Participants) {
        if (QLatin1String(p.code) == QLatin1String(DemoDp))
            return p.id;
    }
    return 0;
}

Response unauthorized()
{
    return Response::json(401, QJsonObject {{QStringLiteral("message"), QStringLiteral("Unauthorized")}});
}

// The quantity goes out as text under creditQty or debitQty, with a dash in the other, and once
// more as a signed number. A debit of 30 gives creditQty "-", debitQty "30" and tranactionQty -30.
QJsonObject movementJson(const DepositoryMovement &m, int id)
{
    const QString quantity = QString::number(m.quantity);
    return {{QStringLiteral("id"), id}, {QStringLiteral("script"), m.script},
        {QStringLiteral("scriptDesc"), m.scriptDesc}, {QStringLiteral("transactionDate"), m.date.toString(Qt::ISODate)},
        {QStringLiteral("creditQty"), m.credit ? quantity : QStringLiteral("-")},
        {QStringLiteral("debitQty"), m.credit ? QStringLiteral("-") : quantity},
        {QStringLiteral("tranactionQty"), m.credit ? m.quantity : -m.quantity},
        {QStringLiteral("balanceAfterTransaction"), m.balanceAfter}, {QStringLiteral("historyDesc"), m.historyDesc}};
}

} // namespace

// An unset and an empty variable both give the default. The constructor reads it once, so a later
// change does not reach a running service.
QString DepositoryService::passwordSetting(const QProcessEnvironment &env)
{
    const QString value = env.value(QStringLiteral("TESSARON_STANDIN_DEPOSITORY_PASSWORD"));
    return value.isEmpty() ? QString::fromLatin1(DefaultPassword) : value;
}

// The route handlers keep this, so the service must live as long as the server may call them.
DepositoryService::DepositoryService(
    Server &server, MarketService &market, Clock &clock, const QProcessEnvironment &env)
    : m_market(market), m_clock(clock), m_password(passwordSetting(env))
{
    registerRoutes(server);
}

// Later calls return the same rows, even if the market day has moved on since the first.
const DepositoryAccountHistory &DepositoryService::history()
{
    if (!m_history)
        m_history = DepositoryAccountHistory::draw(m_market);
    return *m_history;
}

// The whole trimmed header value is the key, so a token behind a word such as Bearer is not found.
// The end is fixed at login and use does not extend it; at exactly that time the token no longer
// counts.
bool DepositoryService::isSignedIn(const QByteArray &token) const
{
    const auto found = m_sessions.constFind(token.trimmed());
    return !token.trimmed().isEmpty() && found != m_sessions.constEnd() && m_clock.now() < *found;
}

void DepositoryService::registerRoutes(Server &server)
{
    const QString base = QStringLiteral("/depository/api");

    server.addRoute(QStringLiteral("GET"), base + QStringLiteral("/meroShare/capital/"), [](const Request &) {
        QJsonArray list;
        for (const Participant &p : Participants)
            list.append(QJsonObject {{QStringLiteral("code"), QString::fromLatin1(p.code)},
                {QStringLiteral("id"), p.id}, {QStringLiteral("name"), QString::fromLatin1(p.name)}});
        return Response::json(200, list);
    });

    server.addRoute(QStringLiteral("POST"), base + QStringLiteral("/meroShare/auth/"), [this](const Request &request) {
        const QJsonObject body = request.jsonObject().value_or(QJsonObject());
        const QString username = body.value(QStringLiteral("username")).toString();
        // A missing body or a field of the wrong type reads as an empty value and fails here, with
        // the same answer as a wrong password.
        const bool known = body.value(QStringLiteral("clientId")).toInt() == demoClientId()
            && body.value(QStringLiteral("password")).toString() == m_password
            && (username == QLatin1String(DemoUser) || username == QLatin1String(ExpiredUser));
        if (!known)
            return unauthorized();
        const bool expired = username == QLatin1String(ExpiredUser);
        // Two 64-bit numbers from the system's generator in hex, without padding, so the length
        // varies up to 32 digits.
        const QByteArray token = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
            + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        // The expired user gets the same success message but neither a session nor the header, so
        // a client has to look at passwordExpired. Expiry is set and checked by the same clock, so
        // moving that clock forward ends sessions.
        if (!expired)
            m_sessions.insert(token, m_clock.now().addSecs(std::chrono::seconds(SessionLifetime).count()));
        Response response = Response::json(QJsonObject {{QStringLiteral("passwordExpired"), expired},
            {QStringLiteral("accountExpired"), false}, {QStringLiteral("dematExpired"), false},
            {QStringLiteral("message"), QStringLiteral("Log in successful.")}});
        if (!expired)
            response.withHeader("Authorization", token);
        return response;
    });

    server.addRoute(
        QStringLiteral("GET"), base + QStringLiteral("/meroShare/ownDetail/"), [this](const Request &request) {
            if (!isSignedIn(request.header("authorization")))
                return unauthorized();
            return Response::json(QJsonObject {{QStringLiteral("name"), QStringLiteral("Demo User")},
                {QStringLiteral("demat"), QString::fromLatin1(DemoDemat)},
                {QStringLiteral("clientCode"), QString::fromLatin1(DemoDp)}, {QStringLiteral("username"), DemoUser}});
        });

    server.addRoute(
        QStringLiteral("POST"), base + QStringLiteral("/meroShareView/myPortfolio/"), [this](const Request &request) {
            if (!isSignedIn(request.header("authorization")))
                return unauthorized();
            const auto &securities = m_market.data().universe().securities();
            QJsonArray items;
            for (const auto &[symbol, units] : history().balances) {
                // Units stay as drawn, while the price is asked from the market at each request. A
                // symbol that the universe lacks is listed under its own name at price 0.
                const int index = m_market.data().universe().indexOfSymbol(symbol);
                const double close = index >= 0 ? m_market.quote(index).ltp : 0;
                items.append(QJsonObject {{QStringLiteral("script"), symbol},
                    {QStringLiteral("scriptDesc"), index >= 0 ? securities[std::size_t(index)].companyName : symbol},
                    {QStringLiteral("currentBalance"), units}, {QStringLiteral("lastTransactionPrice"), close},
                    {QStringLiteral("valueOfLastTransPrice"), close * units}});
            }
            return Response::json(QJsonObject {
                {QStringLiteral("meroShareMyPortfolio"), items}, {QStringLiteral("totalItems"), items.size()}});
        });

    server.addRoute(
        QStringLiteral("POST"), base + QStringLiteral("/meroShareView/myTransaction/"), [this](const Request &request) {
            if (!isSignedIn(request.header("authorization")))
                return unauthorized();
            const QJsonObject body = request.jsonObject().value_or(QJsonObject());
            // Values out of range are pulled in, not refused: page 0 becomes 1, and size ends up
            // between 1 and PageLimit.
            const int page = std::max(1, body.value(QStringLiteral("page")).toInt(1));
            const int size = std::clamp(body.value(QStringLiteral("size")).toInt(PageLimit), 1, PageLimit);
            const QList<DepositoryMovement> &all = history().movements;
            QJsonArray rows;
            // If size is 20, page 3 starts at i = 40 and carries the ids 41 to 60, id 1 being the
            // newest movement. The product is worked out in qsizetype because a large page could
            // overflow an int. A page past the end has no rows but still the full totalItems.
            for (qsizetype i = qsizetype(page - 1) * size; i < all.size() && rows.size() < size; ++i)
                rows.append(movementJson(all[i], int(i) + 1));
            return Response::json(QJsonObject {
                {QStringLiteral("transactionView"), rows}, {QStringLiteral("totalItems"), int(all.size())}});
        });

    server.addRoute(
        QStringLiteral("POST"), QStringLiteral("/__standin/depository/expire-sessions"), [this](const Request &) {
            // Tokens given out before now get 401, just as after their expiry, until the client
            // logs in again. The history is kept.
            m_sessions.clear();
            return Response::json(QJsonObject {});
        });
}

} // namespace tessaron::standin
