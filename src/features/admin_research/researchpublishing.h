#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tessaron::researchpublishing {

// The one-tap toggle: the flag inverted and every other field as shown;
// publishing stamps the time, unpublishing keeps the stored one.
template <typename R> R toggled(R item, const QDateTime &now)
{
    item.isPublished = !item.isPublished;
    item.updatedAt = now;
    if constexpr (requires { item.publishedAt; }) {
        if (item.isPublished)
            item.publishedAt = now;
    }
    return item;
}

// What a save of the sheet sets beside the kind's own fields: a new id and
// creation for a new item (stored is none), the stored ones kept on edit;
// empty remarks as none; the publication time kept while published, now when
// first published, none when not.
template <typename R> void stamp(R &item, const std::optional<R> &stored, bool publish, const QDateTime &now)
{
    if (stored) {
        item.id = stored->id;
        item.createdAt = stored->createdAt;
        item.createdBy = stored->createdBy;
    } else {
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.createdAt = now;
        item.createdBy = QString();
    }
    if constexpr (requires { item.remarks; }) {
        if (item.remarks && item.remarks->trimmed().isEmpty())
            item.remarks.reset();
    }
    item.isPublished = publish;
    if constexpr (requires { item.publishedAt; }) {
        if (!publish)
            item.publishedAt.reset();
        else if (stored && stored->publishedAt)
            item.publishedAt = stored->publishedAt;
        else
            item.publishedAt = now;
    }
    item.updatedAt = now;
}

} // namespace tessaron::researchpublishing
