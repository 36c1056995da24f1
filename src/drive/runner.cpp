/*
 * Interprets a line-based script of entry points against one Game and its DrivePlatform, writing
 * results to the transcript. Run trims each line and hands it to Command, which dispatches by
 * verb. Every verb that runs game code then calls AfterEntry, which restarts the period of each
 * changed timer and raises Ended once the game or platform has quit. Wait fires due timers in
 * order and advances the sequencer through Pass, so timers and music share the one clock now_.
 * Script errors raise Stop with code 2, which Run reports on standard error and returns.
 */
#include "drive/runner.h"

#include <charconv>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "shell/entry.h"
#include "state/state_fields.h"

namespace np::drive {
namespace {

// The game's end, reached from inside a command.
struct Ended {};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

long Number(const std::string& text, long min) {
  long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be digits and at least min. from_chars takes no plus sign or spaces. For
  // example, "0" fails as a tick count, whose minimum is 1.
  if (ec != std::errc() || end != text.data() + text.size() || v < min)
    throw Stop{2, fmt::format("'{}' is not a whole number of at least {}", text, min)};
  return v;
}

Element* TimerElement(Form& f, int i) {
  static constexpr std::array<Element* Form::*, 4> kTimers = {&Form::Timer1, &Form::Timer2,
                                                              &Form::Timer3, &Form::Timer4};
  // i must be 0 to 3; callers pass it only from a 0..3 loop or a checked Timer1 to Timer4 name.
  return f.*kTimers[static_cast<size_t>(i)];
}

}  // namespace

Runner::Runner(DrivePlatform& platform, Transcript& out)
    : platform_(platform), out_(out), game_(platform) {
  for (int i = 0; i < 4; ++i) {
    Element* t = TimerElement(game_.f, i);
    // Each clock starts its period at time 0 with the interval and enabled flag the form begins
    // with.
    clocks_[i] = {0, t->interval, t->enabled};
  }
}

int Runner::Run(std::istream& script) {
  std::string line;
  int number = 0;
  try {
    while (std::getline(script, line)) {
      ++number;
      // Trailing spaces, tabs and the CR of CRLF line endings are dropped, so such scripts parse
      // alike.
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
      size_t start = line.find_first_not_of(" \t");
      // Blank and # lines are skipped but still counted, so an error names the line as it stands
      // in the file.
      if (start == std::string::npos || line[start] == '#') continue;
      try {
        Command(line.substr(start));
      } catch (const Stop& stop) {
        out_.Flush();
        // Only code 2 names the script line. Other codes, such as 3 for exhausted draws or an
        // unanswered Yes/No box, print just the message.
        if (stop.code == 2)
          std::fprintf(stderr, "line %d: %s: %s\n", number, line.c_str(), stop.message.c_str());
        else
          std::fprintf(stderr, "%s\n", stop.message.c_str());
        return stop.code;
      }
    }
  } catch (const Ended&) {
    // Ended unwinds out of the loop, so no command after the game's end is read.
    out_.Line("end");
  }
  out_.Flush();
  return 0;
}

// After every entry point: a timer whose interval or enabled flag changed begins a new
// period now; a game that ended stops the script.
void Runner::AfterEntry() {
  for (int i = 0; i < 4; ++i) {
    Element* t = TimerElement(game_.f, i);
    TimerClock& c = clocks_[i];
    // Only a changed timer restarts. An unchanged one keeps its period, so a click between ticks
    // does not delay the next tick.
    if (t->interval != c.interval || t->enabled != c.enabled) c = {now_, t->interval, t->enabled};
  }
  if (game_.ended || platform_.quitCalled()) throw Ended{};
}

Element& Runner::ElementNamed(const std::string& name) {
  Element* e = game_.f.Find(name);
  if (!e) throw Stop{2, fmt::format("no element named {}", name)};
  return *e;
}

void Runner::Command(const std::string& line) {
  std::vector<std::string> w = Words(line);
  // w is never empty here, because Run skips blank lines before calling Command.
  const std::string& verb = w[0];
  auto argument = [&](size_t count) {
    if (w.size() != count + 1) throw Stop{2, fmt::format("{} takes {} argument(s)", verb, count)};
  };
  if (verb == "load") {
    argument(0);
    Form_Load(game_);
    AfterEntry();
  } else if (verb == "click" || verb == "move") {
    argument(1);
    Element& e = ElementNamed(w[1]);
    // An unreachable element runs no entry point and is noted as ignored instead of stopping the
    // script.
    if (!Reachable(game_.f, e)) {
      out_.Line(fmt::format("ignored {} {}", verb, w[1]));
      return;
    }
    if (verb == "click") Click(game_, e); else MouseMove(game_, e);
    AfterEntry();
  } else if (verb == "menu") {
    argument(1);
    if (!MenuCommand(game_, w[1])) throw Stop{2, fmt::format("no menu command {}", w[1])};
    AfterEntry();
  } else if (verb == "close") {
    argument(0);
    Form_Unload(game_);
    AfterEntry();
  } else if (verb == "tick") {
    if (w.size() != 2 && w.size() != 3) throw Stop{2, "tick takes a timer and a count"};
    Tick(w[1], w.size() == 3 ? w[2] : "1");
  } else if (verb == "wait") {
    argument(1);
    Wait(Number(w[1], 0));
  } else if (verb == "answer") {
    // Answers only join the queue and run no game code, so no AfterEntry follows.
    if (w.size() < 2) throw Stop{2, "answer takes at least one answer"};
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "yes") platform_.QueueAnswer(DrivePlatform::Answer::Yes);
      else if (w[i] == "no") platform_.QueueAnswer(DrivePlatform::Answer::No);
      else if (w[i] == "ok") platform_.QueueAnswer(DrivePlatform::Answer::Ok);
      else throw Stop{2, fmt::format("'{}' is not yes, no or ok", w[i])};
    }
  } else if (verb == "lang") {
    argument(1);
    if (w[1] != "ja" && w[1] != "en") throw Stop{2, "lang is ja or en"};
    np::ChooseLanguage(game_, w[1] == "en" ? Language::English : Language::Japanese);
    AfterEntry();
  } else if (verb == "set") {
    // The text after the verb is kept whole, spaces included, and only the first = splits name
    // from value.
    std::string rest = line.substr(line.find_first_not_of(' ', 3));
    size_t eq = rest.find('=');
    if (eq == std::string::npos) throw Stop{2, "set takes NAME=VALUE"};
    std::string error = SetVariable(game_.s, rest.substr(0, eq), rest.substr(eq + 1));
    if (!error.empty()) throw Stop{2, error};
  } else if (verb == "print") {
    argument(1);
    Print(w[1]);
  } else {
    throw Stop{2, fmt::format("unknown command {}", verb)};
  }
}

