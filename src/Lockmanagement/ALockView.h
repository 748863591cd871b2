#pragma once

#include "Sessionmanagement/AOracleSessionReportView.h"

#include <QHash>
#include <QSet>
#include <optional>

// The lock manager of an Oracle instance: one row per lock with its session, modes and object,
// each new row put on top as it is read. A lock that sessions wait for is a blocker: a plus box
// opens it (a double click on it) to show the waiting sessions' requests directly below, and a
// minus box closes them again; a held lock shows a tick, a blocker or a pure request a cross on
// light red or light yellow.
class ALockView : public AOracleSessionReportView {
    Q_OBJECT
public:
    // The pictures of the Expand and Locks columns.
    enum Image { Blank = 0, Cross = 1, Tick = 2, Closed = 3, Opened = 4, Waiter = 5, LastWaiter = 6 };
    // The colour-table entries the rows use.
    static constexpr int BlockerColour = 0;
    static constexpr int RequestColour = 1;

    explicit ALockView(QWidget* parent = nullptr);

    // Fills the list: the lock list, the resources waited for once, each object once.
    void UpdateLockView();
    // The owner, name and type of an object; false when none was found (the texts are then
    // blank) or it could not be read (they stay).
    bool GetObjectData(const QString& objectId, QString& name, QString& type, QString& owner);
    int OpenRow(int row) override;
    void CloseRow(int row) override;

protected:
    void PrepareReport(CReportCtrl& report) override;
    void UpdateList() override;

private:
    struct ObjectData {
        QString name;
        QString type;
        QString owner;
    };
    // The lock row's texts of columns 2 to 15 with its object looked up.
    QStringList ShownTexts(const QStringList& row);
    void SetTexts(int row, const QStringList& texts);
    // The double click: opens a closed blocker, closes an opened one.
    void OnDoubleClick();
    // Whether someone waits for the resource; reads the waited resources at the first question.
    std::optional<bool> IsWaitedFor(const QString& id1, const QString& id2);

    // Read once per listing.
    std::optional<QSet<QString>> m_waitedResources;
    QHash<QString, std::optional<ObjectData>> m_objects;
    bool m_objectsRefused = false;
};
