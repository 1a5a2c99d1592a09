/*
 * Holds the table of victory cards and the rules that turn a finished level into a time text, a
 * score and gold. Three builders fill the cards: stage cards are the base, and the boss and
 * tutorial cards start from one and swap in other functions. The victory scene calls those
 * functions through the pointers on the card. Most of the rules only compute; the boss score step
 * also changes the game, raising the boss level in memory.
 */
#include "story/victory/victory_cards.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace ostrevia {

namespace {

// Castle, normal mode, 85 seconds left and no continues: tests a, b and c hold in turn (150, 300,
// 450), d needs 90 seconds, so 450 is paid.
constexpr OroEtapa kOroCastillo{{200, 150, 100, 75, 50}, {150, 300, 450, 600}, {0, 60, 80, 90}, 1};
constexpr OroEtapa kOroValle{{300, 225, 200, 150, 100}, {400, 500, 600, 900}, {0, 60, 80, 90}, 1};
// The third threshold is 0, so in normal mode a run without continues gets at least 1500 even with
// no time left, and 2500 from 60 seconds.
constexpr OroEtapa kOroCiudad{{400, 300, 250, 175, 125}, {500, 1000, 1500, 2500}, {0, 20, 0, 60}, 3};

VictoryCard etapa(std::string_view escena, int subtitulo, std::string_view logro, std::string_view marcador,
                  int desde, int hasta, std::string_view es, std::string_view en, OroEtapa oro) {
  VictoryCard c;
  c.escena = escena;
  c.subtitulo = subtitulo;
  c.logro = logro;
  c.marcador = marcador;
  c.nivelDesde = desde;
  c.nivelHasta = hasta;
  c.desbloqueoEs = es;
  c.desbloqueoEn = en;
  c.tiempo = tiempoEtapa;
  c.puntuar = puntuarEtapa;
  c.oro = oro;
  return c;
}

VictoryCard jefe(std::string_view escena, int subtitulo, std::string_view logro, std::string_view marcador,
                 int desde, int hasta, std::string_view es, std::string_view en, JefeVencido j) {
  // The stage gold table stays empty here: a boss card's gold comes from its JefeVencido through
  // oroJefe.
  VictoryCard c = etapa(escena, subtitulo, logro, marcador, desde, hasta, es, en, {});
  c.tiempo = tiempoJefe;
  c.puntuar = registrarJefe;
  c.jefe = j;
  return c;
}

VictoryCard tutorial() {
  VictoryCard c = etapa("victoryLvlTutorial", 21, "I am not a Newbie", "", 1, 9,
                        "Nueva Fase desbloqueada: Castillo Olvidado", "New unlocked Stage: Forgotten Castle", {});
  // Both rules of the stage card are replaced, so the empty gold table passed above is not read
  // for the tutorial.
  c.tiempo = tiempoTutorial;
  c.puntuar = mostrarEstrellas;
  return c;
}

}  // namespace

const std::vector<VictoryCard>& victoryCards() {
  // Built once, on the first call, and constant afterwards. Scenes keep references to these cards
  // and victoryCard returns pointers to them, so the vector must not grow or be rebuilt.
  static const std::vector<VictoryCard> cards = {
      etapa("victoryLvl9", 14, "The Lord of the Forgotten Castle", "Forgotten Castle", 9, 10,
            "Nuevo Jefe desbloqueado: El Caballero Olvidado ", "New unlocked Boss: The Forgotten Knight",
            kOroCastillo),
      etapa("victoryLvl19", 16, "The Lord of the Hunter's Valley", "Hunter's Valley", 19, 20,
            "Nuevo Jefe desbloqueado: Hombre Sombra", "New unlocked Boss: ShadowMan", kOroValle),
      etapa("victoryLvl29", 18, "The Lord of the Ghost Town", "Ghost Town", 29, 30,
            "Nuevo Jefe desbloqueado: La Plaga", "New unlocked Boss: The Plague", kOroCiudad),
      tutorial(),
      jefe("victoryLvl10", 15, "I beat Forgotten Knight", "Forgotten Knight", 10, 19,
           "Nueva Fase desbloqueada: Valle del Cazador", "New unlocked Stage: Hunter's Valley",
           {"BossForgotten", &Game::BossForgotten, 1500}),
      jefe("victoryLvl20", 17, "I beat ShadowMan", "ShadowMan", 20, 29,
           "Nueva Fase desbloqueada: Ciudad Fantasma", "New unlocked Stage: Ghost Town",
           {"BossShadow", &Game::BossShadow, 2000}),
      jefe("victoryLvl30", 19, "I beat Vira, The Zombie Plague", "Vira", 30, 39,
           "Nueva Fase desbloqueada: El Templo del Fuego", "New unlocked Stage: The Fire Temple",
           {"BossVira", &Game::BossVira, 5000}),
  };
  return cards;
}

