// Helpers for the opening story's scenarios: the scenes by name, their
// sprites (also the hidden ones), the dialogue box, and what a scene still
// owns after its teardown.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "languages/texts.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace ostrevia::testing {

class CutsceneFixture : public GameFixture {
 public:
  // The box as the story places it (280, 357): a touch there lands on an
  // open box of any of the four scenes.
  static constexpr float kCuadroX = 280, kCuadroY = 357;

  // Boots straight into a scene (a fresh save folder unless preset); the
  // scene is built before the first frame.
  void entrar(const std::string& escena) { boot(escena); }

  static pf::OwnerId owner(const std::string& escena) {
    pf::Scene* s = pf::SceneManager::loaded(escena);
    return s ? s->ownerId() : pf::OwnerId(-1);
  }

  // What a scene still holds: timers, tweens, listeners, objects, bodies.
  static int owned(pf::OwnerId o) {
    return pf::Timers::count(o) + pf::Tweens::count(o) + pf::Runtime::count(o) + pf::Display::count(o) +
           pf::Physics::bodyCount(o);
  }

  // The sprite with that title in the scene's view or its map's layers,
  // shown or not.
  static pf::SpritePtr actor(const std::string& escena, const std::string& titulo) {
    pf::Scene* s = pf::SceneManager::loaded(escena);
    return s ? buscar(s->view(), titulo) : nullptr;
  }
  static pf::SpritePtr buscar(const pf::Group& g, const std::string& titulo) {
    for (const auto& c : g.children()) {
      if (c->title == titulo)
        if (auto sp = std::dynamic_pointer_cast<pf::Sprite>(c)) return sp;
      if (auto* sub = dynamic_cast<const pf::Group*>(c.get()))
        if (auto sp = buscar(*sub, titulo)) return sp;
    }
    return nullptr;
  }

  bool cuadroAbierto() const { return find("cuadroDialogo") != nullptr; }
  std::string textoCuadro() const { return textOf("textoDialogo"); }

  // Steps until a box is open; the frames it took, or -1.
  int esperarCuadro(int maxFrames = 600) {
    for (int i = 0; i <= maxFrames; ++i) {
      if (cuadroAbierto()) return i;
      step();
    }
    return -1;
  }

  // Waits for the next box and touches it where the story places it.
  void tocarCuadro(int maxFrames = 600) {
    ASSERT_GE(esperarCuadro(maxFrames), 0) << "no box in " << scene();
    tap(kCuadroX, kCuadroY);
  }

  // introText entry n (1-based) of the language in force.
  std::string entrada(int n) { return item(idiomaControl(game()).introText, n); }

  static int lineasDelLog(const std::string& inicio) {
    int n = 0;
    for (const auto& l : pf::Audio::log()) n += l.rfind(inicio, 0) == 0;
    return n;
  }
};

inline void expectAt(const pf::SpritePtr& s, float x, float y, const std::string& what) {
  ASSERT_TRUE(s) << what;
  EXPECT_NEAR(s->x, x, 0.05) << what;
  EXPECT_NEAR(s->y, y, 0.05) << what;
}

}  // namespace ostrevia::testing
