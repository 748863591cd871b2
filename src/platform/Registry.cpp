#include "platform/Registry.h"

#include "platform/MessageBox.h"
#include "platform/PrivateFile.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStringDecoder>
#include <map>
#include <memory>
#include <vector>

struct RegistryKey {
    QString path; // "HKEY_LOCAL_MACHINE\Software\Korvane"
    REGSAM access;
    bool predefined;
};

namespace {

RegistryKey classesRoot{QStringLiteral("HKEY_CLASSES_ROOT"), KEY_ALL_ACCESS, true};
RegistryKey currentUser{QStringLiteral("HKEY_CURRENT_USER"), KEY_ALL_ACCESS, true};
RegistryKey localMachine{QStringLiteral("HKEY_LOCAL_MACHINE"), KEY_ALL_ACCESS, true};
RegistryKey users{QStringLiteral("HKEY_USERS"), KEY_ALL_ACCESS, true};

struct Value {
    QString name;
    std::uint32_t type = REG_NONE;
    QByteArray data;
};

struct Key {
    QString path;
    std::vector<Value> values;

    Value* find(const QString& name) {
        for (Value& v : values)
            if (v.name.compare(name, Qt::CaseInsensitive) == 0)
                return &v;
        return nullptr;
    }
};

QString folded(const QString& path) {
    return path.toCaseFolded();
}

bool isTextType(std::uint32_t type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ;
}

const char* typeTag(std::uint32_t type) {
    switch (type) {
    case REG_SZ:
        return "sz";
    case REG_EXPAND_SZ:
        return "expand_sz";
    case REG_LINK:
        return "link";
    case REG_MULTI_SZ:
        return "multi_sz";
    case REG_DWORD:
        return "dword";
    case REG_BINARY:
        return "binary";
    default:
        return "none";
    }
}

std::uint32_t typeFromTag(QStringView tag) {
    for (std::uint32_t t : {REG_SZ, REG_EXPAND_SZ, REG_LINK, REG_MULTI_SZ, REG_DWORD, REG_BINARY})
        if (tag == QLatin1String(typeTag(t)))
            return t;
    return REG_NONE;
}

QString escaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0:
            out += QLatin1String("\\0");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescaped(QStringView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[++i];
            c = n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n == u'0' ? QChar(u'\0') : n;
        }
        out += c;
    }
    return out;
}

// The whole registry in memory, mirrored by the file.
class Store {
public:
    static Store& instance() {
        static Store store;
        return store;
    }

    QMutex lock;

    // Re-reads the file when another process changed it.
    void refresh() {
        const QString path = Registry::storePath();
        const QFileInfo info(path);
        const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
        const qint64 size = info.exists() ? info.size() : -1;
        if (path == loadedPath && modified == loadedModified && size == loadedSize)
            return;
        keys.clear();
        order.clear();
        if (info.exists() && !parse(path)) {
            // A file the store cannot read is kept aside, not overwritten by the next save.
            keys.clear();
            order.clear();
            keepUnreadable(path);
        }
        loadedPath = path;
        loadedModified = modified;
        loadedSize = size;
    }

    Key* find(const QString& path) {
        auto it = keys.find(folded(path));
        return it == keys.end() ? nullptr : &it->second;
    }

    Key& create(const QString& path) {
        const QStringList parts = path.split(u'\\');
        QString prefix;
        Key* key = nullptr;
        for (const QString& part : parts) {
            prefix = prefix.isEmpty() ? part : prefix + u'\\' + part;
            auto [it, added] = keys.try_emplace(folded(prefix));
            if (added) {
                it->second.path = prefix;
                order.push_back(folded(prefix));
            }
            key = &it->second;
        }
        return *key;
    }

    void remove(const QString& path) {
        keys.erase(folded(path));
        std::erase(order, folded(path));
    }

    std::vector<const Key*> children(const QString& path) const {
        std::vector<const Key*> result;
        const QString prefix = folded(path) + u'\\';
        for (const QString& id : order) {
            if (id.startsWith(prefix) && !id.mid(prefix.size()).contains(u'\\'))
                result.push_back(&keys.at(id));
        }
        return result;
    }

