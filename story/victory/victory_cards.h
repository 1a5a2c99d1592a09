// The seven victory scenes as cards of one scene: what each shows, pays,
// stores and reports. The steps that differ (the time row, the score step
// and its gold rule) are small functions named on the card.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game.h"

namespace ostrevia {

// Gold of a stage victory.
struct OroEtapa {
  std::array<int, 5> facil{};    // easy: 0, 1, 2, 3 to 5, 6 or more continues
  std::array<int, 4> normal{};   // normal: the amounts of tests a, b, c, d
  std::array<int, 4> umbral{};   // umbralOro1 .. umbralOro4, seconds left
  int limiteContinues = 0;       // continues that still pass test b
};

// The boss a boss victory closes: its level's global (and save file) name.
struct JefeVencido {
  std::string_view nombre;       // "BossForgotten", "BossShadow", "BossVira"
  int Game::*nivel = nullptr;
  int oroPrimeraVez = 0;         // gold of a first clear (50 afterwards)
};

// What a score step shows in row 4 and pays.
struct Recuento {
  std::string texto;                     // row 4; "" when the row shows stars
  bool estrellas = false;
  int oro = 0;
  std::optional<long long> puntuacion;   // for the card's leaderboard
};

struct VictoryCard;

// The time row: mode and seconds left give its text.
using ReglaTiempo = std::string (*)(const std::string& mode, int secondsLeft);
// The score step. progresoInicial is the progress counter as the showing
// began (the first-clear decisions are taken from it).
using PasoPuntuacion = Recuento (*)(Game& game, const VictoryCard& card, int continues,
                                    int progresoInicial);

struct VictoryCard {
  std::string_view escena;
  int subtitulo = 0;                  // victoryText entry, counted from 1
  std::string_view logro;             // achievement name
  std::string_view marcador;          // leaderboard name; "" for none
  int nivelDesde = 0, nivelHasta = 0;  // the progress step
  std::string_view desbloqueoEs;      // unlock line when idioma is "es"
  std::string_view desbloqueoEn;      // for every other language
  ReglaTiempo tiempo = nullptr;
  PasoPuntuacion puntuar = nullptr;
  OroEtapa oro{};                     // stage cards
  std::optional<JefeVencido> jefe;    // boss cards
};

const std::vector<VictoryCard>& victoryCards();
const VictoryCard* victoryCard(std::string_view escena);   // nullptr when unknown

// Time rows.
std::string tiempoReloj(int secondsLeft);   // "%02d:%02d", minutes may pass 59
std::string tiempoEtapa(const std::string& mode, int secondsLeft);     // easy: "--:--"
std::string tiempoTutorial(const std::string& mode, int secondsLeft);  // the clock in both modes
std::string tiempoJefe(const std::string& mode, int secondsLeft);      // "-- --"

// A stage's score and gold (mode "normal" or "easy"; any other pays nothing).
struct PuntosEtapa {
  long long puntos = 0;
  int oro = 0;
};
PuntosEtapa calcularPuntos(const OroEtapa& oro, const std::string& mode, int secondsLeft, int continues);

// A boss card's gold: the first-clear sum while the progress still stands
// at the card's own step, else 50.
int oroJefe(const VictoryCard& card, int progresoInicial);
// A boss level as the scene shows and raises it: at least 1, and one below
// the largest level a file can hold, so that the raise always fits.
int nivelJefeValido(int nivel);

// Score steps.
Recuento puntuarEtapa(Game& game, const VictoryCard& card, int continues, int progresoInicial);
Recuento mostrarEstrellas(Game& game, const VictoryCard& card, int continues, int progresoInicial);
// Raises the boss level in memory; the file is written with the gold step.
Recuento registrarJefe(Game& game, const VictoryCard& card, int continues, int progresoInicial);

}  // namespace ostrevia
