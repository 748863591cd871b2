#pragma once

#include <QString>
#include <QStringList>

// One hit of a search as a row of the list reads: object name, owner, object type, created,
// timestamp and status (the InterBase page fills the first four with name, owner, system flag
// and description).
struct AObjectFinderDataItem {
    static constexpr int Fields = 6;

    AObjectFinderDataItem() = default;
    // The row's texts in field order; missing fields read empty.
    explicit AObjectFinderDataItem(QStringList row) : fields(std::move(row)) {}

    const QString& Field(int column) const {
        static const QString missing;
        return column >= 0 && column < fields.size() ? fields[column] : missing;
    }

    QStringList fields;
};
