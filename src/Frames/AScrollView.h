#pragma once

#include "platform/ACommandTarget.h"

#include <QScrollArea>
#include <memory>

class AViewContainer;

// The scrolling counterpart of AView (image viewer, forum thread view): its first initial update
// makes the view's container; F1 goes no further than the view; the middle button pans it.
class AScrollView : public QScrollArea, public ACommandTarget {
    Q_OBJECT
public:
    explicit AScrollView(QWidget* parent = nullptr);
    ~AScrollView() override;

    virtual void OnInitialUpdate();
    AViewContainer* GetContainer() const { return m_container.get(); }
    // The Close command: closes the view's frame when the frame allows it.
    void OnClose();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<AViewContainer> m_container;
};
