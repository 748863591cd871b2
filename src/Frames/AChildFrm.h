#pragma once

#include <QMdiSubWindow>
#include <atomic>
#include <functional>
#include <optional>

class AEdit;
class AFormView;
class ASmilyIconListBox;
class CLabel;
class FrameDocument;
class AConnectionSwitcher;
class AForumDateSelector;
class QMainWindow;
class QToolBar;

// The base of every document window. A running operation may forbid closing it: the
// close-refusal message id is the string shown instead (0 lets the window close). The first
// activation maximises the window when the option "AlwaysMaximizedViews" is on.
//
// A derived frame asks for the optional tool bars it wants before it makes its client; each new
// bar docks to the right of another one.
class AChildFrm : public QMdiSubWindow {
    Q_OBJECT
public:
    // The optional bars, with the tool bar resource each is made from.
    enum class Bar {
        Edit = 277,
        ContextHelp = 265,
        PlusMinus = 354,
        BrowseEdit = 266,
        Forum = 351,
        ForumInformation = 370,
        EditThread = 371
    };

    explicit AChildFrm(QWidget* parent = nullptr);
    ~AChildFrm() override;

    // The frame a view sits in, or null.
    static AChildFrm* FrameOf(QWidget* view);

    // The debugger's worker clears the id when its session ends: safe on every thread.
    void SetCloseDocument(int messageId);
    int GetCloseDocument() const;
    void SetSplitterEnabled(int on) { m_split = on; }
    int GetSplitterEnabled() const { return m_split; }
    int IsTabActive() const { return m_tab; }
    void SetEditView(QWidget* view) { m_editView = view; }
    QWidget* GetEditView() const { return m_editView; }

    // The optional bars; each returns 1 once its bar is there. A null left bar means the edit
    // bar; without it the new bar goes where the frame puts bars by default. The context help
    // bar holds no button: it is there for the bars docked beside it, but not shown.
    int AddEditToolBar();
    int AddContextHelpToolBar(QToolBar* leftBar = nullptr);
    int AddPlusMinusToolBar(QToolBar* leftBar = nullptr);
    int AddBrowseEditToolBar(QToolBar* leftBar = nullptr);
    int IsEditToolbarActive() const { return IsBarShown(Bar::Edit) ? 1 : 0; }
    bool IsBarShown(Bar bar) const { return GetBar(bar) != nullptr; }
    // Null until the bar has been made.
    QToolBar* GetBar(Bar bar) const;
    QToolBar* GetContextToolBar() const { return GetBar(Bar::ContextHelp); }

    // The forum window's bars: the period chooser and the forum commands; five labels (the
    // fifth stays empty). Docked right of the given bar, or in the default place without one.
    int AddForumToolBar(QToolBar* leftBar = nullptr);
    int AddForumInformationToolBar(QToolBar* leftBar = nullptr);
    QToolBar* GetForumToolBar() const { return GetBar(Bar::Forum); }
    // Null until their bars have been made.
    AForumDateSelector* GetDateSelector() const { return m_dateSelector; }
    CLabel* GetWelcomeLabel() const { return m_forumLabels[0]; }
    CLabel* GetWelcomeUser() const { return m_forumLabels[1]; }
    CLabel* GetRegisteredLabel() const { return m_forumLabels[2]; }
    CLabel* GetRegisteredMember() const { return m_forumLabels[3]; }

    // The bar of the forum's thread editors: Send, the headline and the thread icon choice
    // (filled, nothing chosen). Docked right of the given bar, or in the default place without
    // one; 0 when a control cannot be made.
    int AddEditThreadToolBar(QToolBar* leftBar = nullptr);
    // Null until the edit-thread bar has been made.
    AEdit* GetThreadHead() const { return m_threadHead; }
    ASmilyIconListBox* GetThreadIcon() const { return m_threadIcon; }
    // The headline and the icon choice are the reply editor's: the thread's tab switches them off.
    void EnableThreadHeadAndIcon(bool on);

