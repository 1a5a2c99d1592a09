// Input scripts: "at F press|move|release X Y [ID]", "at F tap X Y",
// "at F hold X Y UNTIL G"; X Y may be "@TITLE" (centre of that shown object).
#include <algorithm>
#include <charconv>
#include <sstream>
#include <map>
#include <vector>

#include "engine_internal.h"
#include "platform/display.h"
#include "platform/storage.h"

namespace pf::detail {
namespace {
// Turns a text script into timed touch events and feeds them to the touch router. parseScript()
// reads the whole text into a list sorted by frame and swaps it into the shared state only if
// every line is valid. playScript() is then called with rising frame numbers and sends each event
// that has come due, looking up titles at that moment because objects may move or appear later.
// clearScript() drops the events and the remembered finger positions.
struct ScriptEvent {
  int frame = 0;
  Phase phase = Phase::Began;
  float x = 0, y = 0;
  std::string title;   // non-empty: resolved at its frame
  int id = 1;
  int line = 0;
};
struct ScriptState {
  std::vector<ScriptEvent> events;   // sorted by frame, stable
  std::size_t next = 0;
  std::map<int, std::pair<float, float>> lastPos;   // finger id -> where it last was
};
ScriptState& S() {
  static auto* s = new ScriptState;   // never destroyed: safe at exit
  return *s;
}

// The whole word must be a number: for "12x" parsing stops at the x, so p is short of the end and
// the word is refused.
bool toInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
bool toFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// On the first bad line this returns false with "name:line: reason" in error, and the script
// loaded earlier stays in place.
bool parseScript(const std::string& text, const std::string& name, std::string* error) {
  std::vector<ScriptEvent> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A # starts a comment anywhere on the line, even inside a title.
    if (auto h = raw.find('#'); h != std::string::npos) raw.erase(h);
    std::istringstream ls(raw);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) {
      if (error) *error = name + ":" + std::to_string(lineNo) + ": " + why;
      return false;
    };
    int frame = 0;
    if (w.size() < 3 || w[0] != "at" || !toInt(w[1], frame) || frame < 0)
      return bad("expected \"at FRAME ACTION ...\"");
    const std::string& act = w[2];
    // The position: "@TITLE" (one word) or "X Y" (two numbers); returns words used.
    ScriptEvent ev;
    ev.frame = frame;
    ev.line = lineNo;
    std::size_t i = 3;
    // A lone "@" has no title, so it falls through to the number test and is refused there.
    if (i < w.size() && w[i].size() > 1 && w[i][0] == '@') {
      ev.title = w[i].substr(1);
      i += 1;
    } else if (i + 1 < w.size() && toFloat(w[i], ev.x) && toFloat(w[i + 1], ev.y)) {
      i += 2;
    } else {
      return bad("expected a position \"X Y\" or \"@TITLE\" after \"" + act + "\"");
    }
    if (act == "press" || act == "move" || act == "release") {
      if (i < w.size()) {
        if (!toInt(w[i], ev.id) || ev.id < 1) return bad("bad finger id \"" + w[i] + "\"");
        ++i;
      }
      if (i != w.size()) return bad("unexpected \"" + w[i] + "\"");
      ev.phase = act == "press" ? Phase::Began : act == "move" ? Phase::Moved : Phase::Ended;
      out.push_back(ev);
    } else if (act == "tap") {
      if (i != w.size()) return bad("unexpected \"" + w[i] + "\"");
      ev.phase = Phase::Began;
      out.push_back(ev);
      // A tap is a press and a release one frame later: "at 5 tap 10 20" presses at frame 5 and
      // releases at 6.
      ev.frame = frame + 1;
      ev.phase = Phase::Ended;
      out.push_back(ev);
    } else if (act == "hold") {
      int until = 0;
      if (i + 2 != w.size() || w[i] != "UNTIL" || !toInt(w[i + 1], until))
        return bad("expected \"UNTIL FRAME\" after the position of \"hold\"");
      if (until <= frame) return bad("hold must end after it starts");
      ev.phase = Phase::Began;
      out.push_back(ev);
      ev.frame = until;
      ev.phase = Phase::Ended;
      out.push_back(ev);
    } else {
      return bad("unknown action \"" + act + "\" (press, move, release, tap, hold)");
    }
  }
  // Events of one frame must keep their script order, so the sort is stable: a tap at 5 followed
  // by a line pressing at 6 releases before it presses again.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  S().events = std::move(out);
  S().next = 0;
  return true;
}

// Events of skipped frames are sent late, not lost, since everything up to and including this
// frame is due.
void playScript(int frame) {
  auto& s = S();
  while (s.next < s.events.size() && s.events[s.next].frame <= frame) {
    // Copied and stepped past before it is routed, so the position filled in below never alters
    // the stored event.
    ScriptEvent ev = s.events[s.next++];
    if (!ev.title.empty()) {
      auto found = Display::findByTitle(ev.title);
      auto last = s.lastPos.find(ev.id);
      // The object may vanish between press and release. A move or release then uses the finger's
      // last position, so the touch can still end; a press has no such fallback and is dropped
      // with a message.
      if (found.empty() && ev.phase != Phase::Began && last != s.lastPos.end()) {
        ev.x = last->second.first;   // the finger lifts where it was
        ev.y = last->second.second;
      } else if (found.empty()) {
        print("script line " + std::to_string(ev.line) + ": no shown object \"" + ev.title +
              "\" at frame " + std::to_string(frame));
        continue;
      } else {
        // With several matches the last one found is used; x 100 and width 50 give 125.
        auto b = found.back()->contentBounds();
        ev.x = b.x + b.w / 2;
        ev.y = b.y + b.h / 2;
      }
    }
    s.lastPos[ev.id] = {ev.x, ev.y};
    routeTouch(ev.phase, ev.x, ev.y, ev.id);
  }
}

void clearScript() {
  S().events.clear();
  S().next = 0;
  S().lastPos.clear();
}

}  // namespace pf::detail
