// Command line, scripts, dump-state and screenshots of the headless harness.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine_fixture.h"

namespace pf {
namespace {

// Runs Options::parse on a list of words as if they came from the shell. A program name goes in
// front because argv[0] is not a flag. The name is inserted before the pointers are taken, as an
// insert may move the strings and leave earlier pointers dangling.
std::optional<Options> parse(std::vector<std::string> args, std::string* err) {
  args.insert(args.begin(), "ostrevia");
  std::vector<char*> argv;
  // The pointers aim into args, this function's own copy, so they stay valid until the return.
  for (auto& a : args) argv.push_back(a.data());
  return Options::parse(int(argv.size()), argv.data(), err);
}

// Each flag gets a value that differs from the default, so a flag that is read but not stored
// fails its check. --screenshot-every takes two words, the interval and the folder.
TEST(EngineOptions, ParsesEveryFlag) {
  std::string err;
  auto o = parse({"--headless", "--no-draw", "--frames", "60", "--save-dir", "/tmp/s", "--seed", "42",
                  "--start-scene", "level0", "--screenshot", "out.png", "--screenshot-every", "10",
                  "shots", "--dump-state", "d.json", "--script", "s.txt", "--assets", "a",
                  "--window", "800x480"},
                 &err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_FALSE(o->draw);
  EXPECT_EQ(o->frames, 60);
  EXPECT_EQ(o->saveDir, "/tmp/s");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->startScene, "level0");
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->screenshotEvery, 10);
  EXPECT_EQ(o->screenshotDir, "shots");
  EXPECT_EQ(o->dumpState, "d.json");
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->assetDir, "a");
  EXPECT_EQ(o->windowWidth, 800);
  EXPECT_EQ(o->windowHeight, 480);
  EXPECT_TRUE(o->windowGiven);
  // Without flags the frame limit is -1, meaning no limit, and windowGiven stays false, which
  // tells a default window size from a requested one.
  auto plain = parse({}, &err);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->headless);
  EXPECT_EQ(plain->frames, -1);
  EXPECT_FALSE(plain->windowGiven);
}

// Covers missing values, words that are not numbers, out-of-range numbers and an unknown flag.
// "--screenshot-every 5" has its interval but lacks the folder, and "0x0" has the right form but
// no area.
TEST(EngineOptions, RejectsBadFlagsNamingThem) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "x"},
      {"--window", "800"}, {"--window", "0x0"}, {"--screenshot-every", "5"},
      {"--screenshot-every", "0", "dir"}, {"--bogus"}, {"--save-dir"}};
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(parse(args, &err)) << args[0];
    // The message has to contain the flag itself, which is the first word of each list.
    EXPECT_NE(err.find(args[0]), std::string::npos) << err;
  }
}