    // The controls of the browse edit bar; null until that bar has been made.
    AConnectionSwitcher* GetConnectionSwitcher() const { return m_connectionSwitcher; }
    CLabel* GetUpdatable() const { return m_updatable; }

    // The window's content (its view, or the splitter holding the views), below the bars.
    void SetClient(QWidget* client);
    QWidget* GetClient() const;
    // The view commands go to: the view that has the focus, else the window's first view.
    virtual QWidget* GetActiveView() const;

    // The document behind the window, as far as the window manager asks about it. The editors
    // answer for their documents; a frame without one is never modified.
    virtual bool IsDocumentModified() const;
    // Saves the document (asking for a name when it has none); false when the save failed or
    // the user cancelled it.
    virtual bool SaveDocument();
    // The document the window shows, owned by the window's opener; null for none.
    void SetDocument(FrameDocument* document) { m_document = document; }
    // Asks whether to save the modified document, or the changes of the window's object form: Yes
    // saves them, No lets them go, Cancel keeps them. True when the window may close: nothing to
    // save, saved, or let go. A form's save that goes on with the server keeps the window until it
    // has gone through; then `saved` runs (by default the window's close is given again).
    bool SaveModified(const std::function<void()>& saved = {});
    // Asks what becomes of the changes the document's session has not committed (Yes commits,
    // No rolls back, Cancel keeps the window). True when the window may close now; while the
    // server is asked the window stays, and `resume` gives the close again once it may go.
    bool EndUncommittedWork(const std::function<void()>& resume);
    // Closes the window without asking to save; the close refusal still holds. False when the
    // window stayed open.
    bool CloseWithoutSaving();
    // True while CloseWithoutSaving runs: the document's save question is not asked.
    bool IsDiscarding() const { return m_discarding; }

    // Shows the frame; the first time maximised when the option asks for it, otherwise a title bar
    // below and right of the window opened before it, at the size that shows its form whole (as
    // far as the document area has room), or at two thirds of the area without a form.
    void ActivateFrame();
    // True while the frame closes; its views close only then.
    bool IsClosing() const { return m_closing; }

signals:
    // The close has been accepted; the window goes away next.
    void frameClosing(AChildFrm* frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetTabActive(int on) { m_tab = on; }
    // A bar along the top of the window with the name and the buttons of the tool bar resource.
    QToolBar* MakeToolBar(int resourceId);
    // Docks the bar to the right of the left bar, or in the default place without one.
    void DockBeside(QToolBar* bar, QToolBar* leftBar);
    // A bar without a button neither shows nor is offered in the bars' menu.
    static void HideWhenEmpty(QToolBar& bar);

private:
    QToolBar* AddOptionalBar(Bar bar, QToolBar* leftBar);
    void PlaceNewWindow();
    // Sizes the window to show its form whole, within the area.
    void FitForm();
    // The form has grown or shrunk since the window opened: the window follows, unless the user
    // has sized it meanwhile.
    void FollowForm();
    // Saves the form's changes; true when nothing is left to save. A save that goes on with the
    // server runs `saved` once it has gone through, or closes the window without it.
    bool SaveForm(AFormView& form, const std::function<void()>& saved);

    QMainWindow* m_body;
    AConnectionSwitcher* m_connectionSwitcher = nullptr;
    CLabel* m_updatable = nullptr;
    AForumDateSelector* m_dateSelector = nullptr;
    CLabel* m_forumLabels[5] = {};
    AEdit* m_threadHead = nullptr;
    ASmilyIconListBox* m_threadIcon = nullptr;
    std::atomic<int> m_closeMessage{0};
    int m_split = 0;
    int m_tab = 0;
    bool m_activated = false;
    bool m_closing = false;
    bool m_discarding = false;
    QWidget* m_editView = nullptr;
    FrameDocument* m_document = nullptr;
    // The size the window was given to show its form; none before it opened.
    std::optional<QSize> m_fitted;
    // The split window's bar follows the form until the user moves it.
    bool m_splitterFitted = false;
    bool m_splitterMoved = false;
};
