// Leaving a room shows one scene at a time: the room left is torn down
// before the next scene is made, so no drawn frame holds both rooms' titles,
// clocks or objects, whether the room is left by its exit crystal, by a
// continue or by a game over. The first frame after the room is shot to
// build/screenshots/scene_change_<way>.png.
#include <string>
#include <vector>

#include "support/exits.h"

namespace ostrevia::testing {
namespace {

// Objects of `owner` that a player sees on the stage (shown, not all but
// transparent), and texts titled `titulo` among all the shown ones.
struct Vistos {
  int delDueno = 0;
  int conTitulo = 0;
};

void contar(const pf::Group& g, float alpha, pf::OwnerId owner, const std::string& titulo, Vistos& v) {
  for (const auto& c : g.children()) {
    if (!c->isVisible || c->removed()) continue;
    const float a = alpha * c->alpha;
    if (a < 0.02f) continue;
    if (auto grupo = std::dynamic_pointer_cast<pf::Group>(c)) {
      contar(*grupo, a, owner, titulo, v);
      continue;
    }
    if (c->owner() == owner) ++v.delDueno;
    if (c->title == titulo && std::dynamic_pointer_cast<pf::Text>(c)) ++v.conTitulo;
  }
}

Vistos vistos(pf::OwnerId owner, const std::string& titulo) {
  Vistos v;
  contar(pf::Display::stage(), 1, owner, titulo, v);
  return v;
}

struct Caso {
  const char* nombre;
  Salida salida;
  std::vector<std::string> siguientes;   // the scenes that follow, in order
};

class SceneChange : public FightFixture, public ::testing::WithParamInterface<Caso> {
 protected:
  // A scene made after the room was left: one of `siguientes` that is loaded
  // and is not the room itself.
  pf::Scene* siguienteHecha(const Caso& c, pf::OwnerId sala) {
    for (const std::string& n : c.siguientes)
      if (pf::Scene* s = pf::SceneManager::loaded(n); s && s->ownerId() != sala) return s;
    return nullptr;
  }
};

TEST_P(SceneChange, TheRoomLeftIsGoneBeforeTheNextSceneIsMade) {
  const Caso& c = GetParam();
  bootFrozen("level24", 320, 320);
  LevelScene* r = room();
  ASSERT_TRUE(r);
  const pf::OwnerId sala = r->ownerId();
  step(30);   // the weapon is put away again
  if (c.salida == Salida::Cristal) {
    r->crystal()->isVisible = true;
    put(heroe(), r->crystal()->x, r->crystal()->y);
  } else {
    dieByRestart();
    waitForPrompt(90);
    tapTitle(c.salida == Salida::Si ? "continueSiButton" : "continueNoButton");
  }
  bool hecha = false;
  int antes = -1;   // the last frame that drew the room left
  for (int i = 0; i < 150; ++i) {
    step();
    pf::Scene* s = siguienteHecha(c, sala);
    if (!s) {
      if (vistos(sala, "").delDueno > 0) antes = i;
      continue;
    }
    if (!hecha) {
      hecha = true;
      const pf::Scene* dejada = pf::SceneManager::loaded("level24");
      EXPECT_FALSE(dejada && dejada->ownerId() == sala)
          << "frame " << i << ": " << s->name() << " made while the room left is still loaded";
      EXPECT_EQ(LevelFixture::owned(sala), 0) << "frame " << i << ": the room left still owns things";
      EXPECT_EQ(antes, i - 1) << "the room is drawn up to the frame before";
      screenshot(std::string("scene_change_") + c.nombre);   // the first frame of what follows
    }
    // What this frame draws: nothing of the room left, one title and one clock.
    EXPECT_EQ(vistos(sala, "").delDueno, 0) << "frame " << i << " draws the room left with " << s->name();
    EXPECT_LE(vistos(0, "textoNivel").conTitulo, 1) << "frame " << i << " draws two rooms' titles";
    EXPECT_LE(vistos(0, "relojTexto").conTitulo, 1) << "frame " << i << " draws two clocks";
  }
  ASSERT_TRUE(hecha) << c.siguientes.front() << " never made";
  EXPECT_EQ(scene(), c.siguientes.back());
}

INSTANTIATE_TEST_SUITE_P(
    Exits, SceneChange,
    ::testing::Values(Caso{"crystal", Salida::Cristal, {"level25"}},
                      Caso{"continue", Salida::Si, {"continue", "level24"}},
                      Caso{"gameOver", Salida::No, {"gameOver"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace ostrevia::testing
