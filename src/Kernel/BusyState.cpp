/*
 * Turns a connection's busy state into a refusal: the state is read once, so the message shown and
 * the answer returned agree.
 */
#include "Kernel/BusyState.h"

#include "platform/MessageBox.h"
#include "platform/Strings.h"

namespace {

bool refuse(bool busy, int stringId) {
    if (busy)
        ShowBusyMessage(stringId);
    return busy;
}

} // namespace

void ShowBusyMessage(int stringId) {
    MessageBox::information(Strings::load(stringId));
}

bool BusyState::refuseWhileExecuting(int stringId) const {
    return refuse(isExecuting(), stringId);
}

bool BusyState::refuseWhileBusy(int stringId) const {
    return refuse(isBusy(), stringId);
}
