#include "Settings/Preferences/PreferenceTreeLoader.h"

#include "Settings/Preferences/PreferenceTree.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The module holds the XML library and binds its own references when it is linked: its symbols
// need no search of their own.
constexpr int ModuleFlags = RTLD_LAZY | RTLD_LOCAL;

// Stands in for the tree when the module cannot be opened: the library is not ready, so the
// store reports the broken installation and parses nothing.
class MissingPreferenceTree final : public PreferenceTree {
public:
    bool IsReady() const override { return false; }
    ParseResult Parse(const QString&) override { return ParseResult::LibraryError; }
    bool IsEmpty() const override { return true; }
    std::optional<QByteArray> Serialize() const override { return std::nullopt; }
    void OperateOptions(APrefDialog&, int) override {}
    int TakeDroppedPuts() override { return 0; }
    void ClearProfiles() override {}
    void ReadProfiles(ProfileKind) override {}
    const QString* ProfileField(ProfileKind, const char16_t*, int) const override { return nullptr; }
    int LastProfileIndex(ProfileKind) const override { return -1; }
    bool SetNewProfile(ProfileKind, Values) override { return false; }
    bool DropOldProfile(ProfileKind, Values) override { return false; }
    bool DropProfileAt(ProfileKind, int) override { return false; }
};

MakePreferenceTree OpenModule() {
    // The program's folder from the kernel: no application object exists yet at the start.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString& folder :
         {programFolder, programFolder + QStringLiteral("/" KORVANE_INSTALLED_MODULES),
          QStringLiteral(KORVANE_BUILD_MODULES)}) {
        const QByteArray path = (folder + QStringLiteral("/" KORVANE_XML_MODULE)).toLocal8Bit();
        // Kept open for the life of the process: its trees and the library's state live in it.
        if (void* module = dlopen(path.constData(), ModuleFlags); module != nullptr) {
            if (auto make = reinterpret_cast<MakePreferenceTree>(dlsym(module, MakePreferenceTreeSymbol));
                make != nullptr) {
                return make;
            }
        }
    }
    return nullptr;
}

struct Loading {
    // A start that ends before its store took the tree waits for the thread.
    ~Loading() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    std::mutex lock;
    std::thread thread;
    bool begun = false;
    std::once_flag opened;
    MakePreferenceTree make = nullptr;
    std::unique_ptr<PreferenceTree> started;
};

Loading& loading() {
    static Loading state;
    return state;
}

MakePreferenceTree Maker() {
    Loading& state = loading();
    std::call_once(state.opened, [&state] { state.make = OpenModule(); });
    return state.make;
}

std::unique_ptr<PreferenceTree> MakeTree() {
    const MakePreferenceTree make = Maker();
    return make != nullptr ? std::unique_ptr<PreferenceTree>(make())
                           : std::make_unique<MissingPreferenceTree>();
}

} // namespace

namespace PreferenceTreeLoader {

void StartLoading() {
    Loading& state = loading();
    const std::lock_guard guard(state.lock);
    if (std::exchange(state.begun, true)) {
        return;
    }
    state.thread = std::thread([&state] { state.started = MakeTree(); });
}

std::unique_ptr<PreferenceTree> Take() {
    Loading& state = loading();
    {
        const std::lock_guard guard(state.lock);
        if (state.thread.joinable()) {
            state.thread.join();
        }
        if (state.started) {
            return std::move(state.started);
        }
    }
    return MakeTree();
}

} // namespace PreferenceTreeLoader
