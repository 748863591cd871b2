#pragma once

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/CWorkBar.h"
#include "platform/AppContext.h"

#include <optional>

// A work bar of its own, shown, whose folders count their children, for the Oracle tree
// benchmarks; its nodes go with it.
struct CountingWorkBar {
    CountingWorkBar() {
        AppContext::SetPreferences(&preferences);
        AppContext::GetPreferences()->GetDialogOptions()[Option::CheckChild] = QStringLiteral("1");
        bar.emplace();
        bar->resize(400, 800);
        bar->show();
    }
    ~CountingWorkBar() {
        bar->DestroyRegisteredElements();
        bar.reset();
        AppContext::SetPreferences(nullptr);
    }
    CountingWorkBar(const CountingWorkBar&) = delete;
    CountingWorkBar& operator=(const CountingWorkBar&) = delete;

    APreferences preferences;
    std::optional<CWorkBar> bar;
};
