/*
 * Serves a made-up set of share issues: a function for applying, a sign-in page and a result site
 * guarded by captchas. The issues are built around the current Nepal date, written to the document
 * store and kept in a state object that the handlers share. An application passes the login, PIN
 * and unit checks before it is recorded in a JSON file. A later result check spends a captcha,
 * looks for that record and settles the allotment from a hash. The issue list is only read once
 * construction is done, while the application and captcha books take their own locks.
 */
#include "standin/ipo/ipostandin.h"

#include "core/base/clock.h"
#include "standin/core/datadir.h"
#include "standin/core/functionregistry.h"
#include "standin/core/server.h"
#include "standin/core/standinlogging.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

namespace tessaron::standin {

namespace {

// Nepal is 5 hours 45 minutes ahead of UTC: 5 * 3600 + 45 * 60 = 20700.
constexpr int NepalOffsetSeconds = 20700;

// A variable that is set but empty counts as unset, so the fallback applies and callers do not get
// an empty text as long as their fallback has one.
QString setting(const QProcessEnvironment &env, const char *name, const char *fallback)
{
    const QString value = env.value(QString::fromLatin1(name));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

// Shifts the UTC instant by the offset and reads off the date, so the machine's own time zone
// plays no part. At 18:15 UTC the shifted time is 00:00, and the Nepal date is already the next
// day.
QDate nepalToday(const Clock &clock)
{
    return clock.now().toUTC().addSecs(NepalOffsetSeconds).date();
}

// A Nepal wall time of a day as the UTC text the database stores.
QString nepalTime(const QDate &day, int hour)
{
    // An hour of 10 becomes 04:15 UTC on the same day, written with a trailing Z.
    return QDateTime(day, QTime(hour, 0), Qt::OffsetFromUTC, NepalOffsetSeconds).toUTC().toString(Qt::ISODate);
}

} // namespace

// The password, PIN and CRN can be replaced through the environment; the participant, username and
// BOID are fixed. The BOID has to keep the form boidRule accepts, or the result check would refuse
// the demo account.
DepositoryLogin DepositoryLogin::demo(const QProcessEnvironment &env)
{
    DepositoryLogin login;
    login.dpId = QStringLiteral("13700");
    login.username = QStringLiteral("demo01");
    login.password = setting(env, "TESSARON_STANDIN_DEPOSITORY_PASSWORD", "demo-depository-123");
    login.transactionPin = setting(env, "TESSARON_STANDIN_DEPOSITORY_PIN", "1234");
    login.crn = setting(env, "TESSARON_STANDIN_DEPOSITORY_CRN", "CRN-DEMO-01");
    login.boid = QStringLiteral("1301370000012345");
    return login;
}

// Both end days count as open. An issue without an opening date is never open, and one with an
// opening but no closing date stays open from that day on.
bool PipelineIssue::isOpenOn(const QDate &day) const
{
    return opening && *opening <= day && (!closing || *closing >= day);
}

// Builds the stored form in two steps: plain values are encoded together, then the dates are added
// already encoded. The amount is multiplied as a double because the product can pass the range of
// a 32-bit int: 2,357,950 units at 1000 make 2,357,950,000.
QJsonObject PipelineIssue::document() const
{
    QJsonObject plain {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("company"), company},
        {QStringLiteral("sector"),
            type == QLatin1String("mutualFund") ? QStringLiteral("Mutual Fund") : QStringLiteral("Hydro Power")},
        {QStringLiteral("units"), units},
        {QStringLiteral("amount"), double(units) * price},
        {QStringLiteral("issueManager"), QStringLiteral("Demo Capital Ltd.")},
        {QStringLiteral("type"), type},
        {QStringLiteral("createdBy"), QStringLiteral("standin")},
        {QStringLiteral("issuePrice"), price},
        {QStringLiteral("priceMax"), price},
        {QStringLiteral("minApplyUnits"), minUnits},
        {QStringLiteral("maxApplyUnits"), maxUnits},
        {QStringLiteral("subscriptionPercent"), subscriptionPercent},
        {QStringLiteral("exchange"), QStringLiteral("NEPSE")},
        {QStringLiteral("registrar"), QStringLiteral("Demo Registrar Ltd.")},
    };
    QJsonObject fields = ValueCodec::fieldsFromPlain(plain);
    const QJsonObject null {{QStringLiteral("nullValue"), QJsonValue::Null}};
    // An absent date is stored as an explicit null, so each date field is present in the document
    // whether or not it has a value.
    auto day = [&](const char *name, const std::optional<QDate> &date, int hour) {
        fields.insert(QString::fromLatin1(name), date ? ValueCodec::timestamp(nepalTime(*date, hour)) : null);
    };
    day("openingDate", opening, 10);
    day("closingDate", closing, 17);
    day("allotmentDate", allotment, 12);
    day("listingDate", listing, 11);
    day("applicationDate", applied, 10);
    day("dateOfSebon", approved, 10);
    // The record is dated ten days before the opening, or before the closing if there is no
    // opening. With neither, the fixed day gives 22 December 2024, which does not move with the
    // clock.
    const QDate made = opening.value_or(closing.value_or(QDate(2025, 1, 1))).addDays(-10);
    day("createdAt", made, 9);
    day("updatedAt", made, 9);
    return fields;
}

// Makes 6 open, 8 upcoming and 16 closed issues, with each date counted from the given day. Those
// 30 issues use up the 30 rows of names exactly, so a longer loop needs more rows first.
QList<PipelineIssue> pipelineIssues(const QDate &today)
{
    static const char *const types[]
        = {"ipo", "ipoLocal", "ipoForeignEmployee", "rightShare", "fpo", "mutualFund", "debentures"};
    static const char *const names[][2] = {
        {"HIMRV", "Himal River Hydro Ltd."},
        {"TAMKSH", "Tamakoshi Sunrise Power Ltd."},
        {"KALIG", "Kaligandaki Gorge Energy Ltd."},
        {"MRDNG", "Mardi Ridge Hydro Ltd."},
        {"SNKPL", "Sankhu Power Ltd."},
        {"NMFD", "Namche Growth Fund"},
        {"DBN85", "Demo Bank Debenture 2085"},
        {"ARUNV", "Arun Valley Energy Ltd."},
        {"BHTPL", "Bhote Tara Power Ltd."},
        {"RSLIF", "Rastriya Life Assurance Ltd."},
        {"SGRMF", "Sagarmatha Balanced Fund"},
        {"GNDKI", "Gandaki Microfinance Ltd."},
        {"PKHRA", "Pokhara Lakeside Hotels Ltd."},
        {"JNKPR", "Janakpur Cement Ltd."},
        {"BTWL", "Butwal Hydro Works Ltd."},
        {"TRSLI", "Trishuli Hydro Ltd."},
        {"LMJNG", "Lamjung Hydro Ltd."},
        {"DLKHA", "Dolakha Energy Ltd."},
        {"MKLUH", "Makalu Hydro Ltd."},
        {"RPTIH", "Rapti Hydro Ltd."},
        {"SETIH", "Seti River Power Ltd."},
        {"KRNLI", "Karnali Power Ltd."},
        {"MDKHL", "Madi Khola Hydro Ltd."},
        {"TNHPL", "Tanahun Power Ltd."},
        {"ILAMT", "Ilam Tea Industries Ltd."},
        {"BRTNG", "Biratnagar Mills Ltd."},
        {"DHRNP", "Dharan Power Ltd."},
        {"NPJDB", "Nepal Jeevan Debenture 2090"},
        {"CHTWN", "Chitwan Wildlife Resorts Ltd."},
        {"MNSLU", "Manaslu Hydro Ltd."},
    };
    QList<PipelineIssue> issues;
    int n = 0;
    // Takes the next row of names and fills in what does not depend on the dates; ids run from
    // standin-ipo-01. The returned reference points into the list and holds only until the next
    // append, so each loop round finishes its issue before adding another.
    auto add = [&](const char *type) -> PipelineIssue & {
        PipelineIssue issue;
        issue.id = QStringLiteral("standin-ipo-%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        issue.symbol = QString::fromLatin1(names[n][0]);
        issue.company = QString::fromLatin1(names[n][1]);
        issue.type = QString::fromLatin1(type);
        issue.units = 1'000'000 + n * 123'450;
        issue.price = issue.type == QLatin1String("debentures") ? 1000
            : issue.type == QLatin1String("mutualFund")         ? 10
                                                                : 100;
        issue.minUnits = issue.type == QLatin1String("debentures") ? 25 : 10;
        // Zero stands for no upper limit, which is how apply_ipo reads it. Every second issue gets
        // it, so both cases occur.
        issue.maxUnits = n % 2 ? 0 : 5000;
        ++n;
        issues.append(issue);
        return issues.last();
    };
    // Open today: the first closes today.
    for (int i = 0; i < 6; ++i) {
        // The offsets repeat at different lengths to vary the windows: the first issue opens and
        // closes today, while the sixth opened two days ago and closes tomorrow. All of them
        // include today.
        PipelineIssue &issue = add(types[i % 7]);
        issue.opening = today.addDays(-(i % 3));
        issue.closing = today.addDays(i % 4);
        // Gives 150, 450 and 750 percent to the first, third and fifth issue and leaves the others
        // at zero.
        issue.subscriptionPercent = i % 2 ? 0 : 150.0 * (i + 1);
    }
    // Upcoming, the last one without dates yet.
    for (int i = 0; i < 8; ++i) {
        // Starting one type further on brings in debentures, which the six open issues do not
        // reach. The first issue opens in two days and closes in six.
        PipelineIssue &issue = add(types[(i + 1) % 7]);
        if (i < 7) {
            issue.opening = today.addDays(2 + i);
            issue.closing = today.addDays(6 + i);
        }
    }
    // Closed, newest first; over a page of one type. Only the newest has no
    // result yet; the older ones are listed.
    const double subscribed[] = {250, 800, 1500, 90, 420, 3000};
    for (int i = 0; i < 16; ++i) {
        PipelineIssue &issue = add(i < 12 ? "ipo" : types[i % 7]);
        // The closing date is set first because the opening, allotment and listing dates are
        // counted from it. The first issue closed yesterday and opened five days ago.
        issue.closing = today.addDays(-1 - i);
        issue.opening = issue.closing->addDays(-4);
        // The newest issue gets its allotment four days from today. The next one closed two days
        // ago and was allotted yesterday, so its date has already passed.
        issue.allotment = i == 0 ? issue.closing->addDays(5) : issue.closing->addDays(1);
        // From the ninth issue on, eight days after closing is in the past: that one closed nine
        // days ago and was listed yesterday.
        if (i >= 8)
            issue.listing = issue.closing->addDays(8);
        issue.subscriptionPercent = subscribed[i % 6];
        // Only closed issues are given a company id here, 100 to 115. The result site finds issues
        // by it, and hasApplied counts the demo account as an applicant wherever it is above zero.
        issue.companyId = 100 + i;
    }
    // Applied and approved a set time before opening; the undated issue
    // applied last, approved and awaiting its dates.
    for (PipelineIssue &issue : issues) {
        issue.applied = issue.opening ? issue.opening->addDays(-75) : today.addDays(-30);
        issue.approved = issue.opening ? issue.opening->addDays(-21) : today.addDays(-7);
    }
    return issues;
}

// Collects all issues into one commit. A bad path returns before the store is touched, and a
// refused commit is logged; both give false. The result site and apply_ipo work from the list in
// memory, not from these documents.
bool writePipeline(DocumentStore &store, const QList<PipelineIssue> &issues)
{
    QList<WriteOp> writes;
    for (const PipelineIssue &issue : issues) {
        QString error;
        const auto path = ResourcePath::fromRelative(QStringLiteral("ipo_pipeline/") + issue.id, &error);
        if (!path)
            return false;
        WriteOp op;
        op.path = *path;
        op.fields = issue.document();
        writes.append(op);
    }
    const CommitOutcome outcome = store.commit(writes, QStringLiteral("projects/-/databases/(default)/documents"));
    if (outcome.error)
        qCWarning(lcStandin).noquote() << "Cannot write the IPO pipeline:" << outcome.error->message();
    return !outcome.error;
}

ApplicationBook::ApplicationBook(QString file, QString seededBoid)
    : m_file(std::move(file)), m_seededBoid(std::move(seededBoid))
{
}

namespace {

// Reads the file anew on each call, so there is no cached copy to keep in step. A file that is
// missing, unreadable, not JSON or of another shape gives an empty list. Callers hold the book's
// lock.
QJsonArray readApplications(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("applications")).toArray();
}

} // namespace

// Symbol and BOID are compared exactly, case and spaces included, so callers have to pass them in
// the form in which they were recorded.
bool ApplicationBook::applied(const QString &symbol, const QString &boid) const
{
    QMutexLocker lock(&m_mutex);
    for (const QJsonValue &value : readApplications(m_file)) {
        const QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("symbol")).toString() == symbol
            && row.value(QStringLiteral("boid")).toString() == boid)
            return true;
    }
    return false;
}

