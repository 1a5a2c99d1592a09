// The installed game services (none on the desktop build).
#include "platform/services.h"

namespace pf {
namespace {

std::unique_ptr<GameServices>& installed() {
  static std::unique_ptr<GameServices> s;
  return s;
}

}  // namespace

GameServices* GameServices::get() { return installed().get(); }

void GameServices::install(std::unique_ptr<GameServices> s) { installed() = std::move(s); }

}  // namespace pf
