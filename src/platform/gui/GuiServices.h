#pragma once

// Connects the headless platform services to the screen: message boxes become Qt message boxes
// and the wait cursor the application's override cursor. Called once at start.
namespace GuiServices {

void install();

} // namespace GuiServices
