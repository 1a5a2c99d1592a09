// Game-services sign-in and the app-wide key handler.
#pragma once

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// Picks up the platform's game services (none on the desktop build) into
// game.gpgs and asks them to sign in; returns at once.
void loginGooglePlayGameServicesGPGSV2(Game& game);

// True (consumed) for a released "back" or "menu" key on Android/WinPhone.
bool backButton(const pf::KeyEvent& event);
// The same rule for a given platform name ("Android", "iOS", "Linux" ...).
bool backButton(const pf::KeyEvent& event, const std::string& platformName);
// Registers backButton as the app-wide key listener (owned by the app).
void registerBackButton();

}  // namespace ostrevia
