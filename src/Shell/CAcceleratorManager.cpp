/*
 * Keeps a table of named commands, each with its locked keys and the user's keys, and puts both on
 * the frame's actions. The calls have an order: Connect() supplies the lookup, AddCommand()
 * records the locked keys, Load() adds the stored user keys to names already known, and
 * UpdateWndTable() hands the result to the actions. Commands added after UpdateWndTable() would be
 * read with whatever keys their actions carry by then.
 */
#include "Shell/CAcceleratorManager.h"

#include "Settings/ARegKey.h"

#include <QAction>
#include <QStringList>

namespace {

const QString KorvaneKey = QStringLiteral("Software\\Korvane");
const QString KeyboardValue = QStringLiteral("Keyboard");

// One stored line per command with keys of the user's: the name, then each key, split by tabs.
QString StoredLine(const QString& name, const QList<QKeySequence>& keys) {
    QStringList fields{name};
    for (const QKeySequence& key : keys) {
        // PortableText does not depend on the user's language, so StoredKeys() can read the line
        // under another one.
        fields << key.toString(QKeySequence::PortableText);
    }
    return fields.join(u'\t');
}

// A sequence can hold several key strokes; one unknown stroke is enough to reject it.
bool IsKnownKey(const QKeySequence& key) {
    if (key.isEmpty()) {
        return false;
    }
    for (int i = 0; i < key.count(); ++i) {
        if (key[i].key() == Qt::Key_unknown) {
            return false;
        }
    }
    return true;
}

QList<QKeySequence> StoredKeys(const QStringList& fields) {
    QList<QKeySequence> keys;
    for (const QString& field : fields) {
        const QKeySequence key = QKeySequence::fromString(field, QKeySequence::PortableText);
        // Repeats are dropped here because IsTaken() does not look at the asking command's own
        // user keys.
        if (IsKnownKey(key) && !keys.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

} // namespace

CAcceleratorManager::~CAcceleratorManager() {
    // Write() needs only the table, not the lookup, so the frame may already be gone.
    if (m_saveAtEnd) {
        Write();
    }
}

void CAcceleratorManager::Connect(ActionLookup lookup, bool saveAtEnd) {
    m_lookup = std::move(lookup);
    m_saveAtEnd = saveAtEnd;
}

void CAcceleratorManager::AddCommand(int commandId, const QString& name) {
    QAction* action = m_lookup ? m_lookup(commandId) : nullptr;
    // A command without an action is still entered, with no locked keys, so that its stored user
    // keys are kept and written back.
    m_bindings.append({commandId, name, action != nullptr ? action->shortcuts() : QList<QKeySequence>(), {}});
}

void CAcceleratorManager::UpdateWndTable() {
    for (const Binding& binding : m_bindings) {
        if (QAction* action = m_lookup ? m_lookup(binding.commandId) : nullptr; action != nullptr) {
            // setShortcuts() replaces the whole list. The locked keys come first, and Qt treats
            // the first one as the action's primary shortcut.
            action->setShortcuts(binding.locked + binding.user);
        }
    }
}

CAcceleratorManager::Binding* CAcceleratorManager::Find(const QString& name) {
    for (Binding& binding : m_bindings) {
        if (binding.name == name) {
            return &binding;
        }
    }
    return nullptr;
}

bool CAcceleratorManager::IsTaken(const QKeySequence& key, const Binding& asking) const {
    for (const Binding& binding : m_bindings) {
        // Locked keys are compared for the asking command as well, so a user key cannot repeat one
        // of its own.
        if (binding.locked.contains(key) || (&binding != &asking && binding.user.contains(key))) {
            return true;
        }
    }
    return false;
}

bool CAcceleratorManager::SetUserKeys(const QString& name, const QList<QKeySequence>& keys) {
    Binding* binding = Find(name);
    if (binding == nullptr) {
        return false;
    }
    binding->user.clear();
    // One key runs one command: a key that is already taken would make both ambiguous.
    for (const QKeySequence& key : keys) {
        if (!IsTaken(key, *binding)) {
            binding->user << key;
        }
    }
    // True says that the name is known, even if keys were left out.
    return true;
}

QList<QKeySequence> CAcceleratorManager::GetKeys(const QString& name) const {
    for (const Binding& binding : m_bindings) {
        if (binding.name == name) {
            return binding.locked + binding.user;
        }
    }
    return {};
}

bool CAcceleratorManager::Load() {
    QStringList lines;
    if (!RegReadMultiString(HKEY_CURRENT_USER, KorvaneKey, KeyboardValue, lines)) {
        return false;
    }
    for (const QString& line : lines) {
        QStringList fields = line.split(u'\t');
        // split() gives at least one field even for an empty line, so takeFirst() has something to
        // take. When two lines claim the same key, the earlier line gets it.
        const QString name = fields.takeFirst();
        SetUserKeys(name, StoredKeys(fields));
    }
    return true;
}

bool CAcceleratorManager::Write() const {
    QStringList lines;
    for (const Binding& binding : m_bindings) {
        // Locked keys are not stored; they come from the actions again at the next start.
        if (!binding.user.isEmpty()) {
            lines << StoredLine(binding.name, binding.user);
        }
    }
    return RegWriteMultiString(HKEY_CURRENT_USER, KorvaneKey, KeyboardValue, lines);
}
