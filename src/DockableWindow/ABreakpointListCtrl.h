#pragma once

#include "DockableWindow/ReportListCtrl.h"
#include "Profiler/AOracleBreakpoints.h"

class DeferredPixmaps;

// The breakpoint window's list: one row per breakpoint record, newest first, with the unit, its
// line and whether the server accepted it. Delete and the context menu remove records; a
// removed breakpoint also goes from a running debug session and from its editor's margin.
class ABreakpointListCtrl : public ReportListCtrl {
    Q_OBJECT
public:
    // The pictures are the work bar's, shown by the unit's element type.
    explicit ABreakpointListCtrl(const DeferredPixmaps* images, QWidget* parent = nullptr);

    void SetHeadlineItems();
    // The rows anew from the application's breakpoint records.
    void RefreshEntries();
    // The selected rows' breakpoints go (Delete, command 1126).
    void DeleteEntry();
    // Every breakpoint goes (command 1127).
    void DeleteAllEntry();

    // What a record's row shows.
    static QString UnitText(const AOracleBreakpoints::Fields& fields);
    static int ImageOfType(int type);
    static QString StatusText(const AOracleBreakpoints::Fields& fields);

    bool OnCommand(int commandId) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Deletes the record at the position, the server's breakpoint of a running debug session
    // and the breakpoint marks in the record's editor while it is open.
    static void DeleteRecordAt(int position);

    const DeferredPixmaps* m_images;
};
