#pragma once

#include <QString>
#include <functional>

class AConnection;
class QObject;
class QWidget;

// A stored unit's editor opened away from its tree node (at a compile error's line, where the
// debugger steps in): the unit's kind and source are read on the connection's worker, and once
// they have answered the open step runs on the window's thread, the source and title handed over
// for the new document. A failed read shows its boxes and opens nothing; a context that goes
// meanwhile drops the answer. Without an Oracle login the editor opens at once, empty. The open
// step answers whether the editor opened; Read answers it too when it opened at once, else true
// (the editor is on its way).
namespace StoredUnitOpen {

bool Read(AConnection* connection, QObject* context, QWidget* window, const QString& owner,
          const QString& name, const QString& selector, std::function<bool()> open);

} // namespace StoredUnitOpen
