/*
 * Implements the DialogControls interface on plain data, so code that works on a form's controls
 * can run without widgets. Each control lives in a map under its id and comes into being with
 * default values when first touched, even by a read. Entries, images and selection marks are
 * parallel lists: what adds, removes or clears an entry does the same in all three.
 */
#pragma once

#include "Frames/Forms/DialogControls.h"

#include <algorithm>
#include <map>

// The controls of a form kept in memory, created on first use; a sorted list places entries by
// their text.
class MemoryControls : public DialogControls {
public:
    struct Control {
        QString text;
        int check = 0;
        bool enabled = true;
        QStringList entries;
        QList<int> images;
        QList<bool> selected;
        // -1 means that no entry is chosen.
        int current = -1;
        // Set it before adding entries: those already there are not put in order afterwards.
        bool sorted = false;
        bool uppercase = false;
        int lower = 0, upper = 0, delta = 0;
    };

    Control& operator[](int id) { return m_controls[id]; }
    const Control& at(int id) const { return m_controls[id]; }

    void EnableControl(int id, bool enabled) override { m_controls[id].enabled = enabled; }
    void SetControlText(int id, const QString& text) override { m_controls[id].text = text; }
    QString GetControlText(int id) const override { return at(id).text; }
    void SetCheck(int id, int state) override { m_controls[id].check = state; }
    int GetCheck(int id) const override { return at(id).check; }
    // Only the list part is emptied; text, check state and the sorted flag stay.
    void ResetContent(int id) override {
        Control& control = m_controls[id];
        control.entries.clear();
        control.images.clear();
        control.selected.clear();
        control.current = -1;
    }
    void AddEntry(int id, const QString& text, int image) override {
        Control& control = m_controls[id];
        qsizetype place = control.entries.size();
        // Finds the first entry not less than the text: "b" goes to place 1 in "a", "c", and a
        // duplicate goes before its equal. This relies on the entries being in order already.
        if (control.sorted)
            place = std::lower_bound(control.entries.begin(), control.entries.end(), text) -
                    control.entries.begin();
        control.entries.insert(place, text);
        control.images.insert(place, image);
        control.selected.insert(place, false);
    }
    QStringList GetEntries(int id) const override { return at(id).entries; }
    void DeleteEntry(int id, int index) override {
        Control& control = m_controls[id];
        // An index out of range, such as -1 for no selection, is ignored.
        if (index < 0 || index >= control.entries.size())
            return;
        control.entries.removeAt(index);
        control.images.removeAt(index);
        control.selected.removeAt(index);
    }
    QList<int> GetSelection(int id) const override {
        QList<int> indexes;
        const Control& control = at(id);
        for (int i = 0; i < control.selected.size(); ++i)
            if (control.selected[i])
                indexes << i;
        return indexes;
    }
    void ClearSelection(int id) override { m_controls[id].selected.fill(false); }
    void SetCurSel(int id, int index) override { m_controls[id].current = index; }
    void SetUppercase(int id) override { m_controls[id].uppercase = true; }
    void SetSpinRange(int spinId, int lower, int upper, int delta) override {
        Control& control = m_controls[spinId];
        control.lower = lower;
        control.upper = upper;
        control.delta = delta;
    }

    // The text a combo box shows.
    QString Shown(int id) const {
        const Control& control = at(id);
        // Gives an empty string when nothing is chosen, as value() accepts -1.
        return control.entries.value(control.current);
    }

private:
    // Mutable because the const readers also create a control that is not there yet.
    mutable std::map<int, Control> m_controls;
};
