// Game services (achievements, leaderboards, saved games). The desktop build
// has none: GameServices::get() is nullptr there, and the game skips the
// calls that need it. Tests install a RecordingServices to check the calls.
// Phone ports implement this interface over Google Play Games / Game Center.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool isConnected() = 0;
  virtual void login() = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards(const std::string& leaderboardId) = 0;   // "" = all
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void submitScore(const std::string& leaderboardId, long long score) = 0;

  static GameServices* get();                           // nullptr when absent
  static void install(std::unique_ptr<GameServices> s); // nullptr uninstalls
};

// Records every call as a line ("unlock ID", "score ID 1234", ...).
class RecordingServices : public GameServices {
 public:
  bool connected = true;
  std::vector<std::string> calls;
  bool isConnected() override { return connected; }
  void login() override { calls.push_back("login"); }
  void showAchievements() override { calls.push_back("showAchievements"); }
  void showLeaderboards(const std::string& id) override { calls.push_back("showLeaderboards " + id); }
  void unlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
  void submitScore(const std::string& id, long long s) override {
    calls.push_back("score " + id + " " + std::to_string(s));
  }
};

}  // namespace pf
