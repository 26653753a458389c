// The music and the sounds of the hidden-pet scene.
#pragma once

#include "engine/audio/sound_event.h"

namespace Tindra::HogSounds {

// The only entry with a volume of its own, 0.6; the others give just a key and leave the rest of
// the event at its defaults. Being inline, each constant is one object for all the files that
// include this header.
inline const Engine::SoundEvent cMusic{.key = "Hog/Sounds/music", .volume = 0.6f};
inline const Engine::SoundEvent cFound{"Hog/Sounds/found"};
inline const Engine::SoundEvent cMiss{"Hog/Sounds/miss"};
inline const Engine::SoundEvent cHint{"Hog/Sounds/hint"};
inline const Engine::SoundEvent cBone{"Hog/Sounds/bone"};
inline const Engine::SoundEvent cWin{"Hog/Sounds/win"};
inline const Engine::SoundEvent cLose{"Hog/Sounds/lose"};
inline const Engine::SoundEvent cButton{"Hog/Sounds/button"};
inline const Engine::SoundEvent cPopupOpen{"Hog/Sounds/popup_open"};
inline const Engine::SoundEvent cPopupClose{"Hog/Sounds/popup_close"};

}  // namespace Tindra::HogSounds
