/*
 * Runs one launch of the game at a time for a test, on a save folder of the test's own. Both boot
 * calls end in start(), which stops a running game, fills the options and launches again on the
 * same folder; steps and touches then go to the engine. The save helpers work on the disk
 * directly, and taps and texts look their object up through find().
 */
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/game_app.h"

namespace fs = std::filesystem;

namespace ostrevia::testing {

namespace {
// The process id keeps parallel test processes apart and the counter the fixtures within one: the
// third fixture of process 4120 gets "ostrevia-4120-2-" and its test's name.
std::string freshDir() {
  static int counter = 0;
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterized tests have "/" in their names, which would nest folders and leave the outer one
  // behind at clean-up.
  for (char& c : name)
    if (c == '/') c = '_';
  fs::path dir = fs::temp_directory_path() /
                 ("ostrevia-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
  // Process ids come round again, so a killed run may have left a folder of this name.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}
}  // namespace

GameFixture::GameFixture() : saveDir_(freshDir()) {}

// The game stops before its folder goes. The error_code form keeps a failed removal from throwing
// out of a destructor.
GameFixture::~GameFixture() {
  shutdown();
  std::error_code ec;
  fs::remove_all(saveDir_, ec);
}

void GameFixture::presetSave(const std::string& file, const std::string& value) {
  fs::create_directories(fs::path(saveDir_) / "files");
  std::ofstream(fs::path(saveDir_) / "files" / file, std::ios::binary) << value;
}

void GameFixture::boot(const std::string& startScene, int windowW, int windowH) {
  start(startScene, true, 1, windowW, windowH);
}

void GameFixture::bootUndrawn(const std::string& startScene, unsigned long long seed) {
  start(startScene, false, seed, 560, 420);
}

void GameFixture::start(const std::string& startScene, bool draw, unsigned long long seed,
                        int windowW, int windowH) {
  shutdown();
  pf::Options opts;
  opts.headless = true;
  opts.draw = draw;
  opts.saveDir = saveDir_;
  opts.seed = seed;
  opts.startScene = startScene;
  opts.windowWidth = windowW;
  opts.windowHeight = windowH;
  // The default size counts as not given, even when a caller passes 560 x 420 itself.
  opts.windowGiven = windowW != 560 || windowH != 420;
  std::string error;
  running_ = GameApp::start(opts, &error);
  ASSERT_TRUE(running_) << error;
}

// Does nothing when no game runs, so a test, start() and the destructor may each call it.
void GameFixture::shutdown() {
  if (running_) GameApp::stop();
  running_ = false;
}

Game& GameFixture::game() { return GameApp::game(); }

void GameFixture::step(int frames) { pf::Engine::stepFrames(frames); }

// Looks before each step, so a scene already running costs no frame. After the last step the name
// alone decides, and a fade may still be under way.
bool GameFixture::stepUntilScene(const std::string& name, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pf::SceneManager::currentName() == name && !pf::SceneManager::inTransition()) return true;
    pf::Engine::step();
  }
  return pf::SceneManager::currentName() == name;
}

std::string GameFixture::scene() const { return pf::SceneManager::currentName(); }

void GameFixture::press(float x, float y, int id) { pf::Engine::injectTouch(pf::Phase::Began, x, y, id); }
void GameFixture::move(float x, float y, int id) { pf::Engine::injectTouch(pf::Phase::Moved, x, y, id); }
void GameFixture::release(float x, float y, int id) { pf::Engine::injectTouch(pf::Phase::Ended, x, y, id); }

void GameFixture::tap(float x, float y) {
  press(x, y);
  step();
  release(x, y);
  step();
}

bool GameFixture::centreOf(const std::string& title, float& x, float& y) const {
  auto obj = find(title);
  if (!obj) return false;
  auto b = obj->contentBounds();
  x = b.x + b.w / 2;
  y = b.y + b.h / 2;
  return true;
}

void GameFixture::tapTitle(const std::string& title) {
  // centreOf() leaves x and y unset when it fails; the assertion returns before they are used.
  float x, y;
  ASSERT_TRUE(centreOf(title, x, y)) << "no shown object titled " << title << " in " << scene();
  tap(x, y);
}

void GameFixture::pressTitle(const std::string& title, int id) {
  float x, y;
  ASSERT_TRUE(centreOf(title, x, y)) << "no shown object titled " << title << " in " << scene();
  press(x, y, id);
}

void GameFixture::tapTitleWithTwoFingers(const std::string& title) {
  float x, y;
  ASSERT_TRUE(centreOf(title, x, y)) << "no shown object titled " << title << " in " << scene();
  press(x, y, 1);
  press(x, y, 2);
  step();
  release(x, y, 1);
  release(x, y, 2);
  step();
}

// Looks the object up afresh, so the finger lifts where the object is now, and the test fails if
// it has gone since the press.
void GameFixture::releaseTitle(const std::string& title, int id) {
  float x, y;
  ASSERT_TRUE(centreOf(title, x, y)) << "no shown object titled " << title << " in " << scene();
  release(x, y, id);
}

// Goes from the last match back, passing over hidden ones: with three matches and the last hidden,
// the second is tried next.
pf::ObjectPtr GameFixture::find(const std::string& title) const {
  auto all = pf::Display::findByTitle(title);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->shownOnStage()) return *it;
  return nullptr;
}

std::string GameFixture::textOf(const std::string& title) const {
  auto t = std::dynamic_pointer_cast<pf::Text>(find(title));
  return t ? t->text() : std::string();
}

// Gives the bytes unchanged, line ends included. An empty file also reads as ""; saveExists()
// tells the two apart.
std::string GameFixture::readSave(const std::string& file) const {
  std::ifstream in(fs::path(saveDir_) / "files" / file, std::ios::binary);
  if (!in) return "";
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool GameFixture::saveExists(const std::string& file) const {
  return fs::exists(fs::path(saveDir_) / "files" / file);
}

bool GameFixture::consoleHas(const std::string& text) const {
  for (const auto& line : pf::consoleLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string GameFixture::screenshot(const std::string& name) {
  fs::create_directories("screenshots");
  std::string path = (fs::absolute("screenshots") / (name + ".png")).string();
  // EXPECT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(pf::Engine::screenshot(path)) << path;
  return path;
}

}  // namespace ostrevia::testing
