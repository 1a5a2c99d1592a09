// The real start-up on the headless engine: first and later runs, the
// splash hand-over, layout constants and the continue prompt.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "shell/dump.h"
#include "shell/save_store.h"
#include "shell/signin.h"
#include "shell/startup.h"
#include "shell/stats.h"
#include "shell/tests/save_dir.h"
#include "shell/toolkit/continue_prompt.h"
#include "platform/tests/storage_pipe_unblocker.h"

namespace ostrevia {
namespace {

using testing::consoleContains;
using testing::consoleHas;
using testing::SaveDir;

// Starts the headless engine on a temporary save folder, runs startUp into the fixture's Game and
// lets the tests look at the result: files, globals, console lines, scene requests and layout.
// boot begins a run; reboot ends it and begins another on the same folder, so a test can change
// files in between and see how the next start reads them. The engine is shared by the whole
// process, so a run has to be shut down before the next one is begun, and `booted` tells TearDown
// whether that is still to be done.
class StartUp : public ::testing::Test {
 protected:
  // A test that names no folder runs on the fixture's own.
  void boot(int w = 560, int h = 420) { boot(dir, w, h); }
  void boot(const SaveDir& folder, int w = 560, int h = 420) {
    saveDir_ = &folder;
    pf::Options o;
    o.headless = true;
    o.draw = false;
    o.saveDir = folder.docs().string();
    o.windowWidth = w;
    o.windowHeight = h;
    // A size of 560 by 420 counts as none given, so boot(560, 420) does the same as boot().
    o.windowGiven = (w != 560 || h != 420);
    std::string error;
    // A failed ASSERT leaves boot but not the test that called it. `booted` is still false then,
    // so TearDown does not shut down an engine that never started.
    ASSERT_TRUE(pf::Engine::init(o, &error)) << error;
    booted = true;
    // Cleared after init, so the console begins with what startUp prints; the first-run test
    // counts on the banner being its first three lines.
    pf::clearConsole();
    // A new Game makes sure that values seen after a reboot were loaded and not left over from the
    // run before.
    game = Game{};
    startUp(game);
  }
  void reboot() {
    pf::Engine::shutdown();
    // Reset before boot, which may fail in init; TearDown would otherwise shut the engine down a
    // second time.
    booted = false;
    // The window goes back to 560 by 420, whatever size the first boot had.
    boot(*saveDir_);
  }
  void TearDown() override {
    if (booted) pf::Engine::shutdown();
  }
  bool splashAsked() const {
    const auto& r = pf::SceneManager::requests();
    return std::find(r.begin(), r.end(), "splash") != r.end();
  }

