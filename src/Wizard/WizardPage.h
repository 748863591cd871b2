#pragma once

#include <QWidget>

// A page of the page wizard: made by the caller, shown by the wizard on its page area.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Once, when the wizard places the page.
    virtual void OnInitDialog() {}
    // Takes what the page shows into the values it fills; false keeps the page current.
    virtual bool UpdateData() { return true; }
    // Whether the wizard may end with what the page holds.
    virtual bool IsComplete() const { return true; }
    // The page waits for the server's answer to fill itself: the wizard goes neither on nor to
    // its end meanwhile.
    bool Waits() const { return m_waits; }

signals:
    void WaitsChanged();

protected:
    void SetWaits(bool waits) {
        m_waits = waits;
        emit WaitsChanged();
    }

private:
    bool m_waits = false;
};
