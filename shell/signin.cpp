#include "shell/signin.h"

namespace ostrevia {

void loginGooglePlayGameServicesGPGSV2(Game& game) {
  game.gpgs = nullptr;
  if (pf::System::isSimulator()) {
    pf::print("Plugin GPGSV2: No cargamos porque estamos en simulador");
    return;
  }
  // The engine layer offers the phone's services (Google Play Games or Game
  // Center); the desktop build has none and the game runs without them.
  game.gpgs = pf::GameServices::get();
  if (game.gpgs) game.gpgs->login();
}

bool backButton(const pf::KeyEvent& event, const std::string& platformName) {
  if (event.phase != pf::KeyPhase::Up) return false;
  if (event.keyName != "back" && event.keyName != "menu") return false;
  return platformName == "Android" || platformName == "WinPhone";
}

bool backButton(const pf::KeyEvent& event) {
  return backButton(event, pf::System::platformName());
}

void registerBackButton() {
  pf::OwnerScope app(pf::kAppOwner);
  pf::Runtime::onKey([](const pf::KeyEvent& e) { return backButton(e); });
}

}  // namespace ostrevia
