#pragma once

namespace dunkora {

class GameNoise;
class GameVibrations;
class VoiceOvers;

// For the whole launch.

void BuildGameSounds();
void BuildMusic();

// For the match scene.

GameVibrations& BuildVibrations();
GameNoise& BuildGameNoise();
VoiceOvers& BuildCommentator();

}  // namespace dunkora
