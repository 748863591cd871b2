#include "platform/InformationNotice.h"

#include <atomic>

namespace {

std::atomic<InformationNotice*>& installed() {
    static std::atomic<InformationNotice*> notice{nullptr};
    return notice;
}

} // namespace

InformationNotice* InformationNotice::Installed() {
    return installed().load();
}

InformationNotice* InformationNotice::Install(InformationNotice* notice) {
    return installed().exchange(notice);
}
