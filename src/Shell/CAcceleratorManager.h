#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;

// The named commands of the key-binding editor with their keys. The keys a command had when it
// was named are locked: they stay whatever the user binds. The user's own keys are loaded from
// the registry value "Keyboard" and written back there when the manager ends.
class CAcceleratorManager {
public:
    // The action of a command, or null.
    using ActionLookup = std::function<QAction*(int commandId)>;

    CAcceleratorManager() = default;
    ~CAcceleratorManager();
    CAcceleratorManager(const CAcceleratorManager&) = delete;
    CAcceleratorManager& operator=(const CAcceleratorManager&) = delete;

    // The frame whose actions carry the keys; with saveAtEnd the user's keys are written back when
    // the manager ends.
    void Connect(ActionLookup lookup, bool saveAtEnd);
    // Names the command; every key its action has now is entered locked.
    void AddCommand(int commandId, const QString& name);
    // Gives every action its locked and user keys.
    void UpdateWndTable();

    // The user's keys from the registry, for the commands named so far. A key that another command
    // already has is left out. False when there is no stored value.
    bool Load();
    bool Write() const;

    // The user's keys of a named command (the editor's part of the table).
    bool SetUserKeys(const QString& name, const QList<QKeySequence>& keys);
    QList<QKeySequence> GetKeys(const QString& name) const;

private:
    struct Binding {
        int commandId;
        QString name;
        QList<QKeySequence> locked;
        QList<QKeySequence> user;
    };
    Binding* Find(const QString& name);
    bool IsTaken(const QKeySequence& key, const Binding& asking) const;

    ActionLookup m_lookup;
    bool m_saveAtEnd = false;
    QList<Binding> m_bindings;
};
