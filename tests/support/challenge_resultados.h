// The challenges' result scenes driven headless: a save preset, the scene
// entered as a finished run enters it (the count in its hand-over global,
// a fade of 800 ms), the reveal stepped on the virtual clock, the Challenge
// button tapped.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "challenges/resultados.h"
#include "level_support.h"
#include "support/game_fixture.h"

namespace ostrevia::testing {

class ResultadoFixture : public GameFixture {
 public:
  // Boots on the given save files, then enters `escena` with `cuenta` handed over.
  void entrarResultado(const std::string& escena, int cuenta,
                       const std::map<std::string, std::string>& ficheros = {}, bool dibujar = false) {
    for (const auto& [f, v] : ficheros) presetSave(f, v);
    arrancarResultado(dibujar);
    volverAlResultado(escena, cuenta);
  }

  // The start-up alone (no splash), so that a test can change the disk
  // before the scene is entered.
  void arrancarResultado(bool dibujar = false) {
    if (dibujar)
      boot();
    else
      bootUndrawn("", 1);
    pf::Timers::cancelAll(pf::kAppOwner);
    // The selection screen the button leaves for; a plain stand-in while the
    // game has none of its own.
    if (!pf::SceneManager::hasScene("deathMatch"))
      pf::SceneManager::registerScene("deathMatch", [] { return std::make_unique<pf::Scene>(); });
  }

  // Enters the scene (again) in the same run, as the next finished run would.
  void volverAlResultado(const std::string& escena, int cuenta) {
    const ResultadoReto* r = resultadoReto(escena);
    ASSERT_NE(r, nullptr) << escena;
    game().*(r->entrega) = cuenta;
    pf::Audio::clearLog();
    pf::clearConsole();
    pf::SceneManager::gotoScene(escena, pf::Effect::Fade, 800);
    entradaResultado_ = pf::Engine::frame();
  }

  ResultadoRetoScene* resultado() const {
    return dynamic_cast<ResultadoRetoScene*>(pf::SceneManager::current());
  }

  static int framesHastaResultado(double ms) { return int(ms / pf::Engine::kFrameMs + 0.999); }
  // Steps to `ms` after the entry (the frame at which a step due then has run).
  void hastaResultado(double ms) {
    const int objetivo = entradaResultado_ + framesHastaResultado(ms);
    if (pf::Engine::frame() < objetivo) step(objetivo - pf::Engine::frame());
  }
  int framesDesdeResultado() const { return pf::Engine::frame() - entradaResultado_; }

  void hastaElBotonReto() {
    hastaResultado(5110);
    if (!find("botonReto")) step();
    ASSERT_NE(find("botonReto"), nullptr) << "the button is made at 5110 ms";
  }
  void salirDelResultado() {
    tapTitle("botonReto");
    ASSERT_TRUE(stepUntilScene("deathMatch", 120));
  }

 private:
  int entradaResultado_ = 0;
};

}  // namespace ostrevia::testing
