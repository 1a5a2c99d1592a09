// The scene manager: handler order, transitions, removal, queued changes.
#include <map>
#include <vector>

#include "engine_fixture.h"

namespace pf {
namespace {

std::vector<std::string> gLog;

// A scene that logs its handlers and runs optional hooks.
class LogScene : public Scene {
 public:
  std::function<void(LogScene&, ScenePhase)> onShow;
  int counter = 0;   // state that survives while the scene stays loaded
  explicit LogScene(std::function<void(LogScene&, ScenePhase)> show = nullptr)
      : onShow(std::move(show)) {}
  void create() override { gLog.push_back(name() + ".create"); }
  void show(ScenePhase p) override {
    gLog.push_back(name() + (p == ScenePhase::Will ? ".show will" : ".show did"));
    if (onShow) onShow(*this, p);
  }
  void hide(ScenePhase p) override {
    gLog.push_back(name() + (p == ScenePhase::Will ? ".hide will" : ".hide did"));
  }
  void destroy() override { gLog.push_back(name() + ".destroy"); }
};

class SceneTest : public testing::HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    gLog.clear();
  }
  static void add(const std::string& name, std::function<void(LogScene&, ScenePhase)> show = nullptr) {
    SceneManager::registerScene(name, [name, show] {
      gLog.push_back(name + ".load");
      return std::make_unique<LogScene>(show);
    });
  }
  static LogScene* scene(const std::string& name) {
    return static_cast<LogScene*>(SceneManager::loaded(name));
  }
};

TEST_F(SceneTest, HandlersRunInOrderAroundAFade) {
  add("menu");
  add("level0");
  SceneManager::gotoScene("menu");
  EXPECT_EQ(SceneManager::currentName(), "menu");
  gLog.clear();
  SceneManager::gotoScene("level0", Effect::Fade, 500);
  EXPECT_EQ(gLog, (std::vector<std::string>{"level0.load", "level0.create", "menu.hide will",
                                            "level0.show will"}));
  EXPECT_TRUE(SceneManager::inTransition());
  step(7);   // out then in: half way the old view is gone and the new one not yet shown
  EXPECT_LT(SceneManager::loaded("menu")->view().alpha, 0.2f);
  EXPECT_LT(SceneManager::loaded("level0")->view().alpha, 0.2f);
  step(8);   // 500 ms = 15 frames
  EXPECT_FALSE(SceneManager::inTransition());
  EXPECT_EQ(gLog, (std::vector<std::string>{"level0.load", "level0.create", "menu.hide will",
                                            "level0.show will", "menu.hide did",
                                            "level0.show did"}));
  EXPECT_FALSE(SceneManager::loaded("menu")->view().isVisible);
  EXPECT_TRUE(SceneManager::loaded("level0")->view().shownOnStage());
  EXPECT_FLOAT_EQ(SceneManager::loaded("level0")->view().alpha, 1);
}

TEST_F(SceneTest, RemovedScenesReloadAndOthersKeepTheirState) {
  add("a");
  add("b");
  SceneManager::gotoScene("a");
  scene("a")->counter = 7;
  SceneManager::gotoScene("b", Effect::FlipFadeOutIn, 200);
  step(10);
  SceneManager::gotoScene("a");
  EXPECT_EQ(scene("a")->counter, 7);   // not removed: the same scene, loaded once
  OwnerId bOwner = scene("b")->ownerId();
  {
    OwnerScope scope(bOwner);
    Timers::after(1000, [] { gLog.push_back("b's timer"); });
    Display::newRect(10, 10, 5, 5);   // made on the stage, not in its view
  }
  gLog.clear();
  SceneManager::removeScene("b");
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.destroy"}));
  EXPECT_EQ(SceneManager::loaded("b"), nullptr);
  EXPECT_EQ(Display::count(bOwner), 0);
  step(60);
  SceneManager::gotoScene("b");
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.destroy", "b.load", "b.create", "a.hide will",
                                            "b.show will", "a.hide did", "b.show did"}));
  EXPECT_NE(scene("b")->ownerId(), bOwner);
}

