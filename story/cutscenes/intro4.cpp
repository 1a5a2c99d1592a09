// "intro4": the last card of the opening story (introText 8) on an empty
// black screen, over the cutscenes' music. Shown, it marks the story as
// seen (progress 0 to 1); touched, it stops the music and opens the world
// map. The scene is never removed: every showing makes a new card.
#include "languages/texts.h"
#include "shell/save_store.h"
#include "story/cutscenes/intros.h"
#include "shell/dialogue_box.h"

namespace ostrevia {
namespace {

class Intro4 : public pf::Scene {
 public:
  explicit Intro4(Game& game) : game_(game) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    texto1_ = item(idiomaControl(game_).introText, 8);
    // The card opens inside the touch on intro3's last box: a second finger
    // of that same touch must not close it at once.
    card_.abrir(game_, texto1_, cuadroCutscene(130), [this] { tocar(); }, true);
    saveMap(game_, 0, 1);
  }

  // A card never outlives its showing.
  void hide(pf::ScenePhase phase) override {
    if (phase == pf::ScenePhase::Will) card_.cerrar();
  }

 private:
  void tocar() {
    SaveDatosNube(game_);
    pf::Audio::stop(1);
    pf::Audio::stop(2);
    pf::SceneManager::gotoScene("worldMap", pf::Effect::Fade, 1500);
  }

  Game& game_;
  std::string texto1_;
  CuadroDialogo card_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearIntro4(Game& game) { return std::make_unique<Intro4>(game); }

}  // namespace ostrevia
