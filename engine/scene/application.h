#pragma once

/// The program's state as the game sees it.
namespace Application {

/// The game ends after this frame.
void Quit();
bool QuitRequested();

/// Frames a second; 0 for as many as the display shows.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The platform sets these. A change reaches every enabled component's `OnFocus` or `OnPause`.
bool HasFocus();
void SetFocus(bool focused);
bool IsPaused();
void SetPaused(bool paused);

}  // namespace Application
