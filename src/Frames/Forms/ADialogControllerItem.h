#pragma once

#include <QString>
#include <QStringList>

// How a controller item shows its value.
namespace ControllerKind {
inline constexpr int PictureCombo = 1;
inline constexpr int Edit = 2;
inline constexpr int ListBox = 4;
inline constexpr int GroupLeftList = 12;
inline constexpr int GroupRightList = 20;
inline constexpr int GroupBackButton = 32;
inline constexpr int GroupForwardButton = 64;
inline constexpr int GroupAllBackButton = 128;
inline constexpr int GroupAllForwardButton = 256;
inline constexpr int CheckButton = 512;
inline constexpr int SpinEdit = 1024;
inline constexpr int CheckBox = 2048;
inline constexpr int ComboBox = 4096;
} // namespace ControllerKind

// One control of a form as the dialog controller binds it: its kind, the column of the main
// SELECT it shows, its default in create mode, where its entries come from and when it is
// disabled. A form fills one item, hands it to the controller (which keeps a copy and clears
// this one) and fills it again for the next control.
class ADialogControllerItem {
public:
    int kind = -1;
    int uppercase = 0; // picture combo: typed text becomes capitals
    int column = -1;   // 1-based column of the main SELECT; -1 none
    int controlId = -1;
    int spinId = -1;                 // edit with spin: the spin control beside the edit
    int image = 0;                   // picture combo: the image of every entry; kept by ClearDatas
    int noNone = 0;                  // picture combo: 1 never offers the "<none>" entry
    QString* columnBuffer = nullptr; // not owned: where the main SELECT fetches the column
    QString value;
    QString listSelect; // one-column SELECT of the entries; empty: the entry list
    QString defaultValue;
    int enabledInCreateMode = 1;
    int enabledInAlterMode = 1;
    QStringList entries;
    QString checkedText;
    QString uncheckedText;
    int compareChecked = 0; // check box: nonzero compares with the checked text, zero with the unchecked

    void AddListEntry(const QString& text) { entries.append(text); }
    void SetRangeAndDelta(int lower, int upper, int delta);
    int GetRangeLower() const { return m_rangeLower; }
    int GetRangeUpper() const { return m_rangeUpper; }
    int GetRangeDelta() const { return m_rangeDelta; }
    // Back to the initial values; the image stays.
    void ClearDatas();

private:
    int m_rangeLower = 0;
    int m_rangeUpper = 0;
    int m_rangeDelta = 0;
};
