// The installed game services (none on the desktop build).
#include "platform/services.h"

#include <cstdio>

namespace pf {
namespace {

// Owns the one installed GameServices object: install() replaces it, deleting the old one, and
// get() lends a plain pointer, null while nothing is installed.
std::unique_ptr<GameServices>& installed() {
  static std::unique_ptr<GameServices> s;
  return s;
}

}  // namespace

GameServices* GameServices::get() { return installed().get(); }

// Records the call as text instead of sending it: id "a" at 50 percent with a banner becomes
// "unlock a 50% banner".
void RecordingServices::unlockAchievement(const AchievementUnlock& r) {
  char percent[32];
  std::snprintf(percent, sizeof percent, "%g%%", r.percentComplete);
  calls.push_back("unlock " + r.achievementId + " " + percent +
                  (r.showsCompletionBanner ? " banner" : " no banner"));
}

void GameServices::install(std::unique_ptr<GameServices> s) { installed() = std::move(s); }

}  // namespace pf