// Returns true only when the new row has been saved. False covers a repeated application as well
// as a file that could not be opened or committed.
bool ApplicationBook::record(const QString &symbol, const QString &boid)
{
    if (applied(symbol, boid))
        return false;
    QMutexLocker lock(&m_mutex);
    QJsonArray rows = readApplications(m_file);
    rows.append(QJsonObject {{QStringLiteral("symbol"), symbol}, {QStringLiteral("boid"), boid}});
    // QSaveFile writes a temporary file beside the target, so the folder has to exist before it is
    // opened.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    // The new contents replace the old file only at commit, so a write that fails part way leaves
    // the earlier applications as they were.
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Set while the temporary file is still empty, so the rows are not written under other
    // permissions first.
    out.setPermissions(DataDir::OwnerOnly);
    out.write(QJsonDocument(QJsonObject {{QStringLiteral("applications"), rows}}).toJson(QJsonDocument::Indented));
    return out.commit();
}

CaptchaBook::CaptchaBook(Clock &clock) : m_clock(clock) { }

namespace {

// Seven segments a digit lights: a b c d e f g.
constexpr quint8 Segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws with the pen the caller has set, in a box of w by h whose top left corner is origin. The
// digit indexes the table directly and has to be 0 to 9.
void drawDigit(QPainter &painter, int digit, QPointF origin, double w, double h)
{
    const QPointF a = origin, b = origin + QPointF(w, 0), c = origin + QPointF(0, h / 2),
                  d = origin + QPointF(w, h / 2), e = origin + QPointF(0, h), f = origin + QPointF(w, h);
    // The order is tied to the table: bit s switches on lines[s]. It runs top, upper right, lower
    // right, bottom, lower left, upper left, middle, so reordering the lines would change the
    // shapes of the digits.
    const QLineF lines[7] = {{a, b}, {b, d}, {d, f}, {e, f}, {c, e}, {a, c}, {c, d}};
    for (int s = 0; s < 7; ++s) {
        if (Segments[digit] & (1 << s))
            painter.drawLine(lines[s]);
    }
}

} // namespace

