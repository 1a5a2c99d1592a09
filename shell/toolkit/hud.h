// HUD and clock builders shared by every level-like scene: the hero's HP and
// MP panel, the in-level Restart button, the stage clock's start value and
// its display. Every object is made on the stage, outside any group; the
// calling scene inserts it into its view and removes it when it leaves.
#pragma once

#include <string>

#include "platform/platform.h"

namespace ostrevia {

struct Game;

// An image of that size at (x, y) under a title, and a text likewise (its
// box `width` wide, 0 for none): the pieces every HUD is made of.
pf::ImagePtr imagenEn(const std::string& file, float w, float h, float x, float y, const char* title);
pf::TextPtr textoEn(std::string s, float x, float y, pf::Font font, float size, float width, pf::Align align,
                    const char* title);

// The hero panel, made in the order fondoHeroe, caraHeroe, textoHPHeroe,
// textoMPHeroe. The texts show the start-up values (valores.textoHP/MP)
// until the scene refreshes them.
struct HeroHUD {
  pf::ImagePtr caraHeroe;
  pf::TextPtr textoHPHeroe;
  pf::TextPtr textoMPHeroe;
  pf::ImagePtr fondoHeroe;
};
HeroHUD crearHUDHeroeGeneral(const Game& game);

// The Restart button and its label (current language, key mainMenuHUDText),
// the label shrunk when it would reach the plate's rim.
// The scene attaches the button's touch behaviour itself.
struct MenuHUD {
  pf::ImagePtr botonMenu;
  pf::TextPtr textoMenu;
};
MenuHUD crearMainMenuHUDGeneral(const Game& game);

// The stage clock's display from game.secondsLeft: its plate and its text
// ("%02d:%02d"), first clock colour, alpha 0.01 in easy mode.
struct ClockHUD {
  int minutos = 0;
  int segundos = 0;
  pf::TextPtr relojTexto;
  pf::ImagePtr fondoReloj;
};
ClockHUD crearTimeGeneral(const Game& game);

// Start value of the stage clock: tipoTiempo "lvl" gives 20 s (3600 in easy
// mode), "tutorial" 90 s (3600 in easy mode); both values are set to it.
// Any other kind leaves both unchanged.
void inicializarTiempo(int& secondsIni, int& secondsLeft, const std::string& tipoTiempo,
                       const std::string& mode);

// "MM:SS" of a number of seconds (whole minutes, seconds modulo 60).
std::string formatoReloj(int seconds);

}  // namespace ostrevia
