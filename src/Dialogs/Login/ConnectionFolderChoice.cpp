#include "Dialogs/Login/ConnectionFolderChoice.h"

namespace ConnectionFolderChoice {
namespace {

struct Choice {
    int page = -1;
    int entry = -1;
};

// Used on the user-interface thread only.
Choice& choice() {
    static Choice value;
    return value;
}

} // namespace

int GetPage() {
    return choice().page;
}

int GetEntry() {
    return choice().entry;
}

void SetPage(int page) {
    choice().page = page;
}

void SetEntry(int entry) {
    choice().entry = entry;
}

void Reset() {
    choice() = Choice{};
}

} // namespace ConnectionFolderChoice
