#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace tessaron::standin {

class DocumentStore;
class MarketService;

// Rewrites the research items of every kind under premium_content/<kind>/items
// with fixed ids (standin/README.md lists them), dated back from the market
// day: more of each kind than its list shows, some unpublished. Levels come
// from the bars, entry prices are the item day's close, picks come from the
// company figures. Admin writes under other ids stay.
bool seedResearchContent(DocumentStore &store, const QString &databaseRoot, MarketService &market);
// The items seedResearchContent writes: their paths below the database root
// ("premium_content/<kind>/items/<id>") and plain fields.
QList<QPair<QString, QJsonObject>> researchItems(MarketService &market);

} // namespace tessaron::standin