    bool save() {
        QString text = QStringLiteral("; KorvaneSQL per-user settings\n");
        for (const QString& id : order) {
            const Key& key = keys.at(id);
            if (key.path.indexOf(u'\\') < 0 && key.values.empty())
                continue;
            text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
            for (const Value& v : key.values)
                text += u'"' + escaped(v.name) + QLatin1String("\"=") + QLatin1String(typeTag(v.type)) +
                        u':' + encode(v) + u'\n';
        }
        const QString path = Registry::storePath();
        if (!PrivateFile::write(path, text.toUtf8())) {
            // The values stay in memory for this run; the user hears once that they will not
            // outlive it.
            if (!writeFailureTold) {
                writeFailureTold = true;
                notices << Strings::fill(Strings::load(StringId::SettingsNotWritable), {path});
            }
            return false;
        }
        const QFileInfo info(path);
        loadedPath = path;
        loadedModified = info.lastModified();
        loadedSize = info.size();
        return true;
    }

    // What the user is to be told once the lock is given up.
    QStringList takeNotices() { return std::exchange(notices, {}); }

private:
    std::map<QString, Key> keys; // by case-folded path
    std::vector<QString> order;  // case-folded paths in the order they were made
    QString loadedPath;
    QDateTime loadedModified;
    qint64 loadedSize = -2;
    bool writeFailureTold = false;
    QStringList notices;

    void keepUnreadable(const QString& path) {
        const QString kept = path + QStringLiteral(".bad");
        QFile::remove(kept);
        if (QFile::rename(path, kept))
            notices << Strings::fill(Strings::load(StringId::SettingsUnreadable), {path, kept});
        else
            notices << Strings::fill(Strings::load(StringId::SettingsNotWritable), {path});
    }

    static QString encode(const Value& v) {
        if (v.type == REG_DWORD) {
            std::uint32_t n = 0;
            for (int i = 0; i < 4 && i < v.data.size(); ++i)
                n |= std::uint32_t(std::uint8_t(v.data[i])) << (8 * i);
            return QString::number(n);
        }
        if (isTextType(v.type)) {
            QByteArray bytes = v.data;
            if (bytes.endsWith('\0'))
                bytes.chop(1);
            return escaped(QString::fromUtf8(bytes));
        }
        return QString::fromLatin1(v.data.toHex());
    }

    static QByteArray decode(std::uint32_t type, QStringView payload) {
        if (type == REG_DWORD) {
            const std::uint32_t n = payload.toUInt();
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char((n >> (8 * i)) & 0xFF);
            return bytes;
        }
        if (isTextType(type))
            return unescaped(payload).toUtf8() + '\0';
        return QByteArray::fromHex(payload.toLatin1());
    }

    // False when the file cannot be opened or is not a settings file: not UTF-8 text, or a line
    // that is neither a comment, a key nor a value of a key.
    bool parse(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString content = decoder.decode(file.readAll());
        if (decoder.hasError() || content.contains(QChar(u'\0')))
            return false;
        Key* current = nullptr;
        for (const QString& rawLine : content.split(u'\n')) {
            const QStringView line = QStringView(rawLine).trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                current = &create(line.mid(1, line.size() - 2).toString());
                continue;
            }
            if (!current || !line.startsWith(u'"'))
                return false;
            qsizetype i = 1;
            while (i < line.size() && line[i] != u'"')
                i += line[i] == u'\\' ? 2 : 1;
            if (i + 1 >= line.size() || line[i + 1] != u'=')
                return false;
            const QStringView rest = line.mid(i + 2);
            const qsizetype colon = rest.indexOf(u':');
            if (colon < 0)
                return false;
            Value v;
            v.name = unescaped(line.mid(1, i - 1));
            v.type = typeFromTag(rest.left(colon));
            v.data = decode(v.type, rest.mid(colon + 1));
            if (Value* old = current->find(v.name))
                *old = v;
            else
                current->values.push_back(v);
        }
        return true;
    }
};

// Runs an operation on the registry, up to date with the file, under the registry's lock. What
// the user is to be told is shown after the lock is given up, so a box may use the registry.
template <typename Operation> auto locked(Operation operation) {
    Store& store = Store::instance();
    QStringList notices;
    auto result = [&] {
        QMutexLocker guard(&store.lock);
        store.refresh();
        auto answer = operation(store);
        notices = store.takeNotices();
        return answer;
    }();
    for (const QString& notice : notices)
        MessageBox::error(notice);
    return result;
}

