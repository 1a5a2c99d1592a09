/*
 * Holds the map's node table and works out from it which nodes are open, what the panel says and
 * how selection and pan move. No state is kept: the caller passes in progress, selection and
 * position and stores the result.
 */
#include "screens/world_map_nodes.h"

#include <algorithm>

namespace ostrevia {

namespace {
using I = NodoMapa::Info;
// Rows run by indice without gaps, since nodo() computes the slot from the index. Jefe rows need a
// nivelJefe, which lineaInfo() follows without a null check.
constexpr std::array<NodoMapa, 9> kNodos = {{
    {-1, 0, 3.5f, 10.7f, -100, 23, I::Intro, 0, nullptr, "intro1"},
    {0, 1, 4.0f, 6.9f, -100, 21, I::Niveles, 1, nullptr, "tutorial"},
    {1, 9, 8.5f, 6.0f, -100, 14, I::Niveles, 10, nullptr, "level0"},
    {2, 10, 11.0f, 8.0f, -100, 15, I::Jefe, 0, &Game::BossForgotten, "level10"},
    {3, 19, 11.5f, 13.0f, -170, 16, I::Niveles, 9, nullptr, "level11"},
    {4, 20, 14.0f, 12.8f, -190, 17, I::Jefe, 0, &Game::BossShadow, "level20"},
    {5, 29, 14.5f, 10.7f, -190, 18, I::Niveles, 9, nullptr, "level21"},
    {6, 30, 16.0f, 9.6f, -230, 19, I::Jefe, 0, &Game::BossVira, "level30"},
    {7, 39, 14.45f, 7.0f, -280, 20, I::Niveles, 9, nullptr, ""},
}};
}  // namespace

const std::array<NodoMapa, 9>& nodosMapa() { return kNodos; }

const NodoMapa& nodo(int indice) {
  // Index 3 gives slot 4; 12 is clamped to 7 and gives slot 8.
  return kNodos[std::clamp(indice, kPrimerNodo, kUltimoNodo) - kPrimerNodo];
}

int etapaMaxima(int progreso) {
  int maxima = -1;
  // Without an early exit a later open node replaces an earlier one: progress 15 opens 0, 1 and 2
  // and gives 2.
  for (const NodoMapa& n : kNodos)
    if (n.indice >= 0 && progreso >= n.umbral) maxima = n.indice;
  return maxima;
}

bool nodoAbierto(int indice, int progreso) {
  // The range test is needed because nodo() clamps: 9 would otherwise be judged as node 7.
  return indice >= kPrimerNodo && indice <= kUltimoNodo && progreso >= nodo(indice).umbral;
}

int anterior(int seleccion) { return seleccion <= kPrimerNodo ? kPrimerNodo : seleccion - 1; }

int siguiente(int seleccion, int maxima) { return seleccion < maxima ? seleccion + 1 : seleccion; }

std::string lineaEtapa(const Texts& T, const NodoMapa& n) { return item(T.victoryText, n.entradaEtapa); }

std::string lineaInfo(const Texts& T, const Game& game, const NodoMapa& n) {
  switch (n.info) {
    case I::Intro: return "Intro";
    case I::Niveles: return item(T.victoryText, 22) + std::to_string(n.salas);
    case I::Jefe:
      return item(T.victoryText, 24) + " : " + T.level + "  " + std::to_string(game.*(n.nivelJefe));
  }
  return "";
}

float pasoPan(float x, float objetivo) {
  // The limit prevents overshoot: from -101 towards -100 the result is -100, not -99.
  if (x < objetivo) return std::min(x + 2, objetivo);
  if (x > objetivo) return std::max(x - 2, objetivo);
  return x;
}

}  // namespace ostrevia
