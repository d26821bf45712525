#include "features/admin_research/nepsenewseditor.h"

#include "features/admin_research/researchform.h"

#include <QStringList>

namespace tessaron {

QVariantMap NepseNewsKind::texts()
{
    return {{QStringLiteral("title"), QStringLiteral("NEPSE News")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No News Added")},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add news")},
        {QStringLiteral("addTitle"), QStringLiteral("Add NEPSE News")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit News")},
        {QStringLiteral("addButton"), QStringLiteral("Add News")},
        {QStringLiteral("editButton"), QStringLiteral("Update News")},
        {QStringLiteral("added"), QStringLiteral("News added successfully")},
        {QStringLiteral("updated"), QStringLiteral("News updated successfully")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete News")}};
}

QVariantList NepseNewsKind::fields()
{
    using researchform::field;
    const QString text = QStringLiteral("text");
    QVariantMap impact = field(QStringLiteral("impactType"), QStringLiteral("Impact Type"), QStringLiteral("dropdown"));
    QVariantList options;
    const QStringList labels {QStringLiteral("Positive"), QStringLiteral("Negative"), QStringLiteral("Neutral")};
    for (int i = 0; i < labels.size(); ++i)
        options.append(
            QVariantMap {{QStringLiteral("value"), impactTypeNames()[i]}, {QStringLiteral("label"), labels[i]}});
    impact.insert(QStringLiteral("options"), options);
    QVariantMap sectors = field(QStringLiteral("affectedSectors"), QStringLiteral("Affected Sectors"), text);
    sectors.insert(QStringLiteral("hint"), QStringLiteral("Comma-separated (e.g., Banking, Insurance)"));
    QVariantMap stocks = field(QStringLiteral("affectedStocks"), QStringLiteral("Affected Stocks"), text);
    stocks.insert(QStringLiteral("hint"), QStringLiteral("Comma-separated (e.g., NABIL, NIC)"));
    QVariantMap source = field(QStringLiteral("sourceUrl"), QStringLiteral("Source URL (Optional)"), text);
    source.insert(QStringLiteral("address"), true);
    return {field(QStringLiteral("title"), QStringLiteral("Title"), text),
        field(QStringLiteral("content"), QStringLiteral("Content"), text, 4),
        field(QStringLiteral("marketImpact"), QStringLiteral("Market Impact"), text, 2), impact, sectors, stocks,
        source};
}

void NepseNewsKind::fill(QVariantMap &values, const Record &item, bool)
{
    values.insert(QStringLiteral("title"), item.title);
    values.insert(QStringLiteral("content"), item.content);
    values.insert(QStringLiteral("marketImpact"), item.marketImpact);
    values.insert(QStringLiteral("impactType"), item.impactName());
    values.insert(QStringLiteral("affectedSectors"), item.affectedSectors.join(QStringLiteral(", ")));
    values.insert(QStringLiteral("affectedStocks"), item.affectedStocks.join(QStringLiteral(", ")));
    values.insert(QStringLiteral("sourceUrl"), item.sourceUrlText());
}

void NepseNewsKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    researchform::readRequiredText(
        item.title, values, QStringLiteral("title"), QStringLiteral("Title is required"), problems);
    researchform::readRequiredText(
        item.content, values, QStringLiteral("content"), QStringLiteral("Content is required"), problems);
    researchform::readRequiredText(item.marketImpact, values, QStringLiteral("marketImpact"),
        QStringLiteral("Market impact is required"), problems);
    item.impactType = impactTypeFromString(values.value(QStringLiteral("impactType")).toString());
    item.affectedSectors = researchform::readCommaList(values.value(QStringLiteral("affectedSectors")).toString());
    item.affectedStocks = researchform::readCommaList(values.value(QStringLiteral("affectedStocks")).toString());
    researchform::readAddress(item.sourceUrl, values, QStringLiteral("sourceUrl"), problems);
}

} // namespace tessaron
