#pragma once

#include "Dialogs/Controls/ADialog.h"

#include <array>

class ASourcecheck;
class QCheckBox;
class QPushButton;

// "Sourcecheck": the ten kinds of check to perform, "Perform any check" for all of them. OK is
// enabled while at least one is chosen and passes the choice to the check.
class ASourcecheckDlg : public ADialog {
    Q_OBJECT
public:
    static constexpr int DialogId = 171;
    static constexpr int AnyCheckId = 1014;
    static constexpr int OkId = 1038;
    static constexpr int SwitchCount = 10;

    explicit ASourcecheckDlg(ASourcecheck* check, QWidget* parent = nullptr);

    // "Perform any check" follows the ten switches; OK needs one of them.
    void checkAllSets();
    void setAllChecks(int on);
    void OnSourceok();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSwitch(int index);
    void OnAnyCheck();

    ASourcecheck* m_check;
    int m_any = 0;
    std::array<int, SwitchCount> m_switches{};
    std::array<QCheckBox*, SwitchCount> m_boxes{};
    QCheckBox* m_anyBox;
    QPushButton* m_ok;
};
