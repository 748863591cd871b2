/*
 * Fills a combo box with period texts and reports the user's choice: the text is written to the
 * registry first and then handed to the function given to SetView. The flag m_selecting silences
 * that handler while the code itself changes the box.
 */
#include "Dialogs/Controls/ForumDateSelector.h"

#include "Dialogs/Controls/ForumPeriods.h"
#include "Settings/ARegKey.h"

AForumDateSelector::AForumDateSelector(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &AForumDateSelector::OnSelectionChanged);
}

void AForumDateSelector::FillDateConnector() {
    for (const ForumPeriods::Period& period : ForumPeriods::Entries)
        PutIntoDateSelector(Strings::load(period.stringId));
}

void AForumDateSelector::PutIntoDateSelector(const QString& text) {
    m_entries << text;
    const bool selecting = m_selecting;
    // The first item added to an empty combo box becomes current and raises the signal, which must
    // not count as a choice. The earlier flag is put back afterwards.
    m_selecting = true;
    addItem(text);
    m_selecting = selecting;
}

void AForumDateSelector::SelectPeriod(const QString& text) {
    // Staying at -1 clears the selection.
    int found = -1;
    for (int i = 0; i < m_entries.size() && found < 0; ++i) {
        if (m_entries.at(i).startsWith(text))
            found = i;
    }
    m_selecting = true;
    setCurrentIndex(found);
    m_selecting = false;
}

QString AForumDateSelector::registryKey() {
    return QStringLiteral("Software\\Korvane");
}

QString AForumDateSelector::valueName() {
    return QStringLiteral("ForumDateSelector");
}

void AForumDateSelector::OnSelectionChanged(int index) {
    const QString text = index >= 0 ? itemText(index) : QString();
    if (m_selecting || text.isEmpty())
        return;
    RegWriteString(HKEY_LOCAL_MACHINE, registryKey(), valueName(), text);
    if (m_periodChanged)
        m_periodChanged(text);
}
