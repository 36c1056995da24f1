/*
 * Implements the scripted runner's platform. Draws come from a list or a seeded generator. Boxes
 * are answered from a queue and echoed with their answers. Log lines and MCI commands become
 * quoted transcript lines, which are buffered and written to standard output in batches.
 */
#include "drive/drive_platform.h"

#include <cstdio>
#include <fmt/format.h>

#include "state/state_fields.h"

namespace np::drive {

void Transcript::Line(const std::string& text) {
  buffer_ += text;
  buffer_ += '\n';
  // Written out past 64 KiB, so a long run does not hold its whole transcript. The runner flushes
  // the rest at its end and before reporting a stop.
  if (buffer_.size() > (1u << 16)) Flush();
}

void Transcript::Flush() {
  std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
  std::fflush(stdout);
  buffer_.clear();
}

DrivePlatform::DrivePlatform(std::filesystem::path base, Transcript& out)
    : base_(std::move(base)), out_(out) {
  Randomize();
}

void DrivePlatform::SeedWith(unsigned long seed) {
  generator_.Seed(static_cast<std::uint32_t>(seed));
  fixed_ = true;
}

void DrivePlatform::DrawFrom(std::vector<float> draws) {
  draws_.assign(draws.begin(), draws.end());
  fixed_ = true;
  listed_ = true;
}

float DrivePlatform::Rnd() {
  if (listed_) {
    // A listed run never falls back to the generator: running out of draws ends the run with code
    // 3.
    if (draws_.empty()) throw Stop{3, "draws exhausted"};
    float r = draws_.front();
    draws_.pop_front();
    return r;
  }
  return generator_.Next();
}

void DrivePlatform::Randomize() {
  if (fixed_) return;
  generator_.SeedFromClock();
}

BoxAnswer DrivePlatform::MessageBox(const std::string& text, const std::string& caption,
                                    BoxButtons buttons, BoxIcon icon) {
  bool yesNo = buttons == BoxButtons::YesNo;
  out_.Line(fmt::format("box {} {} {} {}", yesNo ? "yesno" : "ok",
                        icon == BoxIcon::Critical ? "critical" : "none", Quote(caption),
                        Quote(text)));
  BoxAnswer answer = BoxAnswer::Ok;
  if (yesNo) {
    if (answers_.empty() || answers_.front() == Answer::Ok)
      throw Stop{3, "a Yes/No box found no answer queued"};
    answer = answers_.front() == Answer::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    answers_.pop_front();
  } else if (!answers_.empty() && answers_.front() == Answer::Ok) {
    answers_.pop_front();
  }
  out_.Line(fmt::format("answer {}", answer == BoxAnswer::Yes ? "yes"
                                     : answer == BoxAnswer::No ? "no" : "ok"));
  return answer;
}

void DrivePlatform::OnLog(const std::string& text) { out_.Line("log " + Quote(text)); }

void DrivePlatform::OnMci(const std::string& command) { out_.Line("mci " + Quote(command)); }

}  // namespace np::drive
