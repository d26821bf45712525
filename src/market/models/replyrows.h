#pragma once

#include <QByteArray>
#include <QException>
#include <QString>

namespace tessaron {

// The most rows one list of a reply may hold by default, far above the real
// market (a few hundred securities, pages of a hundred trades). The byte
// limits of the REST client and the live stream do not bound memory: a row of
// a few bytes becomes a model of a kilobyte. A longer list is refused whole
// before its rows become models.
inline constexpr qsizetype DefaultMaxReplyRows = 10'000;

// The row limit in force: TESSARON_MAX_REPLY_ROWS (a positive whole number)
// when set, else DefaultMaxReplyRows. Read once.
qsizetype maxReplyRows();

// A reply's list held more rows than maxReplyRows(). A QException, so that it
// reaches the waiting side from a worker.
class TooManyRowsError : public QException {
public:
    // `list`: the reply's key of the list ("stocks", "content").
    explicit TooManyRowsError(const QString &list);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    TooManyRowsError *clone() const override { return new TooManyRowsError(*this); }

private:
    QString m_message;
    QByteArray m_what;
};

// Throws TooManyRowsError for the reply's list `list` when it holds `rows`
// rows and that is more than maxReplyRows().
inline void checkReplyRows(qsizetype rows, const QString &list)
{
    if (rows > maxReplyRows())
        throw TooManyRowsError(list);
}

} // namespace tessaron
