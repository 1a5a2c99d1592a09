// The whole adventure as a first run plays it, as data: the world map's
// nodes in the order they open, what each is played with, what its victory
// must leave in the save folder, and what is bought on the upgrade screen
// before it with the gold earned so far. Each stage's rooms are played by
// their own routes (the room headers); a map change needs only that room's
// route changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/stage_rows.h"

namespace ostrevia::testing {

// One level of a stat bought on the upgrade screen: the row ("Att", "Ats",
// "Pow", "HP", "MP", "Speed", "Skill") up to that level.
struct Mejora {
  const char* fila;
  int nivel;
};

// What plays a node once its first scene runs: the tutorial, stage one, a
// boss (each by its own player), or a row of rooms.
enum class Juego { Tutorial, EtapaUno, Caballero, Sombra, Vira, Salas };

struct Nodo {
  const char* nombre;       // the world map's stage line for it (English)
  const char* escena;       // the scene its Play enters
  Juego juego;
  std::vector<RoomRowFixture::Sala> salas;   // for Juego::Salas, in order
  const char* victoria;     // the victory scene its win asks for
  int progreso;             // W.txt once that victory has paid
  const char* jefe;         // the boss's save file (without ".txt"), or ""
  std::vector<Mejora> compras;   // bought before its Play
};

// The purchases follow the first run's gold: 5 from the tutorial and 600
// from stage one buy Att 3 (100 + 200), Ats 3 (50 + 100) and HP 2 (100) for
// the Forgotten Knight; his 1500 buy Att 4 (400), Ats 4 (200), HP 3 (200)
// and Speed 3 (250 + 500) for stage two; its 900 buy HP 4 (400) for
// ShadowMan; his 2000 buy Att 5 (1000), Ats 5 (600) and Speed 4 (750) for
// stage three; its 2500 buy HP 5 (800) and HP 6 (1600) for Vira. Power,
// MP and the skill stay at level 1: Cron throws no balls.
inline const std::vector<Nodo>& adventureNodes() {
  static const std::vector<Nodo> nodos = {
      {"Tutorial", "tutorial", Juego::Tutorial, {}, "victoryLvlTutorial", 9, "", {}},
      {"Forgotten Castle", "level0", Juego::EtapaUno, {}, "victoryLvl9", 10, "", {}},
      {"Forgotten Knight", "level10", Juego::Caballero, {}, "victoryLvl10", 19, "BossForgotten",
       {{"Att", 3}, {"Ats", 3}, {"HP", 2}}},
      {"Hunter's Valley", "level11", Juego::Salas, salasEtapaDos(), "victoryLvl19", 20, "",
       {{"Att", 4}, {"Ats", 4}, {"HP", 3}, {"Speed", 3}}},
      {"ShadowMan", "level20", Juego::Sombra, {}, "victoryLvl20", 29, "BossShadow", {{"HP", 4}}},
      {"Ghost Town", "level21", Juego::Salas, salasEtapaTres(), "victoryLvl29", 30, "",
       {{"Att", 5}, {"Ats", 5}, {"Speed", 4}}},
      {"The Plague", "level30", Juego::Vira, {}, "victoryLvl30", 39, "BossVira", {{"HP", 6}}},
  };
  return nodos;
}

}  // namespace ostrevia::testing
