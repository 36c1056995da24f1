// The journey through a stage: the log and banner, walking, story scripts, the command
// buttons, event dispatch and the frame of a stage.
#pragma once

#include <string>

#include "shell/game.h"

namespace np {

// Message log and banner.
void AddLog(Game& g, const std::string& text);
void ShowBanner(Game& g, const std::string& text, Byte size, Rgb colour, Byte position);
void HideBanner(Game& g);

// Walking.
void Advance(Game& g);

// Story scripts and pictures.
void ScriptStep(Game& g);
void SkipScript(Game& g);
void ScriptEnd(Game& g);
void LoadCG(Game& g, Element& box, const std::string& file);
void ShowPicture(Game& g, Element& box);
void HidePicture(Game& g);

// Command buttons, automatic play, status visibility.
void SetCommands(Game& g);
void Rest(Game& g);
void Escape(Game& g);
void Fight(Game& g);
void NextStep(Game& g);
void SetAutoSpeed(Game& g);
void InitPanelStock(Game& g);
void ShowStatus(Game& g, bool visible);

// Events.
void RunEvent(Game& g);
void EndEvent(Game& g);
void UsePanel(Game& g, Byte code);
// Starts another event of the running kind (or of `kind`) at the next press.
void StartEvent(Game& g, const std::string& kind, const std::string& name);

// The frame of a stage.
void StartStage(Game& g);
void StageStatusEvent(Game& g);
void OpeningEvent(Game& g);
void StageClearEvent(Game& g);
void SavePrompt(Game& g);
void StartEnding(Game& g);

}  // namespace np
