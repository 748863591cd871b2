#pragma once

// Connects the headless platform services to the screen: message boxes become Qt message boxes,
// the wait cursor the application's override cursor, and F1 in a dialog opens its help. Called
// once at start.
namespace GuiServices {

void install();

} // namespace GuiServices