TEST_F(SceneTest, ChangeAskedDuringAFadeWaitsForItsEnd) {
  add("a");
  add("b");
  add("c");
  SceneManager::gotoScene("a");
  SceneManager::gotoScene("b", Effect::Fade, 300);
  step(2);
  SceneManager::gotoScene("c", Effect::Fade, 300);
  EXPECT_EQ(SceneManager::currentName(), "b");
  step(9);   // b's fade ends (300 ms = 9 frames)
  step(1);   // then c starts
  EXPECT_EQ(SceneManager::currentName(), "c");
  step(10);
  EXPECT_FALSE(SceneManager::inTransition());
  EXPECT_EQ(SceneManager::requests(), (std::vector<std::string>{"a", "b", "c"}));
}

// The level/continue round trip: the room tears itself down on a 0 ms timer
// (removing its own scene) before "continue" is made, and "continue" asks
// for the room again from inside its show "will".
TEST_F(SceneTest, RoomIsRemovedBeforeContinueBuildsItAgain) {
  add("level2", [](LogScene& s, ScenePhase p) {
    if (p != ScenePhase::Will) return;
    s.view().insert(Display::newRect(100, 100, 10, 10));
  });
  add("continue", [](LogScene&, ScenePhase p) {
    if (p == ScenePhase::Will) SceneManager::gotoScene("level2", Effect::Fade, 20);
  });
  SceneManager::gotoScene("level2");
  step();
  OwnerId first = scene("level2")->ownerId();
  gLog.clear();
  // siguienteEscena("continue"):
  Timers::after(0, [] { SceneManager::removeScene("level2"); });
  SceneManager::gotoScene("continue", Effect::Fade, 800);
  EXPECT_EQ(SceneManager::loaded("continue"), nullptr) << "made while the room is still there";
  step();
  EXPECT_EQ(gLog, (std::vector<std::string>{"level2.destroy", "continue.load", "continue.create",
                                            "continue.show will"}))
      << "the room's timer first, then the next scene, in one frame";
  for (int i = 0; i < 40; ++i) step();
  const std::vector<std::string> expect = {
      "level2.destroy", "continue.load", "continue.create", "continue.show will",
      "continue.show did", "level2.load", "level2.create", "continue.hide will",
      "level2.show will", "continue.hide did", "level2.show did"};
  EXPECT_EQ(gLog, expect);
  ASSERT_NE(scene("level2"), nullptr);
  EXPECT_NE(scene("level2")->ownerId(), first);
  EXPECT_EQ(Display::count(first), 0);
  EXPECT_EQ(SceneManager::currentName(), "level2");
}

// Only the caller's own 0 ms timers hold a change back: another owner's, or
// its own longer ones, do not.
TEST_F(SceneTest, OnlyTheCallersZeroMsTimersHoldTheChangeBack) {
  add("a");
  add("b");
  SceneManager::gotoScene("a");
  const OwnerId other = detail::newOwner();
  {
    OwnerScope scope(other);
    Timers::after(0, [] {});
  }
  Timers::after(10, [] {});
  SceneManager::gotoScene("b");
  EXPECT_EQ(SceneManager::currentName(), "b");
  Timers::after(0, [] { gLog.push_back("a's 0 ms timer"); });
  gLog.clear();
  SceneManager::gotoScene("a");
  EXPECT_EQ(SceneManager::currentName(), "b");
  step();
  EXPECT_EQ(gLog, (std::vector<std::string>{"a's 0 ms timer", "b.hide will", "a.show will", "b.hide did",
                                            "a.show did"}));
}

TEST_F(SceneTest, ChangeFromShowWillWaitsForTheZeroMsTimers) {
  // "b" asks for "c" from show will, and "b" itself has a 0 ms timer pending.
  add("a");
  add("c");
  add("b", [](LogScene&, ScenePhase p) {
    if (p != ScenePhase::Will) return;
    Timers::after(0, [] { gLog.push_back("b's 0 ms timer"); });
    SceneManager::gotoScene("c");
  });
  SceneManager::gotoScene("a");
  gLog.clear();
  SceneManager::gotoScene("b");
  EXPECT_EQ(SceneManager::currentName(), "b");
  step();
  EXPECT_EQ(SceneManager::currentName(), "c");
  auto timerAt = std::find(gLog.begin(), gLog.end(), "b's 0 ms timer");
  auto cAt = std::find(gLog.begin(), gLog.end(), "c.show will");
  ASSERT_NE(timerAt, gLog.end());
  EXPECT_LT(timerAt, cAt);
}

