#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The entries of a folder dropped on the work tree, in the order they become nodes.
namespace FolderEntries {

enum class Kind {
    File,   // a regular file (also through a link): becomes a file link
    Folder, // a directory (also through a link): becomes a folder node
    Other   // a broken link, device, pipe or socket: left out
};

// The full paths of the folder's entries, hidden ones included, without "." and "..", sorted by
// name. The interrupted check runs once per entry; when it answers true the listing stops and the
// result is none. An unreadable folder lists nothing.
std::optional<QStringList> List(const QString& folder, const std::function<bool()>& interrupted);

Kind KindOf(const QString& path);

// The folder's canonical path, which tells when a link leads back into a folder being added.
QString Identity(const QString& folder);

} // namespace FolderEntries
