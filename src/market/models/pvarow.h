#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tessaron {

// The figures of one price-and-volume row, read once from its object.
struct PvaFields {
    QString symbol;
    QString companyName;
    QString sector;
    QString bucket;
    double volumeRatio = 0;
    double changePct = 0;
    double ltp = 0;
    double volume = 0;
    double avgVolume = 0;
    double volumeChangePct = 0;
    double turnover = 0;
    bool stale = false;
    bool volumeConfirmed = false;
    bool operator==(const PvaFields &) const = default;
};

// One price-and-volume row: its object as received (map) and the readers over
// it; a missing or unreadable number reads 0, a flag is set only by JSON true.
// The figures are read once: the live refresh applies a few hundred rows a
// minute, and two rows are equal when their figures are.
class PvaRow {
    Q_GADGET
    // The object is made of the figures when first asked for: a diff of two
    // rows compares the figures instead.
    Q_CLASSINFO("GadgetListDerived", "map")
    Q_PROPERTY(QJsonObject map READ map CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString bucket READ bucket CONSTANT)
    Q_PROPERTY(double volumeRatio READ volumeRatio CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double volume READ volume CONSTANT)
    Q_PROPERTY(double avgVolume READ avgVolume CONSTANT)
    Q_PROPERTY(double volumeChangePct READ volumeChangePct CONSTANT)
    Q_PROPERTY(double turnover READ turnover CONSTANT)
    Q_PROPERTY(bool stale READ stale CONSTANT)
    Q_PROPERTY(bool volumeConfirmed READ volumeConfirmed CONSTANT)
public:
    PvaRow();
    explicit PvaRow(QJsonObject map);
    // A row read from a reply's text in one pass: its object is made of the
    // members read (`present`: a bit per member in the order of PvaFields)
    // when first asked for.
    static PvaRow fromFields(PvaFields fields, quint16 present);

    const QJsonObject &map() const;
    const PvaFields &fields() const { return m_data->fields; }
    QString symbol() const { return fields().symbol; }
    QString companyName() const { return fields().companyName; }
    QString sector() const { return fields().sector; }
    QString bucket() const { return fields().bucket; }
    double volumeRatio() const { return fields().volumeRatio; }
    double changePct() const { return fields().changePct; }
    double ltp() const { return fields().ltp; }
    double volume() const { return fields().volume; }
    double avgVolume() const { return fields().avgVolume; }
    double volumeChangePct() const { return fields().volumeChangePct; }
    double turnover() const { return fields().turnover; }
    bool stale() const { return fields().stale; }
    bool volumeConfirmed() const { return fields().volumeConfirmed; }

    bool operator==(const PvaRow &other) const { return m_data == other.m_data || fields() == other.fields(); }

private:
    struct Data {
        PvaFields fields;
        quint16 present = 0;
        mutable std::optional<QJsonObject> map;
    };
    explicit PvaRow(std::shared_ptr<const Data> data) : m_data(std::move(data)) { }

    std::shared_ptr<const Data> m_data;
};

// The five buckets of a price-and-volume scan, in the order they are offered.
const QStringList &pvaBucketKeys();
// "Strong up" ...; any other key unchanged.
QString pvaBucketLabel(const QString &key);
// The bucket's one-line explanation; empty for any other key.
QString pvaBucketBlurb(const QString &key);
// "Strong move up" ...; any other key gives its label (the key itself).
QString pvaVerdictTitle(const QString &key);
// 1 for a key beginning "bullish", -1 for "bearish", else 0.
int pvaDirection(const QString &key);
// The two confirmed buckets.
bool pvaIsStrongBucket(const QString &key);
// A ratio's short form: no decimals within 0.05 of a whole number, else one ("1.5", "2").
QString pvaTrimNum(double value);

} // namespace tessaron
