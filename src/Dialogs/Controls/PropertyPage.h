#pragma once

#include <QWidget>

class QShowEvent;

// One page of a property sheet (CLBTabDemoPropSheet). The page builds its controls when it is
// made; OnInitDialog fills them the first time the sheet shows the page, so a page the user never
// opens is never filled. The sheet's OK runs OnOK of every page that has been shown.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit PropertyPage(QWidget* parent = nullptr);

    // True once the page has been shown and filled.
    bool IsInitialized() const { return m_initialized; }

    virtual void OnInitDialog() {}
    virtual void OnOK() {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_initialized = false;
};
