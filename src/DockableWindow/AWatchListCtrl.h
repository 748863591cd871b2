#pragma once

#include "DockableWindow/ReportListCtrl.h"
#include "Profiler/DebuggerEvents.h"

#include <vector>

// The watch window's list: row i shows the i-th watch record (newest first) with its variable,
// value, schema and object. Insert adds an entry for the active editor's unit, typing names the
// row with the focus, a drop of text adds that text as a variable; Delete and the context menu
// remove entries. There is always at least one row. Values arrive with the debugger's stops.
class AWatchListCtrl : public ReportListCtrl {
    Q_OBJECT
public:
    enum Column { Variable, Value, Schema, Object };

    // The unit an entry watches: the active editor's, when it has a view container.
    struct Context {
        QString schema;
        QString object;
        QString nameSpace;
        int type = 0;
    };
    static Context ActiveEditorContext();

    explicit AWatchListCtrl(QWidget* parent = nullptr);
    ~AWatchListCtrl() override;

    void SetHeadlineItems();
    // A new record for the unit (empty texts "(unknown)") and the variable, each left at the
    // record's default when not given; the new entry gets the focus.
    void InsertEntry(const Context* context = nullptr, const QString* variable = nullptr);
    // The selected entries go; the focus stays at the row it was on, or the nearest above.
    void DeleteEntry();
    // Every entry goes (command 1125).
    void DeleteAllEntries();
    // The rows anew from the records, every value "<Variable not found>".
    void RefreshEntries();
    // The values read at a stop of a debug run, which the list remembers until ForgetRun.
    void RefreshValues(const std::vector<WatchValue>& values);
    // Values the worker read on request; rows that watch another variable stay.
    void ShowValues(const std::vector<WatchValue>& values);
    // The debug run is over: a later drop only adds its entry.
    void ForgetRun() { m_runStopped = false; }
    // Adds an entry for the dropped text and, while a run is halted, asks the values anew.
    bool DoDropText(const QString& text);
    void ShowDropIndicator() { m_dropIndicator = true; }
    void HideDropIndicator() { m_dropIndicator = false; }
    bool IsDropIndicatorShown() const { return m_dropIndicator; }
    // The label edit of the row ended with the text: the row's record watches that variable of
    // the active editor's unit.
    void OnEndLabelEdit(int row, const QString& text);

    bool OnCommand(int commandId) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Asks the running worker for the value of every named entry.
    void RequestValues();

    bool m_dropIndicator = false;
    bool m_runStopped = false;
};
