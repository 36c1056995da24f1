/*
 * Keeps the sound libraries off stderr and lets the music say once why it is silent. One call
 * mutes FluidSynth and ALSA for the whole process; GLib's default-domain messages are muted only
 * while a QuietGlib lives.
 */
#include "music/fluid_quiet.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace np {

namespace {

// ALSA reports a missing sound card in several lines before FluidSynth gives up on it.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void IgnoreGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void SilenceSoundLibraries() {
  static std::once_flag once;
  // call_once does the muting a single time, however many threads call and however often.
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
    snd_lib_error_set_handler(IgnoreAlsaError);
  });
}

QuietGlib::QuietGlib()
    : handler_(g_log_set_handler(
          nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_RECURSION),
          IgnoreGlibMessage, nullptr)) {}

QuietGlib::~QuietGlib() { g_log_remove_handler(nullptr, handler_); }

void TellWhyMusicIsSilent(const std::string& reason) {
  static std::atomic<bool> told{false};
  // exchange hands back the old flag, so only the first caller on any thread gets past this line.
  if (told.exchange(true)) return;
  std::fprintf(stderr, "n_petl: music is silent: %s\n", reason.c_str());
}

}  // namespace np
