#include "app/game_app.h"

#include <cstdio>

#include "platform/platform.h"

namespace ostrevia {

bool GameApp::start(const pf::Options& opts, std::string* error) {
  if (!pf::Engine::init(opts, error)) return false;
  if (!opts.startScene.empty()) pf::SceneManager::gotoScene(opts.startScene);
  return true;
}

void GameApp::stop() { pf::Engine::shutdown(); }

int GameApp::main(int argc, char** argv) {
  std::string error;
  auto opts = pf::Options::parse(argc, argv, &error);
  if (!opts) {
    std::fprintf(stderr, "ostrevia: %s\n", error.c_str());
    return 2;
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
