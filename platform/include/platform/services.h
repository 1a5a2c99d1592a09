// Game services (achievements, leaderboards, saved games). The desktop build
// has none: GameServices::get() is nullptr there, and the game skips the
// calls that need it. Tests install a RecordingServices to check the calls.
// Phone ports implement this interface over Google Play Games / Game Center.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {

// An achievement request: the achievement, how far the player is through it
// and whether the platform shows its own "achievement unlocked" banner. The
// game's achievements are won whole, so it always sends 100 and the banner.
struct AchievementUnlock {
  std::string achievementId;
  double percentComplete = 100;
  bool showsCompletionBanner = true;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool isConnected() = 0;
  virtual void login() = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards(const std::string& leaderboardId) = 0;   // "" = all
  virtual void unlockAchievement(const AchievementUnlock& request) = 0;
  virtual void submitScore(const std::string& leaderboardId, long long score) = 0;

  static GameServices* get();                           // nullptr when absent
  static void install(std::unique_ptr<GameServices> s); // nullptr uninstalls
};

// Records every call as a line ("unlock ID 100% banner", "score ID 1234", ...).
// An achievement request is written with the percent and banner flag it
// carried ("unlock ID 40% no banner"), so a test sees what a phone would get.
class RecordingServices : public GameServices {
 public:
  bool connected = true;
  std::vector<std::string> calls;
  bool isConnected() override { return connected; }
  void login() override { calls.push_back("login"); }
  void showAchievements() override { calls.push_back("showAchievements"); }
  void showLeaderboards(const std::string& id) override { calls.push_back("showLeaderboards " + id); }
  void unlockAchievement(const AchievementUnlock& r) override;
  void submitScore(const std::string& id, long long s) override {
    calls.push_back("score " + id + " " + std::to_string(s));
  }
};

}  // namespace pf