// Requests are honoured in the order asked: one made while an earlier one
// still waits is the one the game ends on.
TEST_F(SceneTest, ALaterRequestIsNotUndoneByAnEarlierQueuedOne) {
  add("a");
  add("c");
  add("d");
  add("b", [](LogScene&, ScenePhase p) {
    if (p != ScenePhase::Will) return;
    Timers::after(0, [] { SceneManager::gotoScene("d"); });
    SceneManager::gotoScene("c");   // from show will: waits for the 0 ms timer above
  });
  SceneManager::gotoScene("a");
  SceneManager::gotoScene("b");
  step(3);
  EXPECT_EQ(SceneManager::currentName(), "d");
  EXPECT_EQ(SceneManager::requests(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// A scene that removes itself while it is being shown ends the change there:
// nothing more of it runs and the manager does not fall over.
TEST_F(SceneTest, SceneRemovingItselfInShowWillEndsTheChange) {
  const std::string name = "a scene with a name too long for any short-string buffer";
  add("menu");
  add(name, [](LogScene& s, ScenePhase p) {
    if (p == ScenePhase::Will) SceneManager::removeScene(s.name());
  });
  SceneManager::gotoScene("menu");
  gLog.clear();
  SceneManager::gotoScene(name);
  step(2);
  EXPECT_EQ(SceneManager::loaded(name), nullptr);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), name + ".show did"), 0);
  EXPECT_FALSE(SceneManager::inTransition());
}

TEST_F(SceneTest, UnknownSceneIsReportedAndChangesNothing) {
  add("menu");
  SceneManager::gotoScene("menu");
  SceneManager::gotoScene("nowhere", Effect::Fade, 100);
  step(5);
  EXPECT_EQ(SceneManager::currentName(), "menu");
  EXPECT_FALSE(SceneManager::inTransition());
  EXPECT_TRUE(printed("scene not found: nowhere"));
  EXPECT_EQ(SceneManager::requests().back(), "nowhere");
  // The current scene again (a screen reloading itself): hidden and shown, not loaded anew.
  gLog.clear();
  SceneManager::gotoScene("menu", Effect::Fade, 100);
  step(5);
  EXPECT_EQ(gLog, (std::vector<std::string>{"menu.hide will", "menu.show will", "menu.hide did",
                                            "menu.show did"}));
  EXPECT_TRUE(SceneManager::current()->view().shownOnStage());
  EXPECT_FLOAT_EQ(SceneManager::current()->view().alpha, 1);
}

TEST_F(SceneTest, ReinitStartsFromNothingButKeepsRegistrations) {
  add("menu");
  SceneManager::gotoScene("menu");
  Timers::after(100, [] { gLog.push_back("old run"); });
  Engine::shutdown();
  add("menu");
  start();
  EXPECT_EQ(SceneManager::currentName(), "");
  EXPECT_TRUE(SceneManager::hasScene("menu"));
  step(10);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "old run"), 0);
  EXPECT_EQ(Display::stage().numChildren(), 0);
  EXPECT_EQ(Engine::frame(), 10);
}

TEST_F(SceneTest, TheRequestLogKeepsTheNewestNamesAndCountsThemAll) {
  add("a");
  add("b");
  const int asked = int(SceneManager::kRequestCap) * 2 + 7;
  for (int i = 0; i < asked; ++i) SceneManager::gotoScene(i % 2 ? "b" : "a");
  const auto& r = SceneManager::requests();
  EXPECT_EQ(SceneManager::requestTotal(), std::size_t(asked));
  ASSERT_LE(r.size(), SceneManager::kRequestCap);
  ASSERT_GE(r.size(), SceneManager::kRequestCap * 3 / 4);
  const std::size_t first = SceneManager::requestTotal() - r.size();
  for (std::size_t i = 0; i < r.size(); ++i) ASSERT_EQ(r[i], (first + i) % 2 ? "b" : "a") << i;
  EXPECT_EQ(SceneManager::currentName(), "a");
  // A new run starts the count again.
  Engine::shutdown();
  start();
  EXPECT_TRUE(SceneManager::requests().empty());
  EXPECT_EQ(SceneManager::requestTotal(), 0u);
}

}  // namespace
}  // namespace pf
