// Small checks shared by the front-end scenario tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "support/game_fixture.h"

namespace ostrevia::front {

inline int askedCount(const std::string& name) {
  const auto& r = pf::SceneManager::requests();
  return int(std::count(r.begin(), r.end(), name));
}

inline bool played(const std::string& file) {
  for (const auto& l : pf::Audio::log())
    if (l.rfind("play", 0) == 0 && l.find(file) != std::string::npos) return true;
  return false;
}

// A scene that stays loaded has nothing left of its last showing: no timer,
// tween or listener, and an empty view.
inline void expectTornDown(const std::string& sceneName) {
  pf::Scene* s = pf::SceneManager::loaded(sceneName);
  ASSERT_NE(s, nullptr) << sceneName;
  EXPECT_EQ(pf::Timers::count(s->ownerId()), 0) << sceneName;
  EXPECT_EQ(pf::Tweens::count(s->ownerId()), 0) << sceneName;
  EXPECT_EQ(pf::Runtime::count(s->ownerId()), 0) << sceneName;
  EXPECT_EQ(s->view().numChildren(), 0) << sceneName;
}

// The front-end screens' fixture: the world map's progress preset at 9
// (W.txt) before each test's boot.
class FrontScreen : public ostrevia::testing::GameFixture {
 protected:
  void SetUp() override { presetSave("W.txt", "9"); }
  // Boots straight into a screen with this much gold saved.
  void openWithGold(const std::string& screen, const std::string& gold) {
    presetSave("G.txt", gold);
    boot(screen);
    ASSERT_TRUE(stepUntilScene(screen));
  }
};

}  // namespace ostrevia::front
