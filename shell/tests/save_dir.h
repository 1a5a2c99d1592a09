// Test helper: a fresh documents folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/platform.h"

namespace ostrevia::testing {

// Gives a test its own documents folder under the system's temporary directory and points
// pf::Storage at it, so loaders and savers work on files that write and read reach directly. The
// constructor also clears the console, and the destructor removes the whole tree. The two free
// functions search the console, one for a whole line and one for a part of a line.
class SaveDir {
 public:
  SaveDir() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("ostrevia-shell-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    docs_ = root_ / "docs";
    // The "files" folder is left out on purpose of this step: write or the code under test makes
    // it, so a first run can be tested.
    std::filesystem::create_directories(docs_);
    pf::Storage::setDocumentsDir(docs_.string());
    pf::clearConsole();
  }
  ~SaveDir() {
    std::error_code ec;
    // The error_code overload does not throw; an exception leaving a destructor would end the
    // program.
    std::filesystem::remove_all(root_, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

  const std::filesystem::path& docs() const { return docs_; }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path file(const std::string& name) const { return docs_ / "files" / name; }

  void write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories(docs_ / "files");
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    // A marker text keeps a missing file apart from an empty one.
    if (!in) return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every regular file under the temporary root, relative to it.
  std::vector<std::string> allFiles() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(root_))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), root_).string());
    return out;
  }

 private:
  std::filesystem::path root_, docs_;
};

inline bool consoleHas(const std::string& line) {
  for (const auto& l : pf::consoleLines())
    if (l == line) return true;
  return false;
}

inline bool consoleContains(const std::string& part) {
  for (const auto& l : pf::consoleLines())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace ostrevia::testing
