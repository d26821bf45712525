#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class DataDir;
class DocumentStore;
class FunctionRegistry;
class Server;

// The demo depository login that "apply_ipo" accepts. The password, PIN and
// CRN are settings (TESSARON_STANDIN_DEPOSITORY_PASSWORD, _PIN, _CRN) with
// the defaults of standin/README.md.
struct DepositoryLogin {
    QString dpId;
    QString username;
    QString password;
    QString transactionPin;
    QString crn;
    QString boid;
    static DepositoryLogin demo(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
};

// One issue of the stand-in's pipeline, dated from the Nepal day it was made for.
struct PipelineIssue {
    QString id;
    QString symbol;
    QString company;
    QString type;
    std::optional<QDate> opening;
    std::optional<QDate> closing;
    std::optional<QDate> allotment;
    std::optional<QDate> listing;
    // The issuer's application to the regulator and its approval, weeks
    // before the issue opens: the pipeline lists the newest application first.
    QDate applied;
    QDate approved;
    int price = 100;
    int units = 0;
    int minUnits = 10;
    int maxUnits = 0;
    double subscriptionPercent = 0;
    // The result site's number for a closed issue.
    int companyId = 0;

    bool isOpenOn(const QDate &day) const;
    bool isClosedBefore(const QDate &day) const { return closing && *closing < day; }
    bool resultPublished(const QDate &day) const { return isClosedBefore(day) && allotment && *allotment <= day; }
    QJsonObject document() const;
};

// About thirty issues of the seven types around the given Nepal day.
QList<PipelineIssue> pipelineIssues(const QDate &nepalToday);
// Writes them under their fixed ids; the collection's other documents stay.
bool writePipeline(DocumentStore &store, const QList<PipelineIssue> &issues);

// Who applied for which issue: BOID and symbol only, one owner-only JSON
// file ("ipo/applications.json"). The demo BOID counts as applied for every
// closed issue.
class ApplicationBook {
public:
    ApplicationBook(QString file, QString seededBoid);
    bool applied(const QString &symbol, const QString &boid) const;
    // False when it was there already or cannot be stored.
    bool record(const QString &symbol, const QString &boid);

private:
    QString m_file;
    QString m_seededBoid;
    mutable QMutex m_mutex;
};

// A captcha: five digits drawn with noise into a PNG; answers once, for two minutes.
class CaptchaBook {
public:
    struct Captcha {
        QString id;
        QByteArray png;
    };
    explicit CaptchaBook(Clock &clock);
    Captcha issue();
    // True once for the right text of a live captcha.
    bool take(const QString &id, const QString &text);
    // The text drawn in an image this book made; empty for any other. The
    // next `garbled` answers are wrong on purpose.
    QString read(const QByteArray &image);
    void garble(int count);

    static QByteArray draw(const QString &digits, quint32 seed);

private:
    struct Entry {
        QString text;
        qint64 expiresMs;
    };
    Clock &m_clock;
    QMutex m_mutex;
    QHash<QString, Entry> m_live;
    QHash<QByteArray, QString> m_byHash;
    quint32 m_counter = 0;
    int m_garbled = 0;
};

// The IPO services: "ipo_pipeline" rewritten now, the callable "apply_ipo",
// the result site under "/ipo-result-site/", the captcha reader at
// "/captcha-ocr/read" with its hook "/__standin/ocr/garble", and a sign-in
// page of the depository at "/meroshare/".
class IpoStandin {
public:
    IpoStandin(Server &server, FunctionRegistry &functions, DocumentStore &store, const DataDir &dataDir, Clock &clock);
    ~IpoStandin();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// 1 ÷ times subscribed: the share of applicants who get 10 units; a stable
// draw of (symbol, BOID) falls under it or not.
bool allots(const QString &symbol, const QString &boid, double subscriptionPercent);

} // namespace tessaron::standin
