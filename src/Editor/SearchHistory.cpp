#include "Editor/SearchHistory.h"

#include "Settings/ARegKey.h"

#include <QComboBox>
#include <algorithm>

namespace {

void Show(QComboBox* combo, QStringList entries) {
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    combo->clear();
    combo->addItems(entries);
}

// Older texts fall off the end, so that what was once searched (a password clause among them)
// does not stay in the registry for ever.
constexpr int KeptEntries = 20;

QString ValueName(int index) {
    return QStringLiteral("String%1").arg(index);
}

} // namespace

namespace SearchHistory {

QStringList Read(const QString& key) {
    QStringList entries;
    ARegKey registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, key, KEY_READ) == nullptr) {
        return entries;
    }
    QString text;
    for (int index = 1; registry.ReadString(ValueName(index), text); ++index) {
        entries.append(text);
    }
    return entries;
}

void Fill(const QString& key, QComboBox* combo) {
    Show(combo, Read(key));
}

void Insert(const QString& key, QComboBox* combo, const QString& text) {
    QStringList entries = Read(key);
    const qsizetype stored = entries.size();
    entries.removeAll(text);
    entries.prepend(text);
    if (entries.size() > KeptEntries) {
        entries.resize(KeptEntries);
    }
    Show(combo, entries);
    ARegKey registry;
    if (registry.Create(HKEY_LOCAL_MACHINE, key, KEY_WRITE) != nullptr) {
        for (int index = 0; index < entries.size(); ++index) {
            registry.WriteString(ValueName(index + 1), entries[index]);
        }
        for (qsizetype index = entries.size(); index < stored; ++index) {
            const QString name = ValueName(static_cast<int>(index + 1));
            registry.Delete(&name);
        }
    }
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace SearchHistory
