// What the victory scenes send to the player's game-services account: the
// achievement of each scene and the scores of the stage and boss scenes.
// Identifiers are settings of this game, one per platform; nothing is sent
// where the game has no services handle, and no answer is waited for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/game.h"

namespace ostrevia {

// One achievement or leaderboard: its name and its identifier on each platform.
struct IdServicio {
  std::string_view nombre;
  std::string_view android;
  std::string_view ios;
};

const std::vector<IdServicio>& logrosVictoria();       // the seven achievements
const std::vector<IdServicio>& marcadoresVictoria();   // the six leaderboards

// The identifier of a named entry for a platform: the iOS one on "iOS", the
// Android one on every other platform; "" for a name not in the table.
std::string identificadorServicio(const std::vector<IdServicio>& tabla, std::string_view nombre,
                                  const std::string& plataforma);

// Requests the achievement, then prints "Achievement: " + its name.
void desbloquearLogro(const Game& game, std::string_view logro);
// Submits a whole number to the named leaderboard.
void enviarPuntuacion(const Game& game, std::string_view marcador, long long valor);

}  // namespace ostrevia