  // Destroyed after TearDown, so the folder outlives the engine that uses it.
  SaveDir dir;
  Game game;
  bool booted = false;
  // The folder of the last boot, not owned. Once a test's own SaveDir has gone out of scope, boot
  // needs a folder again before reboot may be used.
  const SaveDir* saveDir_ = &dir;
};

// The console lines of a first run, in the order the files are created.
std::vector<std::string> firstRunLines() {
  std::vector<std::string> l;
  // An empty line follows the text unless `blank` is false, as it is for the boss files.
  auto add = [&](const std::string& s, bool blank = true) {
    l.push_back(" FILE NOT FOUND - Creamos " + s);
    if (blank) l.push_back("");
  };
  add("W.txt e inicializamos mapa = 0");
  add("G.txt e inicializamos oro = 0");
  add("I.txt e inicializamos idioma = en");
  add("Volume.txt e inicializamos a 1");
  add("Mode.txt e inicializamos modo en normal");
  add("PJ.txt e inicializamos PJ = Cron");
  // The line names the stat and not the hero, so the same seven lines come six times, once for
  // each hero's files.
  for (int hero = 0; hero < 6; ++hero)
    for (const char* s : {"PJ_AT", "PJ_AS", "PJ_P", "PJ_HP", "PJ_MP", "PJ_S", "PJ_Sk"})
      add(std::string(s) + ".txt e inicializamos " + s + " = 1");
  for (const char* r : {"RecordDm1", "RecordDm2", "RecordDm3"})
    add(std::string(r) + ".txt e inicializamos a 0");
  for (const char* b : {"BossForgotten", "BossShadow", "BossVira"})
    add(std::string(b) + ".txt y lo inicializamos", false);
  for (const char* u : {"ShadowMan_unlock", "Gren_unlock", "ForgottenKnight_unlock", "Vira_unlock"})
    add(std::string(u) + ".txt e inicializamos a 0");
  return l;
}

TEST_F(StartUp, FirstRunCreatesEverySaveFileInOrderAndAsksForSplash) {
  ASSERT_FALSE(std::filesystem::exists(dir.docs() / "files"));
  boot();
  EXPECT_TRUE(std::filesystem::is_directory(dir.docs() / "files"));

  const auto& console = pf::consoleLines();
  ASSERT_GE(console.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(console.begin(), console.begin() + 3),
            (std::vector<std::string>{"--", "--MAIN", "--"}));
  // The whole rest is compared and not searched, so an extra line fails the test as well as a
  // wrong order.
  std::vector<std::string> afterBanner(console.begin() + 3, console.end());
  EXPECT_EQ(afterBanner, firstRunLines());

  EXPECT_EQ(dir.read("W.txt"), "0");
  EXPECT_EQ(dir.read("PJ.txt"), "Cron");
  EXPECT_EQ(dir.read("Volume.txt"), "1");
  for (auto hero : kHeroes)
    for (Stat s : kStats) EXPECT_EQ(dir.read(std::string(hero) + std::string(statFileEnding(s))), "1");
  EXPECT_EQ(dir.read("BossVira.txt"), "1");
  EXPECT_EQ(dir.read("Vira_unlock.txt"), "0");
  // Six general files, seven stats for six heroes, three records, three bosses and four unlocks
  // make 58. allFiles walks the whole temporary root, so a leftover temporary file would break the
  // count too.
  EXPECT_EQ(dir.allFiles().size(), 6u + 42u + 3u + 3u + 4u);

  // First-run globals.
  EXPECT_EQ(game.worldMapControl, 0);
  EXPECT_EQ(game.dinero, 0);
  EXPECT_EQ(game.idioma, "en");
  EXPECT_EQ(game.volumen, "1");
  EXPECT_EQ(game.mode, "normal");
  EXPECT_EQ(game.PJ, "Cron");
  EXPECT_EQ(game.Atack, 5);
  EXPECT_EQ(game.AttackSpeed, 150);
  EXPECT_EQ(game.Power, 50);
  EXPECT_EQ(game.HP, 50);
  EXPECT_EQ(game.HPMax, 50);
  EXPECT_EQ(game.MP, 10);
  EXPECT_EQ(game.MPMax, 10);
  EXPECT_DOUBLE_EQ(game.Speed, 4);
  EXPECT_EQ(game.Skill, 0);
  EXPECT_EQ(game.secondsIni, 20);
  EXPECT_EQ(game.secondsLeft, 20);
  EXPECT_EQ(game.level, "menu");
  EXPECT_EQ(game.continue_, 0);
  EXPECT_EQ(game.combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5}));
  EXPECT_EQ(game.version, "v 2.3");
  EXPECT_EQ(game.BossForgotten + game.BossShadow + game.BossVira, 3);
  EXPECT_FALSE(game.ShadowManUnlock || game.GrenUnlock || game.ForgottenKnightUnlock ||
               game.ViraUnlock);
  EXPECT_EQ(game.gpgs, nullptr);   // the desktop has no game services
  EXPECT_EQ(game.valores.textoHP, "HP: 50 / 50");
  EXPECT_EQ(game.valores.textoMP, "MP: 10 / 10");

  // "splash" one second later; with no such scene the game runs on.
  pf::Engine::stepFrames(25);
  EXPECT_FALSE(splashAsked());
  pf::Engine::stepFrames(7);
  EXPECT_TRUE(splashAsked());
  pf::Engine::stepFrames(30);
  EXPECT_TRUE(consoleContains("splash"));
}

