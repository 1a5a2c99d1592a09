/*
 * Turns rendered float samples into a 16-bit WAV and runs the command-line encoders that compress
 * such files. encodeCommand only builds an argument list; runAll hands the lists to worker
 * threads, each of which starts one process at a time and waits for it. The WAV a command reads
 * must be written before runAll is called. Failures come back as text, and one failed command does
 * not stop the rest.
 */
#include "output.h"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

extern char** environ;

namespace ostrevia::sound {

namespace {

// Shifting puts the low byte first, so the file is little-endian whatever the host's byte order.
void put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {char(v & 0xff), char(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs one command without a shell; its output goes to /dev/null unless it
// fails, in which case the exit status is reported.
std::string runOne(const Command& c) {
  std::vector<char*> argv;
  // These pointers refer to the strings inside c, so c must stay unchanged until the spawn has
  // returned.
  for (const auto& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0)
    return c.what + ": cannot run " + c.argv[0] + " (" + std::strerror(rc) +
           "); install Debian's lame and vorbis-tools";
  int status = 0;
  // A signal can interrupt the wait; without the retry, status would be read before the child has
  // ended.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return c.what + ": " + c.argv[0] + " failed (status " + std::to_string(status) + ")";
  return {};
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error) {
  std::ofstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = path + ": cannot write";
    return false;
  }
  const uint32_t bytes = uint32_t(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. One second at 22050 Hz holds 44100 data bytes, so 44136 is written.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);                       // PCM
  put16(f, 1);                       // mono
  put32(f, uint32_t(rate));
  put32(f, uint32_t(rate * 2));
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (float s : samples) {
    const double c = std::clamp(double(s), -1.0, 1.0);
    // 1.0 becomes 32767 and -1.0 becomes -32767, stored as 0x8001.
    put16(f, uint16_t(int16_t(std::lround(c * 32767.0))));
  }
  if (!f) {
    if (error) *error = path + ": write failed";
    return false;
  }
  return true;
}

Command encodeCommand(const std::string& wav, const std::string& out, unsigned serial) {
  if (endsWith(out, ".ogg"))
    return {{"oggenc", "-Q", "-q", "3", "-s", std::to_string(serial), "-o", out, wav}, out};
  // CBR 64 kbit/s mono; lame writes its Info tag, which carries the encoder
  // delay and padding so that gapless decoders loop the music exactly.
  return {{"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", wav, out}, out};
}

std::vector<std::string> runAll(const std::vector<Command>& cmds, int jobs) {
  std::atomic<size_t> next{0};
  std::mutex m;
  std::vector<std::string> failures;
  auto worker = [&] {
    // The atomic increment gives each index to one worker, so only the failure list needs the
    // mutex.
    for (size_t i; (i = next++) < cmds.size();) {
      std::string why = runOne(cmds[i]);
      if (!why.empty()) {
        std::lock_guard<std::mutex> lock(m);
        failures.push_back(why);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int k = 0; k < std::max(1, jobs); ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  // Threads finish in varying order; sorting makes the report independent of timing.
  std::sort(failures.begin(), failures.end());
  return failures;
}

}  // namespace ostrevia::sound
