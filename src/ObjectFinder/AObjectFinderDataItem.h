#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One hit of a search: object name, owner, object type, created, timestamp and status (the
// InterBase page fills the first four with name, owner, system flag and description).
struct AObjectFinderDataItem {
    static constexpr int Fields = 6;

    AObjectFinderDataItem() = default;
    // The row's texts in field order; missing fields stay empty.
    explicit AObjectFinderDataItem(const QStringList& row) {
        for (int i = 0; i < Fields && i < row.size(); ++i) {
            fields[std::size_t(i)] = row[i];
        }
    }

    const QString& Field(int column) const { return fields[std::size_t(column)]; }

    std::array<QString, Fields> fields;
};