void Runner::Print(const std::string& what) {
  std::vector<std::string> lines;
  if (what == "state") {
    lines = PrintState(game_.s);
  } else if (what == "form") {
    for (const Element* e : game_.f.All()) {
      auto more = PrintElement(*e);
      lines.insert(lines.end(), more.begin(), more.end());
    }
  } else if (what == "log") {
    for (const Element* e : game_.f.Label1)
      lines.push_back(fmt::format("{}.Caption={}", e->name, Quote(e->caption)));
  } else {
    // A name is tried as a state variable first, then as a form element.
    lines = PrintVariable(game_.s, what);
    if (lines.empty()) {
      if (Element* e = game_.f.Find(what)) lines = PrintElement(*e);
    }
    if (lines.empty()) throw Stop{2, fmt::format("nothing named {} to print", what)};
  }
  for (const std::string& l : lines) out_.Line(l);
}

void Runner::Tick(const std::string& timer, const std::string& count) {
  int i = -1;
  // Only the exact names Timer1 to Timer4 match. i is zero-based here, while TimerTick takes it
  // one-based.
  if (timer.size() == 6 && timer.rfind("Timer", 0) == 0 && timer[5] >= '1' && timer[5] <= '4')
    i = timer[5] - '1';
  if (i < 0) throw Stop{2, fmt::format("no timer {}", timer)};
  long n = Number(count, 1);
  for (long k = 0; k < n; ++k) {
    // Checked before every tick, so a tick that disables its own timer cuts the count short with a
    // single ignored line.
    if (!TimerElement(game_.f, i)->enabled) {
      out_.Line("ignored tick " + timer);
      return;
    }
    TimerTick(game_, i + 1);
    AfterEntry();
  }
}

// Virtual time: each enabled timer ticks whenever its interval has elapsed since its period
// began, in order of due time (Timer1 first on ties); the sequencer's clock runs along.
void Runner::Wait(long ms) {
  long end = now_ + ms;
  for (;;) {
    int next = -1;
    long due = 0;
    for (int i = 0; i < 4; ++i) {
      const TimerClock& c = clocks_[i];
      if (!c.enabled || c.interval <= 0) continue;
      long d = c.periodStart + c.interval;
      if (next < 0 || d < due) {
        next = i;
        due = d;
      }
    }
    // For example, with now_ at 0, Timer1 at interval 100 and a wait of 250, ticks fire at 100 and
    // 200. The final Pass then brings now_ to 250 with the next tick due at 300.
    if (next < 0 || due > end) break;
    Pass(due - now_);
    // The new period starts at the due time rather than after the tick, so ticks do not drift.
    clocks_[next].periodStart = due;
    TimerTick(game_, next + 1);
    AfterEntry();
  }
  Pass(end - now_);
}

void Runner::Pass(long ms) {
  // A zero or negative span does nothing, so the sequencer's clock never moves backwards.
  if (ms <= 0) return;
  now_ += ms;
  platform_.sequencer().AdvanceTime(ms);
}

}  // namespace np::drive