// Takes all noise and shifts from the seed and touches no shared state. The digits text may hold
// only decimal digits, since each one goes to drawDigit as a number.
QByteArray CaptchaBook::draw(const QString &digits, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(160, 50, QImage::Format_RGB32);
    image.fill(QColor(238, 242, 246));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 90, 170), 1));
        painter.drawPoint(random.bounded(160), random.bounded(50));
    }
    painter.setPen(QPen(QColor(40, 50, 70), 3, Qt::SolidLine, Qt::RoundCap));
    // The steps keep five digits inside the picture: the last starts at x 126 to 130 and ends by
    // 144 of 160, and the lowest stroke lies at y 43 of 50. More digits need a wider image.
    for (int i = 0; i < digits.size(); ++i)
        drawDigit(painter, digits.at(i).digitValue(), QPointF(14 + i * 28 + random.bounded(5), 10 + random.bounded(6)),
            14, 28);
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 120, 140), 1.5));
        painter.drawLine(random.bounded(160), random.bounded(50), random.bounded(160), random.bounded(50));
    }
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Registers each captcha twice: by id for take, and by the hash of its picture for read. Both
// entries hold the same digits, which is how read can answer without looking at the image.
CaptchaBook::Captcha CaptchaBook::issue()
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // Drops expired captchas on each new issue. Erasing returns the next entry, so the iterator is
    // advanced in exactly one of the two branches.
    for (auto it = m_live.begin(); it != m_live.end();)
        it = it->expiresMs < now ? m_live.erase(it) : std::next(it);
    QString digits;
    for (int i = 0; i < 5; ++i)
        digits.append(QChar(u'0' + QRandomGenerator::global()->bounded(10)));
    Captcha captcha;
    captcha.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The counter gives every picture a new seed, so two captchas with the same digits still
    // differ in noise and, in practice, in hash.
    captcha.png = draw(digits, ++m_counter);
    // A captcha lives for two minutes, 120,000 milliseconds.
    m_live.insert(captcha.id, {digits, now + 120'000});
    m_byHash.insert(QCryptographicHash::hash(captcha.png, QCryptographicHash::Sha256), digits);
    return captcha;
}

// Succeeds only for a known id, within its time and with the right digits; spaces around the typed
// text are ignored. The last millisecond still counts, in line with the clean-up in issue.
bool CaptchaBook::take(const QString &id, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_live.constFind(id);
    if (it == m_live.cend())
        return false;
    // Copied first because erasing makes the iterator invalid.
    const Entry entry = *it;
    m_live.erase(it); // single use, right or wrong
    return entry.expiresMs >= m_clock.now().toMSecsSinceEpoch() && entry.text == text.trimmed();
}

// Recognises a picture by the hash of its exact bytes, so the same image encoded again gives an
// empty text. Only a known picture uses up one of the garbled answers. Reading does not spend the
// captcha; take does that.
QString CaptchaBook::read(const QByteArray &image)
{
    QMutexLocker lock(&m_mutex);
    QString text = m_byHash.value(QCryptographicHash::hash(image, QCryptographicHash::Sha256));
    if (!text.isEmpty() && m_garbled > 0) {
        --m_garbled;
        text.append(QLatin1Char('0')); // six digits never match
    }
    return text;
}

// Replaces the number of wrong answers still to come rather than adding to it. Zero or a negative
// count switches them off.
void CaptchaBook::garble(int count)
{
    QMutexLocker lock(&m_mutex);
    m_garbled = qMax(0, count);
}

// Gives the same answer each time for the same symbol, BOID and percentage, without storing
// anything. Up to 100 percent everyone is allotted; above that about one in "times" is. At 250
// percent times is 2.5, so hashes in the lowest 0.4 of the range win.
bool allots(const QString &symbol, const QString &boid, double subscriptionPercent)
{
    const double times = subscriptionPercent / 100.0;
    if (times <= 1.0)
        return true;
    const QByteArray hash
        = QCryptographicHash::hash((symbol + QLatin1Char('|') + boid).toUtf8(), QCryptographicHash::Sha256);
    // Joins the first four hash bytes, highest first. The cast to quint8 keeps bytes from 0x80 up
    // from turning negative where char is signed.
    const quint32 value = (quint32(quint8(hash[0])) << 24) | (quint32(quint8(hash[1])) << 16)
        | (quint32(quint8(hash[2])) << 8) | quint32(quint8(hash[3]));
    // Dividing by 2 to the power of 32 puts the value from 0 up to but not including 1.
    return double(value) / 4294967296.0 < 1.0 / times;
}

// Everything the handlers need, held through a shared pointer. The clock is only referenced and
// has to outlive this object and every handler that holds it.
struct IpoStandin::State {
    State(Clock &clock, QString file, const DepositoryLogin &login)
        : clock(clock), login(login), book(std::move(file), login.boid), captchas(clock)
    {
    }
    Clock &clock;
    DepositoryLogin login;
    QList<PipelineIssue> issues;
    ApplicationBook book;
    CaptchaBook captchas;

    // The demo account counts as an applicant for every issue with a company id, with no row in
    // the book. Any other BOID needs a recorded application.
    bool hasApplied(const PipelineIssue &issue, const QString &boid) const
    {
        return (boid == login.boid && issue.companyId > 0) || book.applied(issue.symbol, boid);
    }
};

namespace {

// Sixteen digits beginning with 130. The expression is built on first use and shared after that.
const QRegularExpression &boidRule()
{
    static const QRegularExpression rule(QStringLiteral("^130[0-9]{13}$"));
    return rule;
}

// Returns the first problem found, or an empty text when the credential passes. The account is
// checked before the BOID, PIN and CRN, so a wrong PIN is reported only once the login itself is
// right. A missing field reads as empty text and fails its comparison.
QString loginProblem(const DepositoryLogin &demo, const QJsonObject &credential)
{
    auto field = [&](const char *name) { return credential.value(QString::fromLatin1(name)).toString(); };
    if (field("dpId") != demo.dpId || field("username") != demo.username || field("password") != demo.password)
        return QStringLiteral("MeroShare login failed for this account");
    if (field("boid") != demo.boid)
        return QStringLiteral("The BOID does not belong to this account");
    if (field("transactionPin") != demo.transactionPin)
        return QStringLiteral("Wrong transaction PIN");
    if (field("crn") != demo.crn)
        return QStringLiteral("Wrong CRN");
    return {};
}

QByteArray resultPage()
{
    return QByteArrayLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>IPO Result</title></head>"
                             "<body><h1>IPO allotment result</h1><p>Choose a company, enter the BOID and the captcha."
                             "</p></body></html>");
}

// The form's submit handler returns false, so pressing the button sends nothing and the page stays
// as it is.
QByteArray signInPage()
{
    return QByteArrayLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>MeroShare</title>"
                             "<meta name=\"viewport\" content=\"width=device-width\"></head><body>"
                             "<h1>MeroShare</h1><form onsubmit=\"return false\"><label>Depository participant "
                             "<input name=\"dp\"></label><br><label>Username <input name=\"username\"></label><br>"
                             "<label>Password <input name=\"password\" type=\"password\"></label><br>"
                             "<button>Login</button></form></body></html>");
}

} // namespace

