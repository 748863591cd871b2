#pragma once

#include "Dialogs/Controls/MacButtons/AButton.h"

// The drawn check box: a release inside it checks an unchecked box and unchecks a checked or
// indeterminate one.
class ACheckBox : public AButton {
    Q_OBJECT
public:
    enum CheckStyle { Tick = 0, Cross = 1 };

    explicit ACheckBox(QWidget* parent = nullptr);
    explicit ACheckBox(const QString& text, QWidget* parent = nullptr);

    void SetCheckStyle(int style);
    int GetCheckStyle() const { return m_checkStyle; }

protected:
    void OnReleased() override;
};
