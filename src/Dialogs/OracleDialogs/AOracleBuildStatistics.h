#pragma once

#include "DBUtilities/OracleBoundQuery.h"
#include "Kernel/ConnectionHandle.h"

#include <QDialog>
#include <QTreeWidget>

class AConnection;

// The left tree of the custom statistic set: the statistics chosen for display.
class AOracleTreeCustomLeft : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
};

// The right tree: the server's statistics by class. A class not opened yet has one "Dummy"
// child, so it shows as expandable; opening it reads its names once.
class AOracleTreeCustomRight : public QTreeWidget {
    Q_OBJECT
public:
    explicit AOracleTreeCustomRight(QWidget* parent = nullptr);

    void SetParameters(const QString& sid, AConnection* connection);
    // The eight class roots, each with its "Dummy" child.
    void AddClassRoots();
    // Reads the names of the class below the item on the connection's worker unless it has
    // been read before; they show when they come.
    void FillItUp(QTreeWidgetItem* item, const QString& className);

private:
    // The names read for the class root at that place, or why there are none.
    void ShowNames(int classRoot, const OracleBoundQuery::Rows& names);

    QString m_sid;
    ConnectionHandle m_connection;
};

// "Choose statistics for display": browses the statistics by class. The move buttons have no
// action and nothing is kept: OK and Cancel just close.
class AOracleBuildStatistics : public QDialog {
    Q_OBJECT
public:
    explicit AOracleBuildStatistics(QWidget* parent = nullptr);

    void SetParameters(const QString& sid, AConnection* connection);
    AOracleTreeCustomLeft* GetLeftTree() const { return m_left; }
    AOracleTreeCustomRight* GetRightTree() const { return m_right; }

private:
    AOracleTreeCustomLeft* m_left;
    AOracleTreeCustomRight* m_right;
};
