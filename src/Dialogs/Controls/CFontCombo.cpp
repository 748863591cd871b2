#include "Dialogs/Controls/CFontCombo.h"

#include <QCollator>
#include <QStringListModel>
#include <algorithm>

CFontCombo::CFontCombo(QWidget* parent) : QFontComboBox(parent) {
    setInsertPolicy(QComboBox::NoInsert);
}

void CFontCombo::Initialize() {
    setWritingSystem(QFontDatabase::Latin);
    setFontFilters(m_onlyFixed == 1 ? QFontComboBox::ScalableFonts | QFontComboBox::MonospacedFonts
                                    : QFontComboBox::ScalableFonts);
    // The font database lists families by code point; users expect their own collation.
    if (auto* families = qobject_cast<QStringListModel*>(model())) {
        QStringList names = families->stringList();
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(names.begin(), names.end(), collator);
        families->setStringList(names);
    }
    setCurrentIndex(-1);
}

bool CFontCombo::SelectPrefix(const QString& text) {
    const int found = findText(text, Qt::MatchStartsWith);
    if (found < 0)
        return false;
    setCurrentIndex(found);
    return true;
}

QString CFontCombo::GetSelectedEntry() const {
    const int entry = findText(currentText(), Qt::MatchFixedString);
    return entry < 0 ? QString() : itemText(entry);
}