// Touch handlers made by button() write to log through this, so one list holds the events of all
// buttons in the order they arrived.
class EngineTest : public testing::HeadlessEngine {
 protected:
  std::vector<std::string> log;
  // The title is also what a script line finds with @title. The handler returns true, so a touch
  // on the button goes no further.
  RectPtr button(const std::string& title, float x, float y) {
    auto r = Display::newRect(x, y, 40, 40);
    r->title = title;
    r->onTouch([this, title](const TouchEvent& e) {
      // An entry reads like "botonMenu:began@2 id1": title, phase, frame and finger. With the
      // frame in the text, an event one frame early or late fails the comparison.
      log.push_back(title + ":" + phaseName(e.phase) + "@" + std::to_string(Engine::frame()) +
                    " id" + std::to_string(e.id));
      return true;
    });
    return r;
  }
  static std::string tmp(const std::string& name) {
    // One folder per process: test runs of several build folders may overlap.
    auto d = std::filesystem::temp_directory_path() /
             ("ostrevia_engine_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return (d / name).string();
  }
};

// A tap on frame 2 begins there and ends on frame 3. A hold ends on the frame after UNTIL. The
// finger is 1 unless the line gives another, as the press and release with finger 2 do.
TEST_F(EngineTest, ScriptPlaysTouchesOnTheirFrames) {
  button("botonMenu", 100, 100);
  auto moving = button("heroe", 300, 300);
  std::string err;
  ASSERT_TRUE(Engine::loadScriptText("# a comment line\n"
                                     "at 2 tap @botonMenu\n"
                                     "at 5 press 300 300 2   # finger 2\n"
                                     "at 6 release 300 300 2\n"
                                     "at 8 hold @heroe UNTIL 10\n",
                                     &err))
      << err;
  // The button is 40 wide, so at x 400 it covers 380 to 420 and no longer reaches 300. The hold is
  // logged only if @heroe is looked up when the line plays, not when the script loads.
  Timers::after(7 * Engine::kFrameMs - 1, [&] { moving->x = 400; });   // moves before frame 8
  // Two frames more than the script's last event, so a stray event after the release would show in
  // the log.
  step(12);
  EXPECT_EQ(log, (std::vector<std::string>{"botonMenu:began@2 id1", "botonMenu:ended@3 id1",
                                           "heroe:began@5 id2", "heroe:ended@6 id2",
                                           "heroe:began@8 id1", "heroe:ended@10 id1"}));
}

TEST_F(EngineTest, BadScriptLinesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"at 1 tap 10 10\nat x tap 1 1\n", "(script):2:"},
      {"at 1 jump 10 10\n", "(script):1: unknown action"},
      {"at 1 press 10\n", "(script):1:"},
      {"at 3 hold @a UNTIL 2\n", "(script):1:"},
      {"at 1 press 1 2 3 4\n", "(script):1:"},
  };
  for (auto [text, want] : cases) {
    std::string err;
    EXPECT_FALSE(Engine::loadScriptText(text, &err)) << text;
    // rfind with position 0 matches only at the start, so this asks whether the message begins
    // with the wanted text.
    EXPECT_EQ(err.rfind(want, 0), 0u) << err;
  }
  std::string err;
  std::string path = tmp("bad_script.txt");
  std::ofstream(path) << "at 1 tap 5 5\n\nat 2 tap five 5\n";
  EXPECT_FALSE(Engine::loadScript(path, &err));
  EXPECT_EQ(err.rfind(path + ":3:", 0), 0u) << err;
  EXPECT_FALSE(Engine::loadScript(tmp("missing.txt"), &err));
  EXPECT_NE(err.find("missing.txt"), std::string::npos);
}

TEST_F(EngineTest, DumpStateListsSceneGlobalsAndTitledObjects) {
  SceneManager::registerScene("menu", [] { return std::make_unique<Scene>(); });
  SceneManager::gotoScene("menu");
  // current() is used right after gotoScene, with no frame stepped between, so the scene change
  // has to take effect at once.
  auto a = Display::newRect(12, 34, 5, 5, &SceneManager::current()->view());
  a->title = "botonMenu";
  a->alpha = 0.5f;
  auto hidden = Display::newRect(1, 2, 5, 5);
  hidden->title = "continueScreen";
  hidden->isVisible = false;
  Display::newRect(0, 0, 1, 1);   // untitled: left out
  // One value of each kind, to see that numbers, text and booleans keep their type in the JSON.
  Engine::setGlobalsProvider([] {
    return std::vector<std::pair<std::string, DumpValue>>{{"secondsLeft", DumpValue::of(20)},
                                                          {"PJ", DumpValue::of("Cron")},
                                                          {"finNivel", DumpValue::of(false)},
                                                          {"ratio", DumpValue::of(0.25)}};
  });
  step(3);
  auto j = nlohmann::json::parse(Engine::dumpStateJson());
  EXPECT_EQ(j["frame"], 3);
  EXPECT_EQ(j["scene"], "menu");
  EXPECT_EQ(j["globals"]["secondsLeft"], 20);
  EXPECT_EQ(j["globals"]["PJ"], "Cron");
  EXPECT_EQ(j["globals"]["finNivel"], false);
  EXPECT_DOUBLE_EQ(j["globals"]["ratio"].get<double>(), 0.25);
  // Invisible objects are listed with visible false. The object in the scene's view comes first,
  // the one placed straight on the stage second.
  ASSERT_EQ(j["objects"].size(), 2u);
  EXPECT_EQ(j["objects"][0]["title"], "botonMenu");
  EXPECT_EQ(j["objects"][0]["x"], 12);
  EXPECT_EQ(j["objects"][0]["y"], 34);
  EXPECT_EQ(j["objects"][0]["visible"], true);
  EXPECT_DOUBLE_EQ(j["objects"][0]["alpha"].get<double>(), 0.5);
  EXPECT_EQ(j["objects"][1]["visible"], false);
}

