// The nine nodes of the world map (-1 to 7) and the rules that open them,
// name them and move the selection. The world map scene draws them.
#pragma once

#include <array>
#include <string>

#include "languages/texts.h"
#include "shell/game.h"

namespace ostrevia {

struct NodoMapa {
  int indice;              // -1 .. 7
  int umbral;              // open when progress >= umbral
  float tileX, tileY;      // marker tile (may be fractional)
  int mapaX;               // the map's x when this node is in view
  int entradaEtapa;        // victoryText entry of the stage line
  enum class Info { Intro, Niveles, Jefe } info;
  int salas;               // rooms, for Info::Niveles
  int Game::*nivelJefe;    // boss level, for Info::Jefe
  const char* escena;      // scene Play enters; "" for the closing message
};

inline constexpr int kPrimerNodo = -1;
inline constexpr int kUltimoNodo = 7;
const std::array<NodoMapa, 9>& nodosMapa();
const NodoMapa& nodo(int indice);   // indice clamped to -1..7

// Highest node among 0..7 that the progress opens; -1 when none (progress 0).
int etapaMaxima(int progreso);
bool nodoAbierto(int indice, int progreso);

// Selection moves: no wrap, never past -1 or etapaMaxima.
int anterior(int seleccion);
int siguiente(int seleccion, int maxima);

// The panel's first two lines for a node.
std::string lineaEtapa(const Texts& T, const NodoMapa& n);
std::string lineaInfo(const Texts& T, const Game& game, const NodoMapa& n);

// One frame of the pan: 2 units towards the target.
float pasoPan(float x, float objetivo);

inline constexpr const char* kMensajeFinal =
    "If you have enjoyed the game, let me know. If I have enough followers I will create more "
    "stages, new puzzles and new Heroes. Vote the App :)";

}  // namespace ostrevia
