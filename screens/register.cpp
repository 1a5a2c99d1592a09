/*
 * Pairs each scene name with its factory in one table and hands the scene manager a closure per
 * row. The closures keep a reference to game, so it must outlive them.
 */
#include "screens/register.h"

#include <array>

#include "screens/scenes.h"

namespace ostrevia {

void registerScreens(Game& game) {
  using Factory = std::unique_ptr<pf::Scene> (*)(Game&);
  struct Entry {
    const char* name;
    Factory make;
  };
  // The size must follow the rows: a larger one would register entries with a null name and
  // factory.
  static constexpr std::array<Entry, 9> kScreens = {{
      {"splash", &crearEscenaSplash},
      {"loading", &crearEscenaLoading},
      {"language", &crearEscenaLanguage},
      {"menu", &crearEscenaMenu},
      {"options", &crearEscenaOptions},
      {"creditos", &crearEscenaCreditos},
      {"worldMap", &crearEscenaWorldMap},
      {"myHeroes", &crearEscenaMyHeroes},
      {"upgrade", &crearEscenaUpgrade},
  }};
  for (const Entry& e : kScreens)
    pf::SceneManager::registerScene(e.name, [&game, make = e.make] { return make(game); });
}

}  // namespace ostrevia
