#pragma once

#include "Settings/OptionIds.h"

#include <QString>
#include <array>

// The 64 option strings, in the order of the option index. The store holds the current values in
// one; each page of the options dialog edits a copy in another.
class APrefDialog {
public:
    QString& operator[](int index) { return m_options.at(std::size_t(index)); }
    const QString& operator[](int index) const { return m_options.at(std::size_t(index)); }
    QString* data() { return m_options.data(); }
    const QString* data() const { return m_options.data(); }

    // The plain forms copy this buffer's section into the other; the CopyBack forms copy the
    // other's section into this one.
    void CopyGeneral(APrefDialog& other) const {
        CopyRange(other, Option::GeneralFirst, Option::GeneralLast);
    }
    void CopyBackGeneral(const APrefDialog& other) {
        other.CopyRange(*this, Option::GeneralFirst, Option::GeneralLast);
    }
    void CopyColorsAndFonts(APrefDialog& other) const {
        CopyRange(other, Option::FontsAndColorsFirst, Option::FontsAndColorsLast);
    }
    void CopyBackColorsAndFonts(const APrefDialog& other) {
        other.CopyRange(*this, Option::FontsAndColorsFirst, Option::FontsAndColorsLast);
    }
    void CopyEditor(APrefDialog& other) const { CopyRange(other, Option::EditorFirst, Option::EditorLast); }
    void CopyBackEditor(const APrefDialog& other) {
        other.CopyRange(*this, Option::EditorFirst, Option::EditorLast);
    }

private:
    void CopyRange(APrefDialog& target, int first, int last) const {
        for (int i = first; i <= last; ++i)
            target[i] = (*this)[i];
    }

    std::array<QString, Option::Count> m_options;
};
