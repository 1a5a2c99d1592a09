#include "shell/startup.h"

#include "platform/platform.h"
#include "shell/save_notice.h"
#include "shell/save_store.h"
#include "shell/signin.h"
#include "shell/valores.h"

namespace ostrevia {

void startUp(Game& game) {
  // Everything made here (the key listener, the splash timer) belongs to the app.
  pf::OwnerScope app(pf::kAppOwner);

  pf::print("--");
  pf::print("--MAIN");
  pf::print("--");

  // The stat tables are static data: nothing to load.
  instalarAvisoSinGuardar(game);
  pf::Storage::makeDir("files");
  pf::Audio::setVolume(1);
  game.secondsIni = 20;
  game.secondsLeft = game.secondsIni;

  {
    // The files a first run creates share one folder sync.
    pf::Storage::DeferFolderSyncs unaVez;
    cargarFicheros(game);
    loadShadowManUnlock(game);
    loadGrenUnlock(game);
    loadForgottenKnightUnlock(game);
    loadViraUnlock(game);
  }

  loginGooglePlayGameServicesGPGSV2(game);

  // After the stats: textoHP and textoMP take the current hero's values.
  buildValores(game);

  registerBackButton();

  game.level = "menu";
  game.continue_ = 0;
  game.enemigosDm1 = game.enemigosDm2 = game.enemigosDm3 = 0;
  game.combinacionCajaFuerte = {2, 0, 1, 5};
  game.version = "v 2.3";

  pf::Timers::after(1000, [] { pf::SceneManager::gotoScene("splash", pf::Effect::Fade, 1000); });
}

}  // namespace ostrevia