TEST_F(EngineTest, RunStopsAtTheFrameLimitAndWritesScreenshotAndDump) {
  std::string shot = tmp("run.png"), dump = tmp("run.json"), every = tmp("every");
  // Files left from an earlier run would make the exists() checks below pass without anything
  // being written.
  std::filesystem::remove(shot);
  std::filesystem::remove(dump);
  std::filesystem::remove_all(every);
  // The fixture has already started an engine with default options, and options are handed over at
  // init, so it is restarted with these.
  Engine::shutdown();
  Options o;
  o.frames = 20;
  o.screenshot = shot;
  o.dumpState = dump;
  o.screenshotEvery = 10;
  o.screenshotDir = every;
  start(o);
  Display::newRect(280, 210, 100, 100)->setFillColor(1, 0, 0);
  EXPECT_EQ(Engine::run(), 0);
  EXPECT_EQ(Engine::frame(), 20);
  ASSERT_TRUE(std::filesystem::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with the byte 0x89 and then the letters PNG, hence the skip of one
  // character.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // An interval of 10 in a run of 20 frames gives pictures at 10 and 20, the last frame included.
  // The number is padded to five digits.
  EXPECT_TRUE(std::filesystem::exists(every + "/frame_00010.png"));
  EXPECT_TRUE(std::filesystem::exists(every + "/frame_00020.png"));
  std::ifstream d(dump);
  auto j = nlohmann::json::parse(d);
  EXPECT_EQ(j["frame"], 20);
  // A screenshot into a folder that does not exist fails with a clear line.
  EXPECT_FALSE(Engine::screenshot(tmp("no/such/dir/x.png")));
  EXPECT_TRUE(printed("x.png"));
}

TEST_F(EngineTest, QuitEndsTheRunAfterThisFrame) {
  // At 33.3 ms a frame, 100 ms is reached in frame 3. No frame limit is set, so the quit is what
  // makes run() return.
  Timers::after(100, [] { System::quit(); });
  EXPECT_EQ(Engine::run(), 0);
  EXPECT_EQ(Engine::frame(), 3);
  // A new run has not quit.
  Engine::shutdown();
  Options o;
  o.frames = 2;
  start(o);
  Engine::run();
  EXPECT_EQ(Engine::frame(), 2);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST_F(EngineTest, InitAppliesSeedAndSaveFolder) {
  // Restarts the engine with the seed and draws five numbers, so each list begins at the start of
  // its random sequence.
  auto run = [&](unsigned long long seed) {
    Engine::shutdown();
    Options o;
    o.seed = seed;
    o.saveDir = tmp("saves");
    start(o);
    std::vector<int> v;
    for (int i = 0; i < 5; ++i) v.push_back(Random::range(1, 1000));
    return v;
  };
  auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(Storage::documentsDir(), tmp("saves"));
}

// A new run starts with its own records: what tests read of the console, the
// scene requests and the audio log is this run's only.
TEST_F(EngineTest, InitStartsFreshLogs) {
  Audio::play(Audio::loadSound("audio/SE/none.wav"));
  print("old line");
  SceneManager::gotoScene("nowhere");
  // Shows that there was something to clear; otherwise the empty log after the restart would prove
  // nothing.
  ASSERT_FALSE(Audio::log().empty());
  Engine::shutdown();
  start();
  EXPECT_TRUE(Audio::log().empty());
  EXPECT_TRUE(SceneManager::requests().empty());
  EXPECT_FALSE(printed("old line"));
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// A window (the dummy video driver under CTest): real-time pacing and a read-back screenshot.
TEST(EngineWindowed, PacesToRealTimeAndReadsBackTheFrame) {
  // Calls init directly, because the fixture's start() forces headless. The test therefore also
  // has to shut the engine down itself.
  Options o;
  o.frames = 9;   // 300 ms of game time
  // Twice 560x420 in both directions, so the content fills the window without side bars and the
  // origin stays at 0.
  o.windowWidth = 1120;
  o.windowHeight = 840;
  std::string err;
  ASSERT_TRUE(Engine::init(o, &err)) << err;
  EXPECT_FLOAT_EQ(Display::screenOriginX(), 0);
  Display::newRect(280, 210, 100, 100)->setFillColor(0, 0, 1);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(Engine::run(), 0);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(Engine::frame(), 9);
  // Nine frames last 300 ms; an unpaced run would finish far sooner. The upper limit is wide, to
  // allow for a slow machine.
  EXPECT_GE(ms, 250);
  EXPECT_LT(ms, 3000);
  auto shot = std::filesystem::temp_directory_path() /
              ("ostrevia_windowed_" + std::to_string(::getpid()) + ".png");
  // Taken after run() has returned but before shutdown, while the last frame can still be read
  // back.
  EXPECT_TRUE(Engine::screenshot(shot.string()));
  EXPECT_GT(std::filesystem::file_size(shot), 100u);
  std::filesystem::remove(shot);
  Engine::shutdown();
}

}  // namespace
}  // namespace pf
