#pragma once

#include "Dialogs/Controls/CAnimateIcon.h"
#include "Frames/AChildFrm.h"
#include "Frames/GridPanes.h"
#include "platform/ACommandTarget.h"

#include <QTimer>

class ASplitterWnd;

// The browse window: the SQL editor above the result grid of the same document, with the browse
// tool bar (connection switcher, updatable label). The grid row is hidden until a statement
// returns rows; while the editor is busy the window's icon turns. The editor's document answers
// its commands (Save ...), and the editor those of its statement (Cancel, Commit ...), also
// while the grid has the focus.
class CBrowseChildFrame : public AChildFrm, public ACommandTarget, public GridPanes {
    Q_OBJECT
public:
    static constexpr int EditorRow = 0;
    static constexpr int GridRow = 1;
    static constexpr int AnimationMs = 50;

    explicit CBrowseChildFrame(QWidget* parent = nullptr);
    ~CBrowseChildFrame() override;

    // The editor in the upper row, the grid in the lower one (hidden); false for a missing view.
    bool OnCreateClient(QWidget* editor, QWidget* grid);
    ASplitterWnd* GetSplitter() const { return m_splitter; }
    // The view with the focus, else the editor.
    QWidget* GetActiveView() const override;
    const CAnimateIcon& GetAnimatedIcon() const { return m_icon; }

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // GridPanes.
    void HideGridPane() override;
    void ShowGridPane() override;
    int EditorRowHeight() const override;
    void SetEditorRowHeight(int height) override;

private:
    ACommandTarget* EditorDocument() const;
    // The editor view, for the commands of the statement it runs; null for any other command.
    ACommandTarget* EditorFor(int commandId) const;
    // The next picture while the editor is busy, the resting icon once it is not.
    void OnTimer();

    ASplitterWnd* m_splitter = nullptr;
    CAnimateIcon m_icon{this};
    QTimer m_timer;
    bool m_animating = false;
};