QString childPath(HKEY parent, const QString& subKey) {
    QString sub = subKey;
    while (sub.startsWith(u'\\'))
        sub.remove(0, 1);
    while (sub.endsWith(u'\\'))
        sub.chop(1);
    return sub.isEmpty() ? parent->path : parent->path + u'\\' + sub;
}

} // namespace

const HKEY HKEY_CLASSES_ROOT = &classesRoot;
const HKEY HKEY_CURRENT_USER = &currentUser;
const HKEY HKEY_LOCAL_MACHINE = &localMachine;
const HKEY HKEY_USERS = &users;

namespace Registry {

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvane/registry.ini");
}

HKEY openKey(HKEY parent, const QString& subKey, REGSAM access) {
    if (!parent)
        return nullptr;
    return locked([&](Store& store) -> HKEY {
        const QString path = childPath(parent, subKey);
        if (path.indexOf(u'\\') >= 0 && !store.find(path))
            return nullptr;
        const Key* key = store.find(path);
        return new RegistryKey{key ? key->path : path, access, false};
    });
}

HKEY createKey(HKEY parent, const QString& subKey, REGSAM access) {
    if (!parent)
        return nullptr;
    return locked([&](Store& store) -> HKEY {
        const QString path = childPath(parent, subKey);
        if (!store.find(path)) {
            if (!(parent->access & KEY_CREATE_SUB_KEY))
                return nullptr;
            store.create(path);
            // A file that cannot be written keeps the key for this run; the user has been told.
            store.save();
        }
        return new RegistryKey{store.find(path)->path, access, false};
    });
}

void closeKey(HKEY key) {
    if (key && !key->predefined)
        delete key;
}

bool queryValue(HKEY key, const QString& valueName, std::uint32_t& type, QByteArray& data) {
    if (!key || !(key->access & KEY_QUERY_VALUE))
        return false;
    return locked([&](Store& store) {
        Key* k = store.find(key->path);
        const Value* v = k ? k->find(valueName) : nullptr;
        if (!v)
            return false;
        type = v->type;
        data = v->data;
        return true;
    });
}

bool setValue(HKEY key, const QString& valueName, std::uint32_t type, const QByteArray& data) {
    if (!key || !(key->access & KEY_SET_VALUE))
        return false;
    return locked([&](Store& store) {
        Key& k = store.create(key->path);
        if (Value* v = k.find(valueName)) {
            v->type = type;
            v->data = data;
        } else {
            k.values.push_back(Value{valueName, type, data});
        }
        return store.save();
    });
}

bool deleteValue(HKEY key, const QString& valueName) {
    if (!key || !(key->access & KEY_SET_VALUE))
        return false;
    return locked([&](Store& store) {
        Key* k = store.find(key->path);
        if (!k || !k->find(valueName))
            return false;
        std::erase_if(k->values,
                      [&](const Value& v) { return v.name.compare(valueName, Qt::CaseInsensitive) == 0; });
        return store.save();
    });
}

bool deleteKey(HKEY parent, const QString& subKey) {
    if (!parent || subKey.isEmpty())
        return false;
    return locked([&](Store& store) {
        const QString path = childPath(parent, subKey);
        if (!store.find(path) || !store.children(path).empty())
            return false;
        store.remove(path);
        return store.save();
    });
}

QStringList subKeyNames(HKEY key) {
    QStringList names;
    if (!key || !(key->access & KEY_ENUMERATE_SUB_KEYS))
        return names;
    return locked([&](Store& store) {
        for (const Key* child : store.children(key->path))
            names << child->path.section(u'\\', -1);
        return names;
    });
}

QStringList valueNames(HKEY key) {
    QStringList names;
    if (!key || !(key->access & KEY_QUERY_VALUE))
        return names;
    return locked([&](Store& store) {
        if (const Key* k = store.find(key->path))
            for (const Value& v : k->values)
                names << v.name;
        return names;
    });
}

} // namespace Registry