TEST_F(StartUp, LaterRunPrintsNoMissingFileAndLoadsTheSavedHero) {
  boot();
  // Changed once the first run has made the files, so the next start finds none missing and reads
  // these values.
  dir.write("PJ.txt", "Sol");
  dir.write("Sol_HP.txt", "2");
  dir.write("Volume.txt", "0.50");
  dir.write("G.txt", "1200");
  reboot();
  EXPECT_FALSE(consoleContains("FILE NOT FOUND"));
  EXPECT_EQ(game.PJ, "Sol");
  EXPECT_EQ(game.Atack, 5);
  EXPECT_EQ(game.HPMax, 60);
  EXPECT_EQ(game.HP, 60);
  EXPECT_EQ(game.MPMax, 30);
  // Level 2 comes from Sol_HP.txt and gives 60 points, so the stats follow the hero named in
  // PJ.txt.
  EXPECT_EQ(game.nivelesPJ.HP, 2);
  EXPECT_EQ(game.dinero, 1200);
  EXPECT_EQ(game.valores.textoHP, "HP: 60 / 60");
  EXPECT_EQ(game.valores.textoMP, "MP: 30 / 30");
  EXPECT_FLOAT_EQ(pf::Audio::volume(), 0.5f);
  const auto& log = pf::Audio::log();
  auto one = std::find(log.begin(), log.end(), "volume 1");
  ASSERT_NE(one, log.end());
  // The search begins at the "volume 1" entry, so 0.5 has to come after it in the log.
  EXPECT_NE(std::find(one, log.end(), "volume 0.5"), log.end());
}

// One file overwritten between two runs, and what the Game must hold after the second.
struct HostileCase {
  const char* file;
  std::string content;
  std::function<void(const Game&)> check;
};

// Text that is not valid gives the default, while a stat level that is a number out of range is
// moved to the nearest limit: AT 11 becomes 10 and an attack of 105, HP -3 becomes 1, and Sk 9
// becomes 4 and a Skill of 3. One gold file is 10 << 20 nines long, 10,485,760 digits, and loads
// as 0.
TEST_F(StartUp, HostileFilesLoadTheirDefaultOrAClampedValue) {
  const std::vector<HostileCase> cases = {
      {"W.txt", "", [](const Game& g) { EXPECT_EQ(g.worldMapControl, 0); }},
      {"G.txt", "abc", [](const Game& g) { EXPECT_EQ(g.dinero, 0); }},
      {"G.txt", "-50", [](const Game& g) { EXPECT_EQ(g.dinero, 0); }},
      {"W.txt", "-1", [](const Game& g) { EXPECT_EQ(g.worldMapControl, 0); }},
      {"G.txt", std::string(10 << 20, '9'), [](const Game& g) { EXPECT_EQ(g.dinero, 0); }},
      {"Cron_AT.txt", "11",
       [](const Game& g) { EXPECT_EQ(g.nivelesPJ.AT, 10); EXPECT_EQ(g.Atack, 105); }},
      {"Cron_HP.txt", "-3",
       [](const Game& g) { EXPECT_EQ(g.nivelesPJ.HP, 1); EXPECT_EQ(g.HPMax, 50); }},
      {"Cron_Sk.txt", "9",
       [](const Game& g) { EXPECT_EQ(g.nivelesPJ.Sk, 4); EXPECT_EQ(g.Skill, 3); }},
      {"Cron_S.txt", "fast", [](const Game& g) { EXPECT_DOUBLE_EQ(g.Speed, 4); }},
      {"PJ.txt", "../x", [](const Game& g) { EXPECT_EQ(g.PJ, "Cron"); }},
      {"PJ.txt", "Nobody", [](const Game& g) { EXPECT_EQ(g.PJ, "Cron"); }},
      {"I.txt", "../../etc", [](const Game& g) { EXPECT_EQ(g.idioma, "en"); }},
      {"Mode.txt", "fast", [](const Game& g) { EXPECT_EQ(g.mode, "normal"); }},
      {"Volume.txt", "2", [](const Game& g) { EXPECT_EQ(g.volumen, "1"); }},
      {"ShadowMan_unlock.txt", "yes", [](const Game& g) { EXPECT_FALSE(g.ShadowManUnlock); }},
      {"BossVira.txt", "x", [](const Game& g) { EXPECT_EQ(g.BossVira, 1); }},
      {"RecordDm2.txt", "12abc", [](const Game& g) { EXPECT_EQ(g.recordDm2, 0); }},
      {"RecordDm1.txt", "-4", [](const Game& g) { EXPECT_EQ(g.recordDm1, 0); }},
  };
  for (const auto& c : cases) {
    // Cutting the content to 12 characters keeps the trace short for the row with millions of
    // digits.
    SCOPED_TRACE(std::string(c.file) + " holding " + c.content.substr(0, 12));
    SaveDir fresh;
    boot(fresh);   // first run: every file exists and is valid now
    fresh.write(c.file, c.content);
    reboot();
    c.check(game);
    // The same line is expected for a default and for a value moved to its limit.
    EXPECT_TRUE(consoleContains(std::string(" FICHERO NO VALIDO - ") + c.file));
    EXPECT_FALSE(consoleContains("FILE NOT FOUND"));
    // Hero names become part of file names, as in Cron_HP.txt. A name of "../x" used as it stands
    // would put x_HP.txt in docs, outside "files", and this check would find it.
    for (const auto& f : fresh.allFiles()) EXPECT_EQ(f.rfind("docs/files/", 0), 0u) << f;
    // Done before `fresh` is destroyed at the end of the pass, so the engine never runs on a
    // removed folder.
    pf::Engine::shutdown();
    booted = false;
  }
}

