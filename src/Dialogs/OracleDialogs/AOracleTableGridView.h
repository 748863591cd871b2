#pragma once

#include "Dialogs/OracleDialogs/OracleColumnGrid.h"

// The column grid of the Oracle table editor: name, type, length, scale, not null, default and
// comment of each column. A loaded row keeps its comment and its length semantics as hidden
// values, so the form writes only the comments that changed and sizes a column as it is sized.
class AOracleTableGridView : public OracleColumnGrid {
    Q_OBJECT
public:
    enum Column { Name = 2, Type = 3, Len = 4, Scale = 5, NotNull = 6, Default = 7, Comment = 8 };
    enum Hidden { LoadedComment = 1, CharUsed = 2 };

    // The table's columns with their comments and length semantics, in column order.
    static QString ColumnsQuery(const QString& schema, const QString& table);

    explicit AOracleTableGridView(QWidget* parent = nullptr);

    // Reads the comments again into the loaded rows' hidden values, as the dictionary holds them
    // now; the cells stay as they are.
    FormLoad<> RenewLoadedComments();

protected:
    FormLoad<> PrepareData(int createMode) override;

private:
    // The rows of the column query; nothing when it failed.
    FormLoad<std::optional<QList<QStringList>>> ReadColumns();
};
