/*
 * Presents the tutorial arrays as a read-only table without copying them. Each cell is fetched
 * from the shared TutorialRows at the moment a view asks, so the rows must outlive the model. The
 * model cannot notice changes to them, so whoever alters the arrays has to call Reload.
 */
#include "Dialogs/Tutorial/TutorialListModel.h"

#include "Dialogs/Tutorial/TutorialPictures.h"
#include "Dialogs/Tutorial/TutorialRows.h"
#include "Network/TutorialStringIds.h"
#include "platform/Strings.h"

TutorialListModel::TutorialListModel(const TutorialRows& rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows) {}

void TutorialListModel::Reload() {
    // The reset makes attached views fetch everything again and drops their selection and current
    // row.
    beginResetModel();
    endResetModel();
}

int TutorialListModel::ColumnWidth(int column) {
    static constexpr int widths[] = {20, 20, 100, 400, 100, 100};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

int TutorialListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows.rowCount;
}

int TutorialListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TutorialListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_rows.rowCount) {
        return {};
    }
    switch (index.column()) {
    case Tick:
        // The tick is stored as text holding a picture number; a missing or non-numeric entry
        // becomes 0.
        return role == Qt::DecorationRole ? QVariant(TutorialPictures::Icon(m_rows.ticks.value(row).toInt()))
                                          : QVariant();
    case State:
        return role == Qt::DecorationRole ? QVariant(TutorialPictures::Icon(m_rows.status.value(row).toInt()))
                                          : QVariant();
    default:
        break;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // The order must follow Column from StatusText on: Date is 4, and 4 - 2 picks the third list.
    const QStringList* texts[] = {&m_rows.statusText, &m_rows.description, &m_rows.date, &m_rows.name};
    return texts[index.column() - StatusText]->value(row);
}

QVariant TutorialListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // The zeros keep the array aligned with the column numbers; the two picture columns get no
    // header.
    static constexpr int headers[] = {0,
                                      0,
                                      StringId::TutorialStatusHeader,
                                      StringId::TutorialDescriptionHeader,
                                      StringId::TutorialDateHeader,
                                      StringId::TutorialNameHeader};
    return section >= StatusText && section < ColumnCount ? QVariant(Strings::load(headers[section]))
                                                          : QVariant();
}
