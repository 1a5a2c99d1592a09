/*
 * Owns the single Game and ties its lifetime to the platform engine's. start() brings up the
 * engine, builds the Game, registers the compiled-in scenes and then runs the start-up steps.
 * stop() takes the engine down before the Game, and main() runs the loop between the two,
 * returning 2 for bad flags and 1 for a failed start.
 */
#include "app/game_app.h"

#include <cstdio>
#include <memory>

#include "platform/platform.h"
#include "shell/dump.h"
#include "shell/game.h"
#include "shell/save_notice.h"
#include "shell/startup.h"

#if defined(HAVE_OSTREVIA_LEVELS) && __has_include("levels/register.h")
#include "levels/register.h"
#define OSTREVIA_WITH_LEVELS 1
#endif
#if defined(HAVE_OSTREVIA_SCREENS) && __has_include("screens/register.h")
#include "screens/register.h"
#define OSTREVIA_WITH_SCREENS 1
#endif
#if defined(HAVE_OSTREVIA_STORY) && __has_include("story/register.h")
#include "story/register.h"
#define OSTREVIA_WITH_STORY 1
#endif
#if defined(HAVE_OSTREVIA_CHALLENGES) && __has_include("challenges/register.h")
#include "challenges/register.h"
#define OSTREVIA_WITH_CHALLENGES 1
#endif

namespace ostrevia {

namespace {
std::unique_ptr<Game> g_game;

// With none of the four macros defined nothing is registered, and the void cast keeps the
// parameter from being reported as unused.
void registerAllScenes(Game& game) {
#ifdef OSTREVIA_WITH_LEVELS
  registerLevelScenes(game);
#endif
#ifdef OSTREVIA_WITH_SCREENS
  registerScreens(game);
#endif
#ifdef OSTREVIA_WITH_STORY
  registerStoryScenes(game);
#endif
#ifdef OSTREVIA_WITH_CHALLENGES
  registerChallengeScenes(game);
#endif
  (void)game;
}
}  // namespace

Game& GameApp::game() { return *g_game; }

bool GameApp::start(const pf::Options& opts, std::string* error) {
  // On failure no Game has been built, so main() returns without calling stop().
  if (!pf::Engine::init(opts, error)) return false;
  g_game = std::make_unique<Game>();
  Game& game = *g_game;
  registerAllScenes(game);
  // Captures nothing and reads g_game at each call, so it needs a live Game whenever the engine
  // asks for the globals.
  pf::Engine::setGlobalsProvider([] { return dumpGlobals(*g_game); });
  startUp(game);
  if (!opts.startScene.empty()) {
    // Tests jump straight to a scene: drop the splash timer of start-up.
    pf::Timers::cancelAll(pf::kAppOwner);
    pf::SceneManager::gotoScene(opts.startScene);
  }
  return true;
}

void GameApp::stop() {
  quitarAvisoSinGuardar();   // nothing may tell a Game that is going
  pf::Engine::shutdown();
  g_game.reset();
}

int GameApp::main(int argc, char** argv) {
  std::string error;
  auto opts = pf::Options::parse(argc, argv, &error);
  if (!opts) {
    std::fprintf(stderr, "ostrevia: %s\n", error.c_str());
    return 2;
  }
  if (opts->help) {   // before SDL starts: works without a display
    std::fputs(pf::Options::usage().c_str(), stdout);
    return 0;
  }
  if (!start(*opts, &error)) {
    std::fprintf(stderr, "ostrevia: %s\n", error.c_str());
    return 1;
  }
  int rc = pf::Engine::run();
  stop();
  return rc;
}

}  // namespace ostrevia
