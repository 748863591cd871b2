#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The controls of an object form as the dialog controller reaches them: by their control ids,
// without knowing what window (if any) holds them. The form implements it over its widgets;
// tests keep the controls in memory. An id that names no control is ignored, and reads as
// empty.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual void EnableControl(int id, bool enabled) = 0;
    // An edit's text; for a combo box the text of its edit field or of its selected entry.
    virtual void SetControlText(int id, const QString& text) = 0;
    virtual QString GetControlText(int id) const = 0;
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int id, int state) = 0;
    virtual int GetCheck(int id) const = 0;

    // Lists and combo boxes. A sorted list places an added entry by its own order. The image is
    // an index of the node pictures; -1 for none.
    virtual void ResetContent(int id) = 0;
    virtual void AddEntry(int id, const QString& text, int image) = 0;
    virtual QStringList GetEntries(int id) const = 0;
    virtual void DeleteEntry(int id, int index) = 0;
    // The selected entries, in ascending order.
    virtual QList<int> GetSelection(int id) const = 0;
    virtual void ClearSelection(int id) = 0;
    // The entry a combo box shows; -1 none.
    virtual void SetCurSel(int id, int index) = 0;
    // The combo box turns typed text into capitals.
    virtual void SetUppercase(int id) = 0;
    // The spin control's range and the multiplier of its steps.
    virtual void SetSpinRange(int spinId, int lower, int upper, int delta) = 0;
};