// Something other than a save file where one should be: the default is used,
// the console says why, the thing is left as it is, and start-up never waits.
TEST_F(StartUp, SavesThatAreNotRegularFilesLoadTheirDefaultWithoutWaiting) {
  namespace fs = std::filesystem;
  // Opening a named pipe for reading normally blocks until someone opens it for writing, so a
  // loader that simply opened it would hang.
  const auto pipe = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
  // Returns a maker for a link to the given target. Reading /dev/zero never ends and reading
  // /dev/null gives nothing, so the loader has to look at the kind of file before it reads.
  const auto link = [](const char* to) { return [to](const fs::path& p) { fs::create_symlink(to, p); }; };
  const auto folder = [](const fs::path& p) { fs::create_directories(p); };
  struct Row {
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* line;   // "" for none
    std::function<void(const Game&)> check;
  };
  const std::vector<Row> rows = {
      {"G.txt", pipe, " cannot read G.txt: is not a regular file; usamos 0",
       [](const Game& g) { EXPECT_EQ(g.dinero, 0); }},
      {"W.txt", link("/dev/zero"), " cannot read W.txt: is not a regular file; usamos 0",
       [](const Game& g) { EXPECT_EQ(g.worldMapControl, 0); }},
      {"Cron_AT.txt", link("/dev/null"), " cannot read Cron_AT.txt: is not a regular file; usamos 1",
       [](const Game& g) { EXPECT_EQ(g.Atack, 5); }},
      {"PJ.txt", folder, " cannot read PJ.txt: is a folder; usamos Cron",
       [](const Game& g) { EXPECT_EQ(g.PJ, "Cron"); }},
      {"Vira_unlock.txt", pipe, " cannot read Vira_unlock.txt: is not a regular file; usamos 0",
       [](const Game& g) { EXPECT_FALSE(g.ViraUnlock); }},
      {"SaveBatch.journal", pipe, " cannot read SaveBatch.journal: is not a regular file",
       [](const Game& g) { EXPECT_EQ(g.dinero, 700); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    SaveDir fresh;
    boot(fresh);
    // Neither value is a default. A 0 in the G.txt or W.txt row therefore comes from the fallback,
    // and the 700 in the journal row shows that an unreadable journal does not stop the other
    // saves from loading.
    fresh.write("G.txt", "700");
    fresh.write("W.txt", "9");
    // Does nothing in the journal row, as a first run leaves no journal behind.
    fs::remove(fresh.file(r.file));
    r.make(fresh.file(r.file));
    // Shut down here and not through reboot, so that the time measured below covers the boot
    // alone.
    pf::Engine::shutdown();
    booted = false;
    // Its 1500 ms are longer than the 1000 ms allowed below, so a start that ended only with its
    // help would still fail the time check.
    storage_test::PipeUnblocker unblock(fresh.file(r.file).string(), std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    boot(fresh);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "start-up waited";
    r.check(game);
    EXPECT_TRUE(consoleHas(r.line));
    EXPECT_FALSE(consoleContains("FILE NOT FOUND"));
    // symlink_status looks at the link and not at its target, so a link replaced by an ordinary
    // file is noticed.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(fresh.file(r.file)))) << "never overwritten by a default";
    pf::Engine::shutdown();
    booted = false;
  }
}

// A first run writes every file atomically on its own and makes the folder
// durable once at the end; a later run that writes nothing syncs nothing.
TEST_F(StartUp, FirstRunSyncsTheSaveFolderOnce) {
  // Differences are compared, so the count the test begins with does not matter.
  int before = pf::Storage::folderSyncCount();
  boot();
  EXPECT_EQ(dir.allFiles().size(), 58u);
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 1);
  before = pf::Storage::folderSyncCount();
  reboot();
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 0);
  // Saves made while the game runs are durable each, as before.
  before = pf::Storage::folderSyncCount();
  game.dinero = 5;
  // A save outside start-up syncs the folder by itself: one call, one sync.
  saveMoney(game);
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 1);
}

