#pragma once

#include <QMdiSubWindow>

// The base of every document window. A running operation may forbid closing it: the
// close-refusal message id is the string shown instead (0 lets the window close). The first
// activation maximises the window when the option "AlwaysMaximizedViews" is on.
class AChildFrm : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit AChildFrm(QWidget* parent = nullptr);

    // The frame a view sits in, or null.
    static AChildFrm* FrameOf(QWidget* view);

    void SetCloseDocument(int messageId) { m_closeMessage = messageId; }
    int GetCloseDocument() const { return m_closeMessage; }
    void SetSplitterEnabled(int on) { m_split = on; }
    int GetSplitterEnabled() const { return m_split; }
    int IsTabActive() const { return m_tab; }
    void SetEditView(QWidget* view) { m_editView = view; }
    QWidget* GetEditView() const { return m_editView; }

    // Shows the frame; the first time maximised when the option asks for it.
    void ActivateFrame();
    // True while the frame closes; its views close only then.
    bool IsClosing() const { return m_closing; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void SetTabActive(int on) { m_tab = on; }

private:
    int m_closeMessage = 0;
    int m_split = 0;
    int m_tab = 0;
    bool m_activated = false;
    bool m_closing = false;
    QWidget* m_editView = nullptr;
};
