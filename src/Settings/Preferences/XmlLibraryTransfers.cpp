// The XML library fetches entities named by URLs through a transfer library. The XML module links
// the XML library statically and without that library, whose own thirty-odd libraries took longer
// to load than the rest of the start: the preference file's parser resolves no outside entity.
// These are the transfer functions the XML library calls, as a transfer library that supports no
// scheme: every transfer ends refused, which the XML library reports as a URL of an unsupported
// protocol, as it does for a scheme the real library does not know.

#include <cstdarg>

namespace {

// The transfer library's codes and message layout, as its header declares them.
constexpr int TransferOk = 0;
constexpr int TransferBadArgument = 43;
constexpr int TransferUnsupportedProtocol = 1;
constexpr int GroupOk = 0;
constexpr int GroupBadHandle = 1;
constexpr int MessageDone = 1;

struct TransferMessage {
    int kind;
    void* transfer;
    union {
        void* whatever;
        int result;
    } data;
};

// One transfer; the XML library adds each to a group of its own.
struct Transfer {};

// A group of transfers: the refusal of the one added is read from it once.
struct TransferGroup {
    TransferMessage refusal{};
    bool refusalPending = false;
};

} // namespace

extern "C" {

int curl_global_init(long) {
    return TransferOk;
}

void curl_global_cleanup() {}

void* curl_easy_init() {
    return new Transfer;
}

void curl_easy_cleanup(void* transfer) {
    delete static_cast<Transfer*>(transfer);
}

int curl_easy_setopt(void*, int, ...) {
    return TransferOk;
}

int curl_easy_getinfo(void*, int, ...) {
    return TransferBadArgument;
}

void* curl_slist_append(void* list, const char*) {
    return list;
}

void curl_slist_free_all(void*) {}

void* curl_multi_init() {
    return new TransferGroup;
}

int curl_multi_cleanup(void* group) {
    delete static_cast<TransferGroup*>(group);
    return GroupOk;
}

int curl_multi_add_handle(void* group, void* transfer) {
    if (group == nullptr || transfer == nullptr) {
        return GroupBadHandle;
    }
    auto* transfers = static_cast<TransferGroup*>(group);
    transfers->refusal.kind = MessageDone;
    transfers->refusal.transfer = transfer;
    transfers->refusal.data.result = TransferUnsupportedProtocol;
    transfers->refusalPending = true;
    return GroupOk;
}

int curl_multi_remove_handle(void* group, void*) {
    if (group != nullptr) {
        static_cast<TransferGroup*>(group)->refusalPending = false;
    }
    return GroupOk;
}

int curl_multi_perform(void*, int* running) {
    *running = 0;
    return GroupOk;
}

TransferMessage* curl_multi_info_read(void* group, int* left) {
    *left = 0;
    auto* transfers = static_cast<TransferGroup*>(group);
    if (transfers == nullptr || !transfers->refusalPending) {
        return nullptr;
    }
    transfers->refusalPending = false;
    return &transfers->refusal;
}

int curl_multi_fdset(void*, void*, void*, void*, int* highest) {
    *highest = -1;
    return GroupOk;
}

int curl_multi_timeout(void*, long* milliseconds) {
    *milliseconds = -1;
    return GroupOk;
}

} // extern "C"
