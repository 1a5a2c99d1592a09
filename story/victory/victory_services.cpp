/*
 * Turns an achievement or leaderboard name into the identifier used on the running platform and
 * hands it to the services handle held by the game. Both senders take the same path: stop on a
 * null handle, search their own table, stop if the name has no row, then make the call. The two
 * tables are built on first use and are only read after that.
 */
#include "story/victory/victory_services.h"

#include "platform/platform.h"

namespace ostrevia {

const std::vector<IdServicio>& logrosVictoria() {
  // The views in each row point at string literals, so they stay valid for the whole run, and so
  // does the returned reference.
  static const std::vector<IdServicio> t = {
      {"I am not a Newbie", "ach_ostrevia_not_a_newbie", "ostrevia.achievement.not_a_newbie"},
      {"The Lord of the Forgotten Castle", "ach_ostrevia_lord_forgotten_castle",
       "ostrevia.achievement.lord_forgotten_castle"},
      {"The Lord of the Hunter's Valley", "ach_ostrevia_lord_hunters_valley",
       "ostrevia.achievement.lord_hunters_valley"},
      {"The Lord of the Ghost Town", "ach_ostrevia_lord_ghost_town", "ostrevia.achievement.lord_ghost_town"},
      {"I beat Forgotten Knight", "ach_ostrevia_beat_forgotten_knight",
       "ostrevia.achievement.beat_forgotten_knight"},
      {"I beat ShadowMan", "ach_ostrevia_beat_shadowman", "ostrevia.achievement.beat_shadowman"},
      {"I beat Vira, The Zombie Plague", "ach_ostrevia_beat_vira", "ostrevia.achievement.beat_vira"},
  };
  return t;
}

// These names differ from the achievements' own: "Ghost Town" here is "The Lord of the Ghost Town"
// there, so a name given to the wrong sender finds no row.
const std::vector<IdServicio>& marcadoresVictoria() {
  static const std::vector<IdServicio> t = {
      {"Forgotten Castle", "lb_ostrevia_forgotten_castle", "ostrevia.leaderboard.forgotten_castle"},
      {"Hunter's Valley", "lb_ostrevia_hunters_valley", "ostrevia.leaderboard.hunters_valley"},
      {"Ghost Town", "lb_ostrevia_ghost_town", "ostrevia.leaderboard.ghost_town"},
      {"Forgotten Knight", "lb_ostrevia_forgotten_knight", "ostrevia.leaderboard.forgotten_knight"},
      {"ShadowMan", "lb_ostrevia_shadowman", "ostrevia.leaderboard.shadowman"},
      {"Vira", "lb_ostrevia_vira", "ostrevia.leaderboard.vira"},
  };
  return t;
}

std::string identificadorServicio(const std::vector<IdServicio>& tabla, std::string_view nombre,
                                  const std::string& plataforma) {
  // The match is exact, case included, and the first matching row wins.
  for (const IdServicio& e : tabla)
    if (e.nombre == nombre) return std::string(plataforma == "iOS" ? e.ios : e.android);
  return "";
}

void desbloquearLogro(const Game& game, std::string_view logro) {
  pf::GameServices* gs = game.gpgs;
  if (!gs) return;
  const std::string id = identificadorServicio(logrosVictoria(), logro, pf::System::platformName());
  // An unknown name stops before the print, so the log line appears only after a request was made.
  if (id.empty()) return;
  gs->unlockAchievement({.achievementId = id, .percentComplete = 100, .showsCompletionBanner = true});
  pf::print("Achievement: " + std::string(logro));
}

void enviarPuntuacion(const Game& game, std::string_view marcador, long long valor) {
  pf::GameServices* gs = game.gpgs;
  if (!gs) return;
  const std::string id = identificadorServicio(marcadoresVictoria(), marcador, pf::System::platformName());
  if (!id.empty()) gs->submitScore(id, valor);
}

}  // namespace ostrevia