// The issue dates are fixed from the day of construction, while the handlers ask the clock for
// today on each request. Moving the clock forward therefore closes open issues and opens upcoming
// ones without rebuilding the list.
IpoStandin::IpoStandin(
    Server &server, FunctionRegistry &functions, DocumentStore &store, const DataDir &dataDir, Clock &clock)
    : m_state(
        std::make_shared<State>(clock, dataDir.path(QStringLiteral("ipo/applications.json")), DepositoryLogin::demo()))
{
    m_state->issues = pipelineIssues(nepalToday(clock));
    writePipeline(store, m_state->issues);
    // Handlers capture this copy instead of the object itself, so the state lives as long as any
    // handler does.
    const std::shared_ptr<State> state = m_state;

    functions.add(
        QStringLiteral("apply_ipo"), [state](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            // Faults of the whole call are thrown, while faults of a single application go into
            // its own result, so one bad application does not stop the others.
            if (!caller)
                throw FunctionsError(QStringLiteral("UNAUTHENTICATED"), QStringLiteral("Sign in to apply."));
            const QJsonObject request = data.toObject();
            const QString symbol = request.value(QStringLiteral("symbol")).toString();
            // Points into the shared list, which stays valid because the list does not change
            // after construction.
            const PipelineIssue *issue = nullptr;
            for (const PipelineIssue &candidate : std::as_const(state->issues)) {
                if (candidate.symbol == symbol)
                    issue = &candidate;
            }
            if (!issue)
                throw FunctionsError(QStringLiteral("NOT_FOUND"), QStringLiteral("No such issue: ") + symbol);
            if (!issue->isOpenOn(nepalToday(state->clock)))
                throw FunctionsError(
                    QStringLiteral("FAILED_PRECONDITION"), symbol + QStringLiteral(" is not open today"));
            if (!request.value(QStringLiteral("applications")).isArray())
                throw FunctionsError(QStringLiteral("INVALID_ARGUMENT"), QStringLiteral("applications must be a list"));
            QJsonArray results;
            for (const QJsonValue &value : request.value(QStringLiteral("applications")).toArray()) {
                const QJsonObject application = value.toObject();
                const QString credId = application.value(QStringLiteral("credId")).toString();
                const QJsonObject credential = application.value(QStringLiteral("credential")).toObject();
                const int units = application.value(QStringLiteral("units")).toInt();
                QString error = loginProblem(state->login, credential);
                const QString boid = credential.value(QStringLiteral("boid")).toString();
                // Missing or non-numeric units read as 0 and fail the lower bound. With a minimum
                // of 10 and no upper limit, 5 units give "Units must be between 10 and any".
                if (error.isEmpty()
                    && (units < qMax(1, issue->minUnits) || (issue->maxUnits > 0 && units > issue->maxUnits)))
                    error = QStringLiteral("Units must be between %1 and %2")
                                .arg(qMax(1, issue->minUnits))
                                .arg(issue->maxUnits > 0 ? QString::number(issue->maxUnits) : QStringLiteral("any"));
                // Comes last because it writes to the file: only an application that passed every
                // other check is recorded. If one request names the same BOID twice, the second is
                // refused here.
                if (error.isEmpty() && !state->book.record(symbol, boid))
                    error = QStringLiteral("Already applied for this issue");
                QJsonObject result {{QStringLiteral("credId"), credId}, {QStringLiteral("ok"), error.isEmpty()}};
                result.insert(
                    QStringLiteral("error"), error.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(error));
                results.append(result);
            }
            return QJsonValue(QJsonObject {{QStringLiteral("results"), results}});
        });

    // Each handler keeps its own copy of the page, so the temporary passed in can go away after
    // registration.
    const auto html = [](const QByteArray &page) {
        return [page](const Request &) { return Response::text(200, page, "text/html; charset=utf-8"); };
    };
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/ipo-result-site"), Server::Handler(html(resultPage())));
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/ipo-result-site/"), Server::Handler(html(resultPage())));
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/meroshare"), Server::Handler(html(signInPage())));
    // The depository's origin is the stand-in's own: its root is the sign-in page.
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/"), Server::Handler(html(signInPage())));
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/meroshare/"), Server::Handler(html(signInPage())));

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/ipo-result-site/api/companies"),
        Server::Handler([state](const Request &) {
            const QDate today = nepalToday(state->clock);
            QJsonArray body;
            for (const PipelineIssue &issue : std::as_const(state->issues)) {
                // Lists an issue only if it has closed and has a company id, which /api/check
                // needs to find it again.
                if (!issue.isClosedBefore(today) || issue.companyId == 0)
                    continue;
                body.append(QJsonObject {{QStringLiteral("id"), issue.companyId},
                    {QStringLiteral("name"), issue.company}, {QStringLiteral("scrip"), issue.symbol},
                    {QStringLiteral("isFileUploaded"), issue.resultPublished(today)}});
            }
            return Response::json(QJsonObject {{QStringLiteral("body"), body}});
        }));

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/ipo-result-site/api/captcha"),
        Server::Handler([state](const Request &) {
            // The picture travels as base64 text inside the JSON. The id beside it has to come
            // back with the typed digits.
            const CaptchaBook::Captcha captcha = state->captchas.issue();
            return Response::json(QJsonObject {{QStringLiteral("captchaIdentifier"), captcha.id},
                {QStringLiteral("captcha"), QString::fromLatin1(captcha.png.toBase64())}});
        }));

    server.addRoute(QStringLiteral("POST"), QStringLiteral("/ipo-result-site/api/check"),
        Server::Handler([state](const Request &r) {
            // A body that is not a JSON object is treated as an empty one and ends in the BOID
            // refusal below.
            const QJsonObject body = r.jsonObject().value_or(QJsonObject());
            const QString boid = body.value(QStringLiteral("boid")).toString().trimmed();
            if (!boidRule().match(boid).hasMatch())
                return Response::json(400,
                    QJsonObject {{QStringLiteral("success"), false},
                        {QStringLiteral("message"), QStringLiteral("Invalid BOID")}});
            // Tested after the BOID, so a malformed BOID does not use up the captcha. From here on
            // it is spent whatever the outcome, and another check needs a new one.
            if (!state->captchas.take(body.value(QStringLiteral("captchaIdentifier")).toString(),
                    body.value(QStringLiteral("userCaptcha")).toString()))
                return Response::json(QJsonObject {{QStringLiteral("success"), false},
                    {QStringLiteral("message"), QStringLiteral("Invalid Captcha")},
                    {QStringLiteral("captchaError"), true}});
            const int companyId = body.value(QStringLiteral("companyShareId")).toInt();
            const QDate today = nepalToday(state->clock);
            for (const PipelineIssue &issue : std::as_const(state->issues)) {
                // A missing or non-numeric company id reads as 0. Ruling out 0 keeps it from
                // matching an issue that has no id, and the request ends in the 404 below.
                if (issue.companyId != companyId || companyId == 0)
                    continue;
                if (!issue.resultPublished(today))
                    return Response::json(QJsonObject {{QStringLiteral("success"), false},
                        {QStringLiteral("message"), QStringLiteral("Result not published yet")}});
                // Needs both an application and a winning hash; failing either gives the same
                // refusal. Company 103 stands at 90 percent, so once its result is out every
                // applicant is allotted.
                if (state->hasApplied(issue, boid) && allots(issue.symbol, boid, issue.subscriptionPercent))
                    return Response::json(QJsonObject {{QStringLiteral("success"), true},
                        {QStringLiteral("message"), QStringLiteral("Congratulation Alloted !!! Alloted quantity : 10")},
                        {QStringLiteral("quantity"), 10}});
                return Response::json(QJsonObject {{QStringLiteral("success"), false},
                    {QStringLiteral("message"), QStringLiteral("Sorry, not alloted for the entered BOID.")}});
            }
            return Response::json(404,
                QJsonObject {{QStringLiteral("success"), false},
                    {QStringLiteral("message"), QStringLiteral("No such company")}});
        }));

    server.addRoute(
        QStringLiteral("POST"), QStringLiteral("/captcha-ocr/read"), Server::Handler([state](const Request &r) {
            // The body has to be the raw PNG bytes, decoded from the base64 that /api/captcha
            // sent. Any other picture gives an empty text.
            return Response::json(QJsonObject {{QStringLiteral("text"), state->captchas.read(r.body)}});
        }));
    server.addRoute(
        QStringLiteral("POST"), QStringLiteral("/__standin/ocr/garble"), Server::Handler([state](const Request &r) {
            // A missing body or count reads as 0, which ends the garbling.
            const int count = r.jsonObject().value_or(QJsonObject()).value(QStringLiteral("count")).toInt();
            state->captchas.garble(count);
            return Response::json(QJsonObject {{QStringLiteral("count"), count}});
        }));
}

IpoStandin::~IpoStandin() = default;

} // namespace tessaron::standin
