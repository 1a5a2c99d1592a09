// Victory scenes driven headless: a save preset, the scene entered the way a
// room enters it (clock and continues already set, fade of 800 ms), the
// reveal stepped on the virtual clock, the WorldMap button tapped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "level_support.h"
#include "story/victory/victory_cards.h"
#include "story/victory/victory_scene.h"
#include "support/game_fixture.h"
#include "support/save_copies.h"

namespace ostrevia::testing {

// Frames after the entry at which a step of the reveal is due.
inline int frameDe(double ms) { return int(ms / pf::Engine::kFrameMs + 0.999); }

class VictoryFixture : public GameFixture {
 public:
  // Boots on the given save files, then enters `escena` as its room would:
  // secondsLeft and continue_ set, the room's fade of 800 ms.
  void entrar(const std::string& escena, int secondsLeft, int continues,
              const std::map<std::string, std::string>& ficheros = {}, bool dibujar = false) {
    for (const auto& [f, v] : ficheros) presetSave(f, v);
    if (dibujar)
      boot();
    else
      bootUndrawn("", 1);
    pf::Timers::cancelAll(pf::kAppOwner);   // no splash: the victory comes next
    volverAEntrar(escena, secondsLeft, continues);
  }

  // Enters the scene again in the same run (a second victory).
  void volverAEntrar(const std::string& escena, int secondsLeft, int continues) {
    game().secondsLeft = secondsLeft;
    game().continue_ = continues;
    pf::Audio::clearLog();
    pf::clearConsole();
    pf::SceneManager::gotoScene(escena, pf::Effect::Fade, 800);
    entrada_ = pf::Engine::frame();
  }

  VictoryScene* victoria() const { return dynamic_cast<VictoryScene*>(pf::SceneManager::current()); }

  // Steps to `ms` after the entry (the frame at which a step due then has run).
  void hasta(double ms) {
    const int objetivo = entrada_ + frameDe(ms);
    if (pf::Engine::frame() < objetivo) step(objetivo - pf::Engine::frame());
  }
  int frameDesdeEntrada() const { return pf::Engine::frame() - entrada_; }

  // The whole reveal, the button and the way to the world map.
  void hastaElBoton() {
    hasta(13510);
    ASSERT_NE(find("botonWorldMap"), nullptr) << "the button is made at 13510 ms";
  }
  void salir() {
    tapTitle("botonWorldMap");
    ASSERT_TRUE(stepUntilScene("worldMap", 120));
  }

  // The three values a victory awards, as the next start reads them.
  struct Premio {
    int dinero, progreso, jefe;
    friend bool operator==(const Premio&, const Premio&) = default;
  };
  static Premio premioDe(const Game& g, const VictoryCard& card) {
    return {g.dinero, g.worldMapControl, card.jefe ? g.*(card.jefe->nivel) : 0};
  }

  // The save folder as a kill would leave it now.
  std::string copiarSaves(const std::string& nombre) { return testing::copiarSaves(*this, nombre); }
  // Stops the game and starts the shell again on a copy of the save folder.
  void arrancarSobre(const std::string& copia) { testing::arrancarSobre(*this, copia); }

 private:
  int entrada_ = 0;
};

// Installs the recording stand-in for the phone's game services for one
// test, so the next boot signs in to it.
struct ServiciosGrabados {
  pf::RecordingServices* rec;
  ServiciosGrabados() {
    auto s = std::make_unique<pf::RecordingServices>();
    rec = s.get();
    pf::GameServices::install(std::move(s));
  }
  ~ServiciosGrabados() { pf::GameServices::install(nullptr); }
  int cuenta(const std::string& prefijo) const {
    int n = 0;
    for (const auto& c : rec->calls) n += c.rfind(prefijo, 0) == 0;
    return n;
  }
};

}  // namespace ostrevia::testing
