// Shared fixture of the combat toolkit tests: a headless engine, a tiny
// arena map written at run time, and a hand-built hero rig (hero, weapon and
// the spare ball) standing in that map.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/combat_balls.h"
#include "shell/toolkit/hero.h"

namespace ostrevia::combat_test {

// A 30 by 30 open arena with the four layers the fights use.
inline std::string arenaJson() {
  const int w = 30, h = 30;
  std::ostringstream data;
  for (int k = 0; k < w * h; ++k) data << (k ? "," : "") << 0;
  std::ostringstream js;
  js << R"({"type":"map","orientation":"orthogonal","renderorder":"right-down","infinite":false,)"
     << R"("width":)" << w << R"(,"height":)" << h << R"(,"tilewidth":32,"tileheight":32,"tilesets":[],"layers":[)";
  const char* names[] = {"terreno", "paredes", "objetos", "objetosSuperioresHeroe"};
  for (int l = 0; l < 4; ++l) {
    js << (l ? "," : "") << R"({"type":"tilelayer","id":)" << l + 1 << R"(,"name":")" << names[l]
       << R"(","width":)" << w << R"(,"height":)" << h
       << R"(,"x":0,"y":0,"opacity":1,"visible":true,"data":[)" << data.str() << "]}";
  }
  js << "]}";
  return js.str();
}

// A folder of this process's own, so parallel test runs never share files;
// removed when the process ends.
inline std::filesystem::path scratchDir() {
  struct Scratch {
    std::filesystem::path dir;
    Scratch()
        : dir(std::filesystem::temp_directory_path() /
              ("ostrevia_combat_tests_" + std::to_string(static_cast<long>(::getpid())))) {
      std::filesystem::create_directories(dir);
    }
    ~Scratch() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  };
  static const Scratch scratch;
  return scratch.dir;
}

inline std::string arenaPath() {
  static const std::string path = [] {
    auto file = scratchDir() / "arena.json";
    std::ofstream(file) << arenaJson();
    return file.string();
  }();
  return path;
}

inline pf::TileMapPtr loadArena() {
  std::string error;
  auto map = pf::TileMap::loadPath(arenaPath(), &error);
  EXPECT_TRUE(map) << error;
  return map;
}

inline pf::Sequence seq(const std::string& name, std::vector<int> frames, int loop = pf::kForever) {
  pf::Sequence s;
  s.name = name;
  s.frames = std::move(frames);
  s.time = 10;
  s.loopCount = loop;
  return s;
}

// Hero, weapon and spare ball as the hero builder leaves them, at (x, y).
inline HeroRig makeRig(Game& game, const pf::TileMapPtr& map, float x, float y) {
  HeroRig rig;
  rig.mapa = map;
  rig.sheet_PJ = pf::Display::newImageSheet("charas/" + game.PJ + ".png", {32, 32, 96});
  std::vector<pf::Sequence> s;
  int f = 1;
  for (const char* kind : {"walking_", "attack_", "skill_"})
    for (const char* d : {"down", "left", "right", "up"}) s.push_back(seq(std::string(kind) + d, {f++}));
  s.push_back(seq("muerto", {4}, 1));
  rig.heroe = pf::Display::newSprite(rig.sheet_PJ, s);
  rig.heroe->x = x;
  rig.heroe->y = y;
  rig.heroe->title = "PJ";
  rig.sheet_Arma = pf::Display::newImageSheet("charas/" + game.PJ + "_Arma1.png", {16, 50, 1});
  rig.PJArma = pf::Display::newSprite(rig.sheet_Arma, {seq("on", {1})});
  rig.PJArma->anchorY = 0.9f;
  rig.PJArma->isVisible = false;
  rig.sheet_EnergyBall = pf::Display::newImageSheet("charas/" + game.PJ + "_Skill1.png", {48, 48, 3});
  rig.secuencias_EnergyBall = {seq("energy_ball", {1}), seq("energy_ball_2", {2}), seq("energy_ball_3", {3})};
  rig.cooldownSkill = game.AttackSpeed * 7.07 - 60.71;
  rig.velocidadEnergyBall = game.Speed * 2.5;
  map->layer("objetos")->insert(rig.PJArma);
  map->layer("objetos")->insert(rig.heroe);
  rig.indiceBola = 1;
  EnergyBallSimpleCrear(game, rig);
  return rig;
}

inline Facing facing(Dir d) {
  Facing f;
  f.set(d);
  return f;
}

// A headless engine per test (virtual clock, no drawing, fixed seed).
class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Options opts;
    opts.headless = true;
    opts.draw = false;
    opts.seed = 1;
    std::string error;
    ASSERT_TRUE(pf::Engine::init(opts, &error)) << error;
  }
  void TearDown() override {
    pf::SceneManager::removeAll();
    pf::Engine::shutdown();
  }
};

// The engine, the arena loaded in SetUp, a game with its defaults, and the
// hero rig that build() stands at (320, 320).
class RigTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    map = loadArena();
  }
  void build() { rig = makeRig(game, map, 320, 320); }
  Game game;
  pf::TileMapPtr map;
  HeroRig rig;
};

}  // namespace ostrevia::combat_test
