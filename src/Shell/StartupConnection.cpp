#include "Shell/StartupConnection.h"

#include "Settings/OptionIds.h"

#include <iterator>

namespace {

// The connect commands in the order of the option's names.
constexpr int connectCommands[] = {32787, 32826, 32898, 32892, 32983, 33007};
static_assert(std::size(connectCommands) == std::size(Option::StartupDatabases));

} // namespace

int StartupConnectCommand(const QString& startupDatabase) {
    for (std::size_t i = 0; i < std::size(connectCommands); ++i) {
        if (startupDatabase == QLatin1String(Option::StartupDatabases[i])) {
            return connectCommands[i];
        }
    }
    return 0;
}
