#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

// The forum window's period chooser. A changed choice is stored as "ForumDateSelector" under
// "Software\Korvane" and handed to the thread list, which lists again.
class AForumDateSelector : public QComboBox {
    Q_OBJECT
public:
    // What a changed period tells the thread list: the chosen entry's text.
    using PeriodChanged = std::function<void(const QString&)>;

    explicit AForumDateSelector(QWidget* parent = nullptr);

    // The four periods, in order.
    void FillDateConnector();
    void PutIntoDateSelector(const QString& text);
    void SetView(PeriodChanged periodChanged) { m_periodChanged = std::move(periodChanged); }
    QString GetElement(int index) const { return m_entries.value(index); }
    // Selects the first entry that begins with the text; none when no entry does. Nothing is
    // stored or listed.
    void SelectPeriod(const QString& text);

    static QString registryKey();
    static QString valueName();

private:
    void OnSelectionChanged(int index);

    QStringList m_entries;
    PeriodChanged m_periodChanged;
    bool m_selecting = false;
};