TEST_F(StartUp, SignsInWhereGameServicesExistAndStillEntersSplash) {
  auto services = std::make_unique<pf::RecordingServices>();
  services->connected = false;   // the answer has not come
  // install takes ownership, so a plain pointer is kept to compare with game.gpgs and to read the
  // recorded calls.
  pf::RecordingServices* raw = services.get();
  pf::GameServices::install(std::move(services));
  // Its destructor takes the services out again on any way out of the test body, before TearDown
  // and the next test.
  struct Uninstall {
    ~Uninstall() { pf::GameServices::install(nullptr); }
  } uninstall;
  boot();
  EXPECT_EQ(game.gpgs, raw);
  EXPECT_EQ(raw->calls, (std::vector<std::string>{"login"}));
  // The login has had no answer, yet splash is asked for within the same 32 frames as in a first
  // run: start-up does not wait for it.
  pf::Engine::stepFrames(32);
  EXPECT_TRUE(splashAsked());
}

// backButton returns true when it takes the key. Releasing the key is what counts: back going down
// on Android is left alone. The WinPhone row shows that back is taken there as well.
TEST_F(StartUp, BackAndMenuKeysAreConsumedOnAndroidOnly) {
  boot();
  struct Case {
    const char* key;
    pf::KeyPhase phase;
    const char* platform;
    bool consumed;
  };
  const Case cases[] = {
      {"back", pf::KeyPhase::Up, "Android", true},    {"menu", pf::KeyPhase::Up, "Android", true},
      {"back", pf::KeyPhase::Down, "Android", false}, {"a", pf::KeyPhase::Up, "Android", false},
      {"back", pf::KeyPhase::Up, "WinPhone", true},   {"back", pf::KeyPhase::Up, "iOS", false},
      {"back", pf::KeyPhase::Up, "Linux", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(backButton(pf::KeyEvent{c.key, c.phase}, c.platform), c.consumed)
        << c.key << " on " << c.platform;
  EXPECT_FALSE(backButton(pf::KeyEvent{"back", pf::KeyPhase::Up}));   // this desktop
  // The same key sent through the engine's input, with two frames for it to arrive; pf::Runtime
  // must still count at least one for the app afterwards.
  pf::Engine::injectKey("back", pf::KeyPhase::Up);
  pf::Engine::stepFrames(2);
  EXPECT_GE(pf::Runtime::count(pf::kAppOwner), 1);
}

TEST_F(StartUp, LayoutOnA43Screen) {
  boot(560, 420);
  const Valores& v = game.valores;
  EXPECT_FLOAT_EQ(pf::Display::screenOriginX(), 0);
  // Each row pairs the position found with the one expected. The origin is 0 here, so the
  // right-hand group is simply measured from 560: the action button stands at 560 - 80 = 480.
  const std::pair<float, float> expected[][2] = {
      {{v.flechaIzquierdaX, v.flechaIzquierdaY}, {35, 321}},
      {{v.flechaArribaX, v.flechaArribaY}, {99, 257}},
      {{v.flechaAbajoX, v.flechaAbajoY}, {99, 385}},
      {{v.flechaDerechaX, v.flechaDerechaY}, {163, 321}},
      {{v.flechaArIzX, v.flechaArIzY}, {35, 257}},
      {{v.flechaAbDeX, v.flechaAbDeY}, {163, 385}},
      {{v.botonAccionX, v.botonAccionY}, {480, 385}},
      {{v.botonSkill1X, v.botonSkill1Y}, {480, 335}},
      {{v.botonAtaqueX, v.botonAtaqueY}, {480, 285}},
      {{v.mainMenuButtonX, v.mainMenuButtonY}, {51, 77}},
      {{v.clockTextoX, v.clockTextoY}, {148, 77}},
      {{v.levelTextX, v.levelTextY}, {125, 77}},
      {{v.textoHPX, v.textoHPY}, {135, 38}},
      {{v.textoMPX, v.textoMPY}, {135, 53}},
      {{v.textoEnemigoHPX, v.textoEnemigoHPY}, {495, 35}},
      {{v.continueSiX, v.continueSiY}, {280, 215}},
      {{v.continueNoX, v.continueNoY}, {280, 270}},
      {{v.botonInvisibleX, v.botonInvisibleY}, {532, 210}},
      {{v.exitButtonX, v.exitButtonY}, {510, 390}},
      {{v.backButtonX, v.backButtonY}, {510, 384}},
  };
  for (const auto& e : expected) {
    EXPECT_FLOAT_EQ(e[0].first, e[1].first);
    EXPECT_FLOAT_EQ(e[0].second, e[1].second);
  }
}

TEST_F(StartUp, LayoutOnAWideScreenFollowsTheScreenEdges) {
  boot(1280, 540);
  // The screen's left edge in content units, below 0 when the window is wider than the content.
  // The 420 units of height fill 540 pixels, so 1280 pixels are about 995.6 units; with the 560
  // units of content in the middle, L is near -217.8.
  const float L = pf::Display::screenOriginX();
  const float T = pf::Display::screenOriginY();
  // Stops the test if the edge is near 0, where a layout that ignored the screen edges could pass
  // too.
  ASSERT_LT(L, -100);
  EXPECT_FLOAT_EQ(T, 0);
  const Valores& v = game.valores;
  EXPECT_FLOAT_EQ(v.flechaIzquierdaX, L + 35);
  EXPECT_FLOAT_EQ(v.caraX, L + 35);
  // The right edge is 560 - L, about 777.8, which puts this button near 697.8 instead of 480.
  EXPECT_FLOAT_EQ(v.botonAccionX, 560 - L - 80);
  EXPECT_FLOAT_EQ(v.fondoEnemigoX, 560 - L - 98);
  EXPECT_FLOAT_EQ(v.exitButtonX, 560 - L - 50);
  EXPECT_FLOAT_EQ(v.exitButtonY, 390);   // heights measure from the content's bottom
  EXPECT_FLOAT_EQ(v.monedaDeOroImagenY, 390);
  // The centred panels do not move.
  EXPECT_FLOAT_EQ(v.continueX, 280);
  EXPECT_FLOAT_EQ(v.compraX, 280);
  EXPECT_FLOAT_EQ(v.botonInvisibleX, 532);
}

TEST_F(StartUp, ContinuePromptObjects) {
  boot();
  auto p = crearContinueScreen(game);
  const std::vector<std::pair<pf::ObjectPtr, std::array<float, 2>>> placed = {
      {p.continueScreen, {280, 210}}, {p.continueText, {280, 160}},
      {p.continueSiButton, {280, 215}}, {p.continueSiText, {280, 215}},
      {p.continueNoButton, {280, 270}}, {p.continueNoText, {280, 270}}};
  for (const auto& [obj, pos] : placed) {
    // Must stop here on a null object, since the next lines use it.
    ASSERT_TRUE(obj);
    // The prompt is built hidden, so showing it is left to the caller.
    EXPECT_FALSE(obj->isVisible) << obj->title;
    EXPECT_FLOAT_EQ(obj->x, pos[0]) << obj->title;
    EXPECT_FLOAT_EQ(obj->y, pos[1]) << obj->title;
  }
  EXPECT_EQ(p.continueScreen->title, "continueScreen");
  EXPECT_EQ(p.continueSiButton->title, "continueSiButton");
  EXPECT_FLOAT_EQ(p.continueScreen->width(), 270);
  EXPECT_FLOAT_EQ(p.continueSiButton->height(), 24);
  EXPECT_EQ(p.continueText->text(), "Restart ?");
  EXPECT_EQ(p.continueSiText->text(), "YES");
  EXPECT_EQ(p.continueNoText->text(), "NO");
  EXPECT_EQ(p.continueSiText->fillColor(), (pf::Color{0, 0, 0}));

  game.idioma = "fr";
  // The texts follow game.idioma at the time of the call, and a second call builds new objects
  // instead of handing back the first ones.
  auto q = crearContinueScreen(game);
  EXPECT_NE(q.continueScreen, p.continueScreen);
  EXPECT_EQ(q.continueText->text(), "Recommencer ?");
  EXPECT_EQ(q.continueSiText->text(), "OUI");
}

TEST_F(StartUp, FitImage) {
  boot();
  struct Case {
    float w, h;
    bool enlarge;
    float scale;
  };
  // One scale serves both axes, and the side that reaches 50 first decides it. 100 by 50 gives
  // 0.5; 30 by 20 stays at 1 unless enlarging is allowed, and then takes 50/30, since 50/20 would
  // make it 75 wide. A width of 0 leaves the scale at 1, with no division by zero.
  const Case cases[] = {
      {192, 192, false, 50.f / 192}, {30, 20, false, 1},   {30, 20, true, 50.f / 30},
      {100, 50, false, 0.5f},        {50, 50, false, 1},   {0, 20, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto r = pf::Display::newRect(0, 0, c.w, c.h);
    fitImage(*r, 50, 50, c.enlarge);
    EXPECT_FLOAT_EQ(r->xScale, c.scale);
    EXPECT_FLOAT_EQ(r->yScale, c.scale);
  }
}

TEST_F(StartUp, DumpListsTheGlobals) {
  boot();
  auto globals = dumpGlobals(game);
  auto find = [&](const std::string& k) {
    for (auto& [name, v] : globals)
      if (name == k) return v;
    // A missing name is reported as a failure, and an empty value is returned so the remaining
    // checks still run.
    ADD_FAILURE() << k;
    return pf::DumpValue{};
  };
  EXPECT_EQ(find("PJ").text, "Cron");
  // Listed without the underscore that the field needs in C++, where continue is a keyword.
  EXPECT_EQ(find("continue").number, 0);
  EXPECT_EQ(find("HPMax").number, 50);
  // The four numbers 2, 0, 1 and 5 are dumped as one joined text.
  EXPECT_EQ(find("combinacionCajaFuerte").text, "2015");
}

}  // namespace
}  // namespace ostrevia
