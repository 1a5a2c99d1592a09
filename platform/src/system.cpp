// Console prints, platform queries, alerts, quitting and the asset folder.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/storage.h"

#ifndef OSTREVIA_BUILD_ASSET_DIR
// Keeps the program's console log, alert log, quit flag and asset folder in function-local
// statics, each made on first use. Other code prints through print(), which both stores and
// outputs a line, and showAlert() logs through it before trying a real message box. quit() merely
// sets a flag that quitRequested() reports, so the caller has to poll it. The asset folder is
// resolved once and cached, unless an override is set.
#define OSTREVIA_BUILD_ASSET_DIR ""
#endif
#ifndef OSTREVIA_INSTALL_ASSET_DIR
#define OSTREVIA_INSTALL_ASSET_DIR ""
#endif

namespace pf {
namespace {

// Long runs keep only the newest lines.
constexpr std::size_t kMaxConsoleLines = 20000;

std::vector<std::string>& console() {
  static std::vector<std::string> lines;
  return lines;
}

std::vector<std::string>& alertLog() {
  static std::vector<std::string> log;
  return log;
}

bool& quitFlag() {
  static bool q = false;
  return q;
}

std::string stripSlash(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

}  // namespace

void print(const std::string& line) {
  auto& lines = console();
  // Drops a tenth at once, so the costly shift of the vector is rare: at 20000 lines the oldest
  // 2000 go, and the next 2000 prints only append.
  if (lines.size() >= kMaxConsoleLines) lines.erase(lines.begin(), lines.begin() + kMaxConsoleLines / 10);
  lines.push_back(line);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed on each line so the output is not lost in a buffer if the program dies.
  std::fflush(stdout);
}

const std::vector<std::string>& consoleLines() { return console(); }

void clearConsole() { console().clear(); }

std::string System::platformName() {
  const char* name = SDL_GetPlatform();
  return name ? name : "Unknown";
}

bool System::isSimulator() { return false; }

// True means a box was shown and closed; false means the caller must present the alert itself. The
// alert is logged in both cases, and the button pressed is not reported.
bool System::showAlert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons) {
  alertLog().push_back(title + "|" + message);
  print("alert: " + title + " | " + message);
  // A real box only in front of a real window; headless runs ask nothing.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0) return false;
  SDL_Window* window = SDL_GetKeyboardFocus();
  std::vector<SDL_MessageBoxButtonData> data;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    // Only pointers to the labels are stored, so buttons must outlive the box, which it does as
    // the call blocks. The first button answers the Return key.
    data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
  }
  if (data.empty()) data.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "OK"});
  SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), message.c_str(),
                         static_cast<int>(data.size()), data.data(), nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    print(std::string("alert: no message box on this desktop (") + SDL_GetError() + "); the game shows it");
    return false;
  }
  return true;
}

const std::vector<std::string>& System::alerts() { return alertLog(); }

void System::quit() { quitFlag() = true; }

void System::clearQuit() { quitFlag() = false; }

bool System::quitRequested() { return quitFlag(); }

static std::string& assetDirOverride() {
  static std::string dir;
  return dir;
}

const std::string& System::assetDir() {
  static std::string resolved;
  // Checked before the cache on every call, so an override works at any time, and setting an empty
  // one returns to the resolved folder.
  if (!assetDirOverride().empty()) return assetDirOverride();
  if (resolved.empty()) {
    std::error_code ec;
    const char* env = std::getenv("OSTREVIA_ASSETS");
    std::string build = OSTREVIA_BUILD_ASSET_DIR;
    std::string install = OSTREVIA_INSTALL_ASSET_DIR;
    // The environment's folder is taken without checking that it exists, while the built-in ones
    // must be real folders. If neither is, the build path is still used, or the install path when
    // that is empty.
    if (env && *env) resolved = env;
    else if (!build.empty() && std::filesystem::is_directory(build, ec)) resolved = build;
    else if (!install.empty() && std::filesystem::is_directory(install, ec)) resolved = install;
    else resolved = build.empty() ? install : build;
    // Falling back to "." keeps the result non-empty, so the search runs only once.
    resolved = stripSlash(resolved.empty() ? "." : resolved);
  }
  return resolved;
}

void System::setAssetDir(std::string dir) { assetDirOverride() = stripSlash(std::move(dir)); }

std::string System::assetPath(const std::string& relative) { return assetDir() + "/" + relative; }

}  // namespace pf
