#pragma once

#include "Frames/Forms/ADialogControllerItem.h"
#include "Frames/Forms/ADialogListBoxGroup.h"
#include "Kernel/ConnectionHandle.h"
#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class ACursor;
class AConnection;
class DialogControls;

// Binds an object form's controls to the columns of one main SELECT: in alter mode the first row
// of that SELECT gives each item its value, in create mode the items show their defaults. Lists
// and combo boxes are filled from one-column SELECTs or fixed entries; list-box groups pair a
// list of available entries with one of assigned entries. The main cursor is the controller's;
// the form's statements run on it too.
class ADialogController {
public:
    static constexpr int MaxItems = 1024;
    static constexpr int MaxGroups = 10;
    static constexpr int MaxColumns = 1024;

    ADialogController();
    ~ADialogController();
    ADialogController(const ADialogController&) = delete;
    ADialogController& operator=(const ADialogController&) = delete;

    // No items, no groups, no main SELECT, no main cursor, no main dialog.
    void InitDatas();
    // Deletes the main cursor, every item and every group.
    void DestroyAllElements();

    void SetConnection(AConnection* connection) { m_connection = connection; }
    // Null once the connection is gone.
    AConnection* GetConnection() const { return m_connection.get(); }
    void SetMainDialog(DialogControls* dialog) { m_mainDialog = dialog; }
    DialogControls* GetMainDialog() const { return m_mainDialog; }
    void SetMainCursor(std::unique_ptr<ACursor> cursor);
    ACursor* GetMainCursor() const { return m_mainCursor.get(); }
    // The main cursor for a read on the connection's worker: it stays while the read runs, also
    // when the form goes meanwhile.
    std::shared_ptr<ACursor> ShareMainCursor() const { return m_mainCursor; }
    // A null statement changes nothing.
    void SetMainSelect(const QString* statement);
    void SetMainSelect(const QString& statement) { SetMainSelect(&statement); }
    const QString& GetMainSelect() const { return m_mainSelect; }
    int GetCountItem() const { return static_cast<int>(m_items.size()); }
    const ADialogControllerItem& GetItem(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    int GetCountGroup() const { return m_groupCount; }
    // Null outside the groups made.
    const ADialogListBoxGroup* GetGroup(int index) const;

    // Keeps a copy of the item and clears the given one; past the limit it says so and keeps
    // nothing.
    void AddItem(ADialogControllerItem& item);

    // Gives every spin control its item's range and step.
    void OnInitialUpdate();
    // The lists of the pass below are filled in two parts, as the main row is read: the list
    // SELECTs run on the main cursor on the connection's worker, all in one trip, and the pass
    // puts every item on screen on the window's thread after them. ListSelect is a SELECT of the
    // pass, in the order the pass fills its lists; ListRead is what it read: its rows (nothing
    // when it failed or had another number of columns), and the boxes it asked for, kept to be
    // shown where the pass reaches its list.
    struct ListSelect {
        std::size_t item = 0;
        QString statement;
        int listKind = 0;
    };
    struct ListRead {
        std::size_t item = 0;
        std::optional<QStringList> rows;
        std::vector<MessageBox::Request> boxes;
    };
    // The SELECTs of the lists the pass reaches (it stops at the group past the limit).
    std::vector<ListSelect> ListSelects() const;
    // The server part, on any thread: the SELECTs one after another, none of their boxes shown.
    // Without a cursor or a connection none runs, and none says anything.
    static std::vector<ListRead> ReadLists(ACursor* cursor, AConnection* connection,
                                           const std::vector<ListSelect>& selects);
    // The window's part: puts every item on screen, in registration order, each list from what
    // was read for it, its boxes shown as the pass reaches it.
    void SubmitDatasToScreen(int alterMode, std::vector<ListRead> lists);

    // The load of the old data, in two parts: the main SELECT and its fetch run on the main
    // cursor (which shows its own errors) on the connection's worker, then the columns of its
    // first row become the items' values on the window's thread. MainRow is what the SELECT read:
    // the values of its first row (empty without a row), and the error boxes its cursor asked
    // for, kept to be shown on the window's thread.
    struct MainRow {
        bool loaded = false;
        // Whether the statement gave a row: without one the object is not there.
        bool found = false;
        std::vector<QString> values;
        std::vector<MessageBox::Request> boxes;
    };
    // The server part of the load, on any thread: the statement on the cursor, none of its boxes
    // shown.
    static MainRow ReadMainRow(ACursor& cursor, AConnection* connection, QString statement);
    // The window's part after it: the boxes show, the items take the row's values. 0 when the
    // statement failed.
    int TakeMainRow(MainRow& row);
    // The items that show the column fetch it into the buffer.
    void ConnectBuffer(int column, QString* buffer);
    // Every item with a buffer takes the buffer's text as its value, and lets go of the buffer.
    void ShiftBuffer();

    void MoveSelectedEntries(int fromListId, int toListId);
    void MoveAllEntries(int fromListId, int toListId);
    QStringList GetListBoxArray(int listId) const;
    QStringList GetSelectedListBoxArray(int listId) const;
    void PutListBoxIntoStringArray(QStringList& array, int listId) const;

private:
    enum class Pass { Go, Stop };

    Pass ShowItem(ADialogControllerItem& item, int alterMode);
    void ShowPictureCombo(const ADialogControllerItem& item);
    void ShowComboBox(const ADialogControllerItem& item);
    void FillList(const ADialogControllerItem& item);
    // What was read for the item's list SELECT, its boxes shown now; nothing when it failed.
    std::optional<QStringList> TakeListRead(const ADialogControllerItem& item);
    // Runs a one-column list SELECT; nothing when it fails or has another number of columns
    // (after saying so).
    static std::optional<QStringList> RunListSelect(ACursor& cursor, AConnection* connection,
                                                    const QString& statement, int listKind);
    // The group being built; null when the limit is reached (after saying so).
    ADialogListBoxGroup* OpenGroup(int kind, int controlId);
    void CloseGroup(const ADialogControllerItem& item);
    void ReleaseBuffers();

    std::vector<ADialogControllerItem> m_items;
    std::array<std::unique_ptr<ADialogListBoxGroup>, MaxGroups> m_groups;
    QString m_mainSelect;
    std::shared_ptr<ACursor> m_mainCursor;
    // What was read for the lists of the pass under way.
    std::vector<ListRead> m_listReads;
    int m_groupCount = 0;
    DialogControls* m_mainDialog = nullptr;
    ConnectionHandle m_connection;
};
