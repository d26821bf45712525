#include "features/depository/depositoryparticipants.h"

namespace tessaron {

DepositoryParticipantsNotifier::DepositoryParticipantsNotifier(MeroShareClient &client, QObject *parent)
    : StateNotifier(parent), m_client(client)
{
    reload();
}

QCoro::Task<> DepositoryParticipantsNotifier::load()
{
    auto result = co_await m_call.run(this, m_client.fetchDps());
    if (!result)
        co_return;
    if (result->ok())
        m_participants = result->value();
    finish(*result);
}

QVariantMap DepositoryParticipantsNotifier::highlighted(const QString &name, const QString &query)
{
    const QString q = query.trimmed().toLower();
    const qsizetype at = q.isEmpty() ? -1 : name.toLower().indexOf(q);
    if (at < 0)
        return {{QStringLiteral("before"), name}, {QStringLiteral("mark"), QString()},
            {QStringLiteral("after"), QString()}};
    return {{QStringLiteral("before"), name.left(at)}, {QStringLiteral("mark"), name.mid(at, q.size())},
        {QStringLiteral("after"), name.mid(at + q.size())}};
}

QVariantList DepositoryParticipantsNotifier::shown(const QString &query) const
{
    QVariantList rows;
    for (const MeroShareDp &dp : m_participants) {
        if (!dp.matches(query))
            continue;
        QVariantMap row = highlighted(dp.name, query);
        row.insert(QStringLiteral("code"), dp.code);
        row.insert(QStringLiteral("id"), dp.id);
        row.insert(QStringLiteral("name"), dp.name);
        rows.append(row);
    }
    return rows;
}

QString DepositoryParticipantsNotifier::caption(const QString &query) const
{
    const qsizetype shownCount = std::count_if(
        m_participants.begin(), m_participants.end(), [&](const MeroShareDp &dp) { return dp.matches(query); });
    if (shownCount == m_participants.size())
        return QStringLiteral("%1 brokers").arg(m_participants.size());
    return QStringLiteral("%1 of %2").arg(shownCount).arg(m_participants.size());
}

QString DepositoryParticipantsNotifier::nothingMatches(const QString &query)
{
    return QStringLiteral("Nothing matches \"%1\". Try part of the name, or the 5-digit number from your MeroShare "
                          "login page.")
        .arg(query);
}

} // namespace tessaron

#include "moc_depositoryparticipants.cpp"