const VictoryCard* victoryCard(std::string_view escena) {
  for (const VictoryCard& c : victoryCards())
    if (c.escena == escena) return &c;
  return nullptr;
}

std::string tiempoReloj(int secondsLeft) {
  // Negative time shows as 00:00. 125 seconds gives 02:05 and 3600 gives 60:00, since minutes are
  // not carried into hours.
  const int s = std::max(secondsLeft, 0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

std::string tiempoEtapa(const std::string& mode, int secondsLeft) {
  return mode == "easy" ? "--:--" : tiempoReloj(secondsLeft);
}

std::string tiempoTutorial(const std::string&, int secondsLeft) { return tiempoReloj(secondsLeft); }

std::string tiempoJefe(const std::string&, int) { return "-- --"; }

PuntosEtapa calcularPuntos(const OroEtapa& oro, const std::string& mode, int secondsLeft, int continues) {
  // Widened to long long so that the products below cannot overflow an int.
  const long long s = secondsLeft, c = continues;
  PuntosEtapa r;
  if (mode == "easy") {
    r.puntos = s - 100 * c;
    // Easy mode has a floor of 10: 120 seconds and 2 continues make 120 - 200 = -80, which becomes
    // 10.
    if (r.puntos <= 0) r.puntos = 10;
    // Rows 0 to 2 match the continues directly, 3 to 5 share row 3 and the rest take row 4. A
    // negative count is read as 0, so the index stays inside the table.
    const std::size_t fila = c <= 2 ? std::size_t(std::max<long long>(c, 0)) : c <= 5 ? 3 : 4;
    r.oro = oro.facil[fila];
  } else if (mode == "normal") {
    // 80 seconds and 1 continue give 20000 + 4000 - 5500 = 18500; the score never drops below
    // 4000.
    r.puntos = std::max(20000 + 50 * s - 5500 * c, 4000LL);
    // Each test that holds replaces the amount of the one before.
    if (s >= oro.umbral[0] || c >= 4) r.oro = oro.normal[0];
    // With the castle's limit of 1, a second continue still earns this amount if 60 seconds are
    // left; a third does not, and the run keeps the amount of the first test.
    if (c <= oro.limiteContinues || (s >= oro.umbral[1] && c <= 2)) r.oro = oro.normal[1];
    if (s >= oro.umbral[2] && c == 0) r.oro = oro.normal[2];
    if (s >= oro.umbral[3] && c == 0) r.oro = oro.normal[3];
  }
  return r;
}

int oroJefe(const VictoryCard& card, int progresoInicial) {
  if (!card.jefe) return 0;
  // The match is exact: the level 10 card pays 1500 while the progress is 10, and 50 once it has
  // moved on to 19.
  return progresoInicial == card.nivelDesde ? card.jefe->oroPrimeraVez : 50;
}

int nivelJefeValido(int nivel) { return std::clamp(nivel, 1, std::numeric_limits<int>::max() - 1); }

Recuento puntuarEtapa(Game& game, const VictoryCard& card, int continues, int) {
  const PuntosEtapa p = calcularPuntos(card.oro, game.mode, game.secondsLeft, continues);
  return {std::to_string(p.puntos), false, p.oro, p.puntos};
}

// The tutorial pays a fixed 5 gold and returns no score, so nothing goes to a leaderboard.
Recuento mostrarEstrellas(Game&, const VictoryCard&, int, int) { return {"", true, 5, std::nullopt}; }

Recuento registrarJefe(Game& game, const VictoryCard& card, int, int progresoInicial) {
  if (!card.jefe) return {};
  // A reference into the game through the card's member pointer, so the assignment below changes
  // the game's own level.
  int& nivel = game.*(card.jefe->nivel);
  const int nivelJefe = nivelJefeValido(nivel);
  // The row and the leaderboard get the level just beaten, the game gets the next: a stored 3 is
  // shown as 3 and becomes 4. A second call in one showing would raise it again.
  nivel = nivelJefe + 1;
  return {std::to_string(nivelJefe), false, oroJefe(card, progresoInicial), nivelJefe};
}

}  // namespace ostrevia
